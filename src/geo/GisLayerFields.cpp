/*
 * Translates the export's own field types and values into OGR layer options, field definitions and
 * feature values. addGisField and setGisField must be given the same GisField for a column,
 * because its type decides both how the column is created and which member of the value is read.
 */
#include "geo/GisLayerFields.h"

#include <ogrsf_frmts.h>

namespace talmaro {

CPLStringList gisLayerOptions(GisFormat format) {
    CPLStringList options;
    switch (format) {
        case GisFormat::geoJson:
            options.SetNameValue("RFC7946", "YES");
            // Seven decimals of a degree are about 1 cm on the ground.
            options.SetNameValue("COORDINATE_PRECISION", "7");
            break;
        case GisFormat::shapefile: options.SetNameValue("ENCODING", "UTF-8"); break;
        case GisFormat::postgis: options.SetNameValue("GEOMETRY_NAME", "geom"); break;
        default: break;
    }
    return options;
}

OGRFieldType gisFieldType(GisFieldType type, GisFormat format) {
    const bool dates = format == GisFormat::geoPackage || format == GisFormat::postgis;
    switch (type) {
        case GisFieldType::integer: return OFTInteger;  // (GDAL's CSV quotes 64-bit integers)
        case GisFieldType::real: return OFTReal;
        // Formats without a date column here get the date as text.
        case GisFieldType::date: return dates ? OFTDate : OFTString;
        case GisFieldType::text: break;
    }
    return OFTString;
}

bool addGisField(OGRLayer& layer, const GisField& field, GisFormat format) {
    OGRFieldDefn definition(field.name.c_str(), gisFieldType(field.type, format));
    // A dBASE text column has a fixed width: 10 holds a date such as 2024-05-31, and 254 is the
    // format's maximum.
    if (format == GisFormat::shapefile && definition.GetType() == OFTString)
        definition.SetWidth(field.type == GisFieldType::date ? 10 : 254);
    return layer.CreateField(&definition) == OGRERR_NONE;
}

void setGisField(OGRFeature& feature, int index, const GisField& field, const GisValue& value) {
    // OGR reports an unknown field name as index -1; such a value is skipped.
    if (index < 0) return;
    if (value.null) {
        feature.SetFieldNull(index);
        return;
    }
    switch (field.type) {
        case GisFieldType::integer: feature.SetField(index, static_cast<int>(value.whole)); break;
        case GisFieldType::real: feature.SetField(index, value.real); break;
        case GisFieldType::text:
        // Dates arrive as text too, and OGR parses them where the column is OFTDate.
        case GisFieldType::date: feature.SetField(index, value.text.c_str()); break;
    }
}

}  // namespace talmaro
