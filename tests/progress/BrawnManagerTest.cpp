/*
 * Checks the energy, coin, level and volume record against a world whose store and clock the tests
 * control. A test sets values through the manager or straight into the store, moves the clock by
 * hand, then reads both sides, so a value that is only cached or only written shows up. The refill
 * cases fix how elapsed time turns into energy and when the stamp restarts. The write cases fix
 * which key each change touches and that a flush follows. The last test swaps the memory store for
 * a SQLite file to prove that the values outlive the manager.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "progress/ProgressKeys.h"
#include "progress/RefillStamp.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using engine::Clock;
using engine::LogLevel;
using engine::StoredValue;
using game::BrawnManager;
namespace Keys = game::ProgressKeys;

// A memory store that also notes every write and flush, in order, and can refuse them all.
class RecordingStore : public engine::MemoryStore {
public:
    // Only noted and not passed on to the base class, so a flush shows up in the order of calls
    // and nowhere else.
    void Flush() override { calls.push_back("flush"); }
    // Gives the value as a StoredValue, so one comparison works for ints, floats and strings
    // alike.
    std::optional<StoredValue> Stored(std::string_view key) const { return Read(key); }
    std::vector<std::string> calls;
    bool refuse = false;  // a full disk: nothing can be written

protected:
    // Notes the changes before deciding whether to refuse them, so calls lists attempts and not
    // only successes. When refuse is set the base class is never reached and the stored values
    // stay as they were.
    bool Commit(const Batch& batch, std::uint64_t number) override {
        for (const auto& change : batch) calls.push_back("set " + change.first);
        return !refuse && MemoryStore::Commit(batch, number);
    }
};

// A fixed moment in system-clock time, so that stamps and elapsed times come out the same whenever
// the tests run.
const Clock::TimePoint kStart = std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + 8h + 5min + 9s;

class BrawnManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto recording = std::make_unique<RecordingStore>();
        // The raw pointer has to be taken before the move below empties the unique_ptr.
        store = recording.get();
        world().Part<engine::Store>().Install(std::move(recording));
        world().clock().Set(kStart);
        engine::Log::AddSink(log);
    }
    // The sink list belongs to Log and not to the fixture, so a sink left behind would go on
    // capturing during later tests.
    void TearDown() override { engine::Log::RemoveSink(log); }

    engine::World& world() { return world_; }
    BrawnManager& manager() { return *made_; }
    // A manager with nothing read yet, as when the game starts again.
    void StartAfresh() { made_.emplace(world_); }
    // Borrowed: the world owns the store. It must not be used once a test has installed another
    // store in its place.
    RecordingStore* store = nullptr;
    std::shared_ptr<engine::LogCapture> log = std::make_shared<engine::LogCapture>();

private:
    engine::World world_;  // its store and clock; it outlives the manager
    // Declared after world_, so it is built later and destroyed earlier. It is also built before
    // SetUp installs the recording store, so the manager has to look the store up when it is used
    // and cannot keep the one it was built with.
    std::optional<BrawnManager> made_{std::in_place, world_};
};

TEST_F(BrawnManagerTest, BeforeTheFirstRunEveryValueReadsItsAbsentDefault) {
    EXPECT_EQ(manager().Coins(), 0);
    EXPECT_EQ(manager().Brawns(), 0);
    EXPECT_EQ(manager().Levels(), 0) << "\"TestLevels\" never written reads 0";
    EXPECT_EQ(manager().GetBrawnsTime(), "");
    EXPECT_EQ(manager().MusicValue(), 0.0f);
    EXPECT_EQ(manager().SoundValue(), 0.0f);
    // A getter that wrote its default back would leave a "set" entry here.
    EXPECT_TRUE(store->calls.empty()) << "reading writes nothing";
}

TEST_F(BrawnManagerTest, FirstRunGivesFullEnergyOneLevelAndAStampOfNow) {
    manager().InitFirstRun();
    EXPECT_EQ(manager().Coins(), 0);
    EXPECT_EQ(manager().Brawns(), 10);
    EXPECT_EQ(manager().Levels(), 1);
    EXPECT_EQ(manager().GetBrawnsTime(), game::FormatStamp(kStart));
    // Read past the manager, to prove that the values reached the store.
    EXPECT_EQ(store->GetInt(Keys::Brawns), 10);
    EXPECT_EQ(store->GetInt(Keys::Levels), 1);
    EXPECT_EQ(store->GetString(Keys::BrawnsTime), game::FormatStamp(kStart));
    EXPECT_EQ(store->GetInt(Keys::FirstRun), 1);
    EXPECT_EQ(store->calls.back(), "flush");

    // Later starts keep what the player has.
    manager().DelBrawns(7);
    // An hour is many refill periods, so a second InitFirstRun that stamped the time again would
    // be caught by the stamp check below.
    world().clock().Advance(1h);
    StartAfresh();
    // Drops what the first run and DelBrawns wrote, leaving only what the second InitFirstRun
    // does, which must be nothing. The 3 points read afterwards are the 10 given minus the 7
    // spent.
    store->calls.clear();
    manager().InitFirstRun();
    EXPECT_TRUE(store->calls.empty());
    EXPECT_EQ(manager().Brawns(), 3);
    EXPECT_EQ(manager().GetBrawnsTime(), game::FormatStamp(kStart));
}

// One row of the refill table: the energy and waiting time that go in, and what CheckRefill must
// leave behind and report.
struct RefillCase {
    const char* name;
    int energy;
    // In milliseconds because one case lies only half a second past a period.
    std::chrono::milliseconds elapsed;
    int energyAfter;
    // True when the stamp must move to the current time, which also happens when the points are
    // refused.
    bool stampReset;
    bool refused;
    // Minutes and seconds together give the whole time since the stamp, not the time left: 1000 s
    // reads 16 and 40.
    long long minutes;
    int seconds;
};

// Found by GoogleTest through the argument's namespace, so a failure prints the case name and not
// the raw bytes of the struct.
void PrintTo(const RefillCase& c, std::ostream* out) { *out << c.name; }

class BrawnManagerRefill : public BrawnManagerTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(BrawnManagerRefill, GrantsOnePointPerWholeRefillPeriod) {
    const RefillCase& c = GetParam();
    manager().SetBrawns(c.energy);
    // The stamp goes in while the clock still stands at kStart. Moving the clock afterwards is
    // what creates the elapsed time.
    manager().SetGetBrawnsTime(game::FormatStamp(kStart));
    const Clock::TimePoint now = kStart + c.elapsed;
    world().clock().Set(now);

    const game::RefillResult result = manager().CheckRefill();
    EXPECT_EQ(manager().Brawns(), c.energyAfter);
    EXPECT_EQ(store->GetInt(Keys::Brawns), c.energyAfter);
    // A reset stamp is the current time and not the end of the last whole period, so the remainder
    // is dropped: after 1000 s three periods pay 3 points and the other 100 s are lost.
    const std::string stamp = game::FormatStamp(c.stampReset ? now : kStart);
    EXPECT_EQ(manager().GetBrawnsTime(), stamp);
    EXPECT_EQ(store->GetString(Keys::BrawnsTime), stamp);
    EXPECT_EQ(result.stampReset, c.stampReset);
    // The cap message must appear in the refused cases and in no others.
    EXPECT_EQ(log->Contains(LogLevel::Info, "体力已达上限!"), c.refused);
    EXPECT_EQ(result.minutes, c.minutes);
    EXPECT_EQ(result.seconds, c.seconds);
}

// A period is 300 s, and exactly 300 s does not yet pay while 300.5 s does. The cap is 10 and a
// grant is all or nothing: at 9 points, 650 s would give 2 and reach 11, so none is given and the
// energy stays 9. Energy already above the cap is left alone and not cut down to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrawnManagerRefill,
    ::testing::Values(RefillCase{"LabelBeforeAPeriod", 5, 247s, 5, false, false, 4, 7},
                      RefillCase{"ExactlyOnePeriodIsNotEnough", 5, 300s, 5, false, false, 5, 0},
                      RefillCase{"HalfASecondMoreIs", 5, 300500ms, 6, true, false, 5, 0},
                      RefillCase{"OnePeriodAndASecond", 5, 301s, 6, true, false, 5, 1},
                      RefillCase{"ThreeWholePeriods", 3, 1000s, 6, true, false, 16, 40},
                      RefillCase{"UpToTheCapExactly", 9, 301s, 10, true, false, 5, 1},
                      RefillCase{"PastTheCapIsRefusedWhole", 9, 650s, 9, true, true, 10, 50},
                      RefillCase{"AtTheCap", 10, 301s, 10, true, true, 5, 1},
                      RefillCase{"AboveTheCapAfterARewardVideo", 20, 301s, 20, true, true, 5, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrawnManagerTest, AnUnreadableStampRestartsTheRefillClockAndGrantsNothing) {
    // Besides empty text and plain garbage, the list has a year-first date and an otherwise
    // well-formed stamp with a trailing "PM", so trailing text must not be ignored either.
    for (const char* stamp : {"", "garbage", "2026-12-23 08:05:09", "12/23/2026 08:05:09 PM"}) {
        SCOPED_TRACE(stamp);
        // The previous stamp's pass left the clock 301 s ahead.
        world().clock().Set(kStart);
        store->SetString(Keys::BrawnsTime, stamp);
        StartAfresh();
        manager().SetBrawns(5);
        // Without this a warning from the previous stamp would satisfy the check for this one.
        log->Clear();

        EXPECT_TRUE(manager().CheckRefill().stampReset);
        EXPECT_EQ(manager().Brawns(), 5);
        EXPECT_TRUE(log->Contains(LogLevel::Warning, "refill stamp"));
        // The bad text is replaced in the store too, so the next check has a readable stamp to
        // count from.
        EXPECT_EQ(store->GetString(Keys::BrawnsTime), game::FormatStamp(kStart));

        // The clock counts from the restart.
        world().clock().Advance(301s);
        manager().CheckRefill();
        EXPECT_EQ(manager().Brawns(), 6);
    }
}

// The cap of 10 binds only the timed refill. AddBrawns adds in full, so 10 and 10 make 20.
TEST_F(BrawnManagerTest, RewardsCarryEnergyPastTheCap) {
    manager().SetBrawns(10);
    manager().AddBrawns(10);
    EXPECT_EQ(manager().Brawns(), 20);
    EXPECT_EQ(store->GetInt(Keys::Brawns), 20);
}

// One row of the write table: a single change, the key it must touch and the value it must leave
// there.
struct WriteCase {
    const char* name;
    // Takes the manager as an argument because StartAfresh builds a new one for each case, so a
    // captured reference would not do.
    std::function<void(BrawnManager&)> change;
    std::string_view key;
    StoredValue stored;
};

// Every change sets exactly its own key and flushes at once.
TEST_F(BrawnManagerTest, EveryChangeIsWrittenThroughAndFlushed) {
    // The results follow from the values set in the loop: 100 coins, 5 energy, level 3 and both
    // volumes at 0.5. Nothing is clamped on the way: taking 150 from 100 coins stores -50, adding
    // 15 energy stores 20, and volume steps of 1 and -1 store 1.5 and -0.5.
    const WriteCase cases[] = {
        {"SetCoins", [](BrawnManager& m) { m.SetCoins(7); }, Keys::Coins, 7},
        {"AddCoins", [](BrawnManager& m) { m.AddCoins(2000); }, Keys::Coins, 2100},
        {"DelCoins", [](BrawnManager& m) { m.DelCoins(150); }, Keys::Coins, -50},
        {"SetBrawns", [](BrawnManager& m) { m.SetBrawns(4); }, Keys::Brawns, 4},
        {"AddBrawns", [](BrawnManager& m) { m.AddBrawns(15); }, Keys::Brawns, 20},
        {"DelBrawns", [](BrawnManager& m) { m.DelBrawns(1); }, Keys::Brawns, 4},
        {"AddBrawnByTime", [](BrawnManager& m) { m.AddBrawnByTime(2); }, Keys::Brawns, 7},
        {"SetGetBrawnsTime", [](BrawnManager& m) { m.SetGetBrawnsTime("12/23/2026 08:05:09"); }, Keys::BrawnsTime,
         std::string("12/23/2026 08:05:09")},
        {"SetMusicValue", [](BrawnManager& m) { m.SetMusicValue(0.0f); }, Keys::MusicValue, 0.0f},
        {"ChangeMusicValue", [](BrawnManager& m) { m.ChangeMusicValue(1); }, Keys::MusicValue, 1.5f},
        {"SetSoundValue", [](BrawnManager& m) { m.SetSoundValue(1.0f); }, Keys::SoundValue, 1.0f},
        {"ChangeSoundValue", [](BrawnManager& m) { m.ChangeSoundValue(-1); }, Keys::SoundValue, -0.5f},
        {"SetLevels", [](BrawnManager& m) { m.SetLevels(1); }, Keys::Levels, 1},
        {"NextLevel", [](BrawnManager& m) { m.NextLevel(); }, Keys::Levels, 4},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same values, whatever the one before it stored.
        store->DeleteAll();
        store->SetInt(Keys::Coins, 100);
        store->SetInt(Keys::Brawns, 5);
        store->SetInt(Keys::Levels, 3);
        store->SetFloat(Keys::MusicValue, 0.5f);
        store->SetFloat(Keys::SoundValue, 0.5f);
        StartAfresh();
        // The setup above was recorded as well. Only the calls of the change itself may be
        // compared.
        store->calls.clear();

        c.change(manager());
        // The whole list is compared, so an extra key, a second flush or a flush before the write
        // fails the case.
        EXPECT_EQ(store->calls, (std::vector<std::string>{"set " + std::string(c.key), "flush"}));
        EXPECT_EQ(store->Stored(c.key), c.stored);
    }
}

// The counts are what the store holds (which keeps its values in memory): a change written
// past the manager, or one that could not be written, never leaves a count the file lacks.
TEST_F(BrawnManagerTest, EveryCountIsWhatTheStoreHoldsEvenWhenAWriteFails) {
    store->SetInt(Keys::Coins, 50);
    store->SetInt(Keys::Brawns, 5);
    store->SetInt(Keys::Levels, 3);
    store->SetString(Keys::BrawnsTime, "12/23/2026 08:05:09");
    EXPECT_EQ(manager().Coins(), 50);
    EXPECT_EQ(manager().Brawns(), 5);
    EXPECT_EQ(manager().Levels(), 3);
    EXPECT_EQ(manager().GetBrawnsTime(), "12/23/2026 08:05:09");

    // Written behind the manager's back after it has already read both keys, so a copy kept from
    // the first read would show as 50 and 3.
    store->SetInt(Keys::Coins, 60);
    store->SetInt(Keys::Levels, 4);
    EXPECT_EQ(manager().Coins(), 60);
    EXPECT_EQ(manager().Levels(), 4);

    store->refuse = true;
    // The three changes are held together until the transaction ends, and the refused commit then
    // drops them all.
    const auto written = store->Transaction([&] {
        manager().DelCoins(60);
        manager().AddBrawns(10);
        manager().NextLevel();
        EXPECT_EQ(manager().Coins(), 0) << "inside the transaction its own changes read back";
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(manager().Coins(), 60);
    // The public field must follow the store as the getter does, and not keep the 0 seen inside
    // the transaction.
    EXPECT_EQ(manager().coins, 60);
    EXPECT_EQ(manager().Brawns(), 5);
    EXPECT_EQ(manager().brawns, 5);
    EXPECT_EQ(manager().Levels(), 4);
    manager().SetCoins(1);  // a lone write that fails as well
    // Here the field is read with no getter call since the failed write, so it has to be right by
    // itself.
    EXPECT_EQ(manager().coins, 60);
    EXPECT_EQ(store->Stored(Keys::Coins), StoredValue(60));

    store->refuse = false;
    // The same changes now start from the stored values: 60 - 60 = 0 coins and 5 + 10 = 15 energy.
    // Had the failed attempt left its 15 behind, the energy would reach 25.
    EXPECT_TRUE(store->Transaction([&] {
        manager().DelCoins(60);
        manager().AddBrawns(10);
    }));
    EXPECT_EQ(store->Stored(Keys::Coins), StoredValue(0));
    EXPECT_EQ(store->Stored(Keys::Brawns), StoredValue(15));
}

TEST_F(BrawnManagerTest, SumsStopAtTheIntLimitsInsteadOfWrapping) {
    store->SetInt(Keys::Coins, std::numeric_limits<int>::max() - 5);
    manager().AddCoins(2000);
    EXPECT_EQ(manager().Coins(), std::numeric_limits<int>::max());
    // One above the lowest int, so taking 2 away would wrap to a large positive number if the sum
    // were not held at the limit.
    manager().SetBrawns(std::numeric_limits<int>::min() + 1);
    manager().DelBrawns(2);
    EXPECT_EQ(manager().Brawns(), std::numeric_limits<int>::min());
    // This sum fits and must be exact: the lowest int plus the highest is -1.
    manager().AddBrawnByTime(std::numeric_limits<int>::max());
    EXPECT_EQ(manager().Brawns(), -1);
}

TEST_F(BrawnManagerTest, ProgressSurvivesARestartWithTheFileStore) {
    testing_support::TempDir dir;
    const std::string path = dir.File("progress.db");
    // This replaces the recording store, so from here on the test goes through the manager alone
    // and leaves the store pointer untouched.
    world().Part<engine::Store>().Install(std::make_unique<engine::SqliteStore>(path));
    manager().InitFirstRun();
    manager().AddCoins(2000);
    manager().DelBrawns(1);
    manager().NextLevel();

    world().Part<engine::Store>().Install(nullptr);  // one store on the file at a time
    world().Part<engine::Store>().Install(std::make_unique<engine::SqliteStore>(path));
    StartAfresh();
    // The first-run mark has to be found in the file. If it were not, this call would put the
    // energy back to 10 and the level to 1, where 9 and 2 are expected.
    manager().InitFirstRun();
    EXPECT_EQ(manager().Coins(), 2000);
    EXPECT_EQ(manager().Brawns(), 9);
    EXPECT_EQ(manager().Levels(), 2);
    EXPECT_EQ(manager().GetBrawnsTime(), game::FormatStamp(kStart));
}

}  // namespace
