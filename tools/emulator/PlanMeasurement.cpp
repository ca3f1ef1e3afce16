#include "PlanMeasurement.h"

#include <algorithm>
#include <cmath>

namespace talmaro::emulator {

namespace {

// splitmix64: small, fast and the same everywhere (the standard distributions are not).
class SoilRandom {
public:
    explicit SoilRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high).
    double uniform(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    // Uniform in low..high, both included.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

// A generator for one thing of the plan, independent of the order things are made in.
SoilRandom randomFor(std::uint32_t seed, int project, int plot, int penetration) {
    std::uint64_t key = seed;
    for (int part : {project, plot, penetration}) key = key * 1000003ull + static_cast<std::uint32_t>(part);
    return SoilRandom(key);
}

// The soil of one plot: what its penetrations share.
struct PlotSoil {
    double surface;     // MPa at 0 cm
    double deep;        // MPa at 80 cm, plough pan left aside
    double panDepth;    // cm, centre of the plough pan
    double panStrength; // MPa added at the centre of the pan
    int moisture;       // % vol, the plot's mean
};

PlotSoil plotSoil(SoilRandom& random) {
    PlotSoil soil;
    soil.surface = random.uniform(0.15, 0.45);
    soil.deep = random.uniform(1.4, 2.2);
    soil.panDepth = random.uniform(25.0, 35.0);
    soil.panStrength = random.uniform(0.7, 1.6);
    soil.moisture = random.between(18, 32);
    return soil;
}

// One minute of arc is 100000 units; 1 unit of latitude is about 1.85 cm.
constexpr std::int32_t kOriginLatitude = 52 * 60 * 100000;   // 52°00' N
constexpr std::int32_t kOriginLongitude = 5 * 60 * 100000;   // 5°00' E
constexpr std::int32_t kProjectSpacing = 50000;  // about 900 m north between projects
constexpr std::int32_t kPlotSpacing = 540;       // about 10 m north between plots
constexpr std::int32_t kPenSpacing = 260;        // about 3 m east between penetrations

void putCoordinate(std::uint8_t* out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (24 - 8 * i));
}

PenetrationRecord measurePenetration(const PlotSoil& soil, SoilRandom& random, int coneArea,
                                     std::int32_t latitude, std::int32_t longitude) {
    // force = MPa x coneArea x 10; areas below 9 are shown as forces, measured as 1 cm².
    const double newtonsPerMpa = (coneArea >= 9 ? coneArea : 10) * 10.0;
    const double panDepth = soil.panDepth + random.uniform(-2.0, 2.0);
    const double panStrength = soil.panStrength * random.uniform(0.8, 1.2);
    const int stopDepth = random.between(1, 7) == 1 ? random.between(35, 79) : 80;
    PenetrationRecord pen;
    for (int d = 0; d < DEPTH_STEPS; ++d) {
        if (d > stopDepth) {
            pen.force[static_cast<std::size_t>(d)] = MISSING_FORCE;
            continue;
        }
        const double base = soil.surface + (soil.deep - soil.surface) * d / 80.0;
        const double pan = panStrength * std::exp(-std::pow((d - panDepth) / 5.0, 2));
        const double mpa = (base + pan) * random.uniform(0.94, 1.06);
        pen.force[static_cast<std::size_t>(d)] =
            std::clamp(static_cast<int>(std::lround(mpa * newtonsPerMpa)), 0, 32767);
    }
    pen.moisture = {0, static_cast<std::uint8_t>(std::clamp(soil.moisture + random.between(-3, 3), 15, 35))};
    putCoordinate(&pen.gps[0], latitude + random.between(-30, 30));
    putCoordinate(&pen.gps[4], longitude + random.between(-30, 30));
    return pen;
}

LoggerProject plannedProject(const PlanProject& planned) {
    LoggerProject project;
    project.loggerProjectNumber = planned.number;
    project.header.projectName = planned.projectName;
    project.header.userName = planned.userName;
    project.header.penSpeed = planned.penSpeed;
    project.header.coneArea = planned.coneArea;
    project.header.coneAngle = planned.coneAngle;
    project.plotCount = planned.plotCount;
    project.pensPerPlot = planned.pensPerPlot;
    for (const std::string& name : planned.plotNames) {
        PlotRecord record;
        record.plotName = name;
        record.plotDate = planned.plotDate.empty() ? std::string(kPlotDateLength, ' ') : planned.plotDate;
        project.plots.push_back(record);
    }
    return project;
}

}  // namespace

std::vector<LoggerProject> unmeasuredPlan(const UploadedPlan& plan) {
    std::vector<LoggerProject> projects;
    for (const PlanProject& planned : plan.projects) projects.push_back(plannedProject(planned));
    return projects;
}

std::vector<LoggerProject> measurePlan(const UploadedPlan& plan, std::uint32_t seed) {
    std::vector<LoggerProject> projects;
    for (const PlanProject& planned : plan.projects) {
        LoggerProject project = plannedProject(planned);
        const int n = planned.number;
        for (int p = 1; p <= planned.plotCount; ++p) {
            SoilRandom plotRandom = randomFor(seed, n, p, 0);
            const PlotSoil soil = plotSoil(plotRandom);
            for (int i = 0; i < planned.pensPerPlot; ++i) {
                SoilRandom random = randomFor(seed, n, p, i + 1);
                const std::int32_t latitude = kOriginLatitude + n * kProjectSpacing + (p - 1) * kPlotSpacing;
                const std::int32_t longitude = kOriginLongitude + i * kPenSpacing;
                project.penetrations.push_back(
                    measurePenetration(soil, random, planned.coneArea, latitude, longitude));
            }
        }
        projects.push_back(std::move(project));
    }
    return projects;
}

}  // namespace talmaro::emulator
