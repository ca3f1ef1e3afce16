// Reads TASKDATA.XML with the isoxml library and prints what the tests compare, as JSON:
// the parser's warnings, the task's treatment zones (code, designator, DDI 0033 values, polygon
// count), the task's zone codes and the partfield's boundary rings ([lat, lon] points).
//   node read-task.js TASKDATA/TASKDATA.XML
const fs = require('fs');
const { ISOXMLManager } = require('isoxml');

async function main() {
    const xml = fs.readFileSync(process.argv[2], 'utf-8');
    const manager = new ISOXMLManager();
    await manager.parseISOXMLFile(xml, 'text/xml');
    const root = manager.rootElement.attributes;
    const tasks = root.Task || [];
    const partfields = root.Partfield || [];
    const ringsOf = (polygon) => (polygon.attributes.LineString || []).map((ring) => ({
        type: ring.attributes.LineStringType,
        points: (ring.attributes.Point || []).map((p) => [Number(p.attributes.PointNorth), Number(p.attributes.PointEast)]),
    }));
    const out = {
        warnings: manager.getWarnings(),
        version: manager.options.version,
        tasks: tasks.map((task) => ({
            status: task.attributes.TaskStatus,
            defaultCode: task.attributes.DefaultTreatmentZoneCode,
            positionLostCode: task.attributes.PositionLostTreatmentZoneCode,
            outOfFieldCode: task.attributes.OutOfFieldTreatmentZoneCode,
            partfield: task.attributes.PartfieldIdRef ? task.attributes.PartfieldIdRef.xmlId : null,
            zones: (task.attributes.TreatmentZone || []).map((zone) => ({
                code: zone.attributes.TreatmentZoneCode,
                designator: zone.attributes.TreatmentZoneDesignator,
                values: (zone.attributes.ProcessDataVariable || []).map((pdv) => ({
                    ddi: pdv.attributes.ProcessDataDDI,
                    value: pdv.attributes.ProcessDataValue,
                })),
                polygons: (zone.attributes.PolygonTreatmentZoneonly || []).map(ringsOf),
            })),
        })),
        partfields: partfields.map((field) => ({
            designator: field.attributes.PartfieldDesignator,
            area: field.attributes.PartfieldArea,
            polygons: (field.attributes.PolygonnonTreatmentZoneonly || []).map((polygon) => ({
                type: polygon.attributes.PolygonType,
                rings: ringsOf(polygon),
            })),
        })),
    };
    process.stdout.write(JSON.stringify(out, null, 1) + '\n');
}

main().catch((error) => {
    process.stderr.write(String(error && error.stack ? error.stack : error) + '\n');
    process.exit(1);
});
