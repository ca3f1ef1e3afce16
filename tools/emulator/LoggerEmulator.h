#pragma once
// The logger's side of the serial line, without the line: bytes from the PC go in through
// receive(), the logger's bytes come out of takeOutput(). It parses the PC's frames with the
// same layout and checksum as the link (link/LoggerFrame.h), answers every command with the
// logger's reply layouts (ReplyLayouts.h), holds measured projects, stores an uploaded plan,
// and makes the faults it was told to make (FaultPlan.h). docs/serial-protocol.md describes
// it from the line's point of view.
//
// Time belongs to the caller: advance() moves the emulator's clock, and a byte queued for
// later (a delayed reply, or output paced at a baud rate) leaves takeOutput() only once its
// time has come. Without delays and pacing, a reply is ready as soon as its request is
// complete. Not thread-safe: one thread drives it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "FaultPlan.h"
#include "LoggerMemory.h"
#include "ReplyLayouts.h"

namespace talmaro::emulator {

// Codes of the logger's error reply 0x45 that the emulator uses.
namespace errorCode {
constexpr int COMMAND_REFUSED = 1;  // unknown command, wrong request size, wrong erase code
constexpr int NOT_IN_MEMORY = 3;    // directory index or penetration not held
constexpr int MEMORY_FULL = 5;      // the plan would have more than 1500 plots
constexpr int INVALID_DATA = 6;     // a plan frame with values outside their ranges
}  // namespace errorCode

// The logger's limits for an uploaded plan.
constexpr int kMaxPlanProjects = 99;
constexpr int kMaxPlanPlots = 1500;
constexpr int kMaxPensPerPlot = 20;
constexpr int kMaxConeType = 11;
constexpr int kMaxPenSpeed = 5;

struct EmulatorOptions {
    LoggerIdentity identity;
    // After a plan upload, read data brings a measured version of the plan (PlanMeasurement.h)
    // instead of the planned projects without penetrations.
    bool measure = false;
    std::uint32_t seed = 1;  // for the measured plan and the noise bytes
    // 0: bytes leave at once. Otherwise each byte takes 10 bits at this rate, as on a real line.
    double baudRate = 0;
    std::vector<Fault> faults;
};

class LoggerEmulator {
public:
    explicit LoggerEmulator(EmulatorOptions options = {});

    // ---- Memory ------------------------------------------------------------------------

    // Adds a measured project after those held. A project without a loggerProjectNumber gets
    // the next free number (the highest held + 1).
    void addProject(LoggerProject project);
    // The projects that read data brings: those added, replaced by an erase (none) and by an
    // uploaded plan when its session is closed with 0x52.
    const std::vector<LoggerProject>& projects() const { return projects_; }
    // The plan as the PC uploaded it since the last erase.
    const UploadedPlan& plan() const { return plan_; }
    const EmulatorOptions& options() const { return options_; }

    // ---- The line ----------------------------------------------------------------------

    // Bytes from the PC. Bytes before a start byte are dropped; a frame with a wrong checksum,
    // or announcing 3000 or more data bytes, is dropped without a reply. A request left
    // unfinished for kReceiveTimeout (its sender stopped halfway) is dropped as the next byte
    // comes, as a logger's receiver does.
    void receive(const std::uint8_t* bytes, std::size_t count);
    static constexpr double kReceiveTimeout = 0.2;
    void receive(const std::vector<std::uint8_t>& bytes) { receive(bytes.data(), bytes.size()); }
    // The bytes for the PC whose time has come, in order; they are removed from the queue.
    std::vector<std::uint8_t> takeOutput();
    // Moves the emulator's clock forward (negative values count as 0).
    void advance(double seconds);
    double now() const { return now_; }
    // The emulator time at which the next queued byte is due; nullopt when none is queued.
    std::optional<double> nextOutputTime() const;

    // ---- What happened, for tests and the protocol log ---------------------------------

    // Command codes of the valid frames received, in order.
    const std::vector<int>& receivedCommands() const { return receivedCommands_; }
    // Frames received with a wrong checksum (dropped).
    int damagedRequests() const { return damagedRequests_; }
    // Frames queued for sending, resent ones included.
    int framesSent() const { return framesSent_; }
    // A hangup-after fault has struck: nothing more is sent.
    bool hungUp() const;

private:
    struct Reply {
        int command;
        Bytes data;
    };

    void handleRequest(int command, const Bytes& data);
    // Carries out a request; nullopt when it has no reply (0x52).
    std::optional<Reply> carryOut(int command, const Bytes& data);
    Reply directoryEntry(const Bytes& data) const;
    Reply penetration(const Bytes& data) const;
    Reply storePlanProject(const Bytes& data);
    Reply storePlotNames(const Bytes& data);
    void endSession();
    // Queues a frame: counted, damaged or preceded by noise as the faults say, cut after
    // `cutAfter` bytes when given, paced, and cut off by a hang-up.
    void transmit(Bytes frame, double delay, std::optional<std::size_t> cutAfter = std::nullopt);
    // Queues bytes as they are, paced and cut off by a hang-up.
    void queueBytes(const Bytes& line, double delay);
    const Fault* findFault(FaultKind kind) const;

    EmulatorOptions options_;
    std::vector<LoggerProject> projects_;
    UploadedPlan plan_;
    bool planChanged_ = false;  // plan frames were stored since the last 0x52

    Bytes inbox_;
    double lastReceived_ = 0;  // when the last byte came in
    std::deque<std::pair<double, std::uint8_t>> output_;  // (due time, byte)
    double now_ = 0;
    double lastDue_ = 0;
    Bytes lastFrame_;  // the last frame sent, whole and undamaged, for a retry request
    std::map<int, int> requestCounts_;
    std::vector<int> receivedCommands_;
    int damagedRequests_ = 0;
    int framesSent_ = 0;
    long long bytesSent_ = 0;
    std::uint64_t noiseState_;
};

}  // namespace talmaro::emulator
