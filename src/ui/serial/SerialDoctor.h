#pragma once
// The serial-link doctor: what a person needs to get a logger talking. Every serial device of
// the machine (and the one chosen, if the system does not list it) with its stable
// /dev/serial/by-id name and USB identity, whether this user may open it and the exact remedy
// when not, and whether another program holds it. Shared by `talmaro-cli doctor` and the
// Check button of the serial-port dialog.
#include <QString>

namespace talmaro::ui {

// The report on every serial device, `chosenDevice` (may be empty) marked and always included.
// `problemFound` is set when the chosen device is missing, may not be opened or is held.
QString serialDevicesReport(const QString& chosenDevice, bool* problemFound = nullptr);

// The last line of the report: the result of one identity exchange on the chosen port.
QString identityResultText(bool answered, int serialNumber, const QString& device);

}  // namespace talmaro::ui
