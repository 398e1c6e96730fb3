// The file store: what survives closing, a killed process and a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteStore;
using testing_support::TempDir;

// Listens to the log for as long as it lives, so messages of one scope do not reach the next. The
// capture is built by its member initializer before the constructor's body runs, and so it exists
// when it is handed to AddSink.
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

// Replaces whatever the file held. The stream is a temporary, closed before the function returns,
// so the bytes can be read or opened as a store straight away.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // After a successful call error is still null, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Lists the files that a store moved out of the way, by the start of their names. A "-wal"
// companion is skipped, so that one set-aside store counts once.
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
    engine::Application::SetDataFolder(dir.Path());
    {
        // This store takes its path from the data folder set above. The inner block closes it
        // before the second store opens the same file by an explicit path.
        SqliteStore store;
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
    engine::Application::SetDataFolder("");
    SqliteStore store(dir.File("progress.db"));
    EXPECT_EQ(store.GetInt("TestCoins"), 2000);
    EXPECT_EQ(store.GetFloat("GameMusicValue"), 0.5f);
    EXPECT_EQ(store.GetString("GameMusicValue"), "") << "the type is kept across reopening";
    EXPECT_EQ(store.GetString("TestBrawnsTime"), "12/23/2026 08:05:09");
    EXPECT_EQ(store.GetInt("overwritten"), 2);
    EXPECT_FALSE(store.HasKey("deleted"));
}

TEST(SqliteStore, SyncPutsEveryValueIntoTheMainFile) {
    TempDir dir;
    // The store must stay open through both copies: SQLite moves the WAL into the main file when
    // the last connection closes, which would hide the difference between Flush and Sync.
    SqliteStore store(dir.File("progress.db"));
    store.SetInt("TestCoins", 1);
    // A copy of the main file alone, as if the machine lost power and took the unsynced WAL along.
    const auto copyOfMainFile = [&](const std::string& name) {
        // Each call needs a new name, because copy_file fails if the target exists. The copy has
        // no WAL beside it, so a value missing from the main file reads as 0.
        fs::copy_file(dir.File("progress.db"), dir.File(name));
        return SqliteStore(dir.File(name)).GetInt("TestCoins");
    };
    store.Flush();
    EXPECT_EQ(copyOfMainFile("before.db"), 0) << "the game's flush leaves the value in the WAL only";
    store.Sync();
    EXPECT_EQ(copyOfMainFile("after.db"), 1);
}

// The child writes increasing values and reports each one after its set returned; the parent
// kills it in the middle of that stream. Every reported value must be in the file.
TEST(SqliteStore, NoAcknowledgedValueIsLostWhenTheProcessIsKilled) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    constexpr int kKillAfter = 300;
    constexpr int kMaxWrites = 1000000;  // the child stops by itself should the kill never come

    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(acks[0]);
        SqliteStore store(path);
        for (int i = 1; i <= kMaxWrites; ++i) {
            store.SetInt("value-" + std::to_string(i), i);
            store.SetInt("last", i);
            // The number is sent after both sets have returned, which is what makes it a promise.
            // _exit ends the child at once, without running the exit handlers it inherited from
            // the test program.
            if (write(acks[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
        }
        _exit(0);
    }
    // The parent must give up its own writing end, or the draining loop below would wait forever
    // instead of seeing the end of the pipe once the child is dead.
    close(acks[1]);
    int acknowledged = 0;
    int value = 0;
    // Writes as small as an int go into a pipe whole, so a full read is exactly one reported
    // number. A short read means the child has closed its end, and the loop stops.
    while (acknowledged < kKillAfter && read(acks[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
        acknowledged = value;
    }
    kill(child, SIGKILL);
    // Values reported just before the kill are still in the pipe.
    while (read(acks[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) acknowledged = value;
    close(acks[0]);
    int status = 0;
    // Waiting makes sure that the child is gone before the file is reopened. The status check then
    // rejects a run in which the child ended by itself, which would not have tested a kill.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before it was killed";
    ASSERT_GE(acknowledged, kKillAfter);

    SqliteStore store(path);
    int missing = 0;
    int firstMissing = 0;
    for (int i = 1; i <= acknowledged; ++i) {
        if (store.GetInt("value-" + std::to_string(i)) != i) {
            // The post-increment is zero only for the first gap, so firstMissing keeps the lowest
            // lost number while missing goes on counting.
            if (missing++ == 0) firstMissing = i;
        }
    }
    EXPECT_EQ(missing, 0) << "first lost value: " << firstMissing << " of " << acknowledged;
    // The child may be killed after saving "last" but before reporting it: with 300 acknowledged,
    // 301 is a correct value here.
    EXPECT_GE(store.GetInt("last"), acknowledged);
}

TEST(SqliteStore, AnUnreadableFileIsSetAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything and work from
        // their parameters alone.
        void (*make)(const TempDir&, const std::string& path);
    };
    const Case cases[] = {
        {"random bytes",
         [](const TempDir&, const std::string& path) {
             // The fixed seed gives the same bytes on each run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             WriteBytes(path, bytes);
         }},
        {"a line of text", [](const TempDir&, const std::string& path) { WriteBytes(path, "not a database\n"); }},
        {"a store cut in half",
         [](const TempDir&, const std::string& path) {
             {
                 // The inner block closes the store before the cut, and 2000 entries make the file
                 // big enough for the lost half to hold stored data.
                 SqliteStore store(path);
                 for (int i = 0; i < 2000; ++i) store.SetString("TorvikItemSkin" + std::to_string(i), "owned");
             }
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"a store cut inside its header",
         [](const TempDir&, const std::string& path) {
             { SqliteStore(path).SetInt("TestCoins", 1); }
             // An SQLite header is 100 bytes long, so 60 bytes leave it incomplete.
             fs::resize_file(path, 60);
         }},
        {"another program's database",
         [](const TempDir&, const std::string& path) { RunSql(path, "CREATE TABLE scores (name, points);"); }},
        {"our header without our table",
         [](const TempDir&, const std::string& path) {
             { SqliteStore(path).SetInt("TestCoins", 1); }
             // The file remains a valid database that the store once made, so looking at the
             // header alone would accept it. The missing entries table is what has to give it
             // away.
             RunSql(path, "DROP TABLE entries; CREATE TABLE entries2 (key, value);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("progress.db");
        c.make(dir, path);
        // The bytes are read before the store is opened, because opening moves the file away.
        const std::string original = ReadBytes(path);

        CapturedLog log;
        {
            SqliteStore store(path);
            EXPECT_TRUE(store.IsPersistent());
            // Some cases saved 1 under this key beforehand, so 0 shows that the new store starts
            // empty and takes nothing over from the damaged file.
            EXPECT_EQ(store.GetInt("TestCoins"), 0);
            store.SetInt("TestCoins", 42);
        }
        const auto aside = SetAsideFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the old file is kept as it was";
        EXPECT_TRUE(log->Contains(LogLevel::Error, "is not a readable store"));
        EXPECT_TRUE(log->Contains(LogLevel::Error, aside[0]));

        // The errors about the damaged file are cleared first, so the check below judges the
        // reopening alone.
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
        // The store lives for one round and is closed before the next round writes garbage over
        // the fresh file it left.
        SqliteStore store(path);
    }
    auto aside = SetAsideFiles(dir.Path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
    // A directory is listed in no fixed order, so the contents are sorted before they are
    // compared.
    std::ranges::sort(contents);
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST(SqliteStore, AnEmptyFileIsAFreshStore) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    // SQLite takes a file of zero bytes for a new, empty database, so nothing may be set aside or
    // logged here.
    WriteBytes(path, "");
    CapturedLog log;
    SqliteStore store(path);
    store.SetInt("TestLevels", 1);
    EXPECT_EQ(store.GetInt("TestLevels"), 1);
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
    EXPECT_TRUE(log->lines.empty());
}

TEST(SqliteStore, AWriteThatCannotCommitLogsAnErrorAndKeepsTheOldValue) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    SqliteStore store(path);
    store.SetInt("TestCoins", 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without writing anything, and keeps it until
    // the ROLLBACK below. The store's own write meanwhile cannot get the lock.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        CapturedLog log;
        store.SetInt("TestCoins", 2);
        EXPECT_TRUE(log->Contains(LogLevel::Error, "cannot save \"TestCoins\""));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The failed write must not show up in what the store returns either: a 2 here would be a
    // value that the file never received.
    EXPECT_EQ(store.GetInt("TestCoins"), 1);
    store.SetInt("TestCoins", 3);
    // Read through a second store, so the 3 must have reached the file and not just the first
    // store's memory.
    EXPECT_EQ(SqliteStore(path).GetInt("TestCoins"), 3);
}

TEST(SqliteStore, AFileThatCannotBeOpenedLeavesAStoreInMemory) {
    TempDir dir;
    // An ordinary file stands where the path needs a folder, so no database can be opened or
    // created beneath it.
    WriteBytes(dir.File("not-a-folder"), "x");
    const std::string path = dir.File("not-a-folder/progress.db");
    CapturedLog log;
    SqliteStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "will not be saved"));
    store.SetInt("TestCoins", 9);
    // Sync has no file to write to here, and must leave the value in memory as it is.
    store.Sync();
    EXPECT_EQ(store.GetInt("TestCoins"), 9);
    EXPECT_EQ(ReadBytes(dir.File("not-a-folder")), "x");
}

}  // namespace
