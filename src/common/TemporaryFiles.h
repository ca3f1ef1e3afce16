#pragma once
// The temporary files a writer makes beside its target, and what becomes of them when the
// writer does not finish:
//   - each carries the writer's process id in a short hidden name of fixed length
//     (".tlm-PPPPPPPP-RRRRRR.tmp", the id and a random part in hexadecimal), so that a target
//     name of any length the system allows still leaves room for it;
//   - the next writer into the same folder removes those whose process has ended (killed, or
//     the machine stopped);
//   - SIGINT and SIGTERM, where they would end the program, first remove the temporaries the
//     program has open (a program that handles a signal itself calls
//     removeOpenTemporaries() before it ends).
#include <string>

namespace talmaro {

// A fresh temporary name in `folder` ("" or "." for the current one) for this process.
std::string temporaryNameIn(const std::string& folder);

// Whether `name` (a file name without folder) is a temporary of temporaryNameIn; `pid`
// receives its process id.
bool isTemporaryName(const std::string& name, long& pid);

// Whether the process `pid` has ended (the system knows no such process).
bool processHasEnded(long pid);

// Removes the temporaries in `folder` whose process has ended.
void removeTemporariesOfEndedProcesses(const std::string& folder);

// Keeps `path` (a file, or a folder of files) in the list the signals clear (at most a few at once; beyond them a path is
// still removed by the next writer into its folder). Installs the signal handlers the first
// time, for the signals that still end the program by default.
void holdTemporary(const std::string& path);
void releaseTemporary(const std::string& path);

// Removes every temporary held now. Async-signal-safe: for a program's own signal handler.
void removeOpenTemporaries();

// Removes the temporary `path`, a file or a folder of files. Async-signal-safe. (For a
// module's signal handler: a module linked with its own copy of this file holds its own list,
// which the program's handlers do not see.)
void removeTemporaryNow(const char* path);

}  // namespace talmaro
