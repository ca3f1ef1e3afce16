/*
 * Plays the logger's side of the serial link on a clock the caller moves with advance. receive
 * gathers bytes into frames and hands each intact one to handleRequest, where faults may take the
 * place of the reply; otherwise carryOut does the command and further faults alter how transmit
 * sends the answer. queueBytes stamps each outgoing byte with the time it is due, and takeOutput
 * hands out those whose time has come. An uploaded plan gathers in plan_ and replaces projects_,
 * from which the reading commands answer, when the session ends.
 */
#include "LoggerEmulator.h"

#include <algorithm>

#include "PlanMeasurement.h"
#include "link/LoggerFrame.h"

namespace talmaro::emulator {

namespace {

constexpr std::size_t kFrameOverhead = 5;  // start, command, 2 length bytes, checksum
constexpr int kBitsPerByte = 10;           // start bit, 8 data bits, stop bit
// A byte is due when its time has come; this absorbs rounding in the caller's clock.
constexpr double kTimeSlack = 1e-9;
// A frame header announcing 1280 data bytes that never come: what a glitch on the line, or a
// logger switched off after four bytes, leaves behind.
const Bytes kStrayHeader = {kFrameStart, 0x20, 0x05, 0x00};

// High byte first: 0x05 0x00 gives 5 * 256 + 0 = 1280. The caller makes sure that both bytes
// exist.
int get16(const Bytes& data, std::size_t at) { return data[at] * 256 + data[at + 1]; }

// A fault bound to no command has -1 here and never matches, since a command read from a frame is
// 0 to 255. Ordinal 3 matches the third request of the command alone, 0 matches each one.
bool hitsRequest(const Fault& fault, int command, int ordinal) {
    return fault.command == command && (fault.ordinal == 0 || fault.ordinal == ordinal);
}

}  // namespace

LoggerEmulator::LoggerEmulator(EmulatorOptions options)
    : options_(std::move(options)), noiseState_(0x5DEECE66Dull ^ options_.seed) {}

void LoggerEmulator::addProject(LoggerProject project) {
    // A number of 0 or less asks for a free one: with 3 and 7 held the project becomes 8, with
    // none held 1. A positive number is kept as given.
    if (project.loggerProjectNumber <= 0) {
        int highest = 0;
        for (const LoggerProject& held : projects_) highest = std::max(highest, held.loggerProjectNumber);
        project.loggerProjectNumber = highest + 1;
    }
    projects_.push_back(std::move(project));
}

// ---- Receiving ----------------------------------------------------------------------------

void LoggerEmulator::receive(const std::uint8_t* bytes, std::size_t count) {
    // After a hangup requests are ignored as well, so nothing more is carried out.
    if (hungUp() || count == 0) return;
    // A frame broken off halfway is forgotten after a pause; otherwise its announced length would
    // swallow the start of the next request.
    if (!inbox_.empty() && now_ - lastReceived_ > kReceiveTimeout) inbox_.clear();
    lastReceived_ = now_;
    inbox_.insert(inbox_.end(), bytes, bytes + count);
    for (;;) {
        const auto start = std::find(inbox_.begin(), inbox_.end(), kFrameStart);
        inbox_.erase(inbox_.begin(), start);  // noise before the start byte
        if (inbox_.size() < 4) return;
        const std::size_t length = static_cast<std::size_t>(get16(inbox_, 2));
        // A stray start byte can announce up to 65535 data bytes, and waiting for them would hold
        // up the real request behind it. Only this one byte is dropped, so that a start byte among
        // the following ones is still found.
        if (length >= static_cast<std::size_t>(kLinkBufferSize)) {
            inbox_.erase(inbox_.begin());  // not a frame the link can carry: hunt again
            continue;
        }
        // A request without data is complete at 0 + 5 bytes; anything shorter stays in the inbox
        // for the next call.
        if (inbox_.size() < length + kFrameOverhead) return;
        const int command = inbox_[1];
        const Bytes data(inbox_.begin() + 4, inbox_.begin() + 4 + static_cast<std::ptrdiff_t>(length));
        const std::uint8_t checksum = inbox_[4 + length];
        // Removed before the checksum test, so that a damaged frame is gone too and the loop moves
        // on.
        inbox_.erase(inbox_.begin(), inbox_.begin() + static_cast<std::ptrdiff_t>(length + kFrameOverhead));
        if (checksum != frameChecksum(command, data)) {
            // A damaged frame gets no reply and does not count as a request, so the ordinals of
            // the faults do not shift.
            ++damagedRequests_;
            continue;
        }
        handleRequest(command, data);
        if (hungUp()) return;
    }
}

void LoggerEmulator::handleRequest(int command, const Bytes& data) {
    receivedCommands_.push_back(command);
    // Counted before the faults are looked at, so requests left unanswered or refused use up an
    // ordinal too.
    const int ordinal = ++requestCounts_[command];

    // Faults that take the place of the reply; the command is not carried out.
    for (const Fault& fault : options_.faults) {
        switch (fault.kind) {
        case FaultKind::noReply:
            if (hitsRequest(fault, command, ordinal)) return;
            break;
        case FaultKind::errorReply:
            if (hitsRequest(fault, command, ordinal)) {
                transmit(encodeFrame(command::ERROR_REPLY, {static_cast<std::uint8_t>(fault.code)}), 0);
                return;
            }
            break;
        case FaultKind::strayHeader:
            if (hitsRequest(fault, command, ordinal)) {
                // Goes past transmit: it is not counted as a frame, and lastFrame_ stays what it
                // was for a retry.
                queueBytes(kStrayHeader, 0);
                return;
            }
            break;
        case FaultKind::notice:
        case FaultKind::noticeForever:
            // With a count of 2 the first two requests get the notice and the third is answered.
            // The fault's ordinal plays no part here.
            if (fault.command == command && (fault.kind == FaultKind::noticeForever || ordinal <= fault.count)) {
                transmit(encodeFrame(command::NOTICE, {static_cast<std::uint8_t>(fault.code)}), 0);
                return;
            }
            break;
        default:
            break;
        }
    }

    // Comes after the faults above, so a retry can itself be lost or refused, and before carryOut,
    // so the repeated command is not carried out twice. Before any frame was sent it stays
    // unanswered.
    if (command == command::RETRY) {
        if (!lastFrame_.empty()) transmit(lastFrame_, 0);
        return;
    }
    std::optional<Reply> reply = carryOut(command, data);
    if (!reply) return;

    // Faults that change how the reply goes out.
    double delay = 0;
    std::optional<std::size_t> cutAfter;
    for (const Fault& fault : options_.faults) {
        // Delays add up (2 and 4.5 seconds make 6.5), the last wrongReply sets the command, and
        // the first cutReply sets the length.
        if (!hitsRequest(fault, command, ordinal)) continue;
        if (fault.kind == FaultKind::wrongReply) reply->command = fault.code;
        if (fault.kind == FaultKind::delay) delay += fault.seconds;
        if (fault.kind == FaultKind::cutReply && !cutAfter)
            cutAfter = static_cast<std::size_t>(fault.count);
    }
    transmit(encodeFrame(reply->command, reply->data), delay, cutAfter);
}

// ---- The commands ---------------------------------------------------------------------

std::optional<LoggerEmulator::Reply> LoggerEmulator::carryOut(int command, const Bytes& data) {
    const Reply refused{command::ERROR_REPLY, {errorCode::COMMAND_REFUSED}};
    switch (command) {
    case command::PRESENCE:
        return Reply{command::PRESENCE_REPLY, {}};
    case command::IDENTITY:
        return Reply{command::IDENTITY, identityReply(options_.identity)};
    case command::SUMMARY: {
        int total = 0;
        for (const LoggerProject& project : projects_) total += project.penetrationCount();
        // The fault changes the number of projects alone; total still counts the penetrations
        // really held.
        const Fault* reported = findFault(FaultKind::projectCount);
        const int count = reported ? reported->count : static_cast<int>(projects_.size());
        return Reply{command::SUMMARY, summaryReply(options_.identity.language, count, total)};
    }
    case command::DIRECTORY:
        return data.size() == 2 ? directoryEntry(data) : refused;
    case command::PENETRATION:
        return data.size() == 4 ? penetration(data) : refused;
    case command::ERASE:
        if (data.size() != 1 || data[0] != eraseCode) return refused;
        projects_.clear();
        // An upload not yet taken over goes too, so that ending the session after an erase does
        // not bring it back.
        plan_ = UploadedPlan{};
        planChanged_ = false;
        return Reply{command::ERASE, {}};
    case command::PLAN_PROJECT:
        return storePlanProject(data);
    case command::PLOT_NAMES:
        return storePlotNames(data);
    case command::SESSION_END:
        endSession();
        return std::nullopt;
    default:
        return refused;
    }
}

LoggerEmulator::Reply LoggerEmulator::directoryEntry(const Bytes& data) const {
    // The index is the position in projects_ from 1, whereas penetration searches by
    // loggerProjectNumber. The two can differ; the reply carries the number that leads from one to
    // the other.
    const int index = get16(data, 0);
    const int held = static_cast<int>(projects_.size());
    if (index >= 1 && index <= held) {
        const LoggerProject& project = projects_[static_cast<std::size_t>(index - 1)];
        int mark = 1;
        for (const Fault& fault : options_.faults)
            if (fault.kind == FaultKind::markZero && fault.count == index) mark = 0;
        return {command::DIRECTORY, directoryReply(mark, project.penetrationCount(), project.plotCount,
                                                   project.pensPerPlot, project.loggerProjectNumber)};
    }
    // A logger that claims more projects than it holds fills the rest with empty ones.
    const Fault* reported = findFault(FaultKind::projectCount);
    // With 2 projects held and 5 reported, indices 3 to 5 come back empty and 6 is not in memory.
    if (reported && index > held && index <= reported->count)
        return {command::DIRECTORY, directoryReply(1, 0, 1, 1, index)};
    return {command::ERROR_REPLY, {errorCode::NOT_IN_MEMORY}};
}

LoggerEmulator::Reply LoggerEmulator::penetration(const Bytes& data) const {
    const int number = get16(data, 0);
    const int k = get16(data, 2);
    for (const LoggerProject& project : projects_) {
        if (project.loggerProjectNumber != number) continue;
        if (k >= 1 && k <= project.penetrationCount())
            return {command::PENETRATION, penetrationReply(project, k)};
        break;
    }
    return {command::ERROR_REPLY, {errorCode::NOT_IN_MEMORY}};
}

LoggerEmulator::Reply LoggerEmulator::storePlanProject(const Bytes& data) {
    const Reply invalid{command::ERROR_REPLY, {errorCode::INVALID_DATA}};
    std::optional<PlanProject> project = decodePlanProject(data);
    if (!project) return invalid;
    const int n = project->number;
    // Projects come in order; project 1 begins a new plan, a repeated frame replaces its project.
    const int held = n == 1 ? 0 : static_cast<int>(plan_.projects.size());
    // With projects 1 and 2 held, n may be 1, 2 or 3, while 4 would leave a gap. As n - 1 projects
    // are then sure to exist, the resize below only ever shrinks the list.
    if (n < 1 || n > kMaxPlanProjects || n > held + 1 || project->plotCount < 1 ||
        project->plotCount > kMaxPlanPlots || project->pensPerPlot < 1 ||
        project->pensPerPlot > kMaxPensPerPlot || project->coneType < 1 ||
        project->coneType > kMaxConeType || project->penSpeed < 1 || project->penSpeed > kMaxPenSpeed)
        return invalid;
    // Only projects before n count towards the limit: n itself is replaced and later ones are
    // dropped.
    int otherPlots = 0;
    for (int i = 0; i < std::min(held, n - 1); ++i) otherPlots += plan_.projects[static_cast<std::size_t>(i)].plotCount;
    if (otherPlots + project->plotCount > kMaxPlanPlots)
        return {command::ERROR_REPLY, {errorCode::MEMORY_FULL}};

    // One blank name per plot, so that storePlotNames can write by index and plots never named
    // still have a name.
    project->plotNames.assign(static_cast<std::size_t>(project->plotCount), std::string(kNameLength, ' '));
    // Projects after n belonged to an earlier upload and are dropped with it.
    plan_.projects.resize(static_cast<std::size_t>(n - 1));
    plan_.projects.push_back(std::move(*project));
    planChanged_ = true;
    return {command::PLAN_PROJECT, {}};
}

LoggerEmulator::Reply LoggerEmulator::storePlotNames(const Bytes& data) {
    const Reply invalid{command::ERROR_REPLY, {errorCode::INVALID_DATA}};
    const std::optional<PlotNamesFrame> frame = decodePlotNames(data);
    if (!frame || frame->project < 1 || frame->project > static_cast<int>(plan_.projects.size()))
        return invalid;
    PlanProject& project = plan_.projects[static_cast<std::size_t>(frame->project - 1)];
    // Four names from plot 5 on end at 5 + 4 - 1 = 8. Both ends are checked before the first name
    // is written, so a refused frame changes nothing.
    const int last = frame->firstPlot + static_cast<int>(frame->names.size()) - 1;
    if (frame->firstPlot < 1 || last > project.plotCount) return invalid;
    for (std::size_t i = 0; i < frame->names.size(); ++i)
        project.plotNames[static_cast<std::size_t>(frame->firstPlot - 1) + i] = frame->names[i];
    project.plotDate = frame->date;
    planChanged_ = true;
    return {command::PLOT_NAMES, {}};
}

void LoggerEmulator::endSession() {
    // A session that only read leaves projects_ alone. plan_ outlives the takeover, so a later
    // names frame can still change it and cause another one.
    if (!planChanged_) return;
    // The uploaded plan becomes the logger's projects: measured at once in measure mode,
    // otherwise waiting for the field with no penetrations.
    projects_ = options_.measure ? measurePlan(plan_, options_.seed) : unmeasuredPlan(plan_);
    planChanged_ = false;
}

// ---- Sending ------------------------------------------------------------------------------

const Fault* LoggerEmulator::findFault(FaultKind kind) const {
    for (const Fault& fault : options_.faults)
        if (fault.kind == kind) return &fault;
    return nullptr;
}

bool LoggerEmulator::hungUp() const {
    const Fault* hangup = findFault(FaultKind::hangupAfter);
    // bytesSent_ grows when bytes are queued, not when they are taken, so takeOutput still
    // delivers what was queued before the limit.
    return hangup && bytesSent_ >= hangup->count;
}

void LoggerEmulator::transmit(Bytes frame, double delay, std::optional<std::size_t> cutAfter) {
    if (hungUp()) return;
    ++framesSent_;
    // Every frame sent, fault replies included, is what a retry request brings again, whole
    // and with its right checksum.
    lastFrame_ = frame;
    // A count of 3 and a length of 2 spoil frames 3 and 4. The checksum is the last byte, and with
    // all its bits inverted it can never equal the right one.
    for (const Fault& fault : options_.faults)
        if (fault.kind == FaultKind::badChecksum && framesSent_ >= fault.count &&
            framesSent_ < fault.count + fault.length)
            frame.back() = static_cast<std::uint8_t>(frame.back() ^ 0xFF);
    if (cutAfter && *cutAfter < frame.size()) frame.resize(*cutAfter);
    Bytes line;
    if (const Fault* noise = findFault(FaultKind::noise)) {
        for (int i = 0; i < noise->count; ++i) {
            // xorshift64; a 0x01 would start a frame, so it never appears.
            noiseState_ ^= noiseState_ << 13;
            noiseState_ ^= noiseState_ >> 7;
            noiseState_ ^= noiseState_ << 17;
            const auto byte = static_cast<std::uint8_t>(noiseState_ >> 24);
            line.push_back(byte == kFrameStart ? 0x00 : byte);
        }
    }
    line.insert(line.end(), frame.begin(), frame.end());
    queueBytes(line, delay);
}

void LoggerEmulator::queueBytes(const Bytes& line, double delay) {
    // A baud rate of 0 turns pacing off: a whole frame is due at once.
    const double byteTime = options_.baudRate > 0 ? kBitsPerByte / options_.baudRate : 0;
    double due = now_ + delay;
    for (std::uint8_t byte : line) {
        // Asked for each byte, so that a hangup can fall in mid-frame.
        if (hungUp()) break;
        // No byte overtakes an earlier one: if a delayed reply ends at 4.5, one queued at 1
        // without delay is not due before 4.5 either. This keeps output_ in order of time.
        due = std::max(due, lastDue_) + byteTime;
        output_.emplace_back(due, byte);
        lastDue_ = due;
        ++bytesSent_;
    }
}

std::vector<std::uint8_t> LoggerEmulator::takeOutput() {
    std::vector<std::uint8_t> out;
    // The queue is in order of time, so the first byte not yet due ends the search.
    while (!output_.empty() && output_.front().first <= now_ + kTimeSlack) {
        out.push_back(output_.front().second);
        output_.pop_front();
    }
    return out;
}

void LoggerEmulator::advance(double seconds) {
    // Zero and negative steps are ignored, so the clock never runs backwards.
    if (seconds > 0) now_ += seconds;
}

// Tells the caller how long it may wait before calling takeOutput; nullopt when nothing is queued.
std::optional<double> LoggerEmulator::nextOutputTime() const {
    if (output_.empty()) return std::nullopt;
    return output_.front().first;
}

}  // namespace talmaro::emulator
