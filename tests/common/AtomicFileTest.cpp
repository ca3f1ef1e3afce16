// Writing a file: the targets refused before anything is written, a symbolic link replaced
// rather than followed, a full disk told with the old file kept, and the temporaries of
// writers that did not finish (killed, or ended by a signal) cleared away.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/AtomicFile.h"
#include "common/TemporaryFiles.h"
#include "support/FileSizeLimit.h"
#include "support/TestHome.h"

namespace talmaro::test {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::string bytes;
    readWholeFile(path.string(), bytes);
    return bytes;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next step looks at it.
void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Counts files, folders and links alike, without descending; the tests compare it with what they
// put there themselves to find a temporary left behind.
std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicFileTest, TargetsThatCannotBeReplacedAreRefusedUntouched) {
    TestHome home;
    const fs::path folder(home.path());
    fs::create_directory(folder / "folder");
    put(folder / "locked.txt", "kept");
    // Replacing by rename needs write permission on the folder only, so a read-only file is kept
    // only if its own mode is looked at.
    fs::permissions(folder / "locked.txt", fs::perms::owner_read | fs::perms::group_read);
    const struct {
        std::string target;
        WriteFault fault;
    } cases[] = {
        {(folder / "no" / "such" / "out.txt").string(), WriteFault::noFolder},
        {(folder / "folder").string(), WriteFault::isFolder},
        {"/dev/null", WriteFault::notRegularFile},
        {(folder / "locked.txt").string(), WriteFault::readOnly},  // also when run as root
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replaceFile(c.target, "new").fault, c.fault) << c.target;
        EXPECT_EQ(checkWriteTarget(c.target).fault, c.fault) << c.target;
    }
    EXPECT_EQ(contentOf(folder / "locked.txt"), "kept");
    struct stat null {};
    // Run as root, a rename onto /dev/null could succeed and leave a plain file there, so the
    // device itself is checked afterwards.
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
    EXPECT_EQ(entriesIn(folder), 2u) << "no temporary left";
}

TEST(AtomicFileTest, ASymbolicLinkIsReplacedAndWhatItPointsToIsKept) {
    TestHome home;
    const fs::path folder(home.path());
    put(folder / "victim", "precious");
    fs::create_symlink("victim", folder / "out.png");
    ASSERT_TRUE(replaceFile((folder / "out.png").string(), "picture").ok());
    EXPECT_FALSE(fs::is_symlink(folder / "out.png"));
    EXPECT_EQ(contentOf(folder / "out.png"), "picture");
    EXPECT_EQ(contentOf(folder / "victim"), "precious");
}

TEST(AtomicFileTest, AFullDiskIsToldAndTheOldFileStays) {
    TestHome home;
    const fs::path target = fs::path(home.path()) / "out.csv";
    put(target, "old");
    WriteResult result;
    {
        FileSizeLimit limit(4096);
        AtomicFile file(target.string());
        // Writes may be buffered, so the fault can show in a later write or only in commit(); the
        // loop stops at the first failure and tries at most 1,000,000 bytes against the limit of
        // 4096.
        for (int i = 0; i < 1000 && file.ok(); ++i) file.write(std::string(1000, 'x'));
        result = file.commit();
    }
    EXPECT_EQ(result.fault, WriteFault::system);
    // The file size limit stands in for the full disk, hence EFBIG and not ENOSPC.
    EXPECT_EQ(result.systemError, EFBIG);
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_EQ(entriesIn(home.path()), 1u) << "no temporary left";
}

TEST(AtomicFileTest, AnyNameTheSystemAllowsCanBeWrittenAndKeepsItsMode) {
    TestHome home;
    // No suffix can be added to a name already at the usual limit of 255, so the temporary needs a
    // short name of its own.
    const fs::path target = fs::path(home.path()) / (std::string(251, 'n') + ".pen");  // 255 characters
    ASSERT_TRUE(replaceFile(target.string(), "first").ok());
    // Owner-only access differs from the mode a new file usually gets, so it survives the second
    // write only if it is carried over.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(replaceFile(target.string(), "second").ok());
    EXPECT_EQ(contentOf(target), "second");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicFileTest, TheNextWriterRemovesTemporariesOfEndedProcessesOnly) {
    TestHome home;
    const fs::path folder(home.path());
    // Once the child has been waited for, its number belongs to no process; unreaped it would
    // still exist as a zombie.
    const pid_t ended = ::fork();
    if (ended == 0) _exit(0);
    ::waitpid(ended, nullptr, 0);
    char name[64];
    std::snprintf(name, sizeof name, ".tlm-%08x-0000ab.tmp", static_cast<unsigned>(ended));
    const fs::path left = folder / name;
    // The test's parent serves as another writer that is still running, so its temporary must
    // stay.
    std::snprintf(name, sizeof name, ".tlm-%08x-0000ab.tmp", static_cast<unsigned>(::getppid()));
    const fs::path alive = folder / name;
    put(left, "left by a killed writer");
    put(alive, "being written");
    ASSERT_TRUE(replaceFile((folder / "out.txt").string(), "x").ok());
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(alive));
}

TEST(AtomicFileTest, TerminationRemovesTheTemporaryBeingWritten) {
    TestHome home;
    const fs::path target = fs::path(home.path()) / "out.csv";
    put(target, "old");
    for (const int signal : {SIGTERM, SIGINT}) {
        const pid_t child = ::fork();
        if (child == 0) {
            AtomicFile file(target.string());
            file.write(std::string(3 << 20, 'x'));  // past the buffer: on the disk already
            ::raise(signal);
            // Reached only if the signal did not end the child; a normal exit then fails the
            // WIFSIGNALED check.
            _exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(contentOf(target), "old");
        EXPECT_EQ(entriesIn(home.path()), 1u) << "the temporary is gone after signal " << signal;
    }
}

}  // namespace
}  // namespace talmaro::test
