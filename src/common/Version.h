#pragma once
#include <string>

namespace talmaro {

constexpr int kVersionMajor = 6;
constexpr int kVersionMinor = 8;

// The version as every text of the program shows it: "%2d.%02d" of 6 and 8, i.e. " 6.08".
std::string versionText();

}  // namespace talmaro
