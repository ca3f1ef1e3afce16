#pragma once
// The three reports that end a failed exchange with the logger: no reply, a damaged reply,
// and an unexpected reply decoded into its message.
#include "settings/UiTexts.h"

namespace talmaro {

class Interaction;

// What the reports change on the link.
class LinkControl {
public:
    virtual ~LinkControl() = default;
    // The transfer under way is to stop.
    virtual void abortTransfer() = 0;
    // Close and reopen the port in use, which empties its queues.
    virtual void reopenPortInUse() = 0;
};

class CommReports {
public:
    CommReports(Interaction& person, const UiTexts& texts, LinkControl& link)
        : person_(person), texts_(texts), link_(link) {}

    // No frame came in time: UI text 93, transfer stopped, port reopened.
    void reportNoReply();
    // A frame failed its checksum: UI text 92, transfer stopped, port reopened.
    void reportBadFrame();
    // A valid frame with another command than expected; `code` is its first data byte.
    // Error replies (0x45) stop the transfer; notices ("busy", "not ready") do so only once
    // kMostNoticesInARow came without the expected reply between them, so that a logger that
    // answers with notices for ever does not keep a transfer going for ever. Returns the UI
    // text shown.
    int reportLoggerReply(int command, int code);
    // The expected reply came: the count of notices in a row starts again.
    void replyReceived() { noticesInARow_ = 0; }

    static constexpr int kMostNoticesInARow = 10;

private:
    void reportAndReopen(int uiText);
    Interaction& person_;
    const UiTexts& texts_;
    LinkControl& link_;
    int noticesInARow_ = 0;
};

}  // namespace talmaro
