#include "geo/GisWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include "common/DecimalText.h"
#include "geo/GdalFileTarget.h"
#include "geo/GisLayerFields.h"
#include "geo/MemoryFolder.h"
#include "geo/GisWriterLock.h"
#include "geo/GisWriterWorkFolder.h"
#include "report/ConnectionString.h"

namespace talmaro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPenetrations = "penetrations";
constexpr const char* kPlots = "plots";
constexpr const char* kReadings = "readings";
// A text as an SQL literal (SQLite and PostgreSQL alike): in single quotes, each doubled.
std::string sqlText(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// "column = 'value'", or "column IS NULL".
std::string sqlEquals(const char* column, const GisValue& value, bool whole) {
    if (value.null) return std::string(column) + " IS NULL";
    return std::string(column) + " = " + (whole ? std::to_string(value.whole) : sqlText(value.text));
}

// The rows of a query in the dataset's own SQL, each value as text (null: empty); nullopt
// when the query failed (a table not there).
std::optional<std::vector<std::vector<std::string>>> queryRows(GDALDataset& dataset, const std::string& sql) {
    OGRLayer* result = dataset.ExecuteSQL(sql.c_str(), nullptr, nullptr);
    if (result == nullptr) return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    while (OGRFeature* feature = result->GetNextFeature()) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int i = 0; i < feature->GetFieldCount(); ++i)
            row.push_back(feature->IsFieldSetAndNotNull(i) ? feature->GetFieldAsString(i) : "");
        OGRFeature::DestroyFeature(feature);
    }
    dataset.ReleaseResultSet(result);
    return rows;
}

bool runSql(GDALDataset& dataset, const std::string& sql) {
    CPLErrorReset();
    OGRLayer* result = dataset.ExecuteSQL(sql.c_str(), nullptr, nullptr);
    if (result != nullptr) dataset.ReleaseResultSet(result);
    return CPLGetLastErrorType() < CE_Failure;
}

bool hasTable(GDALDataset& dataset, const char* name) { return dataset.GetLayerByName(name) != nullptr; }

// The largest penetration id in the table (0: none), through its index.
long long largestId(GDALDataset& dataset) {
    if (!hasTable(dataset, kPenetrations)) return 0;
    const auto rows = queryRows(dataset, "SELECT max(id) FROM penetrations");
    if (!rows || rows->empty() || rows->front().empty() || rows->front()[0].empty()) return 0;
    return std::stoll(rows->front()[0]);
}

// What tells one measurement from another: the logger's serial number, the plot's date,
// plot and penetration numbers, and the forces of the penetration.
struct Measurement {
    GisValue serial, date, plot, pen;
    std::vector<std::pair<int, int>> forces;  // (depth, force) of every reading
    std::size_t source = 0;                   // its place among the export's sources
    std::string name;                         // and that source's name

    bool sameAs(const Measurement& other) const {
        const auto same = [](const GisValue& a, const GisValue& b) {
            return a.null == b.null && a.whole == b.whole && a.text == b.text;
        };
        return same(serial, other.serial) && same(date, other.date) && same(plot, other.plot) &&
               same(pen, other.pen) && forces == other.forces;
    }
};

int fieldOf(const std::vector<GisField>& fields, const char* name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return static_cast<int>(i);
    return -1;
}

// The first penetration written of each plot of the export: what a duplicate is judged by.
std::vector<Measurement> firstOfEachPlot(const GisRows& rows) {
    const std::vector<GisField>& fields = rows.penetrations.fields;
    const auto at = [&](const GisFeature& feature, const char* name) {
        return feature.values[static_cast<std::size_t>(fieldOf(fields, name))];
    };
    // A source's plots come in rising order: a name that changes, or a plot number that does
    // not rise, starts the next source (a file may be given twice).
    std::vector<Measurement> firsts;
    std::string lastName;
    long long lastPlot = -1;
    std::size_t source = 0;
    for (std::size_t i = 0; i < rows.penetrations.features.size(); ++i) {
        const GisFeature& feature = rows.penetrations.features[i];
        const PenetrationRecord& record = *rows.readings[i].record;
        const std::string& name = at(feature, "source").text;
        const long long plot = at(feature, "plot").whole;
        if (name == lastName && plot == lastPlot) continue;
        if (i > 0 && (name != lastName || plot < lastPlot)) ++source;
        lastName = name;
        lastPlot = plot;
        Measurement m{at(feature, "logger_sn"), at(feature, "date"), at(feature, "plot"), at(feature, "pen"), {}, source,
                      name};
        for (int depth = 0; depth < DEPTH_STEPS; ++depth)
            if (const int force = record.force[static_cast<std::size_t>(depth)]; force != MISSING_FORCE)
                m.forces.emplace_back(depth, force);
        firsts.push_back(std::move(m));
    }
    return firsts;
}

// The readings of penetration `id` in the table; nullopt without a readings table.
std::optional<std::vector<std::pair<int, int>>> storedForces(GDALDataset& dataset, const std::string& id) {
    const auto rows =
        queryRows(dataset, "SELECT depth_cm, force_n FROM readings WHERE pen_id = " + id + " ORDER BY depth_cm");
    if (!rows) return std::nullopt;
    std::vector<std::pair<int, int>> forces;
    for (const auto& row : *rows) forces.emplace_back(std::stoi(row.at(0)), std::stoi(row.at(1)));
    return forces;
}

// The source in the table holding `m` already; empty when none does. Found through the
// indexes on the serial number and date and on the readings' penetration id.
std::string storedSourceOf(GDALDataset& dataset, const Measurement& m, bool readingsThere) {
    const std::string where = sqlEquals("logger_sn", m.serial, false) + " AND " + sqlEquals("date", m.date, false) +
                              " AND " + sqlEquals("plot", m.plot, true) + " AND " + sqlEquals("pen", m.pen, true);
    const auto candidates = queryRows(dataset, "SELECT id, source FROM penetrations WHERE " + where);
    if (!candidates) return {};
    for (const auto& candidate : *candidates) {
        if (!readingsThere) return candidate.at(1);
        const auto forces = storedForces(dataset, candidate.at(0));
        if (!forces || *forces == m.forces) return candidate.at(1);
    }
    return {};
}

// A source of the export whose measurements are there already, in the table or given before
// it in this export, and where they are; none: both empty.
std::pair<std::string, std::string> findDuplicate(GDALDataset& dataset, const GisRows& rows, bool tableThere) {
    const bool readingsThere = tableThere && hasTable(dataset, kReadings);
    const std::vector<Measurement> firsts = firstOfEachPlot(rows);
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        const std::string& name = firsts[i].name;
        for (std::size_t j = 0; j < i; ++j)
            if (firsts[j].source != firsts[i].source && firsts[j].sameAs(firsts[i])) return {name, firsts[j].name};
        if (!tableThere) continue;
        if (std::string stored = storedSourceOf(dataset, firsts[i], readingsThere); !stored.empty()) return {name, stored};
    }
    return {};
}

// Writes the layers into an open dataset; false with the fault in `result`.
class LayerWriter {
public:
    LayerWriter(GDALDataset& dataset, const GisExportRequest& request, GisExportResult& result,
                const GdalFailures& failures)
        : dataset_(dataset), request_(request), result_(result), failures_(failures) {
        wgs84_.importFromEPSG(4326);
        // Without this, GDAL 3 and later take EPSG:4326 coordinates as latitude first, while
        // placePoint gives longitude as x. The points would end up with their axes swapped.
        wgs84_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    }

    // The layers this export writes, as existing tables or to create; false when one exists
    // and neither overwrite nor append was asked.
    bool prepare(std::vector<std::string> names) {
        for (const std::string& name : names) {
            const int index = layerIndex(name);
            if (index < 0) continue;
            if (request_.append) {
                continue;
            } else if (!request_.overwrite) {
                return fail(GisFault::exists);
            } else if (dataset_.DeleteLayer(index) != OGRERR_NONE) {
                return fail(GisFault::writeFailed);
            }
        }
        return true;
    }

    bool writeLayer(const std::string& name, const GisLayerRows& rows, GisLayer kind) {
        OGRLayer* layer = openLayer(name, rows.fields, true);
        if (layer == nullptr) return false;
        std::vector<int> index = fieldIndexes(*layer, rows.fields);
        const std::vector<int> extra = fieldIndexes(*layer, extraFields());
        // A field that is the table's key (PostGIS: id) is written as the feature's id.
        const int key = fieldOf(rows.fields, layer->GetFIDColumn());
        const int plotName = fieldOf(rows.fields, "plot_name");
        const int pen = fieldOf(rows.fields, "pen");
        int& written = kind == GisLayer::penetrations ? result_.penetrations : result_.plots;
        for (const GisFeature& row : rows.features) {
            if (!row.position) {
                if (!takesNullGeometry(request_.format)) {
                    ++result_.leftOut;
                    continue;
                }
                ++result_.withoutPosition;
            }
            OGRFeature feature(layer->GetLayerDefn());
            for (std::size_t i = 0; i < rows.fields.size(); ++i) setGisField(feature, index[i], rows.fields[i], row.values[i]);
            if (key >= 0) feature.SetFID(row.values[static_cast<std::size_t>(key)].whole);
            if (request_.format == GisFormat::kml) {
                std::string placemark = row.values[static_cast<std::size_t>(plotName)].text;
                if (pen >= 0) placemark += " #" + std::to_string(row.values[static_cast<std::size_t>(pen)].whole);
                feature.SetField(extra[0], placemark.c_str());
            }
            if (row.position) placePoint(feature, extra, *row.position);
            if (layer->CreateFeature(&feature) != OGRERR_NONE) return fail(GisFault::writeFailed);
            ++written;
        }
        return true;
    }

    bool writeReadings(const std::vector<GisReadingsOf>& readings) {
        const std::vector<GisField> fields = readingFields();
        OGRLayer* layer = openLayer(kReadings, fields, false);
        if (layer == nullptr) return false;
        const std::vector<int> index = fieldIndexes(*layer, fields);
        OGRFeature feature(layer->GetLayerDefn());
        for (const GisReadingsOf& of : readings) {
            for (int depth = 0; depth < DEPTH_STEPS; ++depth) {
                const int force = of.record->force[static_cast<std::size_t>(depth)];
                if (force == MISSING_FORCE) continue;
                feature.SetFID(OGRNullFID);
                feature.SetField(index[0], static_cast<int>(of.penId));
                feature.SetField(index[1], depth);
                feature.SetField(index[2], force);
                setGisField(feature, index[3], fields[3], readingConeIndex(of, depth));
                if (layer->CreateFeature(&feature) != OGRERR_NONE) return fail(GisFault::writeFailed);
                ++result_.readings;
            }
        }
        return true;
    }

    // Returns false so that callers can report and leave in one statement. The latest fault
    // replaces an earlier one, but a message already present is kept. The message stays empty when
    // GDAL reported no failure, as when a layer merely exists.
    bool fail(GisFault fault) {
        result_.fault = fault;
        if (result_.gdalMessage.empty()) result_.gdalMessage = failures_.first();
        return false;
    }

private:
    int layerIndex(const std::string& name) {
        // By name first: a database table another export created since the dataset was
        // opened is found so.
        if (dataset_.GetLayerByName(name.c_str()) == nullptr) return -1;
        for (int i = 0; i < dataset_.GetLayerCount(); ++i)
            if (OGRLayer* layer = dataset_.GetLayer(i); layer != nullptr && name == layer->GetName()) return i;
        return -1;
    }

    // The fields some formats add before the layer's own: the placemark's name in KML, the
    // position as numbers and as WKT in CSV.
    std::vector<GisField> extraFields() const {
        // The order of these lists is relied on elsewhere: writeLayer puts the placemark into the
        // first extra field, and placePoint fills longitude, latitude and WKT as fields 0, 1 and
        // 2.
        if (request_.format == GisFormat::kml) return {{"Name", GisFieldType::text}};
        if (request_.format == GisFormat::csv)
            return {{"lon", GisFieldType::real}, {"lat", GisFieldType::real}, {"geometry", GisFieldType::text}};
        return {};
    }

    // The layer to write into: the existing one when appending (with the fields it lacks
    // added), a new one otherwise.
    OGRLayer* openLayer(const std::string& name, const std::vector<GisField>& fields, bool spatial) {
        OGRLayer* layer = nullptr;
        if (const int index = layerIndex(name); index >= 0) layer = dataset_.GetLayer(index);
        if (layer == nullptr) {
            // CSV and KML: the name of the file (one layer per file); Shapefile: the file's stem.
            std::string layerName = name;
            if (request_.format == GisFormat::shapefile) layerName = fs::path(request_.target).stem().string();
            const bool point = spatial && request_.format != GisFormat::csv;
            CPLStringList options = gisLayerOptions(request_.format);
            // In a database the penetrations' id is the table's primary key.
            if (request_.format == GisFormat::postgis && name == kPenetrations) options.SetNameValue("FID", "id");
            layer = dataset_.CreateLayer(layerName.c_str(), point ? &wgs84_ : nullptr, point ? wkbPoint : wkbNone,
                                         options.List());
            if (layer == nullptr) {
                fail(GisFault::writeFailed);
                return nullptr;
            }
            for (const GisField& field : extraFields())
                if (spatial && !addField(*layer, field)) return nullptr;
        }
        for (const GisField& field : fields)
            if (field.name != layer->GetFIDColumn() && layer->GetLayerDefn()->GetFieldIndex(field.name.c_str()) < 0 &&
                !addField(*layer, field))
                return nullptr;
        return layer;
    }

    bool addField(OGRLayer& layer, const GisField& field) {
        if (addGisField(layer, field, request_.format)) return true;
        fail(GisFault::writeFailed);
        return false;
    }

    // The result has one entry per field, in the same order, with -1 for a field the layer does
    // not have; setField skips those.
    static std::vector<int> fieldIndexes(OGRLayer& layer, const std::vector<GisField>& fields) {
        std::vector<int> index;
        for (const GisField& field : fields) index.push_back(layer.GetLayerDefn()->GetFieldIndex(field.name.c_str()));
        return index;
    }

    void placePoint(OGRFeature& feature, const std::vector<int>& extra, const GeoPosition& position) const {
        OGRPoint point(position.longitude, position.latitude);
        if (request_.format != GisFormat::csv) {
            feature.SetGeometry(&point);
            return;
        }
        const auto degrees = [](double value) { return decimalText(value, 7, 0); };
        feature.SetField(extra[0], degrees(position.longitude).c_str());
        feature.SetField(extra[1], degrees(position.latitude).c_str());
        OGRWktOptions wkt;
        wkt.variant = wkbVariantIso;
        // Plain decimal notation, so that a coordinate close to zero is not written with an
        // exponent.
        wkt.format = OGRWktFormat::F;
        wkt.precision = 7;
        wkt.round = false;
        feature.SetField(extra[2], point.exportToWkt(wkt).c_str());
    }

    GDALDataset& dataset_;
    const GisExportRequest& request_;
    GisExportResult& result_;
    const GdalFailures& failures_;
    OGRSpatialReference wgs84_;
};

// The names of the layers the request writes.
std::vector<std::string> layerNames(const GisExportRequest& request) {
    // Formats that hold several layers get all three, whatever request.what says; the others get
    // the one asked for.
    if (takesAllLayers(request.format)) return {kPenetrations, kPlots, kReadings};
    return {request.what == GisLayer::penetrations ? kPenetrations : kPlots};
}

// PostGIS: the lock that makes concurrent exports into one database wait for each other,
// held until the transaction ends.
bool lockTables(GDALDataset& dataset) {
    return queryRows(dataset,
                     "SELECT 1 FROM (SELECT pg_advisory_xact_lock(hashtext(current_schema() || '.penetrations'))) AS "
                     "held")
        .has_value();
}

// An SQL name in double quotes, each doubled.
std::string sqlName(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// PostGIS: the penetrations' id as the table's primary key, also in a table written before
// that had GDAL's own key; false when it cannot be made so (ids there twice).
bool keyOnId(GDALDataset& dataset) {
    if (!hasTable(dataset, kPenetrations)) return true;
    const auto keys = queryRows(dataset,
                                "SELECT c.conname, a.attname FROM pg_constraint c JOIN pg_attribute a "
                                "ON a.attrelid = c.conrelid AND a.attnum = ANY(c.conkey) "
                                "WHERE c.conrelid = 'penetrations'::regclass AND c.contype = 'p'");
    if (!keys) return false;
    if (keys->size() == 1 && keys->front().at(1) == "id") return true;
    std::string sql = "ALTER TABLE penetrations ";
    if (!keys->empty()) sql += "DROP CONSTRAINT " + sqlName(keys->front().at(0)) + ", ";
    return runSql(dataset, sql + "ADD PRIMARY KEY (id)");
}

// The indexes appending looks up by (the largest id, duplicates, the readings of a
// penetration); made with the tables, and added to the tables there, written before.
bool createIndexes(GDALDataset& dataset, GisFormat format) {
    if (hasTable(dataset, kPenetrations)) {
        if (format == GisFormat::geoPackage &&
            !runSql(dataset, "CREATE UNIQUE INDEX IF NOT EXISTS penetrations_id_idx ON penetrations (id)"))
            return false;
        if (!runSql(dataset, "CREATE INDEX IF NOT EXISTS penetrations_measured_idx ON penetrations (logger_sn, date)"))
            return false;
    }
    return !hasTable(dataset, kReadings) ||
           runSql(dataset, "CREATE INDEX IF NOT EXISTS readings_pen_id_idx ON readings (pen_id)");
}

// Everything written into an open dataset, in one transaction where the driver has them.
bool fillDataset(GDALDataset& dataset, const std::vector<GisSource>& sources, const std::vector<int>& off,
                 const analysis::AnalysisParameters& parameters, const GisExportRequest& request,
                 GisExportResult& result, const GdalFailures& failures) {
    LayerWriter writer(dataset, request, result, failures);
    const bool transaction = dataset.StartTransaction() == OGRERR_NONE;
    const bool database = request.format == GisFormat::postgis;
    if (!transaction && database) return writer.fail(GisFault::writeFailed);
    const auto abandon = [&] {
        if (transaction) dataset.RollbackTransaction();
        return false;
    };
    if (database && !lockTables(dataset)) {
        writer.fail(GisFault::writeFailed);
        return abandon();
    }
    if (!writer.prepare(layerNames(request))) return abandon();
    if (database && request.append && !keyOnId(dataset)) {
        writer.fail(GisFault::noKey);
        return abandon();
    }
    const bool appending = request.append && hasTable(dataset, kPenetrations);
    if (appending && !createIndexes(dataset, request.format)) {
        writer.fail(GisFault::writeFailed);
        return abandon();
    }
    const GisRows rows = gisRows(sources, off, parameters, appending ? largestId(dataset) + 1 : 1);
    if (request.append) {
        std::tie(result.duplicateSource, result.duplicateOf) =
            findDuplicate(dataset, rows, appending);
        if (!result.duplicateSource.empty()) {
            writer.fail(GisFault::duplicate);
            return abandon();
        }
    }
    if (takesAllLayers(request.format)) {
        if (!writer.writeLayer(kPenetrations, rows.penetrations, GisLayer::penetrations) ||
            !writer.writeLayer(kPlots, rows.plots, GisLayer::plots) || !writer.writeReadings(rows.readings))
            return abandon();
        if (!createIndexes(dataset, request.format)) {
            writer.fail(GisFault::writeFailed);
            return abandon();
        }
    } else if (request.what == GisLayer::penetrations) {
        if (!writer.writeLayer(kPenetrations, rows.penetrations, GisLayer::penetrations)) return abandon();
    } else if (!writer.writeLayer(kPlots, rows.plots, GisLayer::plots)) {
        return abandon();
    }
    if (transaction && dataset.CommitTransaction() != OGRERR_NONE) return writer.fail(GisFault::writeFailed);
    return true;
}

// The export into a dataset just opened (none: it could not be), which is closed after it;
// false with the fault in `result`. GDAL writes the last of a file when it is closed.
bool fillAndClose(GDALDataset* dataset, const std::vector<GisSource>& sources, const std::vector<int>& off,
                  const analysis::AnalysisParameters& parameters, const GisExportRequest& request,
                  GisExportResult& result, const GdalFailures& failures) {
    if (dataset == nullptr) {
        result.fault = GisFault::openFailed;
        result.gdalMessage = failures.first();
        return false;
    }
    const bool filled = fillDataset(*dataset, sources, off, parameters, request, result, failures);
    // Has to come before the failures are looked at, since an error in the final write shows up
    // only during the close.
    GDALClose(dataset);
    // Catches failures that GDAL reported without any call returning an error. It is limited to a
    // successful fill so that a more precise fault, such as duplicate, is not replaced by
    // writeFailed.
    if (filled && failures.any()) {
        result.fault = GisFault::writeFailed;
        result.gdalMessage = failures.first();
    }
    return result.ok();
}

// How long an append waits for another export that holds the target.
constexpr std::chrono::seconds kLockWait{60};

// An append to a GeoPackage there already: in place, in one SQLite transaction, which a
// failure or a kill rolls back.
GisExportResult appendInPlace(const std::vector<GisSource>& sources, const std::vector<int>& off,
                              const analysis::AnalysisParameters& parameters, const GisExportRequest& request) {
    GisExportResult result;
    GdalFailures failures;
    const char* const drivers[] = {driverName(request.format), nullptr};
    auto* dataset = static_cast<GDALDataset*>(
        GDALOpenEx(request.target.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers, nullptr, nullptr));
    if (!fillAndClose(dataset, sources, off, parameters, request, result, failures)) return result;
    if (!syncPath(request.target, O_RDONLY)) {
        result.fault = GisFault::writeFailed;
        result.gdalMessage = std::strerror(errno);
    }
    return result;
}

// A new file: written in a work folder beside the target (the one-layer formats first in
// memory), then put in place.
GisExportResult createFile(GDALDriver& driver, const std::vector<GisSource>& sources, const std::vector<int>& off,
                           const analysis::AnalysisParameters& parameters, const GisExportRequest& request) {
    GisExportResult result;
    const fs::path target(request.target);
    GisWriterWorkFolder work(target);
    if (work.path().empty()) {
        result.fault = GisFault::openFailed;
        result.gdalMessage = std::strerror(errno);
        return result;
    }
    const bool inMemory = !takesAllLayers(request.format);
    std::optional<MemoryFolder> memory;
    if (inMemory) memory.emplace();
    const std::string working =
        ((inMemory ? fs::path(memory->path()) : work.path()) / target.filename()).string();
    {
        GdalFailures failures;
        CPLStringList options;
        if (request.format == GisFormat::kml) options.SetNameValue("NameField", "Name");
        GDALDataset* dataset = driver.Create(working.c_str(), 0, 0, 0, GDT_Unknown, options.List());
        if (!fillAndClose(dataset, sources, off, parameters, request, result, failures)) return result;
    }
    std::string reason;
    if (inMemory && !memory->writeInto(work.path(), reason)) {
        result.fault = GisFault::writeFailed;
        result.gdalMessage = reason;
        return result;
    }
    if (!putInPlace(work, target, request.format, reason)) {
        result.fault = GisFault::renameFailed;
        result.gdalMessage = reason;
    }
    return result;
}

GisExportResult exportToFile(GDALDriver& driver, const std::vector<GisSource>& sources, const std::vector<int>& off,
                             const analysis::AnalysisParameters& parameters, const GisExportRequest& request) {
    GisExportResult result;
    const fs::path target(request.target);
    // An append holds the target from before it looks whether it is there until it is complete.
    std::optional<GisWriterLock> lock;
    if (request.append) {
        lock.emplace(target, kLockWait);
        if (!lock->held()) {
            result.fault = lock->error() == 0 ? GisFault::busy : GisFault::openFailed;
            if (lock->error() != 0) result.gdalMessage = std::strerror(lock->error());
            return result;
        }
    }
    const bool exists = anyExists(targetFiles(target, request.format));
    if (exists && !request.overwrite && !request.append) {
        result.fault = GisFault::exists;
        return result;
    }
    if (request.append && exists) return appendInPlace(sources, off, parameters, request);
    return createFile(driver, sources, off, parameters, request);
}

GisExportResult exportToDatabase(const std::vector<GisSource>& sources, const std::vector<int>& off,
                                 const analysis::AnalysisParameters& parameters, const GisExportRequest& request) {
    GisExportResult result;
    GdalFailures failures;
    const char* const drivers[] = {"PostgreSQL", nullptr};
    // The tables without geometry (readings) are layers too.
    const char* const options[] = {"LIST_ALL_TABLES=YES", nullptr};
    // Rows go in through COPY also into tables there already, as into new ones (GDAL's
    // default for those is one INSERT per row).
    const std::string copyBefore = CPLGetThreadLocalConfigOption("PG_USE_COPY", "");
    CPLSetThreadLocalConfigOption("PG_USE_COPY", "YES");
    auto* dataset = static_cast<GDALDataset*>(
        GDALOpenEx(request.target.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers, options, nullptr));
    fillAndClose(dataset, sources, off, parameters, request, result, failures);
    CPLSetThreadLocalConfigOption("PG_USE_COPY", copyBefore.empty() ? nullptr : copyBefore.c_str());
    // The server's words may quote the connection string.
    result.gdalMessage = withoutPasswords(result.gdalMessage, request.target);
    return result;
}

}  // namespace

GisExportResult exportGis(const std::vector<GisSource>& sources, const std::vector<int>& off,
                          const analysis::AnalysisParameters& parameters, const GisExportRequest& request) {
    GisExportResult result;
    if (request.append && !takesAllLayers(request.format)) {
        result.fault = GisFault::cannotAppend;
        return result;
    }
    // For PostgreSQL the driver serves only as a check that it is available; the database is
    // opened by name in exportToDatabase.
    GDALDriver* driver = driverFor(request.format);
    if (driver == nullptr) {
        result.fault = GisFault::noDriver;
        return result;
    }
    if (request.format == GisFormat::postgis) return exportToDatabase(sources, off, parameters, request);
    return exportToFile(*driver, sources, off, parameters, request);
}

}  // namespace talmaro
