#pragma once
// The faults the emulated logger can be told to make, so that every failure path of the link
// can be tried on purpose. Each fault is one named option, "name:arg:arg", e.g.
//   no-reply:0x73        error:0x47:5        notice-forever:0x49      delay:0x43:4.5
//   bad-checksum:3       hangup-after:2000   mark-zero:2              project-count:120
//   cut:0x47@3:60        stray-header:S@1
// The table (faultTable) is the one place that names them; --help prints it.
//
// Command arguments (CMD) are the request's command code: a number (0x47, 71) or a single
// letter (G). "CMD@N" restricts a fault to the N-th request with that command (1-based,
// repeats counted); without it the fault hits every such request.
#include <optional>
#include <string>
#include <vector>

namespace talmaro::emulator {

enum class FaultKind {
    noReply,        // no reply to CMD; the command is not carried out
    errorReply,     // error reply 0x45 with a code in place of the reply; not carried out
    notice,         // the first N requests of CMD get a notice 0x41 in place of the reply
    noticeForever,  // every request of CMD gets a notice 0x41
    wrongReply,     // the reply to CMD comes with another command code; carried out
    delay,          // the reply to CMD leaves only after some seconds; carried out
    badChecksum,    // frames N .. N+K-1 sent (every frame counted from 1) have a wrong checksum
    noise,          // N noise bytes (never 0x01) before every frame sent
    markZero,       // the directory entry of project index N has mark 0
    projectCount,   // the summary reports N projects; directory indices beyond those held
                    // are answered with an empty project
    hangupAfter,    // after N bytes sent in all, nothing more is sent, even in mid-frame
    cutReply,       // the reply to CMD stops after its first N bytes; carried out
    strayHeader,    // a lone frame header announcing 1280 data bytes in place of the reply
                    // to CMD; not carried out
};

struct Fault {
    FaultKind kind = FaultKind::noReply;
    int command = -1;    // the request command it applies to; -1: not bound to a command
    int ordinal = 0;     // only the ordinal-th request of that command; 0: every one
    int code = 0;        // error code, notice code, or the reply command of wrongReply
    int count = 0;       // the N of the kinds above; the bytes kept by cutReply
    int length = 1;      // badChecksum: frames in a row
    double seconds = 0;  // delay
};

// One row of the fault table: the name, the arguments, and what it does.
struct FaultDescription {
    const char* name;
    const char* arguments;
    const char* effect;
};
const std::vector<FaultDescription>& faultTable();

// Parses "name:arg:..." as the fault table describes it. On failure returns nullopt and puts
// the reason in error.
std::optional<Fault> parseFault(const std::string& text, std::string& error);

// A count or number as the options take it: decimal or 0x-hex. nullopt when the text is not
// one, or the number lies outside 0..max.
std::optional<int> parseNumber(const std::string& text, int max);
// A command or code: a number as parseNumber takes it, or a single non-digit character
// standing for its code (G = 0x47, d = 0x64).
std::optional<int> parseCode(const std::string& text, int max);

}  // namespace talmaro::emulator
