/*
 * Gathers the facts that explain why a serial device can or cannot be opened, by asking the system
 * afresh on each call; no state is kept between calls, so they may come in any order. Access is
 * judged from the file's mode, the group database and the groups of the running process. Holders
 * and by-id names are found by walking a directory and comparing each entry with the device
 * through sameFile, so differently spelled paths still match. Lookups that fail mostly leave
 * defaults or shorten a list.
 */
#include "link/SerialDeviceCheck.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#if !defined(_WIN32)
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talmaro {

namespace fs = std::filesystem;

namespace {

// Both paths name the same file once links are resolved: for a device the same device number
// (std::filesystem::equivalent refuses character devices under some standard libraries), for
// any other file the same file system and inode.
bool sameFile(const fs::path& a, const fs::path& b) {
#if !defined(_WIN32)
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
    const bool firstIsDevice = S_ISCHR(first.st_mode) || S_ISBLK(first.st_mode);
    const bool secondIsDevice = S_ISCHR(second.st_mode) || S_ISBLK(second.st_mode);
    // A device never matches a regular file, and a character device never matches a block device
    // with the same number, since the two kinds are numbered separately.
    if (firstIsDevice || secondIsDevice)
        return firstIsDevice && secondIsDevice && (first.st_mode & S_IFMT) == (second.st_mode & S_IFMT) &&
               first.st_rdev == second.st_rdev;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
#else
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
#endif
}

}  // namespace

std::string currentUserName() {
#if !defined(_WIN32)
    if (const passwd* entry = getpwuid(geteuid())) return entry->pw_name;
#endif
    const char* user = std::getenv("USER");
    return user ? user : "";
}

DeviceAccess checkDeviceAccess(const std::string& path, const std::string& userName) {
    DeviceAccess access;
#if !defined(_WIN32)
    struct stat info {};
    // On failure every field keeps its default, so openError is 0 here although mayOpen is false;
    // look at exists first.
    if (stat(path.c_str(), &info) != 0) return access;
    access.exists = true;
    access.mayOpen = ::access(path.c_str(), R_OK | W_OK) == 0;
    // errno must be read before the group lookups below, which may overwrite it.
    access.openError = access.mayOpen ? 0 : errno;
    // Both bits are required: mode 0660 gives true, 0640 gives false.
    access.groupMayOpen = (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (const group* owner = getgrgid(info.st_gid)) {
        access.groupName = owner->gr_name;
        for (char** member = owner->gr_mem; member && *member; ++member)
            if (userName == *member) access.inGroupDatabase = true;
    }
    // A user's primary group is recorded in the password entry and is usually not repeated in the
    // group's member list.
    if (const passwd* user = getpwnam(userName.c_str()); user && user->pw_gid == info.st_gid)
        access.inGroupDatabase = true;
    if (getegid() == info.st_gid) access.processHasGroup = true;
    // Size 0 only asks for the number of groups; the second call fills the list, and if it fails,
    // got is -1 and the loop does not run.
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        const int got = getgroups(count, groups.data());
        for (int i = 0; i < got; ++i)
            if (groups[static_cast<std::size_t>(i)] == info.st_gid) access.processHasGroup = true;
    }
#else
    (void)userName;
    access.exists = fs::exists(path);
    access.mayOpen = access.exists;
#endif
    return access;
}

std::vector<DeviceHolder> deviceHolders(const std::string& path, const std::string& procDir) {
    std::vector<DeviceHolder> holders;
    std::error_code error;
    const std::string self = std::to_string(
#if !defined(_WIN32)
        getpid()
#else
        0
#endif
    );
    for (const fs::directory_entry& process : fs::directory_iterator(procDir, error)) {
        const std::string pid = process.path().filename().string();
        // Process folders have purely numeric names, which skips entries such as "self".
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid == self)
            continue;
        std::error_code fdError;
        for (const fs::directory_entry& fd : fs::directory_iterator(process.path() / "fd", fdError)) {
            std::error_code linkError;
            const fs::path target = fs::read_symlink(fd.path(), linkError);
            // Links such as "socket:[4021]" name no real file, so stat fails and they do not
            // match.
            if (linkError || !sameFile(target, path)) continue;
            DeviceHolder holder;
            holder.pid = std::atoi(pid.c_str());
            std::ifstream comm(process.path() / "comm");
            std::getline(comm, holder.command);
            holders.push_back(holder);
            // One match is enough: a process with several descriptors on the device is listed
            // once.
            break;
        }
    }
    return holders;
}

std::string holderList(const std::vector<DeviceHolder>& holders) {
    std::string list;
    for (const DeviceHolder& holder : holders)
        list += (list.empty() ? "" : ", ") + std::to_string(holder.pid) + " (" + holder.command + ")";
    return list;
}

std::vector<std::string> byIdNames(const std::string& path, const std::string& byIdDir) {
    std::vector<std::string> names;
    std::error_code error;
    // Keeps the link's own path, not its target; a missing folder gives an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(byIdDir, error))
        if (sameFile(entry.path(), path)) names.push_back(entry.path().string());
    return names;
}

}  // namespace talmaro
