/*
 * Converts positions between three shapes: the 8 bytes of a record, a pair of signed 32-bit
 * numbers, and text. Both parsers check the length and the hemisphere letters first, because the
 * digit helpers index the text without any check. They then add whole minutes and the decimal part
 * in 64 bits, apply the sign, and cut the result to 32 bits. Formatting splits the magnitude back
 * into degrees, minutes and thousandths.
 */
#include "data/GpsText.h"

#include <cstdio>

namespace talmaro {

namespace {

constexpr std::int64_t kUnitsPerMinute = 100000;

// Keeps the low 32 bits, as a record stores them (two's complement).
std::int32_t lowWord32(std::int64_t value) {
    // The cast to unsigned keeps the value modulo 2^32. Patterns above 0x7FFFFFFF are brought into
    // the negative range by subtracting 2^32 in 64 bits, so 0xFFFFFFFF becomes -1 without an
    // out-of-range cast to a signed type.
    const auto bits = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
    return bits <= 0x7FFFFFFFu ? static_cast<std::int32_t>(bits)
                               : static_cast<std::int32_t>(static_cast<std::int64_t>(bits) -
                                                           (std::int64_t{1} << 32));
}

// The character at i taken as a digit, unchecked: a letter gives a number out of 0..9.
std::int64_t digitAt(const std::string& text, std::size_t i) {
    // Going through unsigned char keeps Latin-1 bytes above 0x7F from turning negative where char
    // is signed. A blank gives -16.
    return static_cast<std::int64_t>(static_cast<unsigned char>(text[i])) - '0';
}

// Degrees and whole minutes from fixed positions: `degreeDigits` digits from `first`, the
// separator, two digits of minutes. Result in 1/100000 minute.
std::int64_t degreesAndMinutes(const std::string& text, std::size_t first, int degreeDigits) {
    std::int64_t degrees = 0;
    for (int i = 0; i < degreeDigits; ++i)
        degrees = degrees * 10 + digitAt(text, first + static_cast<std::size_t>(i));
    // The + 1 steps over the separator, which is not checked. For "N52 01.234" with `first` 1, the
    // minutes are at 4 and the result is (52 * 60 + 1) * 100000 = 312100000.
    const std::size_t minutesAt = first + static_cast<std::size_t>(degreeDigits) + 1;
    const std::int64_t minutes = digitAt(text, minutesAt) * 10 + digitAt(text, minutesAt + 1);
    return (degrees * 60 + minutes) * kUnitsPerMinute;
}

// Three unchecked digits of thousandths of a minute, in 1/100000 minute.
std::int64_t thousandthsAt(const std::string& text, std::size_t first) {
    // The factor 100 brings thousandths to the stored unit: "234" gives 23400.
    return (digitAt(text, first) * 100 + digitAt(text, first + 1) * 10 +
            digitAt(text, first + 2)) *
           100;
}

// The decimal number in text[first, first + length): leading blanks and a sign allowed, ends
// at the first character that is not a digit; no digits give 0.
std::int64_t numberIn(const std::string& text, std::size_t first, std::size_t length) {
    std::size_t i = first;
    // The caller must make sure that `first + length` lies within the text.
    const std::size_t end = first + length;
    while (i < end && text[i] == ' ') ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// One coordinate as "<letter><degrees><s><minutes>.<thousandths>".
std::string formatCoordinate(std::int32_t value, char positiveLetter, char negativeLetter,
                             int degreeDigits, const std::string& separator) {
    const char letter = value > 0 ? positiveLetter : negativeLetter;
    // 64 bits: the magnitude of INT32_MIN does not fit in 32.
    std::int64_t magnitude = value;
    if (magnitude < 0) magnitude = -magnitude;
    // Integer division drops the last two digits. For -31234500 the magnitude leaves 34500, so 345
    // thousandths, and 312 whole minutes, which print as 005 degrees and 12 minutes.
    const std::int64_t thousandths = (magnitude % kUnitsPerMinute) / 100;
    const std::int64_t totalMinutes = magnitude / kUnitsPerMinute;
    char degrees[24];
    std::snprintf(degrees, sizeof degrees, "%c%0*lld", letter, degreeDigits,
                  static_cast<long long>(totalMinutes / 60));
    char minutes[24];
    std::snprintf(minutes, sizeof minutes, "%02lld.%03lld",
                  static_cast<long long>(totalMinutes % 60), static_cast<long long>(thousandths));
    return degrees + separator + minutes;
}

}  // namespace

GpsPosition bytesToGps(const std::array<std::uint8_t, 8>& bytes) {
    auto bigEndian32 = [&bytes](std::size_t first) {
        std::uint32_t bits = 0;
        // Each step moves the earlier bytes up by 8 bits, so the first byte ends up highest: 00 00
        // 01 02 gives 258.
        for (std::size_t i = 0; i < 4; ++i) bits = (bits << 8) | bytes[first + i];
        return lowWord32(bits);
    };
    return GpsPosition{bigEndian32(0), bigEndian32(4)};
}

std::array<std::uint8_t, 8> gpsToBytes(const GpsPosition& position) {
    std::array<std::uint8_t, 8> bytes{};
    // Shifting is done on the unsigned pattern, so negative coordinates are stored in two's
    // complement and bytesToGps gets the same value back.
    const auto latitude = static_cast<std::uint32_t>(position.latitude);
    const auto longitude = static_cast<std::uint32_t>(position.longitude);
    for (std::size_t i = 0; i < 4; ++i) {
        const unsigned shift = 8 * (3 - static_cast<unsigned>(i));
        bytes[i] = static_cast<std::uint8_t>((latitude >> shift) & 0xFFu);
        bytes[4 + i] = static_cast<std::uint8_t>((longitude >> shift) & 0xFFu);
    }
    return bytes;
}

std::string formatGps(std::int32_t latitude, std::int32_t longitude,
                      const std::string& separator) {
    // One zero coordinate is enough to drop both. It also keeps 0 away from formatCoordinate,
    // which would give it the negative letter.
    if (latitude == 0 || longitude == 0)
        return "N00" + separator + "00.000 E000" + separator + "00.000";
    return formatCoordinate(latitude, 'N', 'S', 2, separator) + " " +
           formatCoordinate(longitude, 'E', 'W', 3, separator);
}

GpsPosition parseGpsV6(const std::string& text) {
    // The highest index read below is 21, the last thousandths digit of the longitude, so this
    // test covers every unchecked access.
    if (text.size() < kGpsTextLengthV6) return GpsPosition{};
    const char latitudeLetter = text[0];
    const char longitudeLetter = text[11];
    if (latitudeLetter != 'N' && latitudeLetter != 'S' && longitudeLetter != 'E' &&
        longitudeLetter != 'W')
        return GpsPosition{};
    std::int64_t latitude = degreesAndMinutes(text, 1, 2) + thousandthsAt(text, 7);
    // The sign is applied to the full sum, so that minutes and decimals count in the same
    // direction as the degrees.
    if (latitudeLetter != 'N') latitude = -latitude;
    std::int64_t longitude = degreesAndMinutes(text, 12, 3) + thousandthsAt(text, 19);
    if (longitudeLetter != 'E') longitude = -longitude;
    return GpsPosition{lowWord32(latitude), lowWord32(longitude)};
}

GpsPosition parseGpsV5(const std::string& text) {
    if (text.size() < kGpsTextLengthV5) return GpsPosition{};
    const char latitudeLetter = text[11];
    const char longitudeLetter = text[25];
    if (latitudeLetter != 'N' && latitudeLetter != 'S' && longitudeLetter != 'E' &&
        longitudeLetter != 'W')
        return GpsPosition{};
    // Five decimals are already in the stored unit and need no scaling: "52 01.23456N" gives
    // 312100000 + 23456 = 312123456.
    std::int64_t latitude = degreesAndMinutes(text, 0, 2) + numberIn(text, 6, 5);
    if (latitudeLetter == 'S') latitude = -latitude;
    std::int64_t longitude = degreesAndMinutes(text, 13, 3) + numberIn(text, 20, 5);
    if (longitudeLetter == 'W') longitude = -longitude;
    return GpsPosition{lowWord32(latitude), lowWord32(longitude)};
}

}  // namespace talmaro
