#pragma once
// The session on the logger's port that the verbs talking to the logger share: the system's
// serial ports behind the link, the port chosen on the command line for this run only (the
// stored preference is not changed).
#include <memory>
#include <optional>
#include <string>

#include "HeadlessSession.h"
#include "Verbs.h"

namespace talmaro {
class PortTable;
class SerialPorts;
}  // namespace talmaro

namespace talmaro::cli {

class LoggerSession {
public:
    LoggerSession();
    // Closes the port, if one was opened.
    ~LoggerSession();

    // Prepares the application object with the machine's serial ports (the port table with
    // PenSettings/ports.txt); nothing is opened yet. False after printing why.
    bool prepare(const CommandLine& command);
    // Puts the port in use: --port N (1..40, default the stored port), with --device PATH
    // standing behind it for this run; then opens it. False after printing the usage error,
    // or UI text 107 when no logger is on the line.
    bool connect(const CommandLine& command);
    // The port of this run: --port N (1..40, default the stored port), with --device PATH
    // standing behind it; nothing after printing the usage error.
    std::optional<int> choosePort(const CommandLine& command);
    // The device that port `port` stands for.
    std::string deviceOf(int port);
    // Both of the above.
    bool open(const CommandLine& command) { return prepare(command) && connect(command); }
    // For the commands that write (a download, an erase, a plan): the lock on the data folder,
    // so that they never work beside the desktop program or another such command. False
    // after UI text 123. Call after prepare().
    bool lockDataFolder() { return session.app().lockDataFolder(); }

    HeadlessSession session;

private:
    std::unique_ptr<SerialPorts> ports_;
    PortTable* table_ = nullptr;  // the ports' own
};

}  // namespace talmaro::cli
