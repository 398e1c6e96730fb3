// What a committed write to the file store costs the thread that makes it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/store/SqliteStore.h"

namespace {

// A fresh folder under TMPDIR (set it to the disk the game will write to), removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yi-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string File(const char* name) const { return path_ + "/" + name; }
    bool Ok() const { return !path_.empty(); }

private:
    std::string path_;
};

// One set: a committed transaction in the WAL, no fsync.
void SqliteSetInt(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) return state.SkipWithError("cannot make a temporary folder");
    engine::SqliteStore store(folder.File("progress.db"));
    int value = 0;
    for (auto _ : state) store.SetInt("TestCoins", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqliteSetInt)->UseRealTime();

// A set followed by the game's flush, which is what every progress change does on the frame.
void SqliteSetIntAndFlush(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) return state.SkipWithError("cannot make a temporary folder");
    engine::SqliteStore store(folder.File("progress.db"));
    int value = 0;
    for (auto _ : state) {
        store.SetInt("TestCoins", ++value);
        store.Flush();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqliteSetIntAndFlush)->UseRealTime();

// A purchase as the shops made it before: the price and the item in two commits.
void SqlitePurchaseInTwoCommits(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) return state.SkipWithError("cannot make a temporary folder");
    engine::SqliteStore store(folder.File("progress.db"));
    int item = 0;
    for (auto _ : state) {
        store.SetInt("TestCoins", 1000000 - ++item);
        store.SetInt("SylvrakeGun" + std::to_string(item % 100), 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqlitePurchaseInTwoCommits)->UseRealTime();

// A purchase now: the price and the item in one transaction, handed to the saving thread. What
// the frame of the purchase pays; the sync to the disk runs beside it.
void SqlitePurchaseTransaction(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) return state.SkipWithError("cannot make a temporary folder");
    engine::SqliteStore store(folder.File("progress.db"));
    int item = 0;
    for (auto _ : state) {
        store.Transaction([&] {
            store.SetInt("TestCoins", 1000000 - ++item);
            store.SetInt("SylvrakeGun" + std::to_string(item % 100), 1);
        });
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqlitePurchaseTransaction)->UseRealTime();

// From the purchase to the moment it is safe against a power cut (the shop waits for this
// before it says so, frames going on meanwhile): one purchase at a time, as a player makes them.
void SqlitePurchaseUntilSaved(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) return state.SkipWithError("cannot make a temporary folder");
    engine::SqliteStore store(folder.File("progress.db"));
    int item = 0;
    for (auto _ : state) {
        const auto number = store.Transaction([&] {
            store.SetInt("TestCoins", 1000000 - ++item);
            store.SetInt("SylvrakeGun" + std::to_string(item % 100), 1);
        });
        while (number && store.SavingOf(*number) == engine::Saving::Pending) std::this_thread::yield();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqlitePurchaseUntilSaved)->UseRealTime();

// A set followed by a sync to disk (what quitting does once): the cost kept off the frame.
void SqliteSetIntAndSync(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) return state.SkipWithError("cannot make a temporary folder");
    engine::SqliteStore store(folder.File("progress.db"));
    int value = 0;
    for (auto _ : state) {
        store.SetInt("TestCoins", ++value);
        store.Sync();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqliteSetIntAndSync)->UseRealTime();

// A read of one key in a store of the size the game keeps.
void SqliteGetInt(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) return state.SkipWithError("cannot make a temporary folder");
    engine::SqliteStore store(folder.File("progress.db"));
    for (int i = 0; i < 100; ++i) store.SetInt("TorvikItemSkin" + std::to_string(i), i);
    store.SetInt("TestCoins", 2000);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("TestCoins"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqliteGetInt);

}  // namespace

BENCHMARK_MAIN();
