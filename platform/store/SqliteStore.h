#pragma once
// The key-value store in a SQLite file, the one the game keeps its progress in.
//
// Every batch is one committed transaction in WAL mode with synchronous NORMAL: once a set or a
// transaction has returned, its values survive the process being killed, and the call itself
// does not wait for the disk. A thread of the store's own then checkpoints the WAL into the
// main file and syncs it, which also survives a power cut; SavingOf says when a batch got
// there, so the game tells the player a purchase succeeded only then. Sync (at quit) waits for
// that thread and empties the WAL.
//
// Every value is read into memory when the store opens, and reads come from there (the game
// reads some keys several times a frame); a batch changes the memory only once its transaction
// has committed, so what is read is what the file holds.
//
// One copy of the game at a time: the store holds a lock on "<path>.lock" while it is open, and
// a second store on the same path finds it taken, keeps nothing and says so (InUseElsewhere);
// the game then refuses to start. Two copies would each show balances the other had already
// spent.
//
// Opening never fails. A file that is not a readable store (not a database, damaged, cut to
// nothing, or a database of some other layout) is renamed to "<path>.corrupt-<yyyyMMdd-HHmmss>"
// with an error in the log, and a fresh store starts in its place. A new store is built aside
// and linked into place. A file that can be read but not written (a read-only or full folder)
// is copied into memory: the stored progress shows, one error says this run's progress cannot
// be saved, and every transaction fails. A file that cannot be opened at all (no such folder)
// is left alone and the store keeps lone sets in memory for this run, again with an error in
// the log. Without a path the store is in memory by choice and keeps everything there.
#include <map>
#include <memory>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace engine {

class World;

class SqliteStore : public KeyValueStore {
public:
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // <the world's data folder>/progress.db, or empty when there is no data folder (a store in
    // memory).
    static std::string DefaultPath(World& world);

    const std::string& Path() const { return path_; }
    // False when the file could not be written and values only last until the store is destroyed.
    bool IsPersistent() const { return persistent_; }
    // Another copy of the game holds the file: this store keeps nothing.
    bool InUseElsewhere() const { return inUseElsewhere_; }

    void DeleteAll() override;
    // A set has committed already; the disk sync is the store thread's.
    void Flush() override {}
    void Sync() override;
    Saving SavingOf(std::uint64_t number) const override;
    bool Writable() const override { return persistent_ || path_.empty(); }

protected:
    std::optional<StoredValue> Read(std::string_view key) const override;
    bool Commit(const Batch& batch, std::uint64_t number) override;

private:
    struct Connection;
    struct Saver;
    struct Lock;
    using Values = std::map<std::string, StoredValue, std::less<>>;

    void CannotWrite(const std::string& what, const std::string& why);

    std::string path_;
    bool persistent_ = false;
    bool inUseElsewhere_ = false;
    int failingWrites_ = 0;  // batches that failed in a row
    std::unique_ptr<Lock> lock_;
    std::unique_ptr<Connection> connection_;
    // Declared last: stopped before the connection closes.
    std::unique_ptr<Saver> saver_;
};

}  // namespace engine
