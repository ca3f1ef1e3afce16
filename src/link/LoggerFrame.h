#pragma once
// The frame on the serial line, the same in both directions:
//
//   byte 0        0x01 start
//   byte 1        command or reply code
//   bytes 2-3     data length n, big-endian
//   bytes 4..3+n  data
//   byte 4+n      checksum: (command + length high + length low + data) mod 256
//
// Numbers inside the data are big-endian as well.
#include <cstdint>
#include <vector>

namespace talmaro {

constexpr std::uint8_t kFrameStart = 0x01;
// The receive queue holds 3000 bytes, so a frame carries at most 2999 data bytes.
constexpr int kLinkBufferSize = 3000;

// Command and reply codes.
namespace command {
constexpr int PRESENCE = 0x51, PRESENCE_REPLY = 0x71;
constexpr int IDENTITY = 0x53;
constexpr int SUMMARY = 0x73;
constexpr int DIRECTORY = 0x49;
constexpr int PENETRATION = 0x47;
constexpr int ERASE = 0x43;
constexpr int PLAN_PROJECT = 0x50;
constexpr int PLOT_NAMES = 0x46;
constexpr int SESSION_END = 0x52;
constexpr int RETRY = 0x15;
constexpr int ERROR_REPLY = 0x45;
constexpr int NOTICE = 0x41;
}  // namespace command

// The one data byte of the erase command, agreed with the logger's firmware: 'A' (all).
constexpr std::uint8_t eraseCode = 0x41;

// The checksum of a frame with this command and data.
std::uint8_t frameChecksum(int command, const std::vector<std::uint8_t>& data);
// The bytes of a whole frame.
std::vector<std::uint8_t> encodeFrame(int command, const std::vector<std::uint8_t>& data);

}  // namespace talmaro
