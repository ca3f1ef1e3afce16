#pragma once
// What a tillage prescription amounts to over the field: the hectares ripped and left, the
// hectares at each depth, the mean depth over the ripped area, and the soil moved against
// ripping the whole field at the deepest depth.
#include <optional>
#include <vector>

namespace talmaro::analysis {

// One zone of the prescription: its depth in cm and its area in hectares.
struct ZoneArea {
    int depth = 0;
    double hectares = 0;
};

struct DepthArea {
    int depth = 0;  // cm, above 0
    double hectares = 0;
};

struct TillageSummary {
    double fieldHa = 0;
    double rippedHa = 0;
    double notRippedHa = 0;
    std::vector<DepthArea> byDepth;  // the depths above 0, rising
    std::optional<double> meanDepth;  // cm, weighted by area; none when nothing is ripped
    double volumeM3 = 0;             // soil loosened by the prescription
    double wholeFieldM3 = 0;         // soil loosened ripping the whole field at maxDepth
    std::optional<double> savedPct;  // none for a field without area
};

TillageSummary summariseTillage(const std::vector<ZoneArea>& zones, int maxDepth);

}  // namespace talmaro::analysis
