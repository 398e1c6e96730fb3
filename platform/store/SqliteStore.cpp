#include "SqliteStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

namespace {

// Written into the file header so that a database of another program is never taken for ours.
constexpr int kApplicationId = 0x59494B56;  // "YIKV"
// Long enough for a second copy of the game to finish its own short write.
constexpr int kBusyTimeoutMs = 200;
// Opening waits longer: a second copy may be checking the whole file at the same moment.
constexpr int kOpenBusyTimeoutMs = 2000;

// No type on the value column, so each value keeps the type it was set with.
const std::string kCreateTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = " + std::to_string(kApplicationId) + ";";
const std::string kCreateSchema = "BEGIN;" + kCreateTable + "COMMIT;";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

bool IsDamaged(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Resets the statement when the call that used it returns, which also ends its read transaction
// (an open one would keep a checkpoint from finishing).
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement, std::string_view key) : statement_(statement) {
        // An empty view may carry a null pointer, which SQLite would bind as NULL, not as "".
        sqlite3_bind_text(statement_, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                          SQLITE_STATIC);
    }
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

std::string LocalStampForFileName(Clock::TimePoint now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves the damaged file (and the journal files that belong to it) out of the way, so that the
// player's old progress can still be looked at and the fresh store does not replay a stale WAL.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
    namespace fs = std::filesystem;
    // The wall clock's own moment: a store is opened before it is handed to a world.
    const std::string base = path + ".corrupt-" + LocalStampForFileName(std::chrono::system_clock::now());
    aside = base;
    for (int n = 2; fs::exists(aside) || fs::exists(aside + "-wal"); ++n) aside = base + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
    }
    fs::remove(path + "-shm", ec);
    return true;
}

enum class OpenOutcome { Opened, Damaged, Failed };

struct OpenResult {
    OpenOutcome outcome = OpenOutcome::Failed;
    std::string reason;
};

OpenResult Fail(sqlite3* db, int code) {
    OpenResult result;
    result.outcome = IsDamaged(code) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    result.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return result;
}

OpenResult Damaged(std::string reason) { return {OpenOutcome::Damaged, std::move(reason)}; }

// Runs a statement that returns one row of one column and gives that column as text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StatementPtr statement(raw);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A stored value as the game reads it; null (with a warning) for what no set could have written.
std::optional<StoredValue> StoredValueOf(sqlite3_stmt* row, int column, const std::string& key) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(row, column);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                Log::Warning("progress store value of \"" + key + "\" is out of the int range; clamped");
                return value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
            }
            return static_cast<int>(value);
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                               static_cast<size_t>(sqlite3_column_bytes(row, column)));
        default:
            // Only a hand-edited file holds NULL or a blob; treat it as never written.
            Log::Warning("progress store value of \"" + key + "\" has no usable type; read as absent");
            return std::nullopt;
    }
}

int PrepareStatement(sqlite3* db, const char* sql, StatementPtr& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return rc;
}

}  // namespace

struct SqliteStore::Connection {
    DbPtr db;
    StatementPtr set;
    StatementPtr all;
    StatementPtr remove;
    StatementPtr removeAll;
    StatementPtr begin;
    StatementPtr commit;
    StatementPtr rollback;
    // Every stored value, read once when the store opens.
    Values values;

    // The file as our store, read and written. The file must exist (see CreateFresh).
    static OpenResult OpenFile(const std::string& file, std::unique_ptr<Connection>& connection);
    // The file's values copied into memory, for a file that can be read but not written.
    static OpenResult OpenCopy(const std::string& file, std::unique_ptr<Connection>& connection);
    static OpenResult OpenMemory(std::unique_ptr<Connection>& connection);

private:
    // Prepares the statements and reads the values in.
    OpenResult Prepare();
};

namespace {

// Our layout, or a database with nothing in it yet. Reads only, so a file that is not ours
// stays as it was.
OpenResult CheckLayout(sqlite3* db, bool& fresh) {
    std::string applicationId;
    std::string objectCount;
    int rc = QueryText(db, "PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK) rc = QueryText(db, "SELECT count(*) FROM sqlite_schema", objectCount);
    if (rc != SQLITE_OK) return Fail(db, rc);
    fresh = applicationId == "0" && objectCount == "0";
    if (!fresh && applicationId != std::to_string(kApplicationId)) return Damaged("a database of another layout");
    return {OpenOutcome::Opened, {}};
}

// The first statement reads the header: a file that is no database fails here. The store is a
// handful of rows, so checking every page costs nothing at start-up.
OpenResult CheckPages(sqlite3* db) {
    std::string text;
    if (const int rc = QueryText(db, "PRAGMA quick_check", text); rc != SQLITE_OK) return Fail(db, rc);
    if (text != "ok") return Damaged(text);
    return {OpenOutcome::Opened, {}};
}

// A new store is built under a name of its own and linked into place, which fails when the
// name is taken: two games started at once on a fresh folder never see each other's half-made
// file, and an empty file at the store's name is never one of ours being created.
OpenResult CreateFresh(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string temp = path + ".new-" + std::to_string(::getpid());
    std::error_code ec;
    fs::remove(temp, ec);
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        DbPtr db(raw);
        if (rc != SQLITE_OK) return Fail(raw, rc);
        // WAL from the start: switching a shared file later needs it to itself.
        std::string mode;
        if (QueryText(raw, "PRAGMA journal_mode = WAL", mode) != SQLITE_OK ||
            sqlite3_exec(raw, kCreateSchema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            OpenResult failed = Fail(raw, sqlite3_errcode(raw));
            failed.outcome = OpenOutcome::Failed;
            db.reset();
            fs::remove(temp, ec);
            return failed;
        }
    }
    OpenResult result{OpenOutcome::Opened, {}};
    if (::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        // A file system without hard links (the browser's, which one page alone uses): a
        // rename, while the name is still free.
        const int why = errno;
        const bool noLinks = why == EMLINK || why == EPERM || why == ENOTSUP || why == ENOSYS;
        if (!noLinks || fs::exists(path, ec) || ::rename(temp.c_str(), path.c_str()) != 0) {
            result = {OpenOutcome::Failed, std::string("cannot create the file: ") + std::strerror(why)};
        }
    }
    fs::remove(temp, ec);
    return result;
}

// A path as the file part of an SQLite URI.
std::string UriPath(const std::string& path) {
    std::string out;
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

bool IsEmptyFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::file_size(path, ec) == 0 && !ec;
}

}  // namespace

OpenResult SqliteStore::Connection::Prepare() {
    const struct {
        StatementPtr& statement;
        const char* sql;
    } statements[] = {
        {set, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)"},
        {all, "SELECT key, value FROM entries"},
        {remove, "DELETE FROM entries WHERE key = ?1"},
        {removeAll, "DELETE FROM entries"},
        {begin, "BEGIN IMMEDIATE"},
        {commit, "COMMIT"},
        {rollback, "ROLLBACK"},
    };
    for (const auto& s : statements) {
        if (const int rc = PrepareStatement(db.get(), s.sql, s.statement); rc != SQLITE_OK) {
            // Our header but not our table: the layout is wrong, the file is no use to us.
            if ((rc & 0xff) == SQLITE_ERROR) return Damaged(std::string("wrong layout: ") + sqlite3_errmsg(db.get()));
            return Fail(db.get(), rc);
        }
    }
    sqlite3_stmt* rows = all.get();
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        std::string key(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(rows, 0)));
        if (auto value = StoredValueOf(rows, 1, key)) values.insert_or_assign(std::move(key), std::move(*value));
    }
    sqlite3_reset(rows);
    if (rc != SQLITE_DONE) return Fail(db.get(), rc);
    return {OpenOutcome::Opened, {}};
}

OpenResult SqliteStore::Connection::OpenFile(const std::string& file, std::unique_ptr<Connection>& connection) {
    // A cut file: SQLite would take it for a new database and the player's progress would be
    // gone without a word.
    if (IsEmptyFile(file)) return Damaged("an empty file");

    auto c = std::make_unique<Connection>();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    c->db.reset(raw);
    if (rc != SQLITE_OK) return Fail(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    // Another copy starting at the same moment holds the file for its first checks.
    sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
    if (OpenResult checked = CheckPages(raw); checked.outcome != OpenOutcome::Opened) return checked;
    // SQLite opens a file it may not write for reading only, without a word.
    if (sqlite3_db_readonly(raw, "main") == 1) return {OpenOutcome::Failed, "the file is read-only"};
    // Looking and creating in one write transaction: a database that is empty when we look is
    // still empty when we create the table.
    if ((rc = sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(raw, rc);
    bool fresh = false;
    OpenResult layout = CheckLayout(raw, fresh);
    if (layout.outcome == OpenOutcome::Opened && fresh) {
        if ((rc = sqlite3_exec(raw, kCreateTable.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            layout = Fail(raw, rc);
        }
    }
    if (layout.outcome != OpenOutcome::Opened) {
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
        return layout;
    }
    if ((rc = sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
        return Fail(raw, rc);
    }

    // Without WAL every set still commits, only slower: not worth losing the player's progress.
    std::string mode;
    if ((rc = QueryText(raw, "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) mode = sqlite3_errmsg(raw);
    if (mode != "wal") Log::Warning("progress store " + file + " keeps its journal mode (" + mode + ") instead of wal");
    if ((rc = sqlite3_exec(raw, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return Fail(raw, rc);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    if (OpenResult prepared = c->Prepare(); prepared.outcome != OpenOutcome::Opened) return prepared;
    connection = std::move(c);
    return {OpenOutcome::Opened, {}};
}

OpenResult SqliteStore::Connection::OpenCopy(const std::string& file, std::unique_ptr<Connection>& connection) {
    if (IsEmptyFile(file)) return Damaged("an empty file");
    // Reading a WAL store needs its shared-memory file, which a read-only or full folder may not
    // let us make; a store with nothing in its WAL reads as an unchanging file instead.
    DbPtr source;
    OpenResult checked;
    for (const std::string& name : {file, "file:" + UriPath(file) + "?immutable=1"}) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        source.reset(raw);
        if (rc != SQLITE_OK) return Fail(raw, rc);
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
        checked = CheckPages(raw);
        std::error_code ec;
        const bool walHoldsSomething = std::filesystem::file_size(file + "-wal", ec) > 0 && !ec;
        if (checked.outcome != OpenOutcome::Failed || walHoldsSomething) break;
    }
    if (checked.outcome != OpenOutcome::Opened) return checked;
    sqlite3* raw = source.get();
    int rc = SQLITE_OK;
    bool fresh = false;
    if (OpenResult layout = CheckLayout(raw, fresh); layout.outcome != OpenOutcome::Opened) return layout;
    if (fresh) return OpenMemory(connection);

    auto c = std::make_unique<Connection>();
    sqlite3* memory = nullptr;
    rc = sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    c->db.reset(memory);
    if (rc != SQLITE_OK) return Fail(memory, rc);
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", raw, "main");
    if (!backup) return Fail(memory, sqlite3_errcode(memory));
    sqlite3_backup_step(backup, -1);
    if ((rc = sqlite3_backup_finish(backup)) != SQLITE_OK) return Fail(memory, rc);
    if (OpenResult prepared = c->Prepare(); prepared.outcome != OpenOutcome::Opened) return prepared;
    connection = std::move(c);
    return {OpenOutcome::Opened, {}};
}

OpenResult SqliteStore::Connection::OpenMemory(std::unique_ptr<Connection>& connection) {
    auto c = std::make_unique<Connection>();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    c->db.reset(raw);
    if (rc != SQLITE_OK) return Fail(raw, rc);
    if (sqlite3_exec(raw, kCreateSchema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Fail(raw, sqlite3_errcode(raw));
    }
    if (OpenResult prepared = c->Prepare(); prepared.outcome != OpenOutcome::Opened) return prepared;
    connection = std::move(c);
    return {OpenOutcome::Opened, {}};
}

// The lock that keeps a second copy of the game off the store: held from opening to the end,
// let go by the system when the process dies however it dies.
struct SqliteStore::Lock {
    int fd = -1;
    ~Lock() {
        if (fd >= 0) ::close(fd);
    }

    // False when another process holds it, with its process number in `holder` when known.
    // A folder where the lock file cannot even be made cannot be written either: no lock is
    // needed there, and true comes back.
    bool Take(const std::string& file, std::string& holder) {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return true;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const std::string pid = std::to_string(::getpid()) + "\n";
            if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
                // The number is only for the other copy's message.
            }
            return true;
        }
        char text[32] = {};
        if (::pread(fd, text, sizeof text - 1, 0) > 0) holder = std::string(text, std::strcspn(text, "\n"));
        return false;
    }
};

// The store's own thread: after each committed batch it checkpoints the WAL into the main file
// through a connection of its own and syncs it, so the frame never waits for the disk.
struct SqliteStore::Saver {
    DbPtr db;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::uint64_t wanted = 0;            // the last committed batch
    std::atomic<std::uint64_t> saved{0};  // every batch up to this one is on the disk
    std::atomic<bool> failing{false};
    bool stopping = false;
    std::string path;
    std::thread thread;

    static std::unique_ptr<Saver> Start(const std::string& file) {
#ifdef __EMSCRIPTEN__
        // The browser build runs no threads: its file is in memory, and the page copies it out
        // after each commit (BrowserStore).
        static_cast<void>(file);
        return nullptr;
#else
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        DbPtr db(raw);
        if (rc != SQLITE_OK) {
            Log::Warning("progress store " + file + ": no saving thread (" + sqlite3_errmsg(raw) +
                         "); every change waits for the disk instead");
            return nullptr;
        }
        sqlite3_extended_result_codes(raw, 1);
        auto saver = std::make_unique<Saver>();
        saver->db = std::move(db);
        saver->path = file;
        saver->thread = std::thread([s = saver.get()] { s->Run(); });
        return saver;
#endif
    }

    ~Saver() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void Committed(std::uint64_t number) {
        {
            std::lock_guard lock(mutex);
            wanted = number;
        }
        wake.notify_one();
    }

    // Waits until everything committed is on the disk, until saving fails, or for two seconds
    // at most (another program reading the file can hold the checkpoint back).
    void WaitForAll() {
        std::unique_lock lock(mutex);
        done.wait_for(lock, std::chrono::seconds(2), [&] { return saved.load() >= wanted || failing.load(); });
    }

    // One pass: the whole WAL into the main file, synced. A pass that could not take every
    // frame (a checkpoint of the main connection ran meanwhile) is simply tried again.
    int Checkpoint() {
        int inWal = 0;
        int copied = 0;
        int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &inWal, &copied);
        if (rc == SQLITE_OK && inWal < 0) {
            // A connection that has read nothing yet has not opened the WAL: nothing was done.
            rc = sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &inWal, &copied);
        }
        if (rc == SQLITE_OK && copied < inWal) rc = SQLITE_BUSY;
        return rc;
    }

    void Run() {
        std::unique_lock lock(mutex);
        int failures = 0;
        for (;;) {
            wake.wait(lock, [&] { return stopping || wanted > saved.load(); });
            if (wanted <= saved.load()) return;  // stopping, with nothing left to save
            const std::uint64_t target = wanted;
            lock.unlock();
            const int rc = Checkpoint();
            lock.lock();
            if (rc == SQLITE_OK) {
                saved = target;
                if (failing.exchange(false)) Log::Info("progress store " + path + " saves again");
                failures = 0;
                done.notify_all();
                continue;
            }
            if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
                if (!failing.exchange(true)) {
                    Log::Error("progress store " + path + " cannot reach the disk: " + sqlite3_errstr(rc) +
                               "; what was changed since may be lost in a power cut");
                }
                done.notify_all();
            }
            // Stopping gives up after a few tries rather than hold the quit.
            if (stopping && ++failures > 50) return;
            wake.wait_for(lock, std::chrono::milliseconds(rc == SQLITE_BUSY ? 2 : 100));
        }
    }
};

std::string SqliteStore::DefaultPath(World& world) {
    std::string folder = world.application().DataFolder();
    return folder.empty() ? std::string() : folder + "/progress.db";
}

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    if (path_.empty()) {
        Log::Error("no folder for the progress store: progress of this run will not be saved");
        Connection::OpenMemory(connection_);
        return;
    }
    std::error_code ec;
    const auto folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);

    lock_ = std::make_unique<Lock>();
    if (std::string holder; !lock_->Take(path_ + ".lock", holder)) {
        inUseElsewhere_ = true;
        Log::Error("progress store " + path_ + " is in use by another copy of the game" +
                   (holder.empty() ? std::string() : " (process " + holder + ")") +
                   ": this copy can save nothing");
        Connection::OpenMemory(connection_);
        return;
    }

    const auto openFile = [&] {
        if (!std::filesystem::exists(path_, ec)) {
            if (OpenResult created = CreateFresh(path_); created.outcome != OpenOutcome::Opened) return created;
        }
        return Connection::OpenFile(path_, connection_);
    };
    OpenResult result = openFile();
    if (result.outcome == OpenOutcome::Damaged) {
        std::string aside;
        std::string error;
        if (MoveAside(path_, aside, error)) {
            Log::Error("progress store " + path_ + " is not a readable store (" + result.reason + "); moved it to " +
                       aside + " and started a fresh store");
            result = openFile();
        } else {
            result = {OpenOutcome::Failed, "it is not a readable store (" + result.reason +
                                               ") and cannot be moved aside: " + error};
        }
    }
    persistent_ = result.outcome == OpenOutcome::Opened;
    if (persistent_) {
        saver_ = Saver::Start(path_);
        sqlite3* db = connection_->db.get();
        if (saver_) {
            // The saving thread checkpoints; one on the frame would wait for the disk.
            sqlite3_wal_autocheckpoint(db, 0);
        } else {
            sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        }
        return;
    }

    // A folder that is read-only or full: the progress stored so far is still the player's.
    if (std::filesystem::exists(path_, ec) && Connection::OpenCopy(path_, connection_).outcome == OpenOutcome::Opened) {
        Log::Error("progress store " + path_ + " cannot be written (" + result.reason +
                   "); the stored progress is shown, but progress of this run cannot be saved");
        return;
    }
    Log::Error("cannot open progress store " + path_ + " (" + result.reason +
               "); progress of this run will not be saved");
    Connection::OpenMemory(connection_);
}

SqliteStore::~SqliteStore() = default;

std::optional<StoredValue> SqliteStore::Read(std::string_view key) const {
    if (!connection_) return std::nullopt;
    const auto it = connection_->values.find(key);
    if (it == connection_->values.end()) return std::nullopt;
    return it->second;
}

void SqliteStore::CannotWrite(const std::string& what, const std::string& why) {
    // A full disk fails every set of the frame: one line says so, not one a frame.
    if (failingWrites_++ == 0) {
        Log::Error("cannot save " + what + " in progress store " + path_ + ": " + why +
                   "; further failed sets are not logged until one succeeds");
    }
}

bool SqliteStore::Commit(const Batch& batch, std::uint64_t number) {
    const std::string what =
        batch.size() == 1 ? "\"" + batch.begin()->first + "\"" : std::to_string(batch.size()) + " values together";
    if (!connection_) {
        CannotWrite(what, "no progress store is open");
        return false;
    }
    sqlite3* db = connection_->db.get();
    // One change commits on its own; more share one transaction.
    const bool together = batch.size() > 1;
    const auto step = [](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    };
    bool ok = !together || step(connection_->begin.get());
    for (auto it = batch.begin(); ok && it != batch.end(); ++it) {
        const auto& [key, value] = *it;
        if (!value) {
            StatementUse use(connection_->remove.get(), key);
            ok = sqlite3_step(connection_->remove.get()) == SQLITE_DONE;
            continue;
        }
        sqlite3_stmt* set = connection_->set.get();
        StatementUse use(set, key);
        if (const int* i = std::get_if<int>(&*value)) {
            sqlite3_bind_int(set, 2, *i);
        } else if (const float* f = std::get_if<float>(&*value)) {
            sqlite3_bind_double(set, 2, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(set, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        ok = sqlite3_step(set) == SQLITE_DONE;
    }
    if (ok && together) ok = step(connection_->commit.get());
    if (!ok) {
        const std::string why = sqlite3_errmsg(db);
        if (together && !sqlite3_get_autocommit(db)) step(connection_->rollback.get());
        CannotWrite(what, why);
        return false;
    }
    failingWrites_ = 0;
    for (const auto& [key, value] : batch) {
        if (value) {
            connection_->values.insert_or_assign(key, *value);
        } else if (const auto it = connection_->values.find(key); it != connection_->values.end()) {
            connection_->values.erase(it);
        }
    }
    if (saver_ && persistent_) saver_->Committed(number);
    return true;
}

Saving SqliteStore::SavingOf(std::uint64_t number) const {
    if (!saver_ || number <= saver_->saved.load()) return Saving::Saved;
    return saver_->failing.load() ? Saving::Failed : Saving::Pending;
}

void SqliteStore::DeleteAll() {
    if (!connection_) return;
    sqlite3_stmt* removeAll = connection_->removeAll.get();
    const int rc = sqlite3_step(removeAll);
    sqlite3_reset(removeAll);
    if (rc != SQLITE_DONE) {
        Log::Error("cannot clear progress store " + path_ + ": " + sqlite3_errmsg(connection_->db.get()));
        return;
    }
    connection_->values.clear();
}

void SqliteStore::Sync() {
    if (!connection_ || !persistent_) return;
    if (saver_) saver_->WaitForAll();
    const int rc = sqlite3_wal_checkpoint_v2(connection_->db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                             nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("cannot sync progress store " + path_ + ": " + sqlite3_errmsg(connection_->db.get()));
    }
}

}  // namespace engine
