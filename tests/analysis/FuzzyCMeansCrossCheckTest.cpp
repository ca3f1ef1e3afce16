// The zones' fuzzy c-means against an independent one, R's e1071 cmeans (installed by
// scripts/install-deps), started from the same centres on the variables of an example field:
// the memberships of every k agree within 1e-6.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "analysis/ManagementZones.h"
#include "data/PenFile.h"
#include "data/PenProject.h"

namespace talmaro::analysis {
namespace {

namespace fs = std::filesystem;

void writeMatrix(const fs::path& path, const PointMatrix& rows) {
    std::ofstream out(path);
    // 17 significant digits bring a double back exactly when it is read again, so the text files
    // add no difference of their own to the comparison.
    out.precision(17);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) out << row[c] << (c + 1 < row.size() ? ',' : '\n');
}

// Reads comma-separated numbers without a heading line; stod throws on a field that is not a
// number, which fails the test.
PointMatrix readMatrix(const fs::path& path) {
    PointMatrix rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) row.push_back(std::stod(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(FuzzyCMeansCrossCheck, MembershipsAgreeWithTheCmeansOfE1071) {
    // A missing R or package fails the test here instead of skipping it.
    ASSERT_EQ(std::system("Rscript -e 'library(e1071)' >/dev/null 2>&1"), 0)
        << "R with the e1071 package is needed: run scripts/install-deps";
    std::ifstream file(std::string(TALMARO_SOURCE_DIR) + "/examples/flevoland-grid-2024.pen", std::ios::binary);
    PenProject project;
    ASSERT_EQ(readPenProject(file, project), kPenReadOk);
    // Each sample points into project.penetrations, so the project has to stay alive and unchanged
    // while the samples are used. Plots and the penetrations within a plot are numbered from 1.
    std::vector<ZoneSample> samples;
    for (int plot = 1; plot <= project.plotCount(); ++plot)
        for (std::size_t i = project.firstOfPlot(plot); i < project.endOfPlot(plot); ++i)
            samples.push_back({1, plot, static_cast<int>(i - project.firstOfPlot(plot)) + 1, &project.penetrations[i],
                               project.header.coneArea});
    const ZoneVariables variables = zoneVariables(samples, AnalysisParameters{});
    ASSERT_GE(variables.members.size(), 18u);
    ASSERT_GE(variables.used.size(), 3u);

    // The process id keeps test runs at the same time from overwriting each other's files.
    const fs::path dir = fs::temp_directory_path() / ("talmaro-cmeans-" + std::to_string(getpid()));
    fs::create_directories(dir);
    writeMatrix(dir / "points.csv", variables.standardised);
    FuzzyCMeansOptions options;
    options.fuzziness = kZoneFuzziness;
    options.tolerance = kZoneTolerance;
    options.maxIterations = kZoneIterations;
    for (int k = kFewestZones; k <= kMostZones; ++k) {
        SCOPED_TRACE("k = " + std::to_string(k));
        // Both programs start from these same rows of the standardised matrix. That keeps cluster
        // j of one comparable with column j of the other, so no matching of clusters is needed
        // below.
        PointMatrix centres;
        for (std::size_t member : initialCentreRanks(variables, samples, k))
            centres.push_back(variables.standardised[member]);
        const FuzzyClustering ours = fuzzyCMeans(variables.standardised, centres, options);
        ASSERT_TRUE(ours.converged);
        writeMatrix(dir / "centres.csv", centres);
        // The 1.3 is written out here and does not follow kZoneFuzziness, so a change of that
        // constant does not reach the script.
        const std::string command = "Rscript " + std::string(TALMARO_SOURCE_DIR) + "/tests/analysis/cmeans_reference.R " +
                                    (dir / "points.csv").string() + " " + (dir / "centres.csv").string() + " 1.3 " +
                                    (dir / "memberships.csv").string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const PointMatrix theirs = readMatrix(dir / "memberships.csv");
        // The sizes are asserted before the element loop, which indexes both matrices with the
        // same i and j.
        ASSERT_EQ(theirs.size(), ours.memberships.size());
        // The largest difference over all points and clusters of this k.
        double largest = 0;
        for (std::size_t i = 0; i < theirs.size(); ++i) {
            ASSERT_EQ(theirs[i].size(), static_cast<std::size_t>(k));
            for (std::size_t j = 0; j < theirs[i].size(); ++j)
                largest = std::max(largest, std::fabs(theirs[i][j] - ours.memberships[i][j]));
        }
        EXPECT_LT(largest, 1e-6);
        // The memberships are not all but crisp: the comparison says something.
        EXPECT_GT(fuzzinessPerformanceIndex(ours.memberships), 1e-4);
    }
    // A failed ASSERT returns before this line, so the matrices of a failing k stay on disk.
    fs::remove_all(dir);
}

}  // namespace
}  // namespace talmaro::analysis
