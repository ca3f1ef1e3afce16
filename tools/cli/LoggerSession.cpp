#include "LoggerSession.h"

#include <cstdio>

#include "common/FixedText.h"

#include "ui/serial/QtSerialPorts.h"

namespace talmaro::cli {

LoggerSession::LoggerSession() = default;

LoggerSession::~LoggerSession() {
    if (session.ports) session.app().link.closePort();
}

bool LoggerSession::prepare(const CommandLine& command) {
    PortTable table;
    const AppPaths paths = AppPaths::underHome(AppPaths::homeFolder());
    table.loadOverrides(paths.settingsDir + "/ports.txt");
    auto ports = std::make_unique<ui::QtSerialPorts>(table);
    table_ = &ports->table();
    ports_ = std::move(ports);
    session.ports = ports_.get();
    session.changesDataFolder = true;
    return session.prepare(command);
}

std::optional<int> LoggerSession::choosePort(const CommandLine& command) {
    int port = session.app().preferences.comPort;
    if (command.hasOption("--port")) {
        const auto value = leadingInteger(command.option("--port"));
        if (!value || *value < 1 || *value > kPortCount) {
            const std::string text = cliFill(
                session.translation().text(QT_TRANSLATE_NOOP("talmaro-cli", "--port needs a port number 1 to %1.")),
                {std::to_string(kPortCount)});
            std::fprintf(stderr, "%s\n", text.c_str());
            return std::nullopt;
        }
        port = static_cast<int>(*value);
    }
    if (command.hasOption("--device")) table_->setDevice(port, command.option("--device"));
    return port;
}

std::string LoggerSession::deviceOf(int port) { return table_->device(port); }

bool LoggerSession::connect(const CommandLine& command) {
    App& app = session.app();
    const std::optional<int> port = choosePort(command);
    if (!port) return false;
    app.preferences.comPort = *port;
    app.link.resetLink(*port);
    if (!app.link.linkReady()) {
        session.person().message(app.texts[107]);
        return false;
    }
    return true;
}

}  // namespace talmaro::cli
