/*
 * Connects the logger jobs to a real serial port through a HeadlessSession. prepare() must succeed
 * before connect(), choosePort() or deviceOf(), since these use the App or the port table it sets
 * up. connect() then picks the port, resets the link on it and, if no logger is ready, finds out
 * which message fits.
 */
#include "LoggerSession.h"

#include <cstdio>

#include "AnalysisOptions.h"
#include "common/FixedText.h"
#include "link/SerialDeviceCheck.h"

#include "ui/serial/QtSerialPorts.h"

namespace talmaro::cli {

// `command` is kept by reference and must outlive this object.
LoggerSession::LoggerSession(const CommandLine& command)
    : command_(command), early_(translationBeforeSession(command.option("--lang"))) {}

LoggerSession::~LoggerSession() {
    if (session.ports) session.app().link.closePort();
}

const jobs::JobTexts& LoggerSession::texts() const {
    if (prepared_) return session.translation();
    return early_;
}

App* LoggerSession::prepare() {
    PortTable table;
    const AppPaths paths = AppPaths::underHome(AppPaths::homeFolder());
    table.loadOverrides(paths.settingsDir + "/ports.txt");
    auto ports = std::make_unique<ui::QtSerialPorts>(table);
    // Taken before the move because ports_ has the base type, which hides the table. Moving the
    // unique_ptr leaves the object at its address, so the pointer stays valid.
    table_ = &ports->table();
    ports_ = std::move(ports);
    // Both settings must precede session.prepare(), which reads them while it creates the App.
    session.ports = ports_.get();
    session.changesDataFolder = true;
    if (!session.prepare(command_)) return nullptr;
    // Set only on success, so texts() keeps using the early translation after a failed
    // preparation.
    prepared_ = true;
    return &session.app();
}

std::optional<int> LoggerSession::choosePort() {
    int port = session.app().preferences.comPort;
    if (command_.hasOption("--port")) {
        const auto value = leadingInteger(command_.option("--port"));
        // With a kPortCount of 40, --port 40 passes while 0 and 41 are refused.
        if (!value || *value < 1 || *value > kPortCount) {
            const std::string text = cliFill(
                session.translation().text(QT_TRANSLATE_NOOP("talmaro-cli", "--port needs a port number 1 to %1.")),
                {std::to_string(kPortCount)});
            std::fprintf(stderr, "%s\n", text.c_str());
            return std::nullopt;
        }
        port = static_cast<int>(*value);
    }
    // Without --port the device is put behind the stored port number.
    if (command_.hasOption("--device")) table_->setDevice(port, command_.option("--device"));
    return port;
}

std::string LoggerSession::deviceOf(int port) { return table_->device(port); }

bool LoggerSession::connect() {
    App& app = session.app();
    const std::optional<int> port = choosePort();
    if (!port) return false;
    // Changes the preference in memory, so the App works with the port of this run.
    app.preferences.comPort = *port;
    app.link.resetLink(*port);
    if (!app.link.linkReady()) {
        // A port that could not be opened while another program holds it (the desktop
        // program, another talmaro-cli) is no missing logger: say who has it, where the
        // system tells.
        const std::string device = deviceOf(*port);
        // If the port did open, no other program is in the way and the logger is simply not
        // answering. The holders are looked up only for a port that stayed closed; finding none
        // leads to the same message.
        const std::vector<DeviceHolder> holders =
            ports_->isOpen(*port) ? std::vector<DeviceHolder>() : deviceHolders(device);
        if (holders.empty()) {
            session.person().message(app.texts[107]);
            return false;
        }
        say(cliFill(
            session.translation().text(QT_TRANSLATE_NOOP(
                "talmaro-cli", "The port %1 (%2) is in use by another program, process %3; close it there first.")),
            {std::to_string(*port), device, holderList(holders)}));
        return false;
    }
    return true;
}

}  // namespace talmaro::cli
