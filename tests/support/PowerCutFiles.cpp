/*
 * Registers an SQLite VFS that wraps the default one and queues writes and truncations per file
 * name instead of passing them on. Reads and sizes are worked out by replaying that queue over
 * what the real file holds, so connections see their own unsynced data. A sync replays the queue
 * into the real file and empties it; a cut drops every queue and turns later writes, truncations,
 * syncs and deletes into successes that do nothing. The mutex in Shared guards the queues, the cut
 * flag and the sync count.
 */
#include "PowerCutFiles.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace testing_support {

namespace {

// The callbacks reach the live object through these two globals, so only one PowerCutFiles may
// exist at a time.
PowerCutFiles::Shared* shared = nullptr;
sqlite3_vfs* real = nullptr;

// SQLite allocates szOsFile bytes for this and knows only base; inner is a separate allocation
// that the real VFS fills in.
struct File {
    sqlite3_file base;  // first: SQLite sees this
    sqlite3_file* inner;
    std::string name;
};

sqlite3_file* Inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }
const std::string& NameOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->name; }

// The file as the system would show it now: what the disk holds, then every write since.
sqlite3_int64 LogicalSize(sqlite3_file* f) {
    sqlite3_int64 size = 0;
    Inner(f)->pMethods->xFileSize(Inner(f), &size);
    // The caller must hold the mutex. Order matters: with 4096 bytes on disk, a write of 4096 at
    // 4096 gives 8192, and a truncate to 4096 after it gives 4096 again.
    for (const auto& op : shared->pending[NameOf(f)]) {
        size = op.truncate ? op.offset : std::max<sqlite3_int64>(size, op.offset + static_cast<sqlite3_int64>(op.bytes.size()));
    }
    return size;
}

int Close(sqlite3_file* f) {
    File* file = reinterpret_cast<File*>(f);
    const int rc = file->inner->pMethods ? file->inner->pMethods->xClose(file->inner) : SQLITE_OK;
    std::free(file->inner);
    // SQLite frees the memory around File without running destructors, so the name built in Open
    // is destroyed by hand. Unsynced writes stay queued under the name, where another connection
    // to the file still finds them.
    file->name.~basic_string();
    return rc;
}

int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    std::lock_guard lock(shared->mutex);
    char* out = static_cast<char*>(buffer);
    // SQLite requires the part of a short read past the end of the file to be zeros.
    std::memset(out, 0, static_cast<size_t>(amount));
    sqlite3_int64 onDisk = 0;
    Inner(f)->pMethods->xFileSize(Inner(f), &onDisk);
    if (offset < onDisk) {
        const int rc = Inner(f)->pMethods->xRead(Inner(f), out, amount, offset);
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return rc;
    }
    const sqlite3_int64 end = offset + amount;
    for (const auto& op : shared->pending[NameOf(f)]) {
        if (op.truncate) {
            // Cut-off bytes must read as zeros even if a later write makes the file longer again,
            // or the old disk content would show through the gap.
            if (op.offset < end) {
                const sqlite3_int64 from = std::max<sqlite3_int64>(op.offset, offset);
                std::memset(out + (from - offset), 0, static_cast<size_t>(end - from));
            }
            continue;
        }
        const sqlite3_int64 opEnd = op.offset + static_cast<sqlite3_int64>(op.bytes.size());
        const sqlite3_int64 from = std::max<sqlite3_int64>(op.offset, offset);
        const sqlite3_int64 to = std::min<sqlite3_int64>(opEnd, end);
        // Copies only the overlap. A read of 4096 at 4096 and a write of 4096 at 6144 share 6144
        // to 8192, so 2048 bytes go to out + 2048. Later entries overwrite earlier ones, as the
        // writes did.
        if (from < to) std::memcpy(out + (from - offset), op.bytes.data() + (from - op.offset), static_cast<size_t>(to - from));
    }
    return end > LogicalSize(f) ? SQLITE_IOERR_SHORT_READ : SQLITE_OK;
}

int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    std::lock_guard lock(shared->mutex);
    // Reports success after the cut, so a connection can go on and close without an error while
    // nothing is kept.
    if (shared->cut) return SQLITE_OK;
    const char* in = static_cast<const char*>(buffer);
    shared->pending[NameOf(f)].push_back({false, offset, std::vector<char>(in, in + amount)});
    return SQLITE_OK;
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    std::lock_guard lock(shared->mutex);
    if (shared->cut) return SQLITE_OK;
    shared->pending[NameOf(f)].push_back({true, size, {}});
    return SQLITE_OK;
}

int Sync(sqlite3_file* f, int flags) {
    std::lock_guard lock(shared->mutex);
    if (shared->cut) return SQLITE_OK;
    sqlite3_file* inner = Inner(f);
    // The queue belongs to the name, not the handle: a sync through one connection also writes out
    // what others queued for the same file.
    auto& pending = shared->pending[NameOf(f)];
    for (const auto& op : pending) {
        const int rc = op.truncate ? inner->pMethods->xTruncate(inner, op.offset)
                                   : inner->pMethods->xWrite(inner, op.bytes.data(), static_cast<int>(op.bytes.size()), op.offset);
        // On failure the queue stays whole, so another sync replays it from the start; repeating
        // the same operations in order gives the same content.
        if (rc != SQLITE_OK) return rc;
    }
    pending.clear();
    // Counts sync calls that got their queue written, including those with an empty queue, not
    // single writes.
    ++shared->syncs;
    return inner->pMethods->xSync(inner, flags);
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    std::lock_guard lock(shared->mutex);
    *size = LogicalSize(f);
    return SQLITE_OK;
}

// Locks go straight to the real file, since they order connections and are no part of the content
// a cut can lose.
int Lock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xLock(Inner(f), level); }
int Unlock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xUnlock(Inner(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) {
    // A size hint would grow the file on the disk behind the cache's back.
    if (op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_OK;
    return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); }
// The WAL index lives in shared memory, which a power cut clears and SQLite rebuilds.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Inner(f)->pMethods->xShmMap(Inner(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag); }

// Version 2: shared memory, but no memory-mapped reads that would pass the cache by.
const sqlite3_io_methods kMethods = {
    2,        Close,     Read,        Write,     Truncate, Sync,     FileSize,  Lock, Unlock, CheckReservedLock,
    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, nullptr, nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose even after a failed open unless pMethods is null, so it is set only once
    // the file is complete.
    file->base.pMethods = nullptr;
    file->inner = static_cast<sqlite3_file*>(std::calloc(1, static_cast<size_t>(real->szOsFile)));
    if (!file->inner) return SQLITE_NOMEM;
    const int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    if (rc != SQLITE_OK) {
        std::free(file->inner);
        return rc;
    }
    // SQLite passes a null name for temporary files; the address of the File then keeps those open
    // at the same time apart. Placement new is needed because SQLite hands over raw memory.
    new (&file->name) std::string(name ? name : std::to_string(reinterpret_cast<std::uintptr_t>(file)));
    file->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    std::lock_guard lock(shared->mutex);
    // Gone machines delete nothing: a closing connection's WAL stays as the disk holds it.
    if (shared->cut) return SQLITE_OK;
    // Without this, a file created again under the same name would start with the deleted one's
    // writes.
    shared->pending.erase(name);
    return real->xDelete(real, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return real->xFullPathname(real, name, n, out); }
int Randomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return real->xSleep(real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return real->xGetLastError ? real->xGetLastError(real, n, out) : 0; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

}  // namespace

PowerCutFiles::PowerCutFiles() {
    real = sqlite3_vfs_find(nullptr);
    shared = new Shared;
    vfs_ = new sqlite3_vfs{};
    // Version 2 is what makes SQLite look at xCurrentTimeInt64.
    vfs_->iVersion = 2;
    vfs_->szOsFile = static_cast<int>(sizeof(File));
    vfs_->mxPathname = real->mxPathname;
    vfs_->zName = "power-cut";
    vfs_->xOpen = Open;
    vfs_->xDelete = Delete;
    vfs_->xAccess = Access;
    vfs_->xFullPathname = FullPathname;
    vfs_->xRandomness = Randomness;
    vfs_->xSleep = Sleep;
    vfs_->xCurrentTime = CurrentTime;
    vfs_->xGetLastError = GetLastError;
    vfs_->xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(vfs_, 1);
}

PowerCutFiles::~PowerCutFiles() {
    // Connections opened through this VFS must be closed by now, since they keep a pointer to it.
    // The real VFS then becomes the default again.
    sqlite3_vfs_unregister(vfs_);
    sqlite3_vfs_register(real, 1);
    delete vfs_;
    delete shared;
    shared = nullptr;
}

void PowerCutFiles::Cut() {
    std::lock_guard lock(shared->mutex);
    // Nothing clears this flag again; a test that needs working writes afterwards must destroy the
    // object and reopen the store.
    shared->cut = true;
    shared->pending.clear();
}

int PowerCutFiles::Syncs() const {
    std::lock_guard lock(shared->mutex);
    return shared->syncs;
}

}  // namespace testing_support
