#pragma once
// The key-value store in a SQLite file, the one the game keeps its progress in.
//
// Every set is one committed transaction in WAL mode with synchronous NORMAL: once a set has
// returned, the value survives the process being killed, and the set itself does not wait for
// the disk. Sync checkpoints the WAL into the main file and syncs it, which also survives a
// power cut.
//
// Every value is read into memory when the store opens, and reads come from there (the game
// reads some keys several times a frame); a set or delete changes the memory only once its
// transaction has committed, so what is read is what the file holds. Another copy of the game
// writing the same file at the same time is not seen until the store is opened again.
//
// Opening never fails. A file that is not a readable store (not a database, damaged, cut to
// nothing, or a database of some other layout) is renamed to "<path>.corrupt-<yyyyMMdd-HHmmss>"
// with an error in the log, and a fresh store starts in its place. A new store is built aside
// and linked into place, so two games started at once on a fresh folder share one store. A
// file that can be read but not written (a read-only or full folder) is copied into memory:
// the stored progress shows, and one error says this run's progress cannot be saved. A file
// that cannot be opened at all (no such folder) is left alone and the store keeps its values
// in memory for this run, again with an error in the log.
#include <map>
#include <memory>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace engine {

class SqliteStore : public KeyValueStore {
public:
    explicit SqliteStore(std::string path = DefaultPath());
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // <data folder>/progress.db, or empty when there is no data folder (a store in memory).
    static std::string DefaultPath();

    const std::string& Path() const { return path_; }
    // False when the file could not be written and values only last until the store is destroyed.
    bool IsPersistent() const { return persistent_; }

    bool Contains(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // A set has committed already; the disk sync is left to Sync and SQLite's own checkpoints.
    void Flush() override {}
    void Sync() override;

protected:
    std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoredValue& value) override;

private:
    struct Connection;
    using Values = std::map<std::string, StoredValue, std::less<>>;

    std::string path_;
    bool persistent_ = false;
    int failingWrites_ = 0;  // sets that failed in a row
    std::unique_ptr<Connection> connection_;
};

}  // namespace engine
