#pragma once
// A file layer for SQLite that keeps every write in memory until the file is synced, as a
// disk's cache does, and can lose all of it at once, as a power cut does. Installed as the
// default, so a store opened meanwhile writes through it without knowing.
//
//   PowerCutFiles files;   // from now on every connection opened writes through it
//   ... writes ...
//   files.Cut();           // every write since its file's last sync is gone, and later
//                          // writes (a closing connection's) go nowhere
//   // destroyed: the normal files again
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3_vfs;

namespace testing_support {

class PowerCutFiles {
public:
    PowerCutFiles();
    ~PowerCutFiles();
    PowerCutFiles(const PowerCutFiles&) = delete;
    PowerCutFiles& operator=(const PowerCutFiles&) = delete;

    void Cut();
    // Writes that reached the disk through a sync, over all files.
    int Syncs() const;

    struct Pending {
        bool truncate = false;
        std::int64_t offset = 0;  // or the new size
        std::vector<char> bytes;
    };
    struct Shared {
        std::mutex mutex;
        std::map<std::string, std::vector<Pending>> pending;  // by file name
        bool cut = false;
        int syncs = 0;
    };

private:
    sqlite3_vfs* vfs_;
};

}  // namespace testing_support
