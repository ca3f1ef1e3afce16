#pragma once
// The user's choices and the defaults for new plan projects, mirrored in SONDEX.DFT.
#include <string>
#include <vector>

namespace talmaro {

struct Preferences {
    int comPort = 1;
    int lineStyle = 0;            // curve style code: 0, 2 or 5
    int language = 0;             // 0 en, 1 de, 2 nl, 3 fr, 4 es
    std::string company = "KRW     ";  // 8 characters, blank padded
    int defaultPlotCount = 25;
    int defaultPensPerPlot = 1;
    int defaultPenSpeed = 2;      // cm/s
    int defaultConeType = 1;
    int defaultConeArea = 10;     // tenths of cm2
    int defaultConeAngle = 60;    // degrees
    int userCone10Area = 0;
    int userCone11Area = 0;
    int userCone10Angle = 0;
    int userCone11Angle = 0;
};

constexpr int kDefaultsFileWords = 100;
// The stored header is the first 30 characters of this text (the closing 4 is not stored).
inline const std::string kDefaultsHeaderText = "TALMAROSOILPROBES DEFAULTS Vs 4";

// The 100 words of the defaults file for these preferences.
std::vector<int> defaultsFileWords(const Preferences& preferences, const std::vector<int>& header);

// Writes the defaults file; false when it could not be written (callers do not report it).
bool writePreferencesFile(const std::string& path, const Preferences& preferences,
                          const std::vector<int>& header);

// Reads the defaults file into `preferences`. Returns false when the header is missing or
// foreign (a missing or short file included); the caller then rewrites the file from the
// values in memory. Count and cone fields below 1 become 1, user-cone values below 0 become 0.
bool readPreferencesFile(const std::string& path, Preferences& preferences,
                         const std::vector<int>& header);

}  // namespace talmaro
