#pragma once
// What stands between this user and a serial device: whether it exists, whether this process
// may open it for reading and writing and, when not, whether group membership would help;
// which other processes hold it open; and its stable name under /dev/serial/by-id. Facts and
// codes only: the serial-link doctor turns them into sentences.
#include <string>
#include <vector>

namespace talmaro {

struct DeviceAccess {
    bool exists = false;
    bool mayOpen = false;        // read and write allowed for this process
    int openError = 0;           // errno of the refused access (0 when allowed)
    std::string groupName;       // the group that owns the device ("dialout")
    bool groupMayOpen = false;   // the owning group has read and write permission
    bool inGroupDatabase = false;  // the user is a member of that group in the group database
    bool processHasGroup = false;  // this process runs with that group (a login since joining)
};

struct DeviceHolder {
    int pid = 0;
    std::string command;  // the process's name (/proc/PID/comm)
};

// The access facts of `path` for this process and the user `userName`.
DeviceAccess checkDeviceAccess(const std::string& path, const std::string& userName);

// Processes other than this one that hold `path` open, found through /proc/*/fd (a user sees
// only processes whose descriptors it may read).
std::vector<DeviceHolder> deviceHolders(const std::string& path, const std::string& procDir = "/proc");
// The holders as a message names them: "PID (command), PID (command)".
std::string holderList(const std::vector<DeviceHolder>& holders);

// The names in `byIdDir` that lead to `path` (the same device after links are resolved).
std::vector<std::string> byIdNames(const std::string& path,
                                   const std::string& byIdDir = "/dev/serial/by-id");

// The user name of this process (from the password database; $USER when it has none).
std::string currentUserName();

}  // namespace talmaro
