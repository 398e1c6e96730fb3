// The excavator's two levels played from their scripts (recorded in the window) through real
// physics in the shipped scene: level 2's wall knocked down by the arm and bucket, level 7's
// three buckets of sand loaded into the dumper truck that the hand-over brought, counted on the HUD.
#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/RunReport.h"
#include "gameplay/GameMangere.h"
#include "machines/BucketView.h"
#include "machines/CarController.h"
#include "machines/ExcavatorDiging.h"
#include "machines/DumperTruckTasks.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

class ExcavatorLevels : public testing_support::TestGame {
protected:
    void Start(int level) {
        testing_support::EnterShippedLevel(world(), level);
        auto events = app::LoadScript(world().assets().Path("../tests/levels/level" + std::to_string(level) + ".json"));
        ASSERT_TRUE(events.has_value());
        player = std::make_unique<app::ScriptPlayer>(world(), *events);
        player->Install();
        results.Install(world());
    }
    // Plays until a result panel has been up for a second, or the time runs out; `each` runs
    // once a second of play.
    void PlayUntilResult(double limit, const std::function<void()>& each = {}) {
        double next = 1.0;
        while (world().time().RealTime() < limit) {
            StepFrames(1, player->NextFrameSecondsOr(kFrame));
            if (each && world().time().RealTime() >= next) {
                next += 1.0;
                each();
            }
            if (auto first = results.First(); first && world().time().RealTime() > *first + 1.0) return;
        }
    }
    // Whether the drawing camera shows the point with no part of the excavator but its bucket
    // in front of it.
    bool Shows(const glm::vec3& point) {
        engine::Camera* camera = engine::Camera::Active(world());
        auto* bucket = game::ExcavatorDiging::insance.In(world());
        auto* car = game::CarController::instance.In(world());
        if (!camera || !bucket || !car) return false;
        glm::vec3 v = camera->WorldToViewportPoint(point, 1280.0f / 720.0f);
        if (v.z <= 0.0f || v.x < 0.05f || v.x > 0.95f || v.y < 0.05f || v.y > 0.95f) return false;
        glm::vec3 from = camera->transform().Position();
        for (int i = 0; i < 8; ++i) {
            engine::RaycastHit hit;
            float left = glm::distance(point, from) - 0.05f;
            if (left <= 0.0f || !world().Part<engine::Physics>().Raycast(from, glm::normalize(point - from), hit, left,
                                                          engine::Physics::kAllLayers, engine::QueryTriggers::Ignore)) {
                return true;
            }
            for (const engine::Transform* t = &hit.sceneObject().transform(); t; t = t->Parent()) {
                if (t == &bucket->transform()) return true;
                if (t == &car->transform()) return false;
            }
            from += glm::normalize(point - from) * (hit.distance + 0.05f);
        }
        return true;
    }
    // Degrees the camera looks down on the point from: steep enough to see into a truck's bed
    // over its sides.
    float LooksDownOn(const glm::vec3& point) {
        engine::Camera* camera = engine::Camera::Active(world());
        if (!camera) return 0.0f;
        glm::vec3 d = camera->transform().Position() - point;
        return glm::degrees(std::atan2(d.y, glm::length(glm::vec2(d.x, d.z))));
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
    game::CarController* car = game::CarController::instance.In(world());
    ASSERT_NE(car, nullptr);
    EXPECT_GT(car->Health, 0.0f) << "won before the fuel ran out";
    EXPECT_LT(car->Health, 50.0f) << "the tank drains in level 2";
}

TEST_F(ExcavatorLevels, LevelSevenIsWonByThreeBucketsOfSandInTheDumper) {
    Start(7);
    int mostLoads = 0;
    bool braked = false;
    int pours = 0, poursSeen = 0, toolSeconds = 0, framedSeconds = 0;
    int shownLoads = 0;  // the count the HUD showed at the last pour
    bool countKeptUp = true;
    PlayUntilResult(150.0, [&] {
        if (engine::SceneObject* count = Named("SandLoads")) {
            auto* line = count->GetComponentInChildren<engine::TextLabel>();
            int loads = 0;
            for (auto* zone : world().FindAllComponents<game::DumperTruckTasks>()) loads = std::max(loads, zone->PocketCounter);
            if (line && loads > shownLoads) {
                countKeptUp = countKeptUp && line->text == "Sand loaded: " + std::to_string(std::min(loads, 3)) + "/3";
                shownLoads = loads;
            }
        }
        for (auto* zone : world().FindAllComponents<game::DumperTruckTasks>()) {
            mostLoads = std::max(mostLoads, zone->PocketCounter);
            // A pour into the bed is framed: the camera sees the bucket and the bed's heap.
            auto* bucket = game::ExcavatorDiging::insance.In(world());
            if (bucket && bucket->sandfill && results.winAt == std::nullopt) {
                ++pours;
                glm::vec3 bed = zone->transform().Position();
                poursSeen += Shows(bucket->transform().Position()) && Shows(bed) && LooksDownOn(bed) > 35.0f;
            }
        }
        if (auto* car = game::CarController::instance.In(world())) braked = braked || car->inputs.BreakPress;
        if (auto* manager = game::GameMangere::instance.In(world()); manager && !manager->InDriveMode) {
            ++toolSeconds;
            auto* cam = engine::Camera::Active(world());
            auto* view = cam ? cam->GetComponent<game::BucketView>() : nullptr;
            framedSeconds += view && view->Framing();
        }
    });
    EXPECT_GT(pours, 0);
    EXPECT_EQ(poursSeen, pours) << "every pour into the truck is in view";
    EXPECT_GT(toolSeconds, 10);
    EXPECT_EQ(framedSeconds, toolSeconds) << "the arm's work is framed whenever the arm is worked";
    ASSERT_TRUE(results.winAt.has_value()) << "loads counted: " << mostLoads;
    EXPECT_FALSE(results.loseAt.has_value());
    EXPECT_EQ(mostLoads, 3);
    EXPECT_TRUE(countKeptUp) << "the HUD's count follows each load";
    EXPECT_TRUE(braked) << "the checkpoint braked the arriving excavator";
    engine::SceneObject* count = Named("SandLoads");
    ASSERT_TRUE(count && count->ActiveInHierarchy()) << "the HUD counts the buckets loaded";
    auto* line = count->GetComponentInChildren<engine::TextLabel>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, "Sand loaded: 3/3");
    engine::SceneObject* truck = Named("DumperTruck(Clone)");
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->GetComponent<engine::RigidBody>()->IsKinematic()) << "the truck was frozen in its zone";
    engine::SceneObject* heap = Named("LoadSand");
    ASSERT_NE(heap, nullptr);
    EXPECT_TRUE(heap->ActiveSelf()) << "the bed shows the heap the first two loads grew";
}

}  // namespace
