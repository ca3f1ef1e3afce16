/*
 * Turns a failed exchange into a message and decides whether the transfer goes on. A missing or
 * damaged reply stops it and reopens the port. An unexpected reply never reopens the port, and
 * stops the transfer only in some cases.
 */
#include "link/CommReports.h"

#include "common/Interaction.h"

namespace talmaro {

void CommReports::reportAndReopen(int uiText) {
    person_.setBusyCursor(false);
    person_.message(texts_[uiText]);
    link_.abortTransfer();
    link_.reopenPortInUse();
}

void CommReports::reportNoReply() { reportAndReopen(93); }

void CommReports::reportBadFrame() { reportAndReopen(92); }

int CommReports::reportLoggerReply(int command, int code) {
    person_.setBusyCursor(false);
    person_.beep();
    // Stays for a command without a case below, which leaves the transfer running.
    int text = 105;
    bool stops = false;
    switch (command & 0xFF) {
        case 0x45:
            stops = true;
            switch (code & 0xFF) {
                case 1: text = 96; break;
                case 2: text = 94; break;
                case 3: text = 95; break;
                case 5: text = 97; break;
                case 6: text = 98; break;
                case 7: text = 99; break;
                default: text = 100; break;
            }
            break;
        case 0x41:
            text = (code & 0xFF) == 0x6E ? 102 : (code & 0xFF) == 0x64 ? 101 : 103;
            // With the limit at 10, notices 1 to 9 let the transfer go on and the tenth stops it;
            // only replyReceived() sets the count back.
            stops = ++noticesInARow_ >= kMostNoticesInARow;
            break;
        case 0x52:
            text = 104;
            break;
        default:
            break;
    }
    person_.message(texts_[text]);
    if (stops) link_.abortTransfer();
    return text;
}

}  // namespace talmaro
