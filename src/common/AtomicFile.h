#pragma once
// Writing a file so that a failure never destroys the previous one: the bytes go to a
// temporary file in the same folder (common/TemporaryFiles: a short hidden name with the
// process id), which is written to the disk (fsync), measured and closed, all checked, then
// renamed over the target, and the folder is synced so that the rename itself survives a
// power cut. This is the one way the program writes a file.
//
// The target is the name itself: a symbolic link there is replaced, never the file it points
// to. A target that exists and is not a regular file (a folder, a device such as /dev/null,
// a pipe) or that is read-only is refused before anything is written.
#include <string>
#include <string_view>

namespace talmaro {

enum class WriteFault {
    none,
    noFolder,        // the folder of the target does not exist
    isFolder,        // the target is a folder
    notRegularFile,  // the target is a device, a pipe or a socket
    readOnly,        // the target is a read-only file
    noPermission,    // the folder cannot be written to
    system,          // a write, the sync, the close or the rename failed: systemError says why
    notMade,         // the writer could not make the content (nothing of it reached the disk)
};

struct WriteResult {
    WriteFault fault = WriteFault::none;
    int systemError = 0;  // the errno of a `system` fault
    bool ok() const { return fault == WriteFault::none; }
};

// Whether `path` may be replaced: fault none when it does not exist yet (in a folder that
// does) or is a writable regular file or a symbolic link.
WriteResult checkWriteTarget(const std::string& path);

// One file being written. The temporary is made at construction (after checking the target;
// see result()); write() adds bytes, commit() puts them in place. Destroyed without a
// successful commit, the temporary is removed and the target is as it was.
class AtomicFile {
public:
    // How far a committed file is safe: `durable` syncs the file and the folder, so that it
    // survives a power cut; `replaced` only renames (a kill still finds the old file or the
    // whole new one), for a working file whose data lives elsewhere as well.
    enum class Safety { durable, replaced };

    explicit AtomicFile(std::string target, Safety safety = Safety::durable);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The first fault so far (of the target, the temporary or a write).
    const WriteResult& result() const { return result_; }
    bool ok() const { return result_.ok(); }

    // Buffered; false once anything failed.
    bool write(std::string_view bytes);

    // For a library that writes the file by its name (libxlsxwriter, GDAL): the temporary's
    // path, which it may truncate and fill; commit() then syncs and measures what is there.
    const std::string& temporaryPathForWriter();

    // Writes what is buffered, syncs, checks the size and renames over the target. The result
    // says how it went; on failure the temporary is gone and the target is untouched.
    WriteResult commit();
    // Drops the temporary (the writer gave up); the target is untouched.
    void discard();

private:
    bool flushBuffer();
    void fail(WriteFault fault, int systemError);

    std::string target_;
    std::string temporary_;
    std::string buffer_;
    int fd_ = -1;
    unsigned long long written_ = 0;
    Safety safety_;
    bool byName_ = false;
    bool done_ = false;
    WriteResult result_;
};

// The whole content at once, as AtomicFile writes it.
WriteResult replaceFile(const std::string& path, std::string_view bytes);

// replaceFile, for callers that need only whether it worked.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

// Reads a whole file; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace talmaro
