/*
 * Converts the preferences to and from a file of words at fixed positions. Writing and reading
 * share the Word positions, so both agree on where a field sits. The first 30 words carry a header
 * supplied by the caller; reading refuses a file whose header differs from the one it is given.
 */
#include "settings/Preferences.h"

#include <algorithm>

#include "common/WordFile.h"

namespace talmaro {

namespace {

// Word positions of the fields in the defaults file.
enum Word {
    // These positions are the file format: moving one makes existing files read wrongly. Positions
    // without a name after the header, such as 65 and 67, are written as 0.
    kComPort = 50,
    kLineStyle = 51,
    kLanguage = 52,
    kCompany = 53,  // 53..60
    kPlotCount = 61,
    kPensPerPlot = 62,
    kPenSpeed = 63,
    kConeType = 64,
    kConeArea = 66,
    kConeAngle = 68,
    kUserCone10Area = 70,
    kUserCone11Area = 72,
    kUserCone10Angle = 74,
    kUserCone11Angle = 76,
};

}  // namespace

std::vector<int> defaultsFileWords(const Preferences& p, const std::vector<int>& header) {
    std::vector<int> words(kDefaultsFileWords, 0);
    // A shorter header leaves zeros behind it; words beyond 30 are cut off.
    std::copy_n(header.begin(), std::min<size_t>(30, header.size()), words.begin());
    words[kComPort] = p.comPort;
    words[kLineStyle] = p.lineStyle;
    words[kLanguage] = p.language;
    for (int i = 0; i < 8; ++i) {
        const char c = i < static_cast<int>(p.company.size()) ? p.company[i] : ' ';
        // Stored with its sign: character code 233 becomes -23, and the & 0xFF on reading turns it
        // back into 233. Names under 8 characters are filled up with blanks.
        words[kCompany + i] = static_cast<signed char>(c);
    }
    words[kPlotCount] = p.defaultPlotCount;
    words[kPensPerPlot] = p.defaultPensPerPlot;
    words[kPenSpeed] = p.defaultPenSpeed;
    words[kConeType] = p.defaultConeType;
    words[kConeArea] = p.defaultConeArea;
    words[kConeAngle] = p.defaultConeAngle;
    words[kUserCone10Area] = p.userCone10Area;
    words[kUserCone11Area] = p.userCone11Area;
    words[kUserCone10Angle] = p.userCone10Angle;
    words[kUserCone11Angle] = p.userCone11Angle;
    return words;
}

bool writePreferencesFile(const std::string& path, const Preferences& preferences,
                          const std::vector<int>& header) {
    return writeWordFile(path, defaultsFileWords(preferences, header));
}

bool readPreferencesFile(const std::string& path, Preferences& p, const std::vector<int>& header) {
    const std::vector<int> words = readWordFile(path, kDefaultsFileWords);
    // Compared before the first assignment, so a refused file leaves p as it was.
    for (size_t i = 0; i < 30 && i < header.size(); ++i)
        if (words[i] != header[i]) return false;

    // Lower limits for values from the file: a plot count of 0 or -5 becomes 1, while the user
    // cone fields may stay 0.
    const auto atLeastOne = [](int v) { return std::max(v, 1); };
    const auto atLeastZero = [](int v) { return std::max(v, 0); };
    p.comPort = words[kComPort];
    p.lineStyle = words[kLineStyle];
    p.language = words[kLanguage];
    p.company.assign(8, ' ');
    for (int i = 0; i < 8; ++i) p.company[i] = static_cast<char>(words[kCompany + i] & 0xFF);
    p.defaultPlotCount = atLeastOne(words[kPlotCount]);
    p.defaultPensPerPlot = atLeastOne(words[kPensPerPlot]);
    p.defaultPenSpeed = atLeastOne(words[kPenSpeed]);
    p.defaultConeType = atLeastOne(words[kConeType]);
    p.defaultConeArea = atLeastOne(words[kConeArea]);
    p.defaultConeAngle = atLeastOne(words[kConeAngle]);
    p.userCone10Area = atLeastZero(words[kUserCone10Area]);
    p.userCone11Area = atLeastZero(words[kUserCone11Area]);
    p.userCone10Angle = atLeastZero(words[kUserCone10Angle]);
    p.userCone11Angle = atLeastZero(words[kUserCone11Angle]);
    return true;
}

}  // namespace talmaro
