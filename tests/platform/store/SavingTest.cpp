// What one batch of the file store promises: written whole or not at all, on the disk once it
// is said to be saved (a power cut takes nothing acknowledged), and one copy of the game at a
// time on the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"
#include "tests/support/KilledChild.h"
#include "tests/support/PowerCutFiles.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Saving;
using engine::SqliteStore;
using testing_support::PowerCutFiles;
using testing_support::TempDir;

// Waits (ten seconds at most) until batch `number` is no longer pending.
Saving Settle(const SqliteStore& store, std::uint64_t number) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store.SavingOf(number) == Saving::Pending && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return store.SavingOf(number);
}

// A purchase as the shops make it: the price paid and the item owned, in one batch.
std::optional<std::uint64_t> Buy(SqliteStore& store, int item, int price) {
    return store.Transaction([&] {
        store.SetInt("TestCoins", store.GetInt("TestCoins") - price);
        store.SetInt("SylvrakeGun" + std::to_string(item), 1);
    });
}

int Owned(const SqliteStore& store, int items) {
    int owned = 0;
    for (int i = 1; i <= items; ++i) owned += store.GetInt("SylvrakeGun" + std::to_string(i));
    return owned;
}

// The test files themselves: a write never synced is gone after the cut.
TEST(PowerCut, TakesEveryWriteSinceTheLastSync) {
    TempDir dir;
    const std::string path = dir.File("plain.db");
    {
        PowerCutFiles files;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL; CREATE TABLE t (v); INSERT INTO t VALUES (1);", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA synchronous = OFF; INSERT INTO t VALUES (2);", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        files.Cut();
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT group_concat(v) FROM t", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(count, 0)), "1");
    sqlite3_finalize(count);
    sqlite3_close(db);
}

// Purchases go on while the power fails at a moment of its own; every one said to be saved
// before the cut is there after it, whole, and none is there in half.
TEST(PowerCut, TakesNoPurchaseThatWasSaidToBeSaved) {
    constexpr int kStart = 100000;
    constexpr int kPrice = 10;
    constexpr int kItems = 60;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir dir;
        const std::string path = dir.File("progress.db");
        int acknowledged = 0;
        { SqliteStore made(path); }  // the file made and on the disk before the test begins
        {
            PowerCutFiles files;
            auto store = std::make_unique<SqliteStore>(path);
            ASSERT_TRUE(store->IsPersistent());
            auto first = store->Transaction([&] { store->SetInt("TestCoins", kStart); });
            ASSERT_TRUE(first);
            ASSERT_EQ(Settle(*store, *first), Saving::Saved);
            for (int item = 1; item <= kItems; ++item) {
                auto number = Buy(*store, item, kPrice);
                ASSERT_TRUE(number);
                // Some purchases are waited for, as the shop waits before it says so; the
                // others are still on their way when the next one comes.
                if ((item + round) % 3 == 0) {
                    ASSERT_EQ(Settle(*store, *number), Saving::Saved);
                    acknowledged = item;
                } else if (store->SavingOf(*number) == Saving::Saved) {
                    acknowledged = item;
                }
            }
            files.Cut();
            store.reset();  // what it writes while closing goes nowhere
            EXPECT_GT(files.Syncs(), 0);
        }
        SqliteStore after(path);
        const int owned = Owned(after, kItems);
        EXPECT_GE(owned, acknowledged) << "a purchase said to be saved was lost";
        EXPECT_EQ(after.GetInt("TestCoins"), kStart - kPrice * owned) << "paid and owned differ";
        for (int item = 1; item <= owned; ++item) EXPECT_EQ(after.GetInt("SylvrakeGun" + std::to_string(item)), 1);
    }
}

// A batch the file refuses changes nothing, on the disk or in what the game reads.
TEST(Batch, ThatCannotBeWrittenChangesNothing) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    SqliteStore store(path);
    store.SetInt("TestCoins", 1200);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(Buy(store, 2, 1200));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store.GetInt("TestCoins"), 1200);
    EXPECT_FALSE(store.Contains("SylvrakeGun2"));
    EXPECT_TRUE(Buy(store, 2, 1200));
    EXPECT_EQ(store.GetInt("TestCoins"), 0);
    EXPECT_EQ(store.GetInt("SylvrakeGun2"), 1);
}

// A full disk in the middle of a run: the purchase fails whole, with one line in the log.
TEST(Batch, OnADiskThatFillsUpFailsWhole) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    { SqliteStore(path).SetInt("TestCoins", 1200); }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto log = std::make_shared<engine::LogCapture>();
        engine::Log::AddSink(log);
        SqliteStore store(path);
        if (!store.IsPersistent()) _exit(10);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(11);
        if (Buy(store, 3, 1000)) _exit(12);
        if (store.GetInt("TestCoins") != 1200 || store.Contains("SylvrakeGun3")) _exit(13);
        if (!log->Contains(engine::LogLevel::Error, "cannot save 2 values together")) _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    SqliteStore after(path);
    EXPECT_EQ(after.GetInt("TestCoins"), 1200);
    EXPECT_FALSE(after.Contains("SylvrakeGun3"));
}

// The child buys item after item and reports each purchase once its batch returned; the
// parent kills it in the middle. Every reported purchase is in the file, and every item in
// the file was paid for exactly once.
TEST(Batch, SurvivesAKillWhole) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    constexpr int kStart = 1000000;
    constexpr int kKillAfter = 200;
    constexpr int kItems = 100000;
    { SqliteStore(path).SetInt("TestCoins", kStart); }
    const auto run = testing_support::KillAfter(kKillAfter, [&path](const auto& report) {
        SqliteStore store(path);
        for (int item = 1; item <= kItems; ++item) {
            if (!Buy(store, item, 1)) _exit(2);
            report(item);
        }
    });
    ASSERT_TRUE(run.killed) << "the buyer ended before it was killed";
    const int acknowledged = run.acknowledged;

    SqliteStore store(path);
    const int owned = Owned(store, acknowledged + 2);
    EXPECT_GE(owned, acknowledged);
    EXPECT_LE(owned, acknowledged + 1);
    EXPECT_EQ(store.GetInt("TestCoins"), kStart - owned);
}

// A second copy of the game on the same file keeps nothing and says who holds it; once the
// first is gone (closed, or killed) the file is free again.
TEST(OneCopy, ASecondStoreOnTheFileIsRefusedUntilTheFirstIsGone) {
    TempDir dir;
    const std::string path = dir.File("progress.db");
    {
        SqliteStore first(path);
        first.SetInt("TestCoins", 1100);
        auto log = std::make_shared<engine::LogCapture>();
        engine::Log::AddSink(log);
        {
            SqliteStore second(path);
            EXPECT_TRUE(second.InUseElsewhere());
            EXPECT_FALSE(second.IsPersistent());
            EXPECT_FALSE(second.Transaction([&] { second.SetInt("TestCoins", 800); }));
            EXPECT_EQ(second.GetInt("TestCoins"), 0) << "it shows nothing of the other copy's";
        }
        engine::Log::RemoveSink(log);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                                  "is in use by another copy of the game (process " + std::to_string(getpid()) + ")"));
        EXPECT_EQ(first.GetInt("TestCoins"), 1100);
    }
    int opened[2];
    ASSERT_EQ(pipe(opened), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(opened[0]);
        SqliteStore held(path);
        const char holds = held.IsPersistent() ? 'y' : 'n';
        if (write(opened[1], &holds, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    close(opened[1]);
    char holds = 0;
    ASSERT_EQ(read(opened[0], &holds, 1), 1);
    close(opened[0]);
    EXPECT_EQ(holds, 'y');
    EXPECT_TRUE(SqliteStore(path).InUseElsewhere()) << "held by a copy in another process";
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    SqliteStore after(path);
    EXPECT_FALSE(after.InUseElsewhere());
    EXPECT_TRUE(after.IsPersistent());
    EXPECT_EQ(after.GetInt("TestCoins"), 1100);
}

}  // namespace
