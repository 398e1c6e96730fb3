// The stored level number: a damaged one plays level 1 and says so once, not on every read.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"
#include "progress/PlayLevel.h"
#include "progress/ProgressKeys.h"

namespace {

// Gives each test a fresh world, so a report made in one test cannot silence the next.
class PlayLevelReads : public ::testing::Test {
protected:
    void SetUp() override {
        world.Part<engine::Store>().Install(std::make_unique<engine::MemoryStore>());
        log = std::make_shared<engine::LogCapture>();
        engine::Log::AddSink(log);
    }
    void TearDown() override { engine::Log::RemoveSink(log); }
    // Counts by a piece of the message, so the tests do not depend on its full wording.
    size_t Complaints() const { return log->Count("names no level"); }
    std::shared_ptr<engine::LogCapture> log;
    engine::World world;  // its store, and what it last reported
};

TEST_F(PlayLevelReads, ABadStoredLevelIsReportedOnceHoweverOftenItIsRead) {
    // Each bad number follows another bad one with no good level between, and still earns its own
    // report.
    for (int bad : {0, 11, -3}) {
        log->Clear();
        world.Part<engine::Store>().Current().SetInt(game::ProgressKeys::PlayLevelNumber, bad);
        for (int i = 0; i < 500; ++i) EXPECT_EQ(game::PlayLevel(world), 1);
        EXPECT_EQ(Complaints(), 1u) << "stored " << bad;
    }
}

TEST_F(PlayLevelReads, AGoodLevelInBetweenLetsTheNextBadOneBeReportedAgain) {
    world.Part<engine::Store>().Current().SetInt(game::ProgressKeys::PlayLevelNumber, 0);
    // Uses up the report for 0. The good level has to be read before the same 0 counts as news
    // again.
    game::PlayLevel(world);
    game::SetPlayLevel(world, 4);
    EXPECT_EQ(game::PlayLevel(world), 4);
    world.Part<engine::Store>().Current().SetInt(game::ProgressKeys::PlayLevelNumber, 0);
    // Drops the first complaint, so the single one counted below can only come from the second 0.
    log->Clear();
    game::PlayLevel(world);
    EXPECT_EQ(Complaints(), 1u);
}

}  // namespace
