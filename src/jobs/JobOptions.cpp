/*
 * Declares options, parses a command line against those declarations and writes the help from
 * them, so parsing and help cannot disagree about what exists. The parser checks names, values and
 * ranges first and fills a JobOptions only when every word was accepted; the accessors then search
 * that list of name and value pairs in the order given. A fault is carried as data and put into
 * words separately, in the language of the run.
 */
#include "jobs/JobOptions.h"

#include <charconv>

#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

OptionDeclaration flagOption(std::string name, std::string help) {
    OptionDeclaration option;
    option.name = std::move(name);
    option.help = std::move(help);
    return option;
}

// The default is text for the help only. JobOptions::value does not look at it, so a caller must
// pass its own fallback or handle the absence.
OptionDeclaration valueOption(std::string name, std::string valueName, std::string help, std::string defaultValue) {
    OptionDeclaration option;
    option.name = std::move(name);
    option.kind = OptionKind::value;
    option.valueName = std::move(valueName);
    option.help = std::move(help);
    option.defaultValue = std::move(defaultValue);
    return option;
}

// Both bounds are inclusive, and the parser enforces them before a job sees the value.
OptionDeclaration wholeOption(std::string name, std::string valueName, long minimum, long maximum, std::string help,
                              std::string defaultValue) {
    OptionDeclaration option = valueOption(std::move(name), std::move(valueName), std::move(help),
                                           std::move(defaultValue));
    option.type = OptionType::whole;
    option.minimum = minimum;
    option.maximum = maximum;
    return option;
}

OptionDeclaration repeatedOption(std::string name, std::string valueName, std::string help) {
    OptionDeclaration option = valueOption(std::move(name), std::move(valueName), std::move(help));
    option.kind = OptionKind::repeated;
    return option;
}

// The job's own options are searched first, so a job that declares a name such as --lang itself
// gets its own declaration. The pointer refers into the declaration and is valid only as long as
// that lives; nullptr means undeclared.
const OptionDeclaration* JobDeclaration::option(const std::string& optionName) const {
    for (const OptionDeclaration& declared : options)
        if (declared.name == optionName) return &declared;
    for (const OptionDeclaration& declared : programOptions())
        if (declared.name == optionName) return &declared;
    return nullptr;
}

const std::vector<OptionDeclaration>& programOptions() {
    static const std::vector<OptionDeclaration> options = {
        valueOption("--lang", "en|de|nl|fr|es", "the language of this run", "the stored language"),
        flagOption("--help", "print this text"),
    };
    return options;
}

// Takes the first list by value so it can be extended and handed back; the order is kept, and with
// it the order in the help.
std::vector<OptionDeclaration> joined(std::vector<OptionDeclaration> first, const std::vector<OptionDeclaration>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

bool JobOptions::has(const std::string& name) const {
    for (const auto& [key, value] : given_)
        if (key == name) return true;
    return false;
}

// Gives the first entry, also for a repeated option; values() gives them all. A flag is stored
// with an empty value, so asking for the value of a given flag returns "" and not the fallback.
std::string JobOptions::value(const std::string& name, const std::string& fallback) const {
    for (const auto& [key, value] : given_)
        if (key == name) return value;
    return fallback;
}

std::vector<std::string> JobOptions::values(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& [key, value] : given_)
        if (key == name) found.push_back(value);
    return found;
}

namespace {

std::optional<long> wholeNumber(const std::string& text) {
    long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed: "12a" stops at the "a" and is refused, as are "+5", " 5"
    // and a number too large for long. "-5" is accepted.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

bool wholeInRange(const OptionDeclaration& option, const std::string& text) {
    const std::optional<long> number = wholeNumber(text);
    return number && *number >= option.minimum && *number <= option.maximum;
}

}  // namespace

// Empty when the option is absent, and also when its text is no number, which can happen for a
// value put in through set(). The range is not checked again here.
std::optional<long> JobOptions::whole(const std::string& name) const {
    if (!has(name)) return std::nullopt;
    return wholeNumber(value(name));
}

// Appends without looking for an earlier entry: two calls for a repeated option give values()
// both, in order, while value() stays with the first.
void JobOptions::set(const std::string& name, const std::string& value) { given_.emplace_back(name, value); }

ReadCommandLine readCommandLine(const JobDeclaration& job, const std::vector<std::string>& words) {
    ReadCommandLine read;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> given;
    // Returns a copy of `read` with its options still untouched, since they are filled only at the
    // very end; a faulty line gives no partial options.
    const auto fail = [&](OptionFault::Kind kind, const std::string& option, const std::string& value = "") {
        read.fault = OptionFault{kind, option, value};
        return read;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Words shorter than three characters are arguments, so "-", "-5" and "" pass through. The
        // first "--" ends the options and is dropped; whatever follows it is an argument, even
        // "--append" or another "--".
        if (optionsEnded || word.size() < 3 || word.compare(0, 2, "--") != 0) {
            if (word == "--" && !optionsEnded) optionsEnded = true;
            else arguments.push_back(word);
            continue;
        }
        // Only the first "=" splits: "--title=a=b" gives --title the value "a=b". Without one,
        // find returns npos and substr takes the whole word as the name.
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const OptionDeclaration* option = job.option(name);
        if (option == nullptr) return fail(OptionFault::undeclared, name);
        std::string value;
        if (option->kind == OptionKind::flag) {
            // Even an empty value is refused for a flag, so "--overwrite=" is a fault.
            if (equals != std::string::npos) return fail(OptionFault::unwantedValue, name, word.substr(equals + 1));
        } else if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            // The next word is taken whatever it looks like, and the index moves past it: "--title
            // --append" makes "--append" the title. An empty value can be given as "--title=".
            value = words[++i];
        } else {
            return fail(OptionFault::missingValue, name);
        }
        bool seen = false;
        for (const auto& earlier : given) seen = seen || earlier.first == name;
        if (seen && option->kind != OptionKind::repeated) {
            // A flag given twice says the same thing twice; a value given twice is ambiguous.
            if (option->kind == OptionKind::flag) continue;
            return fail(OptionFault::givenTwice, name, value);
        }
        // Checked before storing, so what whole() reads from a parsed line is a number within the
        // declared range.
        if (option->type == OptionType::whole && !wholeInRange(*option, value))
            return fail(OptionFault::notWhole, name, value);
        given.emplace_back(name, value);
    }
    read.options = JobOptions(std::move(arguments), std::move(given));
    return read;
}

std::string faultText(const OptionFault& fault, const JobDeclaration& job, const JobTexts& texts) {
    switch (fault.kind) {
        case OptionFault::undeclared:
            return fillIn(texts.text(QT_TRANSLATE_NOOP("talmaro-cli",
                       "Unknown option %1 for %2 (talmaro-cli %2 --help lists its options).")),
                   {fault.option, job.name});
        case OptionFault::givenTwice:
            return fillIn(texts.text(QT_TRANSLATE_NOOP("talmaro-cli", "Option %1 is given twice; give it once.")),
                          {fault.option});
        case OptionFault::missingValue:
            return fillIn(texts.text(QT_TRANSLATE_NOOP("talmaro-cli", "Option %1 needs a value.")), {fault.option});
        case OptionFault::unwantedValue:
            return fillIn(texts.text(QT_TRANSLATE_NOOP("talmaro-cli", "Option %1 takes no value (given: %2).")),
                          {fault.option, fault.value});
        case OptionFault::notWhole: {
            // Looked up again to name the bounds; when `job` does not declare the option, both are
            // printed as 0.
            const OptionDeclaration* option = job.option(fault.option);
            return fillIn(texts.text(QT_TRANSLATE_NOOP("talmaro-cli",
                              "Option %1 needs a whole number from %2 to %3 (given: %4).")),
                          {fault.option, std::to_string(option ? option->minimum : 0),
                           std::to_string(option ? option->maximum : 0), fault.value});
        }
    }
    return {};
}

namespace {

std::string optionUsage(const OptionDeclaration& option) {
    std::string text = option.name;
    if (option.kind != OptionKind::flag) text += " " + option.valueName;
    if (option.kind == OptionKind::repeated) text += " ...";
    return text;
}

}  // namespace

// The program-wide options are left out of this line; usageText lists them below the job's own.
std::string usageLine(const JobDeclaration& job) {
    std::string line = job.name;
    if (!job.arguments.empty()) line += " " + job.arguments;
    for (const OptionDeclaration& option : job.options) line += " [" + optionUsage(option) + "]";
    return line;
}

std::string usageText(const JobDeclaration& job) {
    std::string text = "Usage: talmaro-cli " + usageLine(job) + "\n" + job.summary + "\n";
    std::vector<OptionDeclaration> all = job.options;
    all.insert(all.end(), programOptions().begin(), programOptions().end());
    text += "\nOptions:\n";
    for (const OptionDeclaration& option : all) {
        std::string line = "  " + optionUsage(option);
        // Help starts at column 28. "  --what penetrations|plots" is 27 characters long and gets
        // one space; from 28 on the help moves to a line of its own, so the two never touch.
        line += line.size() < 28 ? std::string(28 - line.size(), ' ') : std::string("\n") + std::string(28, ' ');
        line += option.help;
        if (!option.defaultValue.empty()) line += " (default: " + option.defaultValue + ")";
        text += line + "\n";
    }
    return text;
}

}  // namespace talmaro::jobs
