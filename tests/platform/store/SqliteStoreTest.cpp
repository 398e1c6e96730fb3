// The file store: what survives closing, a killed process and a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/SqliteStore.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteStore;
using testing_support::TempDir;

struct CapturedLog {
    CapturedLog() { engine::Log::AddSink(capture); }
    ~CapturedLog() { engine::Log::RemoveSink(capture); }
    const LogCapture* operator->() const { return capture.get(); }
    std::shared_ptr<LogCapture> capture = std::make_shared<LogCapture>();
};

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A stored value as text, read through a connection of its own ("" when absent).
std::string ReadWithSqlite(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return text;
}

std::vector<std::string> SetAsideFiles(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("progress.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

TEST(SqliteStore, ValuesSurviveClosingAndReopening) {
    TempDir dir;
    engine::World world;  // its data folder names the store's file
    world.application().SetDataFolder(dir.Path());
    {
        SqliteStore store(SqliteStore::DefaultPath(world));
        EXPECT_EQ(store.Path(), dir.File("progress.db"));
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("TestCoins", 2000);
        store.SetFloat("GameMusicValue", 0.5f);
        store.SetString("TestBrawnsTime", "12/23/2026 08:05:09");
        store.SetInt("overwritten", 1);
        store.SetInt("overwritten", 2);
        store.SetInt("deleted", 1);
        store.DeleteKey("deleted");
    }
    world.application().SetDataFolder("");
    SqliteStore store(dir.File("progress.db"));
    EXPECT_EQ(store.GetInt("TestCoins"), 2000);
    EXPECT_EQ(store.GetFloat("GameMusicValue"), 0.5f);
    EXPECT_EQ(store.GetString("GameMusicValue"), "") << "the type is kept across reopening";
    EXPECT_EQ(store.GetString("TestBrawnsTime"), "12/23/2026 08:05:09");
    EXPECT_EQ(store.GetInt("overwritten"), 2);
    EXPECT_FALSE(store.Contains("deleted"));
}

// Once a batch is said to be saved it is in the main file, which is what a power cut leaves
// when it takes the WAL along; Sync at quit empties the WAL.
TEST(SqliteStore, ASavedBatchIsInTheMainFileAndSyncEmptiesTheWal) {
    TempDir dir;
    SqliteStore store(dir.File("progress.db"));
    const auto number = store.Transaction([&] { store.SetInt("TestCoins", 1); });
    ASSERT_TRUE(number);
    for (int i = 0; i < 10000 && store.SavingOf(*number) == engine::Saving::Pending; ++i) usleep(1000);
    ASSERT_EQ(store.SavingOf(*number), engine::Saving::Saved);
    // A copy of the main file alone, as if the machine lost power and took the WAL along.
    const auto copyOfMainFile = [&](const std::string& name) {
        fs::copy_file(dir.File("progress.db"), dir.File(name));
        return SqliteStore(dir.File(name)).GetInt("TestCoins");
    };
    EXPECT_EQ(copyOfMainFile("saved.db"), 1);
    store.SetInt("TestCoins", 2);
    store.Sync();
    EXPECT_EQ(copyOfMainFile("synced.db"), 2);
    EXPECT_EQ(fs::file_size(dir.File("progress.db-wal")), 0u);
}

// The child writes increasing values and reports each one after its set returned; the parent
// kills it in the middle of that stream. Every reported value must be in the file.
TEST(SqliteStore, NoAcknowledgedValueIsLostWhenTheProcessIsKilled) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    constexpr int kKillAfter = 300;
    constexpr int kMaxWrites = 1000000;  // the child stops by itself should the kill never come

    const auto run = testing_support::KillAfter(kKillAfter, [&path](const auto& report) {
        SqliteStore store(path);
        for (int i = 1; i <= kMaxWrites; ++i) {
            store.SetInt("value-" + std::to_string(i), i);
            store.SetInt("last", i);
            report(i);
        }
    });
    ASSERT_TRUE(run.killed) << "the writer ended before it was killed";
    const int acknowledged = run.acknowledged;
    ASSERT_GE(acknowledged, kKillAfter);

    SqliteStore store(path);
    int missing = 0;
    int firstMissing = 0;
    for (int i = 1; i <= acknowledged; ++i) {
        if (store.GetInt("value-" + std::to_string(i)) != i) {
            if (missing++ == 0) firstMissing = i;
        }
    }
    EXPECT_EQ(missing, 0) << "first lost value: " << firstMissing << " of " << acknowledged;
    EXPECT_GE(store.GetInt("last"), acknowledged);
}

TEST(SqliteStore, AnUnreadableFileIsSetAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        void (*make)(const TempDir&, const std::string& path);
    };
    const Case cases[] = {
        {"random bytes",
         [](const TempDir&, const std::string& path) {
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             WriteBytes(path, bytes);
         }},
        {"a line of text", [](const TempDir&, const std::string& path) { WriteBytes(path, "not a database\n"); }},
        {"a store cut in half",
         [](const TempDir&, const std::string& path) {
             {
                 SqliteStore store(path);
                 for (int i = 0; i < 2000; ++i) store.SetString("TorvikItemSkin" + std::to_string(i), "owned");
             }
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"a store cut inside its header",
         [](const TempDir&, const std::string& path) {
             { SqliteStore(path).SetInt("TestCoins", 1); }
             fs::resize_file(path, 60);
         }},
        // SQLite would take it for a new database and the progress would be gone without a word.
        {"a store cut to nothing", [](const TempDir&, const std::string& path) { WriteBytes(path, ""); }},
        {"another program's database",
         [](const TempDir&, const std::string& path) { RunSql(path, "CREATE TABLE scores (name, points);"); }},
        {"our header without our table",
         [](const TempDir&, const std::string& path) {
             { SqliteStore(path).SetInt("TestCoins", 1); }
             RunSql(path, "DROP TABLE entries; CREATE TABLE entries2 (key, value);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("progress.db");
        c.make(dir, path);
        const std::string original = ReadBytes(path);

        CapturedLog log;
        {
            SqliteStore store(path);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_EQ(store.GetInt("TestCoins"), 0);
            store.SetInt("TestCoins", 42);
        }
        const auto aside = SetAsideFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the old file is kept as it was";
        EXPECT_TRUE(log->Contains(LogLevel::Error, "is not a readable store"));
        EXPECT_TRUE(log->Contains(LogLevel::Error, aside[0]));

        log.capture->Clear();
        EXPECT_EQ(SqliteStore(path).GetInt("TestCoins"), 42);
        EXPECT_TRUE(log->lines.empty()) << "the fresh store opens cleanly";
    }
}

TEST(SqliteStore, ASecondSetAsideKeepsTheFirst) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    CapturedLog log;
    for (const char* garbage : {"first garbage", "second garbage"}) {
        WriteBytes(path, garbage);
        SqliteStore store(path);
    }
    auto aside = SetAsideFiles(dir.Path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
    std::ranges::sort(contents);
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

// Games started at the same moment on a fresh folder: exactly one gets the store and keeps its
// value in it; the others are told another copy holds it and keep nothing, and none takes the
// winner's half-made file for a foreign one.
TEST(SqliteStore, OfGamesStartedAtOnceOnOneFolderOneGetsTheStoreAndTheOthersAreRefused) {
    constexpr int kRounds = 12;
    constexpr int kGames = 3;
    enum Outcome { kPersistent = 0, kRefused = 1 };
    for (int round = 0; round < kRounds; ++round) {
        TempDir dir;
        const std::string path = dir.File("data/progress.db");
        int go[2];
        int done[2];
        int release[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(done), 0);
        ASSERT_EQ(pipe(release), 0);
        std::vector<pid_t> children;
        for (int game = 0; game < kGames; ++game) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(go[1]);
                close(done[0]);
                close(release[1]);
                char c = 0;
                if (read(go[0], &c, 1) < 0) _exit(3);
                CapturedLog log;
                SqliteStore store(path);
                store.SetInt("game-" + std::to_string(game), 1);
                const bool refused = store.InUseElsewhere() && !store.IsPersistent() &&
                                     log->Contains(LogLevel::Error, "in use by another copy of the game");
                // Every game holds its store until all have opened theirs.
                if (write(done[1], "x", 1) != 1) _exit(4);
                close(done[1]);
                if (read(release[0], &c, 1) < 0) _exit(6);
                if (store.IsPersistent() && !store.InUseElsewhere()) _exit(kPersistent);
                _exit(refused ? kRefused : 5);
            }
            children.push_back(child);
        }
        close(go[0]);
        close(done[1]);
        close(release[0]);
        close(go[1]);  // every child's first read returns at once: they all open together
        char c = 0;
        for (int game = 0; game < kGames; ++game) ASSERT_EQ(read(done[0], &c, 1), 1);
        close(done[0]);
        close(release[1]);  // and lets go
        int persistent = 0;
        int refused = 0;
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status)) << "round " << round;
            persistent += WEXITSTATUS(status) == kPersistent;
            refused += WEXITSTATUS(status) == kRefused;
        }
        EXPECT_EQ(persistent, 1) << "round " << round;
        EXPECT_EQ(refused, kGames - 1) << "round " << round;
        EXPECT_TRUE(SetAsideFiles(dir.File("data")).empty()) << "round " << round;
        SqliteStore store(path);
        int kept = 0;
        for (int game = 0; game < kGames; ++game) kept += store.GetInt("game-" + std::to_string(game));
        EXPECT_EQ(kept, 1) << "round " << round << ": only the game that got the store saved";
    }
}

// In a child that cannot write the folder (read-only, and dropped to an unprivileged user when
// run as root; or full: no file may grow): returns 0 when the stored value shows and one line
// says it cannot be saved.
int OpenWhereNothingCanBeWritten(const std::string& folder, const std::string& path, bool full) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (full) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(10);
        } else {
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
            if (access(folder.c_str(), W_OK) == 0) _exit(11);  // the folder is still writable: no test
        }
        CapturedLog log;
        SqliteStore store(path);
        if (store.GetInt("TestLevels") != 6) _exit(12);
        if (store.IsPersistent()) _exit(13);
        store.SetInt("TestLevels", 7);  // this run still sees its own progress
        if (store.GetInt("TestLevels") != 7) _exit(14);
        if (log->lines.size() != 1 || !log->Contains(LogLevel::Error, "cannot be saved")) _exit(15);
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(SqliteStore, AReadOnlyOrFullFolderShowsTheStoredProgressAndSaysItCannotBeSaved) {
    const struct {
        const char* name;
        bool leaveWal;  // a game killed before its last checkpoint
        bool full;      // a full disk rather than a read-only folder
    } cases[] = {{"closed cleanly", false, false}, {"killed with its WAL", true, false}, {"a full disk", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir.File("data");
        const std::string path = folder + "/progress.db";
        fs::create_directories(folder);
        if (c.leaveWal) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SqliteStore store(path);
                store.SetInt("TestLevels", 6);
                _exit(0);  // no destructor: the WAL stays
            }
            ASSERT_EQ(waitpid(child, nullptr, 0), child);
            ASSERT_TRUE(fs::exists(path + "-wal"));
        } else {
            SqliteStore(path).SetInt("TestLevels", 6);
        }
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(dir.Path(), fs::perms::others_exec, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::permissions(entry.path(), fs::perms::others_read, fs::perm_options::add);
        }
        const int result = OpenWhereNothingCanBeWritten(folder, path, c.full);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(SqliteStore(path).GetInt("TestLevels"), 6) << "nothing in the file changed";
    }
}

TEST(SqliteStore, AWriteThatCannotCommitLogsAnErrorAndKeepsTheOldValue) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    SqliteStore store(path);
    store.SetInt("TestCoins", 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        CapturedLog log;
        store.SetInt("TestCoins", 2);
        EXPECT_TRUE(log->Contains(LogLevel::Error, "cannot save \"TestCoins\""));
        store.SetInt("TestCoins", 2);
        EXPECT_EQ(log->lines.size(), 1u) << "a set failing every frame is said once";
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(store.GetInt("TestCoins"), 1);
    store.SetInt("TestCoins", 3);
    store.Sync();
    EXPECT_EQ(ReadWithSqlite(path, "TestCoins"), "3");
}

TEST(SqliteStore, AFileThatCannotBeOpenedLeavesAStoreInMemory) {
    TempDir dir;
    WriteBytes(dir.File("not-a-folder"), "x");
    const std::string path = dir.File("not-a-folder/progress.db");
    CapturedLog log;
    SqliteStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "will not be saved"));
    store.SetInt("TestCoins", 9);
    store.Sync();
    EXPECT_EQ(store.GetInt("TestCoins"), 9);
    EXPECT_EQ(ReadBytes(dir.File("not-a-folder")), "x");
}

// No data folder at all (no HOME, no home): the store lives in memory, in no file anywhere.
TEST(SqliteStore, WithoutAPathTheStoreIsInMemoryAndWritesNoFile) {
    TempDir dir;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    {
        CapturedLog log;
        SqliteStore store("");
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(log->Contains(LogLevel::Error, "will not be saved"));
        store.SetInt("TestCoins", 9);
        EXPECT_EQ(store.GetInt("TestCoins"), 9);
    }
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "nothing in the working folder";
}

// Values are read in once at opening: what no set could have written is said once there, not at
// every read of a frame, and reads as the store's rules say.
TEST(SqliteStore, ValuesNoSetCouldWriteAreSaidOnceAtOpeningAndReadAsTheRulesSay) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    SqliteStore(path).SetInt("TestLevels", 4);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "INSERT INTO entries VALUES ('TestNothing', NULL), ('TestHuge', 10000000000), "
                           "('TestBlob', x'00ff')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    CapturedLog log;
    std::optional<SqliteStore> store(path);
    EXPECT_EQ(log->lines.size(), 3u);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "\"TestHuge\" is out of the int range"));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(store->GetInt("TestHuge"), 2147483647);
        EXPECT_FALSE(store->Contains("TestNothing"));
        EXPECT_EQ(store->GetString("TestBlob"), "");
        EXPECT_EQ(store->GetInt("TestLevels"), 4);
    }
    EXPECT_EQ(log->lines.size(), 3u) << "reads say nothing more";
    store->SetInt("TestNothing", 2);
    store->DeleteKey("TestLevels");
    EXPECT_FALSE(store->Contains("TestLevels"));
    store.reset();
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("TestNothing"), 2);
    EXPECT_FALSE(reopened.Contains("TestLevels"));
}

}  // namespace
