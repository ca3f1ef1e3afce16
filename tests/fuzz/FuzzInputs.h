#pragma once
// One function per reader of outside input: it hands one input to the reader the way the
// program does, then checks what the reader promises about the result. The libFuzzer targets
// in fuzz/ call them with generated inputs; tests/fuzz/RegressionTest.cpp replays the starting
// corpus and every input that once failed (fuzz/corpus/<target>/, fuzz/regressions/<target>/)
// through the same functions. docs/fuzzing.md describes the targets and their input layouts.
//
// Each returns an empty string when every check held, otherwise what went wrong. Readers that
// take a path get the bytes through one scratch file per process, removed at exit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace talmaro::fuzz {

// The bytes as a .pen file (versions 5 and 6). A file that reads is written again as the
// program writes it; that text must read back with the same counts, names and forces.
std::string feedPenReader(const std::string& bytes);

// The bytes as a plan file, loaded from a file. A loaded plan keeps the plan's invariants,
// saves to the same words (the reserved ones aside) and gives a project frame per project.
std::string feedPlanFile(const std::string& bytes);

// The bytes as the defaults file SONDEX.DFT. Preferences that read give sound new plan
// projects and cone texts.
std::string feedDefaultsFile(const std::string& bytes);

// The bytes as a language file. Every text read stays within its length limit.
std::string feedLanguageFile(const std::string& bytes);

// The bytes as what the logger sends, through an in-memory serial port to the logger link.
//   byte 0   the exchange: 0 frames taken as they come (pollFrame, takeFrame, waitFrame),
//            1 read data, 2 identity, 3 erase and plan upload (value modulo 4)
//   then     reply records: a 2-byte big-endian length and that many bytes (the last record
//            may be short). Record n arrives while the program waits after its n-th request
//            (exchange 0: at its n-th wait).
// Downloaded projects are written as .pen text, which must read back.
std::string feedFrameReceiver(const std::string& bytes);

// The bytes as GPS texts of both versions. Positions of the earth written by formatGps read
// back as written.
std::string feedGpsText(const std::string& bytes);

// The bytes as what the PC sends to the logger emulator.
//   byte 0   bit 0: measure an uploaded plan; bits 1-3: a fault from a small table (0 none)
//   byte 1   how many bytes reach the emulator at a time (value + 1)
//   then     the bytes from the PC
// Without a fault, everything the emulator sends is whole frames with correct checksums.
std::string feedEmulatorRequests(const std::string& bytes);

// The targets by name, as fuzz/ and the corpus folders name them.
struct FuzzTarget {
    const char* name;
    std::string (*feed)(const std::string& bytes);
};
const std::vector<FuzzTarget>& fuzzTargets();

// For the libFuzzer entry points: feeds the input and aborts, printing the failed check,
// when one did not hold.
void runFuzzInput(std::string (*feed)(const std::string&), const std::uint8_t* data,
                  std::size_t size);

}  // namespace talmaro::fuzz
