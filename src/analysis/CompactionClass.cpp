/*
 * Places a share of penetrations in one of four classes, from two counts or from a percentage;
 * both ways hold their own copy of the band edges, so a changed edge has to be changed in classify
 * and classOfShare alike.
 */
#include "analysis/CompactionClass.h"

namespace talmaro::analysis {

const char* compactionClassCode(CompactionClass compaction) {
    switch (compaction) {
        case CompactionClass::none: return "none";
        case CompactionClass::slight: return "slight";
        case CompactionClass::moderate: return "moderate";
        case CompactionClass::severe: return "severe";
    }
    return "none";
}

CompactionClass classify(int reaching, int sampled) {
    // share = 100 x reaching / sampled, compared without dividing.
    const long long hundredfold = 100LL * reaching;
    const long long n = sampled;
    // 3 of 10 gives 300 < 300, which is false, so exactly 30 % is already slight.
    if (hundredfold < 30 * n) return CompactionClass::none;
    if (hundredfold <= 50 * n) return CompactionClass::slight;
    if (hundredfold <= 75 * n) return CompactionClass::moderate;
    return CompactionClass::severe;
}

CompactionClass classOfShare(double percent) {
    if (percent < 30) return CompactionClass::none;
    if (percent <= 50) return CompactionClass::slight;
    if (percent <= 75) return CompactionClass::moderate;
    return CompactionClass::severe;
}

}  // namespace talmaro::analysis
