#pragma once
// Writing a file so that a failure never destroys the previous one: the bytes go to a
// temporary file in the same folder, which is written to the disk (fsync) and closed, both
// checked, then renamed over the target, and the folder is synced so that the rename itself
// survives a power cut.
#include <string>

namespace talmaro {

// Returns true when the whole content reached the target on the disk. On failure (a write,
// the sync or the close failed, the disk is full) the target is as it was and no temporary
// file is left behind.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

// Reads a whole file; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace talmaro
