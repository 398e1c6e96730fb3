// The excavator's two levels played from their scripts through real physics in the shipped
// scene: level 2's wall knocked down by the arm and bucket, level 7's three buckets of sand
// loaded into the dumper truck that the hand-over brought.
#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "gameplay/GameMangere.h"
#include "machines/CarController.h"
#include "machines/DumperTruckTasks.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

class ExcavatorLevels : public testing_support::TestGame {
protected:
    void Start(int level) {
        testing_support::EnterShippedLevel(level);
        auto events = app::LoadScript(engine::Assets::Path("../tests/levels/level" + std::to_string(level) + ".json"));
        ASSERT_TRUE(events.has_value());
        player = std::make_unique<app::ScriptPlayer>(*events);
        player->Install();
        results.Install();
    }
    // Plays until a result panel has been up for a second, or the time runs out; `each` runs
    // once a second of play.
    void PlayUntilResult(double limit, const std::function<void()>& each = {}) {
        double next = 1.0;
        while (engine::Time::RealTime() < limit) {
            StepFrames(1);
            if (each && engine::Time::RealTime() >= next) {
                next += 1.0;
                each();
            }
            if (auto first = results.First(); first && engine::Time::RealTime() > *first + 1.0) return;
        }
    }
    engine::SceneObject* Named(const std::string& name) {
        for (auto& o : world().Objects()) {
            if (o->name == name && !o->IsDestroyed()) return o.get();
        }
        return nullptr;
    }
    std::unique_ptr<app::ScriptPlayer> player;
    app::Results results;
};

TEST_F(ExcavatorLevels, LevelTwoIsWonByTheArmAndBucketBeforeTheTankRunsDry) {
    Start(2);
    PlayUntilResult(60.0);
    ASSERT_TRUE(results.winAt.has_value());
    EXPECT_FALSE(results.loseAt.has_value());
    EXPECT_EQ(world().FindWithTag("Destructible"), nullptr);
    game::CarController* car = game::CarController::instance.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_GT(car->Health, 0.0f) << "won before the fuel ran out";
    EXPECT_LT(car->Health, 50.0f) << "the tank drains in level 2";
}

TEST_F(ExcavatorLevels, LevelSevenIsWonByThreeBucketsOfSandInTheDumper) {
    Start(7);
    int mostLoads = 0;
    bool braked = false;
    PlayUntilResult(150.0, [&] {
        for (auto* zone : world().FindAllComponents<game::DumperTruckTasks>()) mostLoads = std::max(mostLoads, zone->PocketCounter);
        if (auto* car = game::CarController::instance.Get()) braked = braked || car->inputs.BreakPress;
    });
    ASSERT_TRUE(results.winAt.has_value()) << "loads counted: " << mostLoads;
    EXPECT_FALSE(results.loseAt.has_value());
    EXPECT_EQ(mostLoads, 3);
    EXPECT_TRUE(braked) << "the checkpoint braked the arriving excavator";
    game::CarController* car = game::CarController::instance.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->inputs.BreakPress) << "and the brake stays on until its button is pressed and released";
    engine::SceneObject* truck = Named("DumperTruck(Clone)");
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->GetComponent<engine::RigidBody>()->IsKinematic()) << "the truck was frozen in its zone";
    engine::SceneObject* heap = Named("LoadSand");
    ASSERT_NE(heap, nullptr);
    EXPECT_TRUE(heap->ActiveSelf()) << "the bed shows the heap the first two loads grew";
}

}  // namespace
