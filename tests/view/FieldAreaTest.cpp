// The hectares at or above the threshold of one field measured in several files: the same as of
// one file holding all their penetrations.
#include <gtest/gtest.h>

#include <fstream>

#include "data/GpsText.h"
#include "data/PenFile.h"
#include "geo/UtmProjection.h"
#include "view/FieldArea.h"

namespace talmaro {
namespace {

// A failed read is recorded by EXPECT and the project is returned all the same: ASSERT needs a
// void function. The callers' own ASSERT checks then stop them before they compare empty results.
PenProject example() {
    std::ifstream in(std::string(TALMARO_SOURCE_DIR) + "/examples/flevoland-grid-2024.pen", std::ios::binary);
    PenProject project;
    EXPECT_EQ(readPenProject(in, project), kPenReadOk);
    return project;
}

// Plots [first, end) of `project` as a project of their own.
PenProject plotsOf(const PenProject& project, int first, int end) {
    // Everything but plots and penetrations, such as the header, is kept as in the whole project,
    // so the parts differ from it only in the plots they hold.
    PenProject part = project;
    // Plots are numbered from 1 and stored from 0: first 1 and end 3 take the elements 0 and 1.
    part.plots.assign(project.plots.begin() + (first - 1), project.plots.begin() + (end - 1));
    // The range is read from `project`, as assigning a vector from its own elements is not
    // allowed. The last plot taken is end - 1, so end must be greater than first.
    part.penetrations.assign(project.penetrations.begin() + static_cast<std::ptrdiff_t>(project.firstOfPlot(first)),
                             project.penetrations.begin() + static_cast<std::ptrdiff_t>(project.endOfPlot(end - 1)));
    return part;
}

AreaRequest request() {
    AreaRequest asked;
    asked.map.project = &analysis::projectToUtm;
    asked.cell = 5.0;
    return asked;
}

// An ASSERT that fails here leaves this helper only; the calling test runs on. The row counts are
// compared before the loop because it indexes both lists by the same i.
void expectSameAreas(const FieldAreas& pooled, const FieldAreas& whole) {
    ASSERT_EQ(pooled.problem, MapProblem::none);
    EXPECT_EQ(pooled.epsg, whole.epsg);
    EXPECT_DOUBLE_EQ(pooled.fieldArea, whole.fieldArea);
    EXPECT_EQ(pooled.withoutPosition, whole.withoutPosition);
    ASSERT_EQ(pooled.rows.size(), whole.rows.size());
    for (std::size_t i = 0; i < whole.rows.size(); ++i) {
        EXPECT_EQ(pooled.rows[i].layer, whole.rows[i].layer);
        EXPECT_EQ(pooled.rows[i].cells, whole.rows[i].cells) << whole.rows[i].layer;
        EXPECT_EQ(pooled.rows[i].atOrAbove, whole.rows[i].atOrAbove) << whole.rows[i].layer;
        EXPECT_EQ(pooled.rows[i].hardpanTop, whole.rows[i].hardpanTop) << whole.rows[i].layer;
        EXPECT_EQ(pooled.rows[i].hardpanBottom, whole.rows[i].hardpanBottom) << whole.rows[i].layer;
    }
}

TEST(FieldArea, SeveralFilesOfOneFieldGiveTheAreasOfAllTheirPenetrations) {
    const PenProject project = example();
    const int plots = project.plotCount();
    // Four plots leave at least two in each half. With 5 plots, 5 / 2 + 1 = 3: the first part
    // takes plots 1 and 2, the second 3 to 5.
    ASSERT_GE(plots, 4);
    const FieldAreas whole = fieldAreas(project, request());
    ASSERT_EQ(whole.problem, MapProblem::none);
    ASSERT_GT(whole.rows.front().cells, 0);
    // Each half alone covers less of the field than the two together.
    const PenProject first = plotsOf(project, 1, plots / 2 + 1);
    const PenProject second = plotsOf(project, plots / 2 + 1, plots + 1);
    EXPECT_LT(fieldAreas(first, request()).fieldArea, whole.fieldArea);
    expectSameAreas(fieldAreas({&first, &second}, request()), whole);
}

TEST(FieldArea, AFileWithoutPositionsAmongSeveralCountsItsPenetrationsAsLeftOut) {
    const PenProject project = example();
    PenProject unplaced = plotsOf(project, 1, 2);
    // Only the copies of plot 1 lose their position; `project` keeps its own, so the pooled cells
    // must equal those of the whole field.
    for (PenetrationRecord& record : unplaced.penetrations) record.gps.fill(0);
    const FieldAreas whole = fieldAreas(project, request());
    const FieldAreas pooled = fieldAreas({&unplaced, &project}, request());
    ASSERT_EQ(pooled.problem, MapProblem::none);
    EXPECT_EQ(pooled.withoutPosition, whole.withoutPosition + static_cast<int>(unplaced.penetrations.size()));
    EXPECT_EQ(pooled.rows.front().cells, whole.rows.front().cells);
    // With no position in either file there is nothing to place, and the pooled request reports it
    // as a problem.
    EXPECT_EQ(fieldAreas({&unplaced, &unplaced}, request()).problem, MapProblem::noPosition);
}

}  // namespace
}  // namespace talmaro
