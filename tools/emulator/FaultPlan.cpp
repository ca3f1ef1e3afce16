/*
 * Turns the text of a fault option, such as delay:0x43:4.5, into the Fault that the emulator acts
 * on. parseFault splits the text at its colons, picks a branch by the name and has the small
 * parsers check the arguments; trailing characters and values out of range are refused. A failure
 * ends in one lambda that builds its message from faultTable. A new fault therefore needs a table
 * row as well as a branch in parseFault, under the same name.
 */
#include "FaultPlan.h"

#include <cerrno>
#include <cstdlib>

namespace talmaro::emulator {

namespace {

constexpr int kNoticeD = 0x64;  // 'd': the logger is busy
constexpr int kMaxCount = 1 << 30;

// Empty parts are kept, so "noise:" gives "noise" and "", and the empty value is refused later by
// its parser. Even an empty text gives one part, which lets parseFault read parts[0] unchecked.
std::vector<std::string> splitColons(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto colon = text.find(':', start);
        // Without a further colon the count is npos - start, still far beyond the text, and substr
        // cuts it off at the end.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

// "CMD" or "CMD@N".
bool parseCommand(const std::string& text, Fault& fault) {
    // G@3 gives command 0x47 and ordinal 3. On failure fault may already hold the command;
    // parseFault then drops it.
    const auto at = text.find('@');
    const auto command = parseCode(text.substr(0, at), 0xFF);
    if (!command) return false;
    fault.command = *command;
    if (at == std::string::npos) return true;
    const auto ordinal = parseNumber(text.substr(at + 1), kMaxCount);
    // Ordinal 0 means every request in Fault, so it is not accepted as a number after the @.
    if (!ordinal || *ordinal < 1) return false;
    fault.ordinal = *ordinal;
    return true;
}

std::optional<double> parseSeconds(const std::string& text) {
    // On an empty text strtod would leave end at the terminator, and the text would pass as 0
    // seconds.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // Written as !(value >= 0) so that a NaN, which strtod can read, is refused too; infinity
    // fails the upper limit.
    if (errno != 0 || *end != '\0' || !(value >= 0) || value > 3600) return std::nullopt;
    return value;
}

}  // namespace

const std::vector<FaultDescription>& faultTable() {
    static const std::vector<FaultDescription> table = {
        {"no-reply", "CMD[@N]", "no reply to CMD; the command is not carried out"},
        {"error", "CMD[@N]:CODE", "error reply 0x45 CODE in place of the reply to CMD; not carried out"},
        {"notice", "CMD:TIMES[:CODE]",
         "the first TIMES requests of CMD get notice 0x41 CODE (default d) in place of the reply"},
        {"notice-forever", "CMD[:CODE]", "every request of CMD gets notice 0x41 CODE (default d)"},
        {"wrong-reply", "CMD[@N]:REPLY",
         "the reply to CMD comes with command REPLY (e.g. 0x52); the command is carried out"},
        {"delay", "CMD[@N]:SECONDS", "the reply to CMD leaves SECONDS later (e.g. delay:0x43:4.5)"},
        {"bad-checksum", "N[:K]", "frames N .. N+K-1 sent (every frame counted from 1) have a wrong checksum"},
        {"noise", "N", "N noise bytes (never 0x01) before every frame sent"},
        {"mark-zero", "INDEX", "the directory entry of project index INDEX has mark 0"},
        {"project-count", "N",
         "the summary reports N projects; directory indices beyond those held get an empty project"},
        {"hangup-after", "BYTES", "after BYTES bytes sent in all nothing more is sent, even in mid-frame"},
        {"cut", "CMD[@N]:BYTES",
         "the reply to CMD stops after its first BYTES bytes (e.g. cut:G@3:60); carried out"},
        {"stray-header", "CMD[@N]",
         "a lone header 01 20 05 00 (1280 data bytes announced) in place of the reply to CMD"},
    };
    return table;
}

std::optional<int> parseNumber(const std::string& text, int max) {
    // strtol would skip leading blanks and accept a sign; asking for a digit first keeps both out.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    // 0x-hex or decimal; a leading 0 does not mean octal.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = text.c_str() + (hex ? 2 : 0);
    if (hex && (*digits == '-' || *digits == '+' || *digits == ' ')) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(digits, &end, hex ? 16 : 10);
    // The range is checked while the value is still a long, before the cast to int. A bare 0x is
    // read as decimal, stops at the x and is refused here.
    if (errno != 0 || *end != '\0' || value < 0 || value > max) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> parseCode(const std::string& text, int max) {
    // A single digit is left to parseNumber: 7 means code 7, not the character's code 0x37.
    if (text.size() == 1 && (text[0] < '0' || text[0] > '9')) {
        const int code = static_cast<unsigned char>(text[0]);
        return code <= max ? std::optional<int>(code) : std::nullopt;
    }
    return parseNumber(text, max);
}

std::optional<Fault> parseFault(const std::string& text, std::string& error) {
    const std::vector<std::string> parts = splitColons(text);
    const std::string& name = parts[0];
    const std::size_t args = parts.size() - 1;
    // Argument i is part i + 1, as part 0 is the name. There is no range check, so each branch
    // tests the number of arguments before it calls this.
    auto arg = [&](std::size_t i) -> const std::string& { return parts[i + 1]; };
    // For cut:G the message reads "fault cut:G: expected cut:CMD[@N]:BYTES".
    auto bad = [&]() -> std::optional<Fault> {
        for (const FaultDescription& row : faultTable())
            if (name == row.name) {
                error = "fault " + text + ": expected " + row.name + ":" + row.arguments;
                return std::nullopt;
            }
        error = "unknown fault " + name + " (talmaro-cli emulate --help lists them)";
        return std::nullopt;
    };
    // Faults with one count argument.
    struct Counted {
        const char* name;
        FaultKind kind;
        int minimum;
    };
    // Project indices start at 1 and zero noise bytes would change nothing, hence the minimum of
    // 1. Zero has a meaning for the other two: a logger that reports no projects, or one that
    // sends no byte at all.
    static const Counted counted[] = {
        {"noise", FaultKind::noise, 1},
        {"mark-zero", FaultKind::markZero, 1},
        {"project-count", FaultKind::projectCount, 0},
        {"hangup-after", FaultKind::hangupAfter, 0},
    };

    Fault fault;
    if (name == "no-reply" || name == "error" || name == "wrong-reply" || name == "delay" ||
        name == "cut" || name == "stray-header") {
        const std::size_t wanted = name == "no-reply" || name == "stray-header" ? 1 : 2;
        if (args != wanted || !parseCommand(arg(0), fault)) return bad();
        if (name == "no-reply") {
            fault.kind = FaultKind::noReply;
        } else if (name == "stray-header") {
            fault.kind = FaultKind::strayHeader;
        } else if (name == "cut") {
            fault.kind = FaultKind::cutReply;
            const auto bytes = parseNumber(arg(1), kMaxCount);
            if (!bytes) return bad();
            fault.count = *bytes;
        } else if (name == "delay") {
            fault.kind = FaultKind::delay;
            const auto seconds = parseSeconds(arg(1));
            if (!seconds) return bad();
            fault.seconds = *seconds;
        } else {
            fault.kind = name == "error" ? FaultKind::errorReply : FaultKind::wrongReply;
            const auto code = parseCode(arg(1), 0xFF);
            if (!code) return bad();
            fault.code = *code;
        }
        return fault;
    }
    if (name == "notice" || name == "notice-forever") {
        const bool forever = name == "notice-forever";
        // The number of required arguments, and also the index of the optional code: in
        // notice:0x49:2:b, fixed is 2 and arg(2) is b.
        const std::size_t fixed = forever ? 1 : 2;
        if (args < fixed || args > fixed + 1) return bad();
        // CMD@N is not accepted here, since a notice is limited by its count and not by an
        // ordinal.
        const auto command = parseCode(arg(0), 0xFF);
        if (!command) return bad();
        fault.kind = forever ? FaultKind::noticeForever : FaultKind::notice;
        fault.command = *command;
        fault.code = kNoticeD;
        if (!forever) {
            const auto times = parseNumber(arg(1), kMaxCount);
            if (!times) return bad();
            fault.count = *times;
        }
        if (args == fixed + 1) {
            const auto code = parseCode(arg(fixed), 0xFF);
            if (!code) return bad();
            fault.code = *code;
        }
        return fault;
    }
    if (name == "bad-checksum") {
        if (args < 1 || args > 2) return bad();
        const auto first = parseNumber(arg(0), kMaxCount);
        // bad-checksum:3 spoils frame 3 only, bad-checksum:3:2 spoils frames 3 and 4.
        const auto length = args == 2 ? parseNumber(arg(1), kMaxCount) : std::optional<int>(1);
        if (!first || *first < 1 || !length || *length < 1) return bad();
        fault.kind = FaultKind::badChecksum;
        fault.count = *first;
        fault.length = *length;
        return fault;
    }
    for (const Counted& row : counted) {
        if (name != row.name) continue;
        if (args != 1) return bad();
        const auto value = parseNumber(arg(0), kMaxCount);
        if (!value || *value < row.minimum) return bad();
        fault.kind = row.kind;
        fault.count = *value;
        return fault;
    }
    return bad();
}

}  // namespace talmaro::emulator
