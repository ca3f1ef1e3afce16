#include "geo/GisWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <tuple>

#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include "common/DecimalText.h"
#include "report/ConnectionString.h"

namespace talmaro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPenetrations = "penetrations";
constexpr const char* kPlots = "plots";
constexpr const char* kReadings = "readings";
// A Shapefile's set of files: what is written, and what an older set may hold beside.
constexpr const char* kShapefileParts[] = {".shp", ".shx", ".dbf", ".prj", ".cpg", ".qix", ".sbn", ".sbx", ".qpj"};

const char* driverName(GisFormat format) {
    switch (format) {
        case GisFormat::geoPackage: return "GPKG";
        case GisFormat::geoJson: return "GeoJSON";
        case GisFormat::kml: return "KML";
        case GisFormat::shapefile: return "ESRI Shapefile";
        case GisFormat::csv: return "CSV";
        case GisFormat::postgis: break;
    }
    return "PostgreSQL";
}

// GDAL's messages of failures while an export runs, kept instead of printed: the first one is
// the cause an export names.
class GdalFailures {
public:
    GdalFailures() {
        CPLErrorReset();
        CPLPushErrorHandlerEx(&GdalFailures::keep, this);
    }
    ~GdalFailures() { CPLPopErrorHandler(); }
    GdalFailures(const GdalFailures&) = delete;
    GdalFailures& operator=(const GdalFailures&) = delete;

    const std::string& first() const { return first_; }
    bool any() const { return any_; }

private:
    static void CPL_STDCALL keep(CPLErr level, CPLErrorNum, const char* message) {
        auto* self = static_cast<GdalFailures*>(CPLGetErrorHandlerUserData());
        if (self == nullptr || level < CE_Failure) return;
        if (!self->any_) self->first_ = message != nullptr ? message : "";
        self->any_ = true;
    }
    std::string first_;
    bool any_ = false;
};

GDALDriver* driverFor(GisFormat format) {
    static const bool registered = [] {
        GDALAllRegister();
        return true;
    }();
    (void)registered;
    return GetGDALDriverManager()->GetDriverByName(driverName(format));
}

// Where a source's rows are known by in tables appended to: its file name, the logger's
// serial number and a plot date.
using SourceKey = std::tuple<std::string, std::string, std::string>;

std::vector<SourceKey> keysOf(const GisSource& source) {
    std::vector<SourceKey> keys;
    const std::string serial = serialNumberValue(source.project->serialNumberText);
    for (const PlotRecord& plot : source.project->plots) keys.emplace_back(source.name, serial, isoDate(plot.plotDate));
    return keys;
}

// A date field as "yyyy-mm-dd", whether the table holds it as a date or as text.
std::string dateText(OGRFeature& feature, int field) {
    if (field < 0 || !feature.IsFieldSetAndNotNull(field)) return {};
    if (feature.GetFieldDefnRef(field)->GetType() != OFTDate) return feature.GetFieldAsString(field);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, zone = 0;
    float second = 0;
    feature.GetFieldAsDateTime(field, &year, &month, &day, &hour, &minute, &second, &zone);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string textOf(OGRFeature& feature, int field) {
    return field >= 0 && feature.IsFieldSetAndNotNull(field) ? feature.GetFieldAsString(field) : std::string();
}

// What the penetrations already in an appended table mean for this export.
struct Existing {
    long long largestId = 0;
    std::set<SourceKey> keys;
};

Existing readExisting(OGRLayer& layer) {
    Existing existing;
    OGRFeatureDefn* defn = layer.GetLayerDefn();
    const int id = defn->GetFieldIndex("id");
    const int source = defn->GetFieldIndex("source");
    const int serial = defn->GetFieldIndex("logger_sn");
    const int date = defn->GetFieldIndex("date");
    layer.ResetReading();
    while (OGRFeature* feature = layer.GetNextFeature()) {
        if (id >= 0 && feature->IsFieldSetAndNotNull(id))
            existing.largestId = std::max<long long>(existing.largestId, feature->GetFieldAsInteger64(id));
        existing.keys.emplace(textOf(*feature, source), textOf(*feature, serial), dateText(*feature, date));
        OGRFeature::DestroyFeature(feature);
    }
    return existing;
}

// The first source whose rows are there already, in the table or given before it in this
// export; empty when none is.
std::string duplicateSource(const std::vector<GisSource>& sources, std::set<SourceKey> known) {
    for (const GisSource& source : sources) {
        const std::vector<SourceKey> keys = keysOf(source);
        for (const SourceKey& key : keys)
            if (known.count(key) != 0) return source.name;
        known.insert(keys.begin(), keys.end());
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
        wgs84_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    }

    // The layers this export writes, as `existing` tables or to create; false when one exists
    // and neither overwrite nor append was asked.
    bool prepare(std::vector<std::string> names, Existing& existing) {
        for (const std::string& name : names) {
            const int index = layerIndex(name);
            if (index < 0) continue;
            if (request_.append) {
                if (name == kPenetrations) existing = readExisting(*dataset_.GetLayer(index));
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
            for (std::size_t i = 0; i < rows.fields.size(); ++i) setField(feature, index[i], rows.fields[i], row.values[i]);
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
                setField(feature, index[3], fields[3], readingConeIndex(of, depth));
                if (layer->CreateFeature(&feature) != OGRERR_NONE) return fail(GisFault::writeFailed);
                ++result_.readings;
            }
        }
        return true;
    }

    bool fail(GisFault fault) {
        result_.fault = fault;
        if (result_.gdalMessage.empty()) result_.gdalMessage = failures_.first();
        return false;
    }

private:
    int layerIndex(const std::string& name) {
        for (int i = 0; i < dataset_.GetLayerCount(); ++i)
            if (OGRLayer* layer = dataset_.GetLayer(i); layer != nullptr && name == layer->GetName()) return i;
        return -1;
    }

    static int fieldOf(const std::vector<GisField>& fields, const char* name) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // The fields some formats add before the layer's own: the placemark's name in KML, the
    // position as numbers and as WKT in CSV.
    std::vector<GisField> extraFields() const {
        if (request_.format == GisFormat::kml) return {{"Name", GisFieldType::text}};
        if (request_.format == GisFormat::csv)
            return {{"lon", GisFieldType::real}, {"lat", GisFieldType::real}, {"geometry", GisFieldType::text}};
        return {};
    }

    // A date is a date where the format stores one as yyyy-mm-dd, and text elsewhere (GDAL
    // writes a date as yyyy/mm/dd into CSV and KML).
    OGRFieldType fieldType(const GisField& field) const {
        const bool dates = request_.format == GisFormat::geoPackage || request_.format == GisFormat::postgis;
        switch (field.type) {
            case GisFieldType::integer: return OFTInteger;  // (GDAL's CSV quotes 64-bit integers)
            case GisFieldType::real: return OFTReal;
            case GisFieldType::date: return dates ? OFTDate : OFTString;
            case GisFieldType::text: break;
        }
        return OFTString;
    }

    CPLStringList layerOptions() const {
        CPLStringList options;
        switch (request_.format) {
            case GisFormat::geoJson:
                options.SetNameValue("RFC7946", "YES");
                options.SetNameValue("COORDINATE_PRECISION", "7");
                break;
            case GisFormat::shapefile: options.SetNameValue("ENCODING", "UTF-8"); break;
            case GisFormat::postgis: options.SetNameValue("GEOMETRY_NAME", "geom"); break;
            default: break;
        }
        return options;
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
            CPLStringList options = layerOptions();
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
            if (layer->GetLayerDefn()->GetFieldIndex(field.name.c_str()) < 0 && !addField(*layer, field)) return nullptr;
        return layer;
    }

    bool addField(OGRLayer& layer, const GisField& field) {
        OGRFieldDefn definition(field.name.c_str(), fieldType(field));
        // A Shapefile cuts text at its field width; a file name may be long.
        if (request_.format == GisFormat::shapefile && definition.GetType() == OFTString)
            definition.SetWidth(field.type == GisFieldType::date ? 10 : 254);
        if (layer.CreateField(&definition) == OGRERR_NONE) return true;
        fail(GisFault::writeFailed);
        return false;
    }

    static std::vector<int> fieldIndexes(OGRLayer& layer, const std::vector<GisField>& fields) {
        std::vector<int> index;
        for (const GisField& field : fields) index.push_back(layer.GetLayerDefn()->GetFieldIndex(field.name.c_str()));
        return index;
    }

    static void setField(OGRFeature& feature, int index, const GisField& field, const GisValue& value) {
        if (index < 0) return;
        if (value.null) {
            feature.SetFieldNull(index);
            return;
        }
        switch (field.type) {
            case GisFieldType::integer: feature.SetField(index, static_cast<int>(value.whole)); break;
            case GisFieldType::real: feature.SetField(index, value.real); break;
            case GisFieldType::text:
            case GisFieldType::date: feature.SetField(index, value.text.c_str()); break;
        }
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
    if (takesAllLayers(request.format)) return {kPenetrations, kPlots, kReadings};
    return {request.what == GisLayer::penetrations ? kPenetrations : kPlots};
}

// Everything written into an open dataset, in one transaction where the driver has them.
bool fillDataset(GDALDataset& dataset, const std::vector<GisSource>& sources, const std::vector<int>& off,
                 const analysis::AnalysisParameters& parameters, const GisExportRequest& request,
                 GisExportResult& result, const GdalFailures& failures) {
    LayerWriter writer(dataset, request, result, failures);
    const bool transaction = dataset.StartTransaction() == OGRERR_NONE;
    if (!transaction && request.format == GisFormat::postgis) return writer.fail(GisFault::writeFailed);
    const auto abandon = [&] {
        if (transaction) dataset.RollbackTransaction();
        return false;
    };
    Existing existing;
    if (!writer.prepare(layerNames(request), existing)) return abandon();
    if (request.append) {
        result.duplicateSource = duplicateSource(sources, existing.keys);
        if (!result.duplicateSource.empty()) {
            writer.fail(GisFault::duplicate);
            return abandon();
        }
    }
    const GisRows rows = gisRows(sources, off, parameters, existing.largestId + 1);
    if (takesAllLayers(request.format)) {
        if (!writer.writeLayer(kPenetrations, rows.penetrations, GisLayer::penetrations) ||
            !writer.writeLayer(kPlots, rows.plots, GisLayer::plots) || !writer.writeReadings(rows.readings))
            return abandon();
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
    GDALClose(dataset);
    if (filled && failures.any()) {
        result.fault = GisFault::writeFailed;
        result.gdalMessage = failures.first();
    }
    return result.ok();
}

// The files that make up the target (a Shapefile: its set).
std::vector<fs::path> targetFiles(const fs::path& target, GisFormat format) {
    if (format != GisFormat::shapefile) return {target};
    std::vector<fs::path> files;
    for (const char* part : kShapefileParts) files.push_back(fs::path(target).replace_extension(part));
    return files;
}

bool anyExists(const std::vector<fs::path>& files) {
    std::error_code error;
    for (const fs::path& file : files)
        if (fs::exists(fs::symlink_status(file, error))) return true;
    return false;
}

bool syncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// A folder beside the target that the export writes into, removed with what is left in it.
class WorkFolder {
public:
    explicit WorkFolder(const fs::path& target) {
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        std::string pattern = (folder / ("." + target.filename().string() + ".part-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~WorkFolder() {
        std::error_code error;
        if (!path_.empty()) fs::remove_all(path_, error);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Moves the finished files out of the work folder over the target's, synced to the disk, and
// removes what an older Shapefile set held beside them.
bool putInPlace(const WorkFolder& work, const fs::path& target, GisFormat format, std::string& reason) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::vector<fs::path> written;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(work.path(), error)) written.push_back(entry.path());
    for (const fs::path& file : written) {
        if (!syncPath(file, O_RDONLY)) {
            reason = std::strerror(errno);
            return false;
        }
    }
    for (const fs::path& file : written) {
        if (std::rename(file.c_str(), (folder / file.filename()).c_str()) != 0) {
            reason = std::strerror(errno);
            return false;
        }
    }
    for (const fs::path& old : targetFiles(target, format)) {
        const bool rewritten = std::any_of(written.begin(), written.end(),
                                           [&](const fs::path& file) { return file.filename() == old.filename(); });
        if (!rewritten) fs::remove(old, error);
    }
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    return true;
}

GisExportResult exportToFile(GDALDriver& driver, const std::vector<GisSource>& sources, const std::vector<int>& off,
                             const analysis::AnalysisParameters& parameters, const GisExportRequest& request) {
    GisExportResult result;
    const fs::path target(request.target);
    const bool exists = anyExists(targetFiles(target, request.format));
    if (exists && !request.overwrite && !request.append) {
        result.fault = GisFault::exists;
        return result;
    }
    WorkFolder work(target);
    if (work.path().empty()) {
        result.fault = GisFault::openFailed;
        result.gdalMessage = std::strerror(errno);
        return result;
    }
    const fs::path working = work.path() / target.filename();
    const bool appending = request.append && exists;
    if (appending) {
        std::error_code error;
        if (!fs::copy_file(target, working, error)) {
            result.fault = GisFault::openFailed;
            result.gdalMessage = error.message();
            return result;
        }
    }
    {
        GdalFailures failures;
        CPLStringList options;
        if (request.format == GisFormat::kml) options.SetNameValue("NameField", "Name");
        GDALDataset* dataset =
            appending ? GDALDataset::Open(working.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, nullptr, nullptr, nullptr)
                      : driver.Create(working.c_str(), 0, 0, 0, GDT_Unknown, options.List());
        if (!fillAndClose(dataset, sources, off, parameters, request, result, failures)) return result;
    }
    std::string reason;
    if (!putInPlace(work, target, request.format, reason)) {
        result.fault = GisFault::renameFailed;
        result.gdalMessage = reason;
    }
    return result;
}

GisExportResult exportToDatabase(const std::vector<GisSource>& sources, const std::vector<int>& off,
                                 const analysis::AnalysisParameters& parameters, const GisExportRequest& request) {
    GisExportResult result;
    GdalFailures failures;
    const char* const drivers[] = {"PostgreSQL", nullptr};
    // The tables without geometry (readings) are layers too.
    const char* const options[] = {"LIST_ALL_TABLES=YES", nullptr};
    auto* dataset = static_cast<GDALDataset*>(
        GDALOpenEx(request.target.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers, options, nullptr));
    fillAndClose(dataset, sources, off, parameters, request, result, failures);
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
    GDALDriver* driver = driverFor(request.format);
    if (driver == nullptr) {
        result.fault = GisFault::noDriver;
        return result;
    }
    if (request.format == GisFormat::postgis) return exportToDatabase(sources, off, parameters, request);
    return exportToFile(*driver, sources, off, parameters, request);
}

}  // namespace talmaro
