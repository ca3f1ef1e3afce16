// talmaro-make-examples: writes the sample .pen files and the sample plan delivered in
// examples/.
//
//   cmake --build build --target talmaro-make-examples
//   ./build/talmaro-make-examples examples          # from the top of the source tree
//   ./build/talmaro-make-examples --plan examples   # the sample plan only
//   ./build/talmaro-make-examples --big-plan FILE.pla  # the largest plan, for bench/upload.sh
//
// The files are made from a fixed seed, so running it again gives the same bytes (on the same
// platform: the profiles use the C library's exp, log and cos). Each file is read back with the
// program's own reader, and the tool fails (exit 1) when one does not load.
//
// What the files hold: measured fields of four real experimental farms, with soil resistance
// profiles typical of ploughed arable land: a loose topsoil, a plough pan peaking at 1.5 to
// 3 MPa around 25 to 35 cm (stronger under headlands and tramlines), a firmer subsoil easing
// off below the pan. Some penetrations stop early (a stone, or the operator pulled out) and
// read -1 from there on. Moisture is 15 to 35 % by volume; positions lie a few metres apart
// along each plot.
//   flevoland-2024.pen   version 6, 1.0 cm² 60°, 4 plots of up to 20 penetrations, Flevoland
//   broadbalk-2023.pen   version 6, 1.0 cm² 60°, 3 plots of 10, west of Greenwich, one
//                        penetration without a GPS fix
//   wageningen-2cm2.pen  version 6, 2.0 cm² 60° (twice the force for the same resistance)
//   foulum-v5.pen        version 5 (the older form: no serial line, five decimals of a minute)
//   flevoland-grid-2024.pen  version 6, a whole field of about 6 ha sampled on a 40 m x 20 m
//                        grid (8 strips of 12), with a compacted headland and heavier clay to
//                        the east: the sample for the field map
// The version-6 files go through the program's own writer, exactly as after a download.
//
// The sample plan, field-day.pla, is a day of field work prepared as a person does it in the
// plan editor: four projects made with the editor's operations (new project, rename, resize,
// plot names, store), saved with the program's own writer and read back with its loader.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/AtomicFile.h"
#include "data/GpsText.h"
#include "data/PenFile.h"
#include "data/PenImportView.h"
#include "data/ProjectDataFile.h"
#include "plan/ConeTypes.h"
#include "plan/NameRules.h"
#include "plan/PlanFile.h"
#include "settings/Preferences.h"

namespace {

using namespace talmaro;
namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 20240314;
constexpr double kUnitsPerMetreNorth = 100000.0 / 1852.0;  // 1 minute of latitude = 1852 m
constexpr double kPi = 3.14159265358979323846;

// Reproducible random numbers: the mt19937 sequence is fixed by the C++ standard, the
// distributions here are our own (the library's distributions differ between vendors).
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    double uniform() { return (static_cast<double>(engine_()) + 0.5) / 4294967296.0; }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    double normal() {
        const double u = uniform();
        const double v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * kPi * v);
    }
    bool chance(double p) { return uniform() < p; }

private:
    std::mt19937 engine_;
};

// The soil of one plot; each penetration varies around it.
struct PlotSoil {
    std::string name;      // plot name as the logger stores it
    std::string date;      // DDMMYY
    double panDepth;       // cm, depth of the plough pan's peak
    double panPeak;        // MPa at the peak
    double topsoil;        // MPa reached in the loose topsoil
    double subsoil;        // MPa just below the pan
    double moisture;       // % by volume, mean of the plot
    int penetrations;      // measured in this plot
};

struct FieldSite {
    double latitudeDegrees;   // first penetration of plot 1
    double longitudeDegrees;  // negative west
    double plotSpacingMetres;
    double penSpacingMetres;
    double noFixChance = 0.0;  // chance of a penetration without GPS fix
    // Where the machines turn: the plough pan is stronger within this many metres of the
    // field's southern edge (where the first penetration of each plot lies).
    double headlandMetres = 0.0;
    double headlandPanFactor = 1.0;
    // Heavier soil to the east: the pan grows by this share over each 100 m eastward.
    double eastwardPanGain = 0.0;
};

// Penetrations are numbered through the project, penetration k belonging to plot
// (k - 1) / pensPerPlot + 1: every plot but the last must be full.
struct ExampleProject {
    std::string fileName;
    int version = 6;
    std::string projectName;  // 8 characters
    std::string userName;     // 8 characters
    int serialNumber = 0;
    int coneArea = 10;  // tenths of cm²
    int coneAngle = 60;
    int penSpeed = 2;   // cm/s
    int plotCount = 0;  // planned; the plots started are those with penetrations
    int pensPerPlot = 0;
    FieldSite site;
    std::vector<PlotSoil> plots;
};

std::string fixed8(const std::string& text) {
    std::string fixed = text.substr(0, 8);
    fixed.resize(8, ' ');
    return fixed;
}

// One penetration's forces in newtons for a cone of coneArea tenths of cm².
std::array<int, DEPTH_STEPS> profile(const PlotSoil& soil, int coneArea, double moisture,
                                     Random& random) {
    const double panDepth = soil.panDepth + 1.5 * random.normal();
    const double panPeak = soil.panPeak * (1.0 + 0.08 * random.normal());
    const double panWidth = random.uniform(4.0, 7.0);
    const double topsoil = soil.topsoil * (1.0 + 0.10 * random.normal());
    const double subsoil = soil.subsoil * (1.0 + 0.08 * random.normal());
    const double surface = random.uniform(0.10, 0.30);
    // Wetter soil gives less resistance.
    const double wetness = 1.0 - 0.015 * (moisture - 25.0);
    // Stones or a pulled-out cone end some penetrations early.
    const int stopsAt = random.chance(0.15) ? static_cast<int>(random.uniform(38.0, 78.0))
                                            : DEPTH_STEPS;

    auto base = [&](double z) {
        const double top = surface + (topsoil - surface) * (1.0 - std::exp(-z / 6.0));
        const double below = 1.0 / (1.0 + std::exp(-(z - panDepth - 4.0) / 3.0));
        return top + (subsoil - topsoil) * below + 0.005 * std::fmax(0.0, z - panDepth);
    };
    const double panHeight = std::fmax(0.0, panPeak - base(panDepth));

    std::array<int, DEPTH_STEPS> force{};
    double noise = 0.0;
    for (int d = 0; d < DEPTH_STEPS; ++d) {
        if (d >= stopsAt) {
            force[static_cast<std::size_t>(d)] = MISSING_FORCE;
            continue;
        }
        noise = 0.7 * noise + 0.3 * 0.10 * random.normal();
        const double z = d;
        const double pan = panHeight * std::exp(-0.5 * std::pow((z - panDepth) / panWidth, 2.0));
        const double megapascal = std::fmax(0.0, (base(z) + pan) * wetness * (1.0 + noise));
        // Force = resistance x area: 1 MPa on 1.0 cm² (coneArea 10) is 100 N.
        force[static_cast<std::size_t>(d)] =
            static_cast<int>(std::lround(megapascal * coneArea * 10.0));
    }
    return force;
}

// Positions along each plot: plots side by side to the east, penetrations along the plot to
// the north, with half a metre of walking error.
GpsPosition position(const FieldSite& site, int plotIndex, int penIndex, Random& random) {
    const double north = penIndex * site.penSpacingMetres + 0.5 * random.normal();
    const double east = plotIndex * site.plotSpacingMetres + 0.5 * random.normal();
    const double unitsPerMetreEast =
        kUnitsPerMetreNorth / std::cos(site.latitudeDegrees * kPi / 180.0);
    const double latitude = site.latitudeDegrees * 60.0 * 100000.0 + north * kUnitsPerMetreNorth;
    const double longitude = site.longitudeDegrees * 60.0 * 100000.0 + east * unitsPerMetreEast;
    return GpsPosition{static_cast<std::int32_t>(std::lround(latitude)),
                       static_cast<std::int32_t>(std::lround(longitude))};
}

struct MeasuredPenetration {
    std::array<int, DEPTH_STEPS> force{};
    int moisture = 0;
    GpsPosition gps;
};

std::vector<MeasuredPenetration> measure(const ExampleProject& project, Random& random) {
    std::vector<MeasuredPenetration> measured;
    for (std::size_t p = 0; p < project.plots.size(); ++p) {
        const PlotSoil& soil = project.plots[p];
        for (int i = 0; i < soil.penetrations; ++i) {
            MeasuredPenetration pen;
            const double moisture =
                std::fmin(35.0, std::fmax(15.0, soil.moisture + 1.5 * random.normal()));
            pen.moisture = static_cast<int>(std::lround(moisture));
            PlotSoil here = soil;
            const FieldSite& site = project.site;
            if (i * site.penSpacingMetres < site.headlandMetres) here.panPeak *= site.headlandPanFactor;
            here.panPeak *= 1.0 + site.eastwardPanGain * static_cast<double>(p) * site.plotSpacingMetres / 100.0;
            pen.force = profile(here, project.coneArea, moisture, random);
            pen.gps = random.chance(project.site.noFixChance)
                          ? GpsPosition{}
                          : position(project.site, static_cast<int>(p), i, random);
            measured.push_back(pen);
        }
    }
    return measured;
}

// Version 6: through the project data file and the program's own writer.
bool writeVersion6(const ExampleProject& project, const std::vector<MeasuredPenetration>& pens,
                   const std::string& path, const std::string& scratchFile) {
    ProjectDataFile dataFile(scratchFile);
    if (!dataFile.openDataFile(DataFileMode::write)) return false;
    const int penetrationCount = static_cast<int>(pens.size());
    if (!dataFile.appendDirectoryEntry(penetrationCount, project.plotCount, project.pensPerPlot,
                                       1) ||
        !dataFile.layoutProjects() || !dataFile.selectProject(1))
        return false;
    ProjectHeader& header = dataFile.currentHeader;
    header.projectName = fixed8(project.projectName);
    header.userName = fixed8(project.userName);
    header.penSpeed = project.penSpeed;
    header.coneArea = project.coneArea;
    header.coneAngle = project.coneAngle;
    bool ok = dataFile.writeHeader();
    for (std::size_t p = 0; p < project.plots.size(); ++p) {
        dataFile.currentPlot = static_cast<int>(p) + 1;
        dataFile.currentPlotRecord.plotName = fixed8(project.plots[p].name);
        dataFile.currentPlotRecord.plotDate = project.plots[p].date;
        ok = dataFile.writePlot() && ok;
    }
    for (int n = 1; n <= penetrationCount; ++n) {
        const MeasuredPenetration& pen = pens[static_cast<std::size_t>(n - 1)];
        dataFile.currentPenetration = n;
        PenetrationRecord& record = dataFile.currentPenetrationRecord;
        record.force = pen.force;
        record.moisture = {0, static_cast<std::uint8_t>(pen.moisture)};
        record.gps = gpsToBytes(pen.gps);
        ok = dataFile.writePenetration() && ok;
    }
    ok = dataFile.close() && ok;
    if (!ok || !dataFile.openDataFile(DataFileMode::read)) return false;
    ok = writePenFile(path, dataFile, 1, project.serialNumber).ok();
    dataFile.close();
    return ok;
}

// A coordinate in the version-5 form: degrees, blank, minutes with five decimals, letter.
std::string version5Coordinate(std::int32_t value, int degreeDigits, char positive,
                               char negative) {
    const char letter = value < 0 ? negative : positive;
    const long long magnitude = std::llabs(static_cast<long long>(value));
    const long long minutes = magnitude / 100000;
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld %02lld.%05lld%c", degreeDigits, minutes / 60,
                  minutes % 60, magnitude % 100000, letter);
    return text;
}

// Version 5, which the program no longer writes: formatted here.
bool writeVersion5(const ExampleProject& project, const std::vector<MeasuredPenetration>& pens,
                   const std::string& path) {
    std::string out;
    auto line = [&out](const std::string& text) { out += text + "\r\n"; };
    line(kPenVersion5Keyword);
    line(kPenProjectNameKeyword + "\t" + fixed8(project.projectName));
    line(kPenUserNameKeyword + "\t" + fixed8(project.userName));
    line(kPenPlotCountKeyword + "\t" + std::to_string(project.plotCount));
    line(kPenPlotsStartedKeyword + "\t" + std::to_string(project.plots.size()));
    for (std::size_t p = 0; p < project.plots.size(); ++p) {
        const std::string number = " " + std::to_string(p + 1);
        const std::string& date = project.plots[p].date;
        line(kPenPlotNameKeyword + number + "\t" + fixed8(project.plots[p].name));
        line(kPenPlotDateKeyword + number + "\t" + date.substr(0, 2) + "-" + date.substr(2, 2) +
             "-" + date.substr(4, 2));
    }
    line(kPenPensPerPlotKeyword + "\t" + std::to_string(project.pensPerPlot));
    line(kPenPenetrationCountKeyword + "\t" + std::to_string(pens.size()));
    line(kPenConeKeyword + "\t" + makeConeText(project.coneArea, project.coneAngle));
    line(kPenSpeedKeyword + "\t" + std::to_string(project.penSpeed));
    for (const MeasuredPenetration& pen : pens) {
        std::string text;
        for (int force : pen.force) text += std::to_string(force) + "\t";
        text += std::to_string(pen.moisture) + "\t";
        text += version5Coordinate(pen.gps.latitude, 2, 'N', 'S') + " " +
                version5Coordinate(pen.gps.longitude, 3, 'E', 'W');
        line(text);
    }
    return writeFileAtomically(path, out);
}

// A project of one field: what every example sets; the rest keeps the defaults of
// ExampleProject unless the example says otherwise.
ExampleProject exampleProject(std::string fileName, std::string projectName, std::string userName,
                              int plotCount, int pensPerPlot, FieldSite site,
                              std::vector<PlotSoil> plots) {
    ExampleProject project;
    project.fileName = std::move(fileName);
    project.projectName = std::move(projectName);
    project.userName = std::move(userName);
    project.plotCount = plotCount;
    project.pensPerPlot = pensPerPlot;
    project.site = site;
    project.plots = std::move(plots);
    return project;
}

std::vector<ExampleProject> exampleProjects() {
    std::vector<ExampleProject> projects;

    // A clay polder field in Flevoland (Netherlands): winter wheat on a young marine clay,
    // ploughed every year; the headland and a tramline carry the traffic.
    projects.push_back(exampleProject("flevoland-2024.pen", "FLEVO-24", "FIELDLAB", 6, 20,
                                      FieldSite{52.5310, 5.5575, 24.0, 4.0},
                                      {
                                          {"WHEAT-A", "140324", 27.0, 1.8, 0.8, 1.2, 29.0, 20},
                                          {"WHEAT-B", "140324", 29.0, 2.0, 0.9, 1.2, 28.0, 20},
                                          {"TRAMLINE", "140324", 26.0, 2.7, 1.1, 1.3, 30.0, 20},
                                          {"HEADLAND", "150324", 31.0, 2.9, 1.2, 1.4, 27.0, 13},
                                      }));
    projects.back().serialNumber = 1187;

    // A long-term wheat experiment on flinty silty clay loam near Harpenden (England): west
    // of Greenwich, so the longitudes are W.
    projects.push_back(exampleProject("broadbalk-2023.pen", "BROADBLK", "SOILTEAM", 3, 10,
                                      FieldSite{51.8093, -0.3726, 18.0, 5.0, 0.04},
                                      {
                                          {"SECT-1", "021023", 25.0, 1.6, 0.7, 1.1, 24.0, 10},
                                          {"SECT-6", "021023", 27.0, 2.1, 0.8, 1.2, 22.0, 10},
                                          {"SECT-9", "031023", 33.0, 2.4, 0.9, 1.3, 19.0, 10},
                                      }));
    projects.back().serialNumber = 1187;

    // The experimental farm at Wageningen (Netherlands) on sandy soil, measured with the
    // 2.0 cm² cone: the same resistance gives twice the force.
    projects.push_back(exampleProject("wageningen-2cm2.pen", "DROEVEND", "STUDENT1", 4, 12,
                                      FieldSite{51.9905, 5.6598, 15.0, 3.0},
                                      {
                                          {"GRASS", "200524", 25.0, 1.6, 0.6, 1.0, 22.0, 12},
                                          {"MAIZE", "200524", 30.0, 2.3, 0.7, 1.1, 18.0, 12},
                                          {"POTATO", "210524", 34.0, 2.6, 0.5, 1.2, 16.0, 9},
                                      }));
    projects.back().serialNumber = 2304;
    projects.back().coneArea = 20;

    // An older file from the research centre at Foulum (Denmark), written in version 5.
    projects.push_back(exampleProject("foulum-v5.pen", "FOULUM-1", "TECHNICN", 2, 15,
                                      FieldSite{56.4952, 9.5703, 20.0, 4.0},
                                      {
                                          {"BARLEY", "110418", 28.0, 2.2, 0.8, 1.2, 31.0, 15},
                                          {"CLOVER", "110418", 32.0, 1.7, 0.7, 1.1, 34.0, 10},
                                      }));
    projects.back().version = 5;

    // A whole field on the polder clay sampled on a grid for the field map: eight strips 40 m
    // apart, twelve penetrations 20 m apart along each (about 280 m by 220 m, 6 ha). The
    // headland along the southern edge carries the turning traffic, and the clay gets heavier
    // to the east.
    FieldSite field{52.5262, 5.5420, 40.0, 20.0, 0.02};
    field.headlandMetres = 30.0;
    field.headlandPanFactor = 1.35;
    field.eastwardPanGain = 0.12;
    std::vector<PlotSoil> strips;
    for (int strip = 1; strip <= 8; ++strip)
        strips.push_back({"STRIP-" + std::to_string(strip), strip <= 4 ? "080424" : "090424",
                          27.0 + 0.5 * (strip % 3), 1.7 + 0.05 * (strip % 4), 0.8, 1.2, 28.0 - 0.4 * strip, 12});
    projects.push_back(exampleProject("flevoland-grid-2024.pen", "FIELD-24", "FIELDLAB", 8, 12, field, strips));
    projects.back().serialNumber = 1187;
    return projects;
}

// One project of the sample plan: what a person types into the plan editor.
struct PlannedProject {
    std::string projectName;
    std::string userName;
    int pensPerPlot;
    int coneType;  // 1: 1.0 cm² 60°, 2: 2.0 cm² 60°
    std::vector<std::string> plotNames;  // one per plot
};

std::vector<PlannedProject> plannedProjects() {
    std::vector<PlannedProject> projects;

    // Twelve plots of a wheat trial on the polder clay, five penetrations each.
    PlannedProject flevo{"FLEVO-25", "FIELDLAB", 5, 1, {}};
    for (int i = 1; i <= 12; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "A%02d", i);
        flevo.plotNames.push_back(name);
    }
    projects.push_back(flevo);

    // The sandy farm measured with the 2.0 cm² cone: six crops and the traffic lanes.
    projects.push_back({"DROEV-25", "STUDENT1", 10, 2,
                        {"GRASS", "MAIZE", "POTATO", "WHEAT", "HEADLND", "TRAMLINE"}});

    // All 25 sections of the long-term experiment, three penetrations each.
    PlannedProject broadbalk{"BRDBLK25", "SOILTEAM", 3, 1, {}};
    for (int i = 1; i <= 25; ++i) {
        char name[12];
        std::snprintf(name, sizeof name, "SECT-%02d", i);
        broadbalk.plotNames.push_back(name);
    }
    projects.push_back(broadbalk);

    // North and south halves of a grass-clover field, before and after slurry.
    projects.push_back({"FOULUM-2", "TECHNICN", 4, 1,
                        {"N1-PRE", "N2-PRE", "S1-PRE", "S2-PRE", "N1-POST", "N2-POST",
                         "S1-POST", "S2-POST"}});
    return projects;
}

// Builds the sample plan through the editor's operations and writes it; false when the plan
// could not be built or does not load back as it was.
bool writeExamplePlan(const fs::path& folder) {
    Preferences preferences;
    preferences.defaultPenSpeed = 2;
    auto plan = std::make_unique<Plan>();
    clearPlan(*plan);
    for (const PlannedProject& planned : plannedProjects()) {
        const int n = newPlanProject(*plan, preferences, "12-05-2025");
        if (n == 0) return false;
        EditProject& edit = plan->editProject;
        edit.projectName = normaliseName(planned.projectName).name;
        edit.userName = normaliseName(planned.userName).name;
        edit.plotCount = static_cast<int>(planned.plotNames.size());
        edit.pensPerPlot = planned.pensPerPlot;
        edit.coneType = planned.coneType;
        const ConeType cone = *lookupCone(edit.coneType, preferences);
        edit.coneArea = cone.area;
        edit.coneAngle = cone.angle;
        if (!resizeProjectPlots(plan->plotNames, n, edit.plotCount)) return false;
        for (int q = 1; q <= edit.plotCount; ++q)
            setPlotEntry(plan->plotNames, plotEntryIndex(plan->plotNames, n, q), n,
                         normaliseName(planned.plotNames[static_cast<std::size_t>(q - 1)]).name);
        storeEditProject(*plan, n);
        plan->newProjectPending = false;
    }

    const std::string path = (folder / "field-day.pla").string();
    const std::vector<int> header = planFileHeader();
    auto check = std::make_unique<Plan>();
    const bool written = planKeepsInvariants(*plan) && savePlanFile(path, *plan, header);
    const bool loads = written && loadPlanFile(path, header, *check) == PlanLoadResult::loaded &&
                       planFileWords(*check, header) == planFileWords(*plan, header);
    std::printf("%s: %d projects, %d plots, %s\n", path.c_str(), plan->projectCount,
                recomputeTotals(*plan).totalPlots,
                !written ? "NOT WRITTEN" : loads ? "loads" : "DOES NOT LOAD");
    return loads;
}

// The largest plan the logger takes: 99 projects and 1500 plots of one penetration (the first
// 15 projects with 16 plots, the others with 15), default plot names. Made with the editor's
// operations like the sample plan; false when it could not be built or does not load back.
bool writeBigPlan(const std::string& path) {
    Preferences preferences;
    preferences.defaultPensPerPlot = 1;
    auto plan = std::make_unique<Plan>();
    clearPlan(*plan);
    for (int n = 1; n <= MAX_PLAN_PROJECTS; ++n) {
        preferences.defaultPlotCount = n <= 15 ? 16 : 15;
        if (newPlanProject(*plan, preferences, "12-05-2025") != n) return false;
        char name[16];
        std::snprintf(name, sizeof name, "BIG-%02d", n);
        plan->editProject.projectName = normaliseName(name).name;
        plan->editProject.userName = normaliseName("BENCH").name;
        storeEditProject(*plan, n);
        plan->newProjectPending = false;
    }
    const std::vector<int> header = planFileHeader();
    auto check = std::make_unique<Plan>();
    const bool written = planKeepsInvariants(*plan) && savePlanFile(path, *plan, header);
    const bool loads = written && loadPlanFile(path, header, *check) == PlanLoadResult::loaded &&
                       planFileWords(*check, header) == planFileWords(*plan, header);
    std::printf("%s: %d projects, %d plots, %s\n", path.c_str(), plan->projectCount,
                recomputeTotals(*plan).totalPlots,
                !written ? "NOT WRITTEN" : loads ? "loads" : "DOES NOT LOAD");
    return loads;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--big-plan") return writeBigPlan(argv[2]) ? 0 : 1;
    const bool planOnly = argc > 1 && std::string(argv[1]) == "--plan";
    const int folderArgument = planOnly ? 2 : 1;
    const fs::path folder = argc > folderArgument ? fs::path(argv[folderArgument]) : fs::path("examples");
    std::error_code error;
    fs::create_directories(folder, error);
    if (planOnly) return writeExamplePlan(folder) ? 0 : 1;
    const std::string scratchFile = (fs::temp_directory_path() / "talmaro-examples.tmp").string();

    Random random(kSeed);
    int failures = 0;
    for (const ExampleProject& project : exampleProjects()) {
        for (std::size_t p = 0; p + 1 < project.plots.size(); ++p)
            if (project.plots[p].penetrations != project.pensPerPlot) {
                std::fprintf(stderr, "%s: plot %zu is not full\n", project.fileName.c_str(), p + 1);
                return 1;
            }
        const std::vector<MeasuredPenetration> pens = measure(project, random);
        const std::string path = (folder / project.fileName).string();
        const bool written = project.version == 6
                                 ? writeVersion6(project, pens, path, scratchFile)
                                 : writeVersion5(project, pens, path);
        // Every file must load as Load file loads it.
        int result = -1;
        if (written) {
            ProjectDataFile check(scratchFile);
            std::ifstream in(path, std::ios::binary);
            SilentPenImportView view;
            if (check.openDataFile(DataFileMode::write)) {
                result = readPenFile(in, check, view, nullptr);
                check.close();
            }
        }
        std::printf("%s: %zu penetrations, %s\n", path.c_str(), pens.size(),
                    !written ? "NOT WRITTEN" : result == 0 ? "loads" : "DOES NOT LOAD");
        if (!written || result != 0) ++failures;
    }
    fs::remove(scratchFile, error);
    if (!writeExamplePlan(folder)) ++failures;
    return failures == 0 ? 0 : 1;
}
