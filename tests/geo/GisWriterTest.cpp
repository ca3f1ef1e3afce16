/*
 * Exports a small made-up project through exportGis, then opens the results with GDAL itself, so
 * that the writer is judged by an independent reader. The fixture gives a test its own folder and
 * project; write() turns a file name into a request, and readLayer, fieldNames, fileText and
 * folderNames look at what reached the disk. Expected figures follow from the forces, positions
 * and dates set in smallProject, so changing that function changes numbers all through the tests.
 * Beyond the round trip, the tests cover replacing, failing and appending, where the state of the
 * folder afterwards matters as much as the returned fault.
 */
#include "geo/GisWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "data/GpsText.h"
#include "support/TestHome.h"

namespace talmaro {
namespace {

namespace fs = std::filesystem;

// Names from the logger that would break a format written by hand.
const std::string kHostilePlot = "a'b\"c,d";
// Angle brackets and the ampersand must be escaped in KML, while the semicolon and two dashes
// would end a statement and comment out the rest if the name were pasted into SQL.
const std::string kHostileProject = "<x>&;--";

// 52° 01.234' N, 5° 12.345' W: the west gives a negative longitude, so that an x/y swap shows.
constexpr std::int32_t kLatitude = 312123400;
// Both constants count 1/100000 minute: 5 x 60 + 12.345 = 312.345 minutes gives 31234500, and
// dividing by 6000000 gives 5.20575 degrees. The tests below look for that figure as text.
constexpr std::int32_t kLongitude = -31234500;

// Two plots of two penetrations; the last one has no position. Forces 100 N from 0 to 9 cm
// and 300 N from 10 to 19 cm in the first penetration, 200 N from 0 to 9 cm in the others.
PenProject smallProject() {
    // The order of the penetrations matters: with two per plot, indexes 0 and 1 belong to the
    // first plot and 2 and 3 to the second. Ids in the output are the index plus one.
    PenProject project;
    project.serialNumberText = "12002507";
    project.header.projectName = kHostileProject;
    project.header.userName = "KRW";
    // Stands for 1 cm², exported as cone_cm2 = 1, so that 100 N reads as 1 MPa and expected values
    // can be worked out by eye.
    project.header.coneArea = 10;
    project.header.coneAngle = 60;
    project.pensPerPlot = 2;
    // The trailing blanks imitate padded names and must not reach the output: the tests expect the
    // names without them. The dates are ddmmyy, so 140524 comes back as 2024-05-14.
    project.plots = {{kHostilePlot + " ", "140524"}, {"EAST    ", "150524"}};
    project.penetrations.resize(4);
    for (std::size_t i = 0; i < 4; ++i) {
        PenetrationRecord& pen = project.penetrations[i];
        // Depths not set below stay missing, which is not the same as a force of 0: they must give
        // null fields and no rows in the readings layer.
        pen.force.fill(MISSING_FORCE);
        for (int d = 0; d < 10; ++d) pen.force[static_cast<std::size_t>(d)] = i == 0 ? 100 : 200;
        if (i == 0)
            for (int d = 10; d < 20; ++d) pen.force[static_cast<std::size_t>(d)] = 300;
        // Gives moistures of 20, 21, 22 and 23, so the first plot averages 20.5 and a mix-up of
        // penetrations shows.
        pen.moisture = {0, static_cast<std::uint8_t>(20 + i)};
        // Each step of 600 is 0.006 minute, or 0.0001 degree, north. The fourth penetration is
        // skipped to have one without a position.
        if (i < 3) pen.gps = gpsToBytes({kLatitude + static_cast<std::int32_t>(i) * 600, kLongitude});
    }
    return project;
}

analysis::AnalysisParameters twoLayers() {
    analysis::AnalysisParameters parameters;
    // The upper bound is excluded: in the first penetration 0 to 9 cm averages 1 MPa and 10 to 19
    // cm averages 3. Counting the reading at 10 cm in the first layer would give (10 x 1 + 3) /
    // 11, about 1.18.
    parameters.layers = {{0, 10}, {10, 20}};
    return parameters;
}

// A copy that owns its values, so it stays usable after the GDAL feature and dataset it came from
// are gone.
struct ReadFeature {
    std::map<std::string, std::string> fields;  // null fields absent; dates as yyyy-mm-dd
    bool point = false;
    double x = 0, y = 0;
};

// An empty layer name takes the first layer, for formats whose layer name does not matter to the
// test. A file or layer that cannot be opened is reported as a failure and gives an empty list, so
// callers check the size before indexing.
std::vector<ReadFeature> readLayer(const std::string& path, const std::string& layerName,
                                   std::vector<std::string> openOptions = {}) {
    // GDAL wants a null-terminated array of C strings. The pointers borrow from openOptions, which
    // is a parameter by value and so outlives the open call.
    std::vector<const char*> options;
    for (const std::string& option : openOptions) options.push_back(option.c_str());
    options.push_back(nullptr);
    // Drivers must be registered before GDALOpenEx can recognise a file; repeating the call does
    // no harm.
    GDALAllRegister();
    auto* dataset = static_cast<GDALDataset*>(
        GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, options.data(), nullptr));
    std::vector<ReadFeature> features;
    if (dataset == nullptr) {
        // ADD_FAILURE rather than an ASSERT macro, because those return without a value and cannot
        // be used in a function that returns a list.
        ADD_FAILURE() << "GDAL cannot open " << path;
        return features;
    }
    OGRLayer* layer = layerName.empty() ? dataset->GetLayer(0) : dataset->GetLayerByName(layerName.c_str());
    if (layer == nullptr) {
        ADD_FAILURE() << "no layer " << layerName << " in " << path;
        GDALClose(dataset);
        return features;
    }
    while (OGRFeature* feature = layer->GetNextFeature()) {
        ReadFeature read;
        for (int i = 0; i < feature->GetFieldCount(); ++i) {
            // Leaving the field out lets a test tell null from 0 or an empty text by asking the
            // map for the name.
            if (!feature->IsFieldSetAndNotNull(i)) continue;
            std::string value = feature->GetFieldAsString(i);
            // GDAL prints a date field with slashes, while the text formats hold yyyy-mm-dd
            // already. Rebuilding it from its parts lets one expected value serve all formats.
            if (feature->GetFieldDefnRef(i)->GetType() == OFTDate) {
                int y, m, d, h, mi, tz;
                float s;
                feature->GetFieldAsDateTime(i, &y, &m, &d, &h, &mi, &s, &tz);
                char text[16];
                std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
                value = text;
            }
            read.fields[feature->GetFieldDefnRef(i)->GetNameRef()] = value;
        }
        // A missing geometry and an empty one both count as no position, since formats differ in
        // how they store it. The geometry belongs to the feature, so the coordinates are copied
        // before the feature is destroyed.
        if (const OGRGeometry* geometry = feature->GetGeometryRef(); geometry != nullptr && !geometry->IsEmpty()) {
            const OGRPoint* point = geometry->toPoint();
            read.point = true;
            read.x = point->getX();
            read.y = point->getY();
        }
        features.push_back(std::move(read));
        // GetNextFeature hands over ownership, so each feature is destroyed here, and before the
        // dataset is closed.
        OGRFeature::DestroyFeature(feature);
    }
    GDALClose(dataset);
    return features;
}

// Names in the order of the first layer's schema. It registers no drivers itself, so it has to run
// after something that did; a file that does not open gives an empty list.
std::vector<std::string> fieldNames(const std::string& path) {
    std::vector<std::string> names;
    auto* dataset = static_cast<GDALDataset*>(GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    if (dataset == nullptr) return names;
    OGRFeatureDefn* defn = dataset->GetLayer(0)->GetLayerDefn();
    for (int i = 0; i < defn->GetFieldCount(); ++i) names.push_back(defn->GetFieldDefn(i)->GetNameRef());
    GDALClose(dataset);
    return names;
}

// Equal as text, or as numbers where both are (a Shapefile gives "1.000000000000000").
bool sameValue(const std::string& read, const std::string& expected) {
    if (read == expected) return true;
    char* end = nullptr;
    const double number = std::strtod(read.c_str(), &end);
    // The text must be a number to its very end. The check for an empty text is needed because
    // strtod stops at once there, which looks like a complete parse. std::stod throws if the
    // expected text is no number, but runs only once the read one has proved to be.
    return !read.empty() && *end == '\0' && !expected.empty() && number == std::stod(expected);
}

std::string fileText(const std::string& path) {
    // Binary mode keeps the bytes as written, line ends included. A file that is not there reads
    // as an empty text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted to be comparable with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

class GisExportTest : public ::testing::Test {
protected:
    // Without sources it exports the fixture's own project under a name with quotes in it, so an
    // export of no sources cannot be tested through this helper.
    GisExportResult write(const std::string& name, GisLayer what = GisLayer::penetrations, bool overwrite = false,
                          bool append = false, const std::vector<GisSource>& sources = {}) {
        GisExportRequest request;
        request.target = path(name);
        // The optional is dereferenced unchecked, so the name needs an extension that
        // gisFormatOfTarget knows.
        request.format = *gisFormatOfTarget(name);
        request.what = what;
        request.overwrite = overwrite;
        request.append = append;
        return exportGis(sources.empty() ? std::vector<GisSource>{{"field 'day'.pen", &project}} : sources, {},
                         twoLayers(), request);
    }
    std::string path(const std::string& name) const { return home.path() + "/" + name; }

    test::TestHome home;
    PenProject project = smallProject();
};

TEST_F(GisExportTest, EveryFormatReadsBackWithItsFieldsPointsAndNullGeometries) {
    const struct {
        const char* name;
        std::vector<std::string> openOptions;
        bool keepsUnplaced;
    } cases[] = {
        {"out.gpkg", {}, true},
        {"out.geojson", {}, true},
        {"out.csv", {"GEOM_POSSIBLE_NAMES=geometry", "EMPTY_STRING_AS_NULL=YES"}, true},
        {"out.kml", {}, false},
        {"out.shp", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GisExportResult result = write(c.name);
        ASSERT_TRUE(result.ok()) << result.gdalMessage;
        EXPECT_EQ(result.penetrations, c.keepsUnplaced ? 4 : 3);
        EXPECT_EQ(result.leftOut, c.keepsUnplaced ? 0 : 1);
        EXPECT_EQ(result.withoutPosition, c.keepsUnplaced ? 1 : 0);
        // The GeoPackage holds several layers and is asked for one by name; the others are read
        // from their first layer.
        const std::vector<ReadFeature> read = readLayer(path(c.name), c.name == std::string("out.gpkg") ? "penetrations" : "", c.openOptions);
        ASSERT_EQ(read.size(), c.keepsUnplaced ? 4u : 3u);
        const ReadFeature& first = read[0];
        const std::map<std::string, std::string> expected = {
            {"id", "1"}, {"source", "field 'day'.pen"}, {"project", kHostileProject}, {"user", "KRW"},
            {"logger_sn", "12002507"}, {"plot", "1"}, {"plot_name", kHostilePlot}, {"pen", "1"},
            {"date", "2024-05-14"}, {"moisture", "20"}, {"cone_cm2", "1"}, {"cone_deg", "60"}, {"unit", "MPa"},
            {"ci_0_10", "1"}, {"ci_10_20", "3"}, {"hp_top", "10"}, {"hp_bottom", "19"}, {"peak", "3"},
            {"peak_cm", "10"}};
        for (const auto& [field, value] : expected) {
            ASSERT_TRUE(first.fields.count(field)) << field;
            EXPECT_TRUE(sameValue(first.fields.at(field), value)) << field << ": " << first.fields.at(field);
        }
        // The second penetration has no reading from 10 cm on: null, not 0.
        EXPECT_EQ(read[1].fields.count("ci_10_20"), 0u);
        // 200 N is 2 MPa, and the hardpan must start at 0 cm, so a reading of exactly 2 MPa counts
        // as hardpan.
        EXPECT_TRUE(sameValue(read[1].fields.at("hp_top"), "0"));
        ASSERT_TRUE(first.point);
        // One raw unit is about 1.7e-7 degree, so this tolerance allows for rounding to seven
        // decimals but still catches a position that is one unit off.
        EXPECT_NEAR(first.x, gpsDegrees(kLongitude), 1e-7);
        EXPECT_NEAR(first.y, gpsDegrees(kLatitude), 1e-7);
        EXPECT_NEAR(read[2].y, gpsDegrees(kLatitude + 1200), 1e-7);
        if (c.keepsUnplaced) {
            EXPECT_FALSE(read[3].point);
            EXPECT_EQ(read[3].fields.at("id"), "4");
        }
    }
    // Dates are text yyyy-mm-dd in the text formats; GeoJSON writes longitude first.
    EXPECT_NE(fileText(path("out.csv")).find(",2024-05-14,"), std::string::npos);
    EXPECT_EQ(fileText(path("out.kml")).find("2024/05/14"), std::string::npos);
    EXPECT_NE(fileText(path("out.geojson")).find("[ -5.20575, 52.0205667 ]"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // file begins with these columns in this order.
    EXPECT_EQ(fileText(path("out.csv")).rfind("lon,lat,geometry,id,source,", 0), 0u);
    EXPECT_NE(fileText(path("out.csv")).find("POINT (-5.20575 52.0205667)"), std::string::npos);
}

TEST_F(GisExportTest, KmlPlacemarksAreNamedAfterPlotAndPenetration) {
    ASSERT_TRUE(write("out.kml").ok());
    const std::vector<ReadFeature> read = readLayer(path("out.kml"), "");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].fields.at("Name"), kHostilePlot + " #1");
    // The third penetration is the first of the second plot: numbering starts again in each plot.
    EXPECT_EQ(read[2].fields.at("Name"), "EAST #1");
}

TEST_F(GisExportTest, ShapefileKeepsEveryFieldName) {
    ASSERT_TRUE(write("pens.shp").ok());
    const std::vector<std::string> expected = {"id", "source", "project", "user", "logger_sn", "plot",
                                               "plot_name", "pen", "date", "moisture", "cone_cm2", "cone_deg",
                                               "unit", "ci_0_10", "ci_10_20", "hp_top", "hp_bottom", "peak",
                                               "peak_cm", "flags", "excluded"};
    EXPECT_EQ(fieldNames(path("pens.shp")), expected);
    // The dBASE table of a Shapefile holds at most ten characters per field name; longer ones
    // would be cut and could collide.
    for (const std::string& name : expected) EXPECT_LE(name.size(), 10u);
    EXPECT_EQ(folderNames(home.path()), (std::vector<std::string>{"pens.cpg", "pens.dbf", "pens.prj", "pens.shp", "pens.shx"}));
}

TEST_F(GisExportTest, GeoPackageHoldsPlotsAndEveryReadingOfTheFile) {
    const GisExportResult result = write("all.gpkg");
    ASSERT_TRUE(result.ok()) << result.gdalMessage;
    EXPECT_EQ(result.plots, 2);
    EXPECT_EQ(result.readings, 20 + 10 + 10 + 10);

    const std::vector<ReadFeature> plots = readLayer(path("all.gpkg"), "plots");
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].fields.at("plot_name"), kHostilePlot);
    EXPECT_EQ(plots[0].fields.at("n_pen"), "2");
    // The mean of the two penetrations, (1 + 2) / 2 MPa.
    EXPECT_EQ(plots[0].fields.at("ci_0_10"), "1.5");
    EXPECT_EQ(plots[0].fields.at("moisture"), "20.5");
    EXPECT_EQ(plots[0].fields.at("share_pct"), "100");
    EXPECT_EQ(plots[0].fields.at("class"), "severe");
    // Halfway between the offsets 0 and 600 of the plot's two penetrations.
    EXPECT_NEAR(plots[0].y, gpsDegrees(kLatitude + 300), 1e-7);
    // Plot 2: only its first penetration has a position.
    EXPECT_NEAR(plots[1].y, gpsDegrees(kLatitude + 1200), 1e-7);

    const std::vector<ReadFeature> readings = readLayer(path("all.gpkg"), "readings");
    ASSERT_EQ(readings.size(), 50u);
    // Rows are expected by penetration and then by depth. The row advances only for readings that
    // exist, so a row written for a missing force would throw off everything after it.
    std::size_t row = 0;
    for (std::size_t pen = 0; pen < project.penetrations.size(); ++pen) {
        for (int depth = 0; depth < DEPTH_STEPS; ++depth) {
            const int force = project.penetrations[pen].force[static_cast<std::size_t>(depth)];
            if (force == MISSING_FORCE) continue;
            const ReadFeature& r = readings[row++];
            EXPECT_EQ(r.fields.at("pen_id"), std::to_string(pen + 1));
            EXPECT_EQ(r.fields.at("depth_cm"), std::to_string(depth));
            EXPECT_EQ(r.fields.at("force_n"), std::to_string(force));
            EXPECT_EQ(std::stod(r.fields.at("ci")), force / 100.0);
        }
    }
}

TEST_F(GisExportTest, AnExistingOutputIsReplacedOnlyWhenAskedFor) {
    for (const char* name : {"keep.gpkg", "keep.csv", "keep.shp"}) {
        SCOPED_TRACE(name);
        // A Shapefile exists when any file of its set does.
        const bool shapefile = name == std::string("keep.shp");
        // Only the .dbf is put there, so the export has to notice the set without finding a .shp.
        const std::string there = shapefile ? path("keep.dbf") : path(name);
        { std::ofstream(there) << "precious"; }
        EXPECT_EQ(write(name).fault, GisFault::exists);
        EXPECT_EQ(fileText(there), "precious");
        const GisExportResult replaced = write(name, GisLayer::penetrations, true);
        ASSERT_TRUE(replaced.ok()) << replaced.gdalMessage;
        EXPECT_EQ(readLayer(path(name), "").size(), shapefile ? 3u : 4u);
    }
    // Nothing of the work folders is left behind.
    for (const std::string& name : folderNames(home.path())) EXPECT_EQ(name.find(".tlm-"), std::string::npos) << name;
}

TEST_F(GisExportTest, AFailedExportLeavesTheTargetAsItWasAndNothingElse) {
    { std::ofstream(path("broken.gpkg")) << "not a GeoPackage"; }
    const GisExportResult appended = write("broken.gpkg", GisLayer::penetrations, false, true);
    EXPECT_EQ(appended.fault, GisFault::openFailed);
    EXPECT_EQ(fileText(path("broken.gpkg")), "not a GeoPackage");
    EXPECT_EQ(folderNames(home.path()), std::vector<std::string>{"broken.gpkg"});

    EXPECT_EQ(write("no/such/folder/out.gpkg").fault, GisFault::openFailed);
    // Refused for the format alone, as no out.csv exists at this point.
    EXPECT_EQ(write("out.csv", GisLayer::penetrations, false, true).fault, GisFault::cannotAppend);
    EXPECT_EQ(folderNames(home.path()), std::vector<std::string>{"broken.gpkg"});
}

TEST_F(GisExportTest, AppendingContinuesTheIdsAndRefusesAFileThatIsThereAlready) {
    PenProject other = smallProject();
    other.plots[0].plotDate = "160524";
    other.plots[1].plotDate = "160524";
    ASSERT_TRUE(write("season.gpkg").ok());
    const GisExportResult again = write("season.gpkg", GisLayer::penetrations, false, true);
    EXPECT_EQ(again.fault, GisFault::duplicate);
    EXPECT_EQ(again.duplicateSource, "field 'day'.pen");
    EXPECT_EQ(readLayer(path("season.gpkg"), "penetrations").size(), 4u);
    // Judged by the measurement, not the name: the same file under another name is refused
    // and the earlier source named; the same serial number and dates with other readings are
    // another measurement.
    const GisExportResult renamed = write("season.gpkg", GisLayer::penetrations, false, true, {{"copy.pen", &project}});
    EXPECT_EQ(renamed.fault, GisFault::duplicate);
    EXPECT_EQ(renamed.duplicateSource, "copy.pen");
    EXPECT_EQ(renamed.duplicateOf, "field 'day'.pen");
    PenProject remeasured = smallProject();
    // One newton more at the surface is enough to make it another measurement.
    for (PenetrationRecord& pen : remeasured.penetrations) pen.force[0] += 1;
    // A separate file, so that the counts and ids expected of season.gpkg further down stay as
    // they are.
    ASSERT_TRUE(write("again.gpkg").ok());
    EXPECT_TRUE(write("again.gpkg", GisLayer::penetrations, false, true, {{"field 'day'.pen", &remeasured}}).ok());

    const GisExportResult added =
        write("season.gpkg", GisLayer::penetrations, false, true, {{"field 'day'.pen", &other}});
    ASSERT_TRUE(added.ok()) << added.gdalMessage;
    const std::vector<ReadFeature> read = readLayer(path("season.gpkg"), "penetrations");
    ASSERT_EQ(read.size(), 8u);
    // Four rows were there, so the added ones take ids 5 to 8.
    EXPECT_EQ(read[7].fields.at("id"), "8");
    EXPECT_EQ(read[7].fields.at("date"), "2024-05-16");
    EXPECT_EQ(readLayer(path("season.gpkg"), "readings").size(), 100u);

    // The same file twice in one export is refused as well.
    EXPECT_EQ(write("twice.gpkg", GisLayer::penetrations, false, true,
                    {{"a.pen", &project}, {"a.pen", &project}}).fault,
              GisFault::duplicate);
}

TEST(GisFormatTest, FormatsByNameAndByExtension) {
    // The extension is matched whatever its case, and a PG: prefix decides without any extension.
    EXPECT_EQ(gisFormatOfTarget("x/Out.GPKG"), GisFormat::geoPackage);
    EXPECT_EQ(gisFormatOfTarget("a.json"), GisFormat::geoJson);
    EXPECT_EQ(gisFormatOfTarget("PG:dbname=soil"), GisFormat::postgis);
    EXPECT_EQ(gisFormatOfTarget("a.txt"), std::nullopt);
    EXPECT_EQ(gisFormatNamed("ESRI Shapefile"), GisFormat::shapefile);
    EXPECT_EQ(gisFormatNamed("postgis"), GisFormat::postgis);
    EXPECT_EQ(gisFormatNamed("xlsx"), std::nullopt);
}

}  // namespace
}  // namespace talmaro
