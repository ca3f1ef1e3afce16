#pragma once
// The options of a job, declared once: the command line is read against the declarations
// (an option the job does not declare, a value option given twice, a value missing are wrong
// usage, each named), and the usage text is made from them.
//   --name VALUE, --name=VALUE, --flag; "--" ends the options (what follows is an argument).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "jobs/JobTexts.h"

namespace talmaro::jobs {

enum class OptionKind {
    flag,      // given or not: --overwrite
    value,     // once, with a value: --plot 3
    repeated,  // as often as wanted, each with a value: --a IN.pen:1 --a IN.pen:2
};

enum class OptionType {
    text,   // any value; the job checks it
    whole,  // a whole decimal number within minimum .. maximum, checked while reading
};

struct OptionDeclaration {
    std::string name;  // with its dashes: "--plot"
    OptionKind kind = OptionKind::flag;
    OptionType type = OptionType::text;
    std::string valueName;     // shown in the usage: "N", "OUT.png", "MPa|kPa|psi|N"
    std::string defaultValue;  // what applies without the option, as the usage says it
    std::string help;          // one line
    long minimum = 0;          // whole numbers only
    long maximum = 0;
};

// Shorthands for the declarations.
OptionDeclaration flagOption(std::string name, std::string help);
OptionDeclaration valueOption(std::string name, std::string valueName, std::string help,
                              std::string defaultValue = "");
OptionDeclaration wholeOption(std::string name, std::string valueName, long minimum, long maximum,
                              std::string help, std::string defaultValue = "");
OptionDeclaration repeatedOption(std::string name, std::string valueName, std::string help);

// What a job is to the person: its name, its arguments, one line, its options.
struct JobDeclaration {
    std::string name;       // the verb: "analyse"
    std::string arguments;  // "IN.pen [IN.pen ...]"
    std::string summary;    // one line
    std::vector<OptionDeclaration> options;

    const OptionDeclaration* option(const std::string& optionName) const;
};

// The options every run of the program takes, whatever the job: --lang and --help.
const std::vector<OptionDeclaration>& programOptions();

// `first` followed by `more`: a job's own options after a shared group.
std::vector<OptionDeclaration> joined(std::vector<OptionDeclaration> first,
                                      const std::vector<OptionDeclaration>& more);

// What a command line gave: the arguments and the options in the order given.
class JobOptions {
public:
    JobOptions() = default;
    JobOptions(std::vector<std::string> arguments, std::vector<std::pair<std::string, std::string>> given)
        : arguments_(std::move(arguments)), given_(std::move(given)) {}

    const std::vector<std::string>& arguments() const { return arguments_; }
    // Every option given, in order, with its value ("" for a flag).
    const std::vector<std::pair<std::string, std::string>>& given() const { return given_; }
    bool has(const std::string& name) const;
    // The value of an option given, else `fallback`.
    std::string value(const std::string& name, const std::string& fallback = "") const;
    // Every value of a repeated option, in order.
    std::vector<std::string> values(const std::string& name) const;
    // The whole number of an option of that type, once read (checked while reading).
    std::optional<long> whole(const std::string& name) const;

    // Adds an option as if given (a caller that builds a job's options without a command line).
    void set(const std::string& name, const std::string& value = "");

private:
    std::vector<std::string> arguments_;
    std::vector<std::pair<std::string, std::string>> given_;
};

// What is wrong with a command line.
struct OptionFault {
    enum Kind {
        undeclared,    // the job has no such option
        givenTwice,    // a value option given more than once
        missingValue,  // a value option at the end of the line
        unwantedValue, // --flag=value
        notWhole,      // a whole-number option whose value is not a whole number in its range
    };
    Kind kind = undeclared;
    std::string option;  // as declared (or as given, when undeclared)
    std::string value;   // the value given, where there is one
};

struct ReadCommandLine {
    JobOptions options;
    std::optional<OptionFault> fault;
    bool ok() const { return !fault; }
};

// Reads the words after the verb against the job's options and the program's options.
ReadCommandLine readCommandLine(const JobDeclaration& job, const std::vector<std::string>& words);

// The message of a fault, in the run's language; it names the option.
std::string faultText(const OptionFault& fault, const JobDeclaration& job, const JobTexts& texts);

// One line: "analyse IN.pen [IN.pen ...] [--plot N] [--average] ...".
std::string usageLine(const JobDeclaration& job);
// The usage line, the summary and a line for each option with its help and default.
std::string usageText(const JobDeclaration& job);

}  // namespace talmaro::jobs
