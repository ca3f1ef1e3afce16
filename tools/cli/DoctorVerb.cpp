// talmaro-cli doctor: the serial-link doctor. Lists every serial device with its stable name,
// USB identity, access and holders, then tries one identity exchange on the chosen port.
// Exit status 0 when the logger answered, 1 otherwise.
#include <cstdio>
#include <optional>

#include "Verbs.h"

#include <QString>

#include "LoggerSession.h"
#include "ui/serial/SerialDoctor.h"

namespace talmaro::cli {

int runDoctor(const CommandLine& command) {
    if (!command.arguments.empty()) {
        std::fprintf(stderr, "Usage: talmaro-cli doctor [--port N | --device PATH]\n");
        return 2;
    }
    LoggerSession logger(command);
    if (logger.prepare() == nullptr) return 1;
    const std::optional<int> port = logger.choosePort();
    if (!port) return 2;
    const QString path = QString::fromStdString(logger.deviceOf(*port));
    std::printf("%s\n\n", ui::serialDevicesReport(path).toUtf8().constData());
    std::fflush(stdout);
    const bool answered = logger.connect() && logger.session.app().logger.requestIdentity();
    const QString result =
        ui::identityResultText(answered, logger.session.app().loggerSerialNumber, path);
    std::printf("%s\n", result.toUtf8().constData());
    return answered ? 0 : 1;
}

}  // namespace talmaro::cli
