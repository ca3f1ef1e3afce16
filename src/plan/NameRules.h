#pragma once
// The one rule for every 8-character name: projects, users, plots and the company.
#include <string>

namespace talmaro {

struct NormalisedName {
    std::string name;   // always 8 characters
    bool valid = false;
};

// Reads exactly 8 positions: A-Z, 0-9 and '-' are copied, a-z become upper case, a blank or
// the end of the text ends the name (blanks follow; at the first position it gives "-" and
// makes the name invalid), any other character becomes "-" and makes the name invalid.
NormalisedName normaliseName(const std::string& text);

}  // namespace talmaro
