#pragma once
// GPS positions as the program stores, shows and writes them.
//
// A coordinate is a signed 32-bit number in hundred-thousandths of a minute of arc:
//     (degrees x 60 + whole minutes) x 100000 + hundred-thousandths of a minute,
// positive to the north and to the east. A position whose latitude or longitude is 0 is no
// position at all. 52° 01.234' N is 312123400; 5° 12.345' W is -31234500.
//
// The text forms (positions count from 0):
//   version 6 (written):  "N52 01.234 E005 12.345"       22 characters, three decimals
//   version 5 (read only): "52 01.23456N 005 12.34567E"  26 characters, five decimals,
//                          hemisphere letters at 11 and 25
// All functions are pure. Texts are Latin-1 bytes.
#include <array>
#include <cstdint>
#include <string>

namespace talmaro {

struct GpsPosition {
    std::int32_t latitude = 0;   // 1/100000 minute, positive north; 0 = no position
    std::int32_t longitude = 0;  // 1/100000 minute, positive east;  0 = no position
    friend bool operator==(const GpsPosition& a, const GpsPosition& b) {
        return a.latitude == b.latitude && a.longitude == b.longitude;
    }
};

// Separator between degrees and minutes: the degree sign (Latin-1 0xB0) on screen and in the
// graphical print, a blank in files and in the numerical print.
inline const std::string kGpsScreenSeparator = "\xB0";
inline const std::string kGpsFileSeparator = " ";

// Lengths of the two text forms.
constexpr std::size_t kGpsTextLengthV6 = 22;
constexpr std::size_t kGpsTextLengthV5 = 26;

// The 8 GPS bytes of a penetration record: latitude then longitude, each big-endian.
GpsPosition bytesToGps(const std::array<std::uint8_t, 8>& bytes);
// The inverse of bytesToGps.
std::array<std::uint8_t, 8> gpsToBytes(const GpsPosition& position);

// The position as text: latitude letter (N, or S for 0 and below), degrees with at least 2
// digits, separator, 2 digits of minutes, ".", 3 digits of thousandths of a minute (the last
// two digits are dropped, not rounded); a blank; the longitude likewise with E/W and at least
// 3 digits of degrees. With a blank separator: "N52 01.234 E005 12.345".
// A latitude or longitude of 0 gives the no-position text "N00" s "00.000 E000" s "00.000".
std::string formatGps(std::int32_t latitude, std::int32_t longitude,
                      const std::string& separator);
inline std::string formatGps(const GpsPosition& position, const std::string& separator) {
    return formatGps(position.latitude, position.longitude, separator);
}

// Reads the version-6 form by fixed positions; characters other than the two hemisphere
// letters are taken as digits (code minus '0') without being checked.
//   - No position (0, 0) when the character at 0 is neither N nor S and the one at 11 is
//     neither E nor W.
//   - A coordinate is negative unless its letter is N (at 0) or E (at 11): any other letter,
//     S and W included, counts as south or west.
// A text shorter than 22 characters is never read beyond its end: it gives no position (0, 0),
// since its coordinates cannot be complete. Garbage in the digit places gives a value computed
// in 64 bits and kept to its low 32 bits (the width a record stores), never a fault.
GpsPosition parseGpsV6(const std::string& text);

// Reads the version-5 form: degrees and minutes by fixed positions as above, the five decimals
// as the number at 6..10 and 20..24 (leading blanks and a sign allowed, ending at the first
// character that is not a digit).
//   - No position (0, 0) when the character at 11 is neither N nor S and the one at 25 is
//     neither E nor W.
//   - A coordinate is negative only when its letter is S (at 11) or W (at 25); any other
//     letter counts as north or east.
// A text shorter than 26 characters gives no position (0, 0), as in parseGpsV6.
GpsPosition parseGpsV5(const std::string& text);

}  // namespace talmaro
