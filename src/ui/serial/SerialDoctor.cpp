/*
 * Builds a plain-text report with one block per serial device, blocks parted by an empty line.
 * serialDevicesReport walks the ports Qt lists and has deviceBlock put together the identity,
 * access and holder lines of each. Each block also yields a verdict, but only that of the chosen
 * device reaches the caller. identityResultText is separate: it words the outcome of an exchange
 * made elsewhere.
 */
#include "ui/serial/SerialDoctor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStringList>
#include <cstring>
#include <vector>

#include "link/SerialDeviceCheck.h"

namespace talmaro::ui {

// The context of the doctor's texts in the translations.
class SerialDoctor {
    // The macro supplies a static tr() without a QObject, which is how the free functions below
    // can translate.
    Q_DECLARE_TR_FUNCTIONS(talmaro::ui::SerialDoctor)
};

namespace {

// Pads with zeros to four lower-case digits, as USB ids are usually written: 0x42 becomes "0042".
QString hex4(quint16 value) { return QString("%1").arg(value, 4, 16, QChar('0')); }

// What keeps this user from opening the device, and what to do about it, in plain words.
QString accessLine(const DeviceAccess& access, const QString& user) {
    if (!access.exists) return SerialDoctor::tr("  not found: is the adapter plugged in and the cable connected?");
    if (access.mayOpen) return SerialDoctor::tr("  access: you may open it");
    const QString group = QString::fromStdString(access.groupName);
    QString line = SerialDoctor::tr("  access: refused (%1)").arg(QString::fromLocal8Bit(std::strerror(access.openError)));
    // Membership is checked twice because a process gets its groups at login. A user missing from
    // the group database has to be added; one who is in it, but whose process lacks the group,
    // only needs a new session.
    if (access.groupMayOpen && !access.inGroupDatabase) {
        // Both names go into one arg() call, so they are filled in a single pass and each %1 gets
        // the group: group "serial" and user "lab" give "sudo adduser lab serial".
        line += "\n" + SerialDoctor::tr("  remedy: add yourself to the group \"%1\" (sudo adduser %2 %1),\n"
                          "          then log out and log in again").arg(group, user);
    } else if (access.groupMayOpen && !access.processHasGroup) {
        line += "\n" + SerialDoctor::tr("  remedy: you are in the group \"%1\" but this session started before you\n"
                          "          joined it: log out and log in again").arg(group);
    } else {
        line += "\n" + SerialDoctor::tr("  remedy: the device lets no group member open it; ask the administrator to\n"
                          "          give the group \"%1\" read and write access (a udev rule)").arg(group);
    }
    return line;
}

QString holdersLine(const std::vector<DeviceHolder>& holders) {
    if (holders.empty()) return SerialDoctor::tr("  in use: no other program holds it");
    QStringList names;
    for (const DeviceHolder& holder : holders)
        names << QString("%1 (pid %2)").arg(QString::fromStdString(holder.command)).arg(holder.pid);
    return SerialDoctor::tr("  in use: held by %1; close it first").arg(names.join(", "));
}

QString usbLine(const QSerialPortInfo& info) {
    if (!info.hasVendorIdentifier()) return SerialDoctor::tr("  no USB identity (a built-in port or a pseudo-terminal)");
    // The two ids are the least this line holds; the descriptive parts are added only where the
    // adapter reports them.
    QString line = QString("  USB %1:%2").arg(hex4(info.vendorIdentifier()), hex4(info.productIdentifier()));
    if (!info.manufacturer().isEmpty()) line += "  " + info.manufacturer();
    if (!info.description().isEmpty()) line += "  " + info.description();
    if (!info.serialNumber().isEmpty()) line += "  " + SerialDoctor::tr("serial number %1").arg(info.serialNumber());
    return line;
}

// One device's block; true in `problem` when it cannot serve the logger now.
QString deviceBlock(const QString& device, const QSerialPortInfo* info, bool chosen, bool& problem) {
    const std::string path = device.toStdString();
    QString block = device;
    for (const std::string& name : byIdNames(path)) block += "  (" + QString::fromStdString(name) + ")";
    if (chosen) block += "  " + SerialDoctor::tr("<- the chosen port");
    // A null info stands for a chosen device that Qt did not list; its access and holders are
    // still examined.
    block += "\n" + (info ? usbLine(*info) : SerialDoctor::tr("  not listed by the system as a serial port"));
    const std::string user = currentUserName();
    const DeviceAccess access = checkDeviceAccess(path, user);
    block += "\n" + accessLine(access, QString::fromStdString(user));
    // A missing device is not asked for holders and gets no such line, as "no other program holds
    // it" would mislead there.
    const std::vector<DeviceHolder> holders = access.exists ? deviceHolders(path) : std::vector<DeviceHolder>{};
    if (access.exists) block += "\n" + holdersLine(holders);
    problem = !access.exists || !access.mayOpen || !holders.empty();
    return block;
}

}  // namespace

QString serialDevicesReport(const QString& chosenDevice, bool* problemFound) {
    QStringList blocks;
    bool chosenListed = false;
    bool chosenProblem = false;
    // Resolves symbolic links, so that a /dev/serial/by-id name matches the /dev/ttyUSB0 it points
    // to. The result is empty for a path that does not exist, hence the test for empty before the
    // comparison below.
    const QString chosenPath =
        chosenDevice.isEmpty() ? QString() : QFileInfo(chosenDevice).canonicalFilePath();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString device = info.systemLocation();
        const bool chosen = !chosenDevice.isEmpty() &&
                            (device == chosenDevice || (!chosenPath.isEmpty() &&
                                                        QFileInfo(device).canonicalFilePath() == chosenPath));
        // A fresh flag for each port keeps trouble on another device out of the chosen one's
        // verdict.
        bool problem = false;
        blocks << deviceBlock(device, &info, chosen, problem);
        if (chosen) {
            chosenListed = true;
            chosenProblem = problem;
        }
    }
    // Covers a device that is unplugged or that Qt does not list; its block comes last and sets
    // the verdict directly.
    if (!chosenDevice.isEmpty() && !chosenListed) blocks << deviceBlock(chosenDevice, nullptr, true, chosenProblem);
    // Reached only when no port is listed and none was chosen, since a chosen device has its block
    // by now.
    if (blocks.isEmpty()) blocks << SerialDoctor::tr("No serial device found. Plug in the logger's USB serial adapter.");
    // Stays false when no device was chosen, whatever the blocks say about the others.
    if (problemFound) *problemFound = chosenProblem;
    return blocks.join("\n\n");
}

QString identityResultText(bool answered, int serialNumber, const QString& device) {
    if (answered) return SerialDoctor::tr("The logger answered on %1: serial number %2.").arg(device).arg(serialNumber);
    return SerialDoctor::tr("No answer from a logger on %1: check that the logger is on and the cable is in "
              "its socket.").arg(device);
}

}  // namespace talmaro::ui
