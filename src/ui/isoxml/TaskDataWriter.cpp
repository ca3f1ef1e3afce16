/*
 * Turns a prescription plan into the task's XML text and puts it on disk as a folder that appears
 * under its final name only when complete. writeTaskData settles the folder's name, writes the
 * text of taskDataXml into a WorkFolder and then renames that folder, or exchanges it with the
 * existing one. The work folder lies in the same parent because a rename cannot cross file
 * systems. Its destructor clears up on success and failure alike. A fault of the system comes back
 * with the system's own reason text.
 */
#include "ui/isoxml/TaskDataWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include "common/AtomicFile.h"
#include "common/TemporaryFiles.h"

namespace talmaro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "TASKDATA";
constexpr const char* kFileName = "TASKDATA.XML";
// Attribute values of ISO 11783-10.
constexpr const char* kPartfieldBoundary = "1";
// The same digit means something else in another attribute, so each use has a constant of its own.
constexpr const char* kTreatmentZonePolygon = "2";
constexpr const char* kPolygonExterior = "1";
constexpr const char* kPolygonInterior = "2";
constexpr const char* kPointOther = "2";
constexpr const char* kTaskPlanned = "1";
constexpr const char* kFromFarmManagement = "1";

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Nine decimals of a degree of latitude are about a tenth of a millimetre. The 'f' format keeps
// small values out of exponent notation, and QString::number writes a decimal point in any locale.
QString degrees(double value) { return QString::number(value, 'f', 9); }

// Four hexadecimal digits, padded with zeros and in capitals: 51 becomes "0033".
QString ddiText(int ddi) { return QString("%1").arg(ddi, 4, 16, QChar('0')).toUpper(); }

// Points carry the latitude in C and the longitude in D. An empty ring yields an LSG without
// points.
void writeRing(QXmlStreamWriter& xml, const GeoRing& ring, bool outer) {
    xml.writeStartElement("LSG");
    xml.writeAttribute("A", outer ? kPolygonExterior : kPolygonInterior);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        xml.writeEmptyElement("PNT");
        xml.writeAttribute("A", kPointOther);
        xml.writeAttribute("C", degrees(ring[i].latitude));
        xml.writeAttribute("D", degrees(ring[i].longitude));
    }
    // A ring is closed: its last point is its first.
    if (!ring.empty() && (ring.front().latitude != ring.back().latitude || ring.front().longitude != ring.back().longitude)) {
        // A ring given as P, Q, R comes out as P, Q, R, P; one that already ends in P gets no
        // second copy of it.
        xml.writeEmptyElement("PNT");
        xml.writeAttribute("A", kPointOther);
        xml.writeAttribute("C", degrees(ring.front().latitude));
        xml.writeAttribute("D", degrees(ring.front().longitude));
    }
    xml.writeEndElement();
}

void writePolygon(QXmlStreamWriter& xml, const GeoPolygon& polygon, const char* type) {
    xml.writeStartElement("PLN");
    xml.writeAttribute("A", type);
    // The plan must give the outer ring first; the rings after it are written as holes.
    for (std::size_t i = 0; i < polygon.rings.size(); ++i) writeRing(xml, polygon.rings[i], i == 0);
    xml.writeEndElement();
}

void writeZone(QXmlStreamWriter& xml, const TaskDataZone& zone) {
    xml.writeStartElement("TZN");
    xml.writeAttribute("A", QString::number(zone.code));
    xml.writeAttribute("B", text(zone.designator));
    for (const GeoPolygon& polygon : zone.polygons) writePolygon(xml, polygon, kTreatmentZonePolygon);
    // The depth goes out in millimetres just as the plan holds it, without scaling.
    xml.writeEmptyElement("PDV");
    xml.writeAttribute("A", ddiText(kSetpointTillageDepthDdi));
    xml.writeAttribute("B", QString::number(zone.depthMm));
    xml.writeEndElement();
}

// Used here on folders: fsync on a folder makes the names in it durable, which syncing a file's
// contents alone does not promise. close stands first in the return so that the descriptor is
// released even when fsync failed.
bool syncFile(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// The file through common/AtomicFile: written, synced and measured, so that a full disk is
// told, never a file cut short.
bool writeFile(const fs::path& path, const std::string& bytes, std::string& reason) {
    const WriteResult written = replaceFile(path.string(), bytes);
    // A fault without a system error number is told as an input/output error, since strerror(0)
    // would describe a success.
    if (!written.ok()) reason = std::strerror(written.systemError != 0 ? written.systemError : EIO);
    return written.ok();
}

// The hidden folder beside the TASKDATA folder that the task is written into before it is
// renamed into place: a temporary of common/TemporaryFiles (its short name carries the process
// id), so that SIGINT and SIGTERM remove it and the next writer into the same folder removes
// one whose process is gone. Removed with what it holds when done (after an exchange, the old
// task folder).
class WorkFolder {
public:
    // On failure path_ stays empty and errno tells why. writeTaskData reads errno right after, so
    // nothing that may change it can come between.
    explicit WorkFolder(const fs::path& parent) {
        removeTemporariesOfEndedProcesses(parent.string());
        // A name taken already (its random part drawn twice) is drawn again.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const std::string name = temporaryNameIn(parent.string());
            // mkdir tests and claims the name in one step, so two writers cannot end up with the
            // same folder.
            if (::mkdir(name.c_str(), 0755) == 0) {
                path_ = name;
                holdTemporary(path_.string());
                return;
            }
            // Another name helps only against a collision; a missing parent or a lack of
            // permission would fail the same way again.
            if (errno != EEXIST) return;
        }
    }
    ~WorkFolder() {
        if (path_.empty()) return;
        std::error_code error;
        // After a plain rename nothing is left under this name and there is nothing to remove. The
        // error_code form keeps a failed removal from throwing out of the destructor. The name is
        // released last, so a signal during the removal still finds it held.
        fs::remove_all(path_, error);
        releaseTemporary(path_.string());
    }
    // A copy would delete the same folder a second time, perhaps while the other is still in use.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

// "OUT" gives "OUT/TASKDATA", while "OUT/taskdata" is taken as it stands, letter case included. A
// trailing slash leaves an empty filename, so the name is then taken from the parent path and the
// slash dropped.
std::string taskDataFolder(const std::string& target) {
    const fs::path path(target);
    fs::path name = path.filename();
    if (name.empty()) name = path.parent_path().filename();  // "OUT/TASKDATA/"
    if (QString::fromStdString(name.string()).compare(kFolderName, Qt::CaseInsensitive) == 0)
        return (path.filename().empty() ? path.parent_path() : path).string();
    return (path / kFolderName).string();
}

std::string taskDataXml(const TaskDataPlan& plan) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement("ISO11783_TaskData");
    xml.writeAttribute("VersionMajor", "4");
    xml.writeAttribute("VersionMinor", "3");
    xml.writeAttribute("ManagementSoftwareManufacturer", "Talmaro");
    xml.writeAttribute("ManagementSoftwareVersion", text(plan.softwareVersion));
    xml.writeAttribute("DataTransferOrigin", kFromFarmManagement);

    // The plan has one customer, farm, partfield and task, so fixed ids will do. Later elements
    // refer to them (the farm in I, the partfield in E and F, the task in C, D and E), so an id
    // must change in all these places together.
    xml.writeEmptyElement("CTR");
    xml.writeAttribute("A", "CTR1");
    xml.writeAttribute("B", text(plan.customer));
    xml.writeEmptyElement("FRM");
    xml.writeAttribute("A", "FRM1");
    xml.writeAttribute("B", text(plan.farm));
    xml.writeAttribute("I", "CTR1");

    xml.writeStartElement("PFD");
    xml.writeAttribute("A", "PFD1");
    xml.writeAttribute("C", text(plan.partfield));
    xml.writeAttribute("D", QString::number(plan.partfieldAreaM2));
    xml.writeAttribute("E", "CTR1");
    xml.writeAttribute("F", "FRM1");
    for (const GeoPolygon& polygon : plan.boundary) writePolygon(xml, polygon, kPartfieldBoundary);
    xml.writeEndElement();

    xml.writeStartElement("TSK");
    xml.writeAttribute("A", "TSK1");
    xml.writeAttribute("B", text(plan.task));
    xml.writeAttribute("C", "CTR1");
    xml.writeAttribute("D", "FRM1");
    xml.writeAttribute("E", "PFD1");
    xml.writeAttribute("G", kTaskPlanned);
    // These three codes point to TZN elements by their A attribute, so the plan's zones must
    // include them.
    xml.writeAttribute("H", QString::number(plan.defaultCode));
    xml.writeAttribute("I", QString::number(plan.positionLostCode));
    xml.writeAttribute("J", QString::number(plan.outOfFieldCode));
    for (const TaskDataZone& zone : plan.zones) writeZone(xml, zone);
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}

// The folder is filled into the result even on a fault, so the caller can name it. Up to the
// rename, whatever stands at the target is left untouched.
TaskDataResult writeTaskData(const TaskDataPlan& plan, const std::string& target, bool overwrite) {
    TaskDataResult result;
    const fs::path folder(taskDataFolder(target));
    result.folder = folder.string();
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing.
    const bool exists = fs::exists(fs::symlink_status(folder, error));
    if (exists && !overwrite) {
        result.fault = TaskDataFault::exists;
        return result;
    }
    // A bare "TASKDATA" has no parent path; the work folder then goes into the current folder.
    const fs::path parent = folder.parent_path().empty() ? fs::path(".") : folder.parent_path();
    // The error is not looked at here: if the parent could not be made, mkdir in WorkFolder fails
    // and its errno becomes the reason.
    fs::create_directories(parent, error);
    const WorkFolder workFolder(parent);
    if (workFolder.path().empty()) {
        result.fault = TaskDataFault::writeFailed;
        result.reason = std::strerror(errno);
        return result;
    }
    const fs::path& work = workFolder.path();
    const auto abandon = [&](TaskDataFault fault) {
        result.fault = fault;
        return result;
    };
    if (!writeFile(work / kFileName, taskDataXml(plan), result.reason)) return abandon(TaskDataFault::writeFailed);
    // The entry of the XML file is flushed before the rename, so that the final name does not
    // reach the disk ahead of the contents.
    syncFile(work, O_RDONLY | O_DIRECTORY);
    // An exchange needs both names to exist, hence the two branches. After it the old folder bears
    // the work folder's name, which is how the destructor comes to remove it. In the other branch,
    // a folder with contents that has appeared since the check makes the rename fail.
    if (exists) {
        // The old folder and the new one change places in one step; the old one is then removed.
        if (::renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) != 0) {
            result.reason = std::strerror(errno);
            return abandon(TaskDataFault::renameFailed);
        }
    } else if (std::rename(work.c_str(), folder.c_str()) != 0) {
        result.reason = std::strerror(errno);
        return abandon(TaskDataFault::renameFailed);
    }
    // The rename itself is a change to the parent's entries and is flushed with them.
    syncFile(parent, O_RDONLY | O_DIRECTORY);
    return result;
}

}  // namespace talmaro
