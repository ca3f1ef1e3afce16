#pragma once
// The session on the logger's port that the verbs talking to the logger share: the system's
// serial ports behind the link, the port chosen on the command line for this run only (the
// stored preference is not changed). It is the logger jobs' way to the logger.
#include <memory>
#include <optional>
#include <string>

#include "CliTranslation.h"
#include "HeadlessSession.h"
#include "Verbs.h"
#include "jobs/LoggerJobs.h"

namespace talmaro {
class PortTable;
class SerialPorts;
}  // namespace talmaro

namespace talmaro::cli {

class LoggerSession : public jobs::LoggerAccess {
public:
    explicit LoggerSession(const CommandLine& command);
    // Closes the port, if one was opened.
    ~LoggerSession() override;

    // The run's language: the session's once prepared, the stored (or --lang) one before.
    const jobs::JobTexts& texts() const override;
    // Prepares the application object with the machine's serial ports (the port table with
    // PenSettings/ports.txt); nothing is opened yet. Nullptr after printing why.
    App* prepare() override;
    // The lock on the data folder (false after UI text 123). Call after prepare().
    bool lockDataFolder() override { return session.app().lockDataFolder(); }
    // Puts the port in use: --port N (1..40, default the stored port), with --device PATH
    // standing behind it for this run; then opens it. False after printing the usage error,
    // the holders of a port another program has, or UI text 107 when no logger is on the line.
    bool connect() override;
    void showProgress() override { session.person().showProgress = true; }

    // The port of this run: --port N (1..40, default the stored port), with --device PATH
    // standing behind it; nothing after printing the usage error.
    std::optional<int> choosePort();
    // The device that port `port` stands for.
    std::string deviceOf(int port);

    HeadlessSession session;

private:
    const CommandLine& command_;
    CliTranslation early_;
    bool prepared_ = false;
    std::unique_ptr<SerialPorts> ports_;
    PortTable* table_ = nullptr;  // the ports' own
};

}  // namespace talmaro::cli
