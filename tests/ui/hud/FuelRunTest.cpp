// Level 2's fuel run in the shipped scene: the tank runs dry, the message's OK sends the worker
// to the fuel point by the on-screen stick, and back to the excavator, which is refilled.
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "gameplay/GameMangere.h"
#include "gameplay/SiteTarget.h"
#include "machines/CarController.h"
#include "machines/LeftJoystickPlayerController.h"
#include "machines/PlayerControl.h"
#include "machines/WalkAnimator.h"
#include "machines/WorkerAI.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Finger.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GamePanel.h"
#include "ui/hud/MsgPanel.h"

namespace hud_test {
namespace {

class FuelRun : public HudFixture {
protected:
    // A finger held on the worker's stick, steering towards a place on the ground as a player
    // does: the stick works relative to the worker camera, which swings as it follows.
    void WalkTowards(glm::vec3 target, float seconds, const std::function<void()>& eachStep = {}) {
        engine::SceneObject* stick = Shown("WorkerStick");
        engine::SceneObject* camera = world().Find("WorkerCam");
        ASSERT_TRUE(stick && camera);
        bool down = false;
        glm::vec2 spot{0.0f};
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            glm::vec3 w = target - Worker().transform().Position();
            w.y = 0.0f;
            if (glm::length(w) < 0.3f || !stick->ActiveInHierarchy()) break;  // there, or worker mode is over
            glm::vec3 f = camera->transform().Forward(), r = camera->transform().Right();
            f.y = r.y = 0.0f;
            glm::vec2 way = glm::normalize(glm::vec2(glm::dot(w, r) / glm::dot(r, r), glm::dot(w, f) / glm::dot(f, f)));
            std::string whyNot;
            auto at = world().Part<engine::Finger>().Spot(*stick, &whyNot, glm::vec2(0.5f) + way * 0.45f);
            ASSERT_TRUE(at) << whyNot;
            spot = *at;
            if (down) {
                world().Part<engine::Input>().PointerMove(7, spot);
            } else {
                world().Part<engine::Input>().PointerDown(7, spot);
                down = true;
            }
            StepSeconds(0.1f);
            if (eachStep) eachStep();
        }
        if (down) world().Part<engine::Input>().PointerUp(7, spot);
        StepFrames(2);
    }
    // Level 2 with its tank run dry: the message's OK, tapped, hands the play to the worker.
    void HandOverToWorker() {
        Play(2);
        UntilHud();
        game::GameMangere::instance.In(world())->ShowFill_Fule();
        StepSeconds(0.5f);
        Tap("Ok");
    }
    engine::SceneObject& Worker() { return game::LeftJoystickPlayerController::instance.In(world())->sceneObject(); }
    game::GamePanel& Hud() { return *world().Part<game::UIManager>().GetPanel<game::GamePanel>(); }
};

TEST_F(FuelRun, TheTankRunsDryAtFiftySecondsAndTheWorkerFetchesFuel) {
    Play(2);
    UntilHud();
    game::CarController& car = *game::CarController::instance.In(world());
    ASSERT_TRUE(Hud().carController);
    // The HUD opens a second in: the bar's full is the tank as it was then.
    EXPECT_NEAR(Hud().healthSlider->maxValue, 49.0f, 0.1f);
    StepSeconds(47.0f);
    EXPECT_NEAR(Hud().healthSlider->Value(), car.Health, 0.05f) << "the bar follows the tank";
    EXPECT_FALSE(Shown("Ok"));
    StepSeconds(2.5f);
    ASSERT_NE(Shown("Ok"), nullptr) << "the message is up at 50 s";
    EXPECT_EQ(world().Part<game::UIManager>().GetPanel<game::MsgPanel>()->message->text, "There's no diesel left");
    EXPECT_GT(Hud().healthSlider->Value(), 0.0f) << "the bar keeps its last positive value";
    StepSeconds(0.5f);
    Tap("Ok");
    StepSeconds(1.0f);  // the message fades away

    // Worker mode: the worker stands at its start, idle and silent, the stick on the screen.
    engine::SceneObject* start = world().FindWithTag("workerjoy");
    ASSERT_NE(start, nullptr);
    glm::vec3 at = Worker().transform().Position(), startAt = start->transform().Position();
    EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(startAt.x, startAt.z)), 0.0f, 0.05f)
        << at.x << " " << at.y << " " << at.z << " / " << startAt.x << " " << startAt.y << " " << startAt.z;
    EXPECT_EQ(world().FindWithTag("driver"), nullptr) << "the driver has left the cab";
    auto* walk = Worker().GetComponent<game::WalkAnimator>();
    EXPECT_TRUE(walk->Idle);
    EXPECT_FALSE(Worker().GetComponent<engine::SoundSource>()->Enabled());
    EXPECT_EQ(Shown("ModeSwitchBtn"), nullptr) << "no drive/tool switch on foot";

    engine::SceneObject* fuel = world().Find("FuelPoint");
    ASSERT_NE(fuel, nullptr);
    glm::vec3 fuelAt = fuel->transform().Position();
    WalkTowards(fuelAt, 3.0f);
    auto* run = Worker().GetComponent<game::WorkerAI>();
    ASSERT_FALSE(run->OneTime) << "the can is picked up; the worker is at "
                               << Worker().transform().Position().x << ", " << Worker().transform().Position().z;
    EXPECT_TRUE(run->OilCan->ActiveInHierarchy());
    engine::SceneObject* marker = car.Destination.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->ActiveInHierarchy()) << "the excavator's marker shows";

    engine::Ref<engine::SceneObject> markerRef(marker);
    WalkTowards(marker->transform().Position(), 3.0f);
    EXPECT_NEAR(car.Health, 300.0f, 0.2f) << "refilled (and draining again)";
    EXPECT_FALSE(markerRef) << "the marker is used up";
    EXPECT_NE(world().FindWithTag("driver"), nullptr) << "the driver is back";
    EXPECT_FALSE(game::GameMangere::instance.In(world())->GamePause);
    EXPECT_EQ(Shown("WorkerStick"), nullptr);
    EXPECT_NE(Shown("ExcavatorInDriveMode"), nullptr) << "control is back with the excavator";
    EXPECT_NE(Shown("ModeSwitchBtn"), nullptr);
    StepSeconds(1.0f);
    EXPECT_GT(Hud().healthSlider->Value(), 290.0f) << "the bar shows the full tank";
}

// The worker camera, walked away from a site hut with the hut behind, stays out of it and above
// the ground, easing its distance rather than jumping.
TEST_F(FuelRun, TheWorkerCameraStaysOutOfTheHutAndAboveTheGround) {
    HandOverToWorker();
    StepSeconds(1.0f);  // the message fades away
    engine::SceneObject* camera = world().Find("WorkerCam");
    ASSERT_NE(camera, nullptr);
    auto lastGap = [&] { return glm::distance(camera->transform().Position(), Worker().transform().Position()); };
    float gap = lastGap();
    int steps = 0;
    auto check = [&] {
        ++steps;
        glm::vec3 at = camera->transform().Position();
        for (engine::Collider* c : world().Part<engine::Physics>().BodiesInSphere(at, 0.1f, engine::Physics::kAllLayers,
                                                                  engine::QueryTriggers::Ignore)) {
            ADD_FAILURE() << "the camera is inside " << c->sceneObject().name << " at " << at.x << ", " << at.y << ", " << at.z;
        }
        engine::RaycastHit below;
        glm::vec3 from{at.x, 40.0f, at.z};
        if (world().Part<engine::Physics>().Raycast(from, {0, -1, 0}, below, 80.0f, engine::Physics::kAllLayers,
                                     engine::QueryTriggers::Ignore)) {
            EXPECT_GT(at.y, below.point.y) << "under " << below.sceneObject().name;
        }
        float now = lastGap();
        EXPECT_LT(now - gap, 1.0f) << "the camera leapt out from the worker";
        gap = now;
    };
    // Up to the hut's long side, then straight away from it: "behind" the worker is in the hut.
    engine::SceneObject* hut = world().Find("site_hut");
    ASSERT_NE(hut, nullptr);
    glm::vec3 side = hut->transform().Position() + hut->transform().Forward() * 2.4f;
    WalkTowards(side, 8.0f, check);
    EXPECT_LT(glm::distance(Worker().transform().Position(), side), 0.5f) << "the worker is by the hut";
    WalkTowards(side + hut->transform().Forward() * 10.0f, 2.0f, check);
    EXPECT_GT(steps, 20);
}

// Walked straight at a site hut, the worker stops at its wall instead of walking into it.
TEST_F(FuelRun, TheWorkerStopsAtAHutsWall) {
    HandOverToWorker();
    StepSeconds(1.0f);
    engine::SceneObject* hut = world().Find("site_hut");
    ASSERT_NE(hut, nullptr);
    const glm::vec3 centre = hut->transform().Position();
    WalkTowards(centre, 8.0f);
    glm::vec3 at = Worker().transform().Position();
    EXPECT_GT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(centre.x, centre.z)), 1.25f) << "inside the hut";
    for (engine::Collider* c : world().Part<engine::Physics>().BodiesInSphere(at + glm::vec3(0, 0.9f, 0), 0.25f,
                                                               engine::Physics::kAllLayers, engine::QueryTriggers::Ignore)) {
        EXPECT_NE(&c->sceneObject(), hut) << "the worker stands in the hut";
    }
}

// The stick released: the worker stands, idles and is silent; pushed, it walks with footsteps.
TEST_F(FuelRun, TheWorkerWalksOnlyWhileTheStickIsPushed) {
    HandOverToWorker();
    auto& walker = *game::LeftJoystickPlayerController::instance.In(world());
    glm::vec3 at = Worker().transform().Position();
    walker.Step({0.0f, 0.0f}, 0.02f);
    EXPECT_EQ(Worker().transform().Position(), at);
    EXPECT_TRUE(Worker().GetComponent<game::WalkAnimator>()->Idle);
    walker.Step({1.0f, 0.0f}, 0.02f);
    glm::vec3 right = walker.Camera->transform().Right();
    EXPECT_GT(glm::dot(Worker().transform().Position() - at, right), 0.0f) << "to the camera's right";
    EXPECT_TRUE(Worker().GetComponent<game::WalkAnimator>()->Walk);
    EXPECT_TRUE(Worker().GetComponent<engine::SoundSource>()->Enabled()) << "footsteps";
}

// The keys walk the worker without the stick: its limbs swing all the same and it turns to
// face the way it goes; let go, it stands straight.
TEST_F(FuelRun, TheKeysWalkTheFigureWithSwingingLimbsFacingTheWay) {
    HandOverToWorker();
    StepSeconds(0.2f);
    auto* walk = Worker().GetComponent<game::WalkAnimator>();
    engine::Transform* look = Worker().transform().Find("WorkerLook");
    ASSERT_TRUE(walk && walk->legL && look);
    auto swing = [&] { return glm::degrees(glm::angle(walk->legL->transform().LocalRotation())); };
    glm::vec3 from = Worker().transform().Position();
    // Away from the excavator, which stands on the worker's right and stops it.
    world().Part<engine::Input>().KeyDown("a");
    StepSeconds(0.5f);
    world().Part<engine::Input>().KeyUp("a");
    glm::vec3 way = Worker().transform().Position() - from;
    way.y = 0.0f;
    ASSERT_GT(glm::length(way), 0.5f) << "the key walks the worker";
    EXPECT_GT(swing(), 10.0f) << "the legs swing";
    EXPECT_GT(glm::dot(look->Forward(), glm::normalize(way)), 0.9f) << "it faces the way it goes";
    StepSeconds(0.2f);
    EXPECT_LT(swing(), 0.5f) << "standing, the legs are straight";
}

// A camera looking steeply down: forwards is short on the ground, so forward walking slows
// while sideways walking keeps its speed.
TEST_F(FuelRun, ACameraLookingDownSlowsOnlyTheForwardWalk) {
    HandOverToWorker();
    auto& walker = *game::LeftJoystickPlayerController::instance.In(world());
    engine::SceneObject& camera = *walker.Camera;
    camera.transform().SetEulerAngles({80.0f, 0.0f, 0.0f});
    glm::vec3 at = Worker().transform().Position();
    walker.Step({0.0f, 1.0f}, 0.1f);
    float forward = glm::distance(Worker().transform().Position(), at);
    at = Worker().transform().Position();
    walker.Step({1.0f, 0.0f}, 0.1f);
    float sideways = glm::distance(Worker().transform().Position(), at);
    EXPECT_NEAR(sideways, 0.6f, 1e-3f);
    EXPECT_NEAR(forward, 0.6f * std::cos(glm::radians(80.0f)), 1e-3f);
}

// The keyboard walker over a hole with nothing under its probe drops to height 0.
TEST_F(FuelRun, TheKeyboardWalkerOverNothingDropsToHeightZero) {
    HandOverToWorker();
    auto* keys = Worker().GetComponent<game::PlayerControl>();
    ASSERT_NE(keys, nullptr);
    Worker().transform().SetPosition({5000.0f, 12.0f, 5000.0f});  // far off the site: no ground below
    keys->Step(0.0f, 0.0f, false, 0.02f);
    EXPECT_FLOAT_EQ(Worker().transform().Position().y, 0.0f);
}

// Held sideways, the stick walks the worker across the screen in a straight line: the camera
// keeps its heading instead of turning after the figure (which would walk it round in a circle).
TEST_F(FuelRun, TheStickHeldSidewaysWalksSidewaysAndTheCameraKeepsItsHeading) {
    HandOverToWorker();
    StepSeconds(1.5f);
    engine::SceneObject* camera = world().Find("WorkerCam");
    engine::SceneObject* stick = Shown("WorkerStick");
    ASSERT_TRUE(camera && stick);
    auto heading = [&] {
        glm::vec3 f = camera->transform().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    };
    const float before = heading();
    const glm::vec3 from = Worker().transform().Position();
    const glm::vec3 right = camera->transform().Right();
    auto spot = world().Part<engine::Finger>().Spot(*stick, nullptr, glm::vec2(0.95f, 0.5f));
    ASSERT_TRUE(spot);
    world().Part<engine::Input>().PointerDown(7, *spot);
    float walked = 0.0f;
    glm::vec3 last = from;
    for (int i = 0; i < 30; ++i) {
        StepSeconds(0.05f);
        walked += glm::distance(Worker().transform().Position(), last);
        last = Worker().transform().Position();
    }
    world().Part<engine::Input>().PointerUp(7, *spot);
    glm::vec3 gained = Worker().transform().Position() - from;
    gained.y = 0.0f;
    EXPECT_GT(glm::length(gained), 0.9f * walked) << "a straight walk, not a circle: " << walked << " m walked";
    EXPECT_GT(glm::dot(glm::normalize(gained), glm::normalize(glm::vec3(right.x, 0.0f, right.z))), 0.9f) << "to the right";
    // Only the follow's lag as the worker moves off to the side, not the figure's quarter turn.
    EXPECT_LT(std::abs(std::remainder(heading() - before, 360.0f)), 25.0f) << "the camera turned with the figure";
}

// Each step of the run has its line and its marker: the fuel drum first; once the can is
// picked up, the line says so and the marker hangs over the excavator's pad.
TEST_F(FuelRun, EachStepSaysWhatToDoAndMarksWhere) {
    HandOverToWorker();
    StepSeconds(1.0f);
    auto line = [&] {
        engine::SceneObject* banner = Shown("TaskLine");
        auto* text = banner ? banner->GetComponentInChildren<engine::TextLabel>() : nullptr;
        return text ? text->text : std::string("(no line)");
    };
    auto* site = game::SiteTarget::instance.In(world());
    ASSERT_NE(site, nullptr);
    engine::SceneObject* fuel = world().Find("FuelPoint");
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(line(), "Walk to the red fuel drum and pick up the can");
    EXPECT_EQ(site->Target(Worker().transform().Position()), fuel) << "the marker is over the drum";
    WalkTowards(fuel->transform().Position(), 3.0f);
    ASSERT_FALSE(Worker().GetComponent<game::WorkerAI>()->OneTime);
    StepFrames(2);
    EXPECT_EQ(line(), "Got the fuel can! Take it to the green marker by the excavator");
    engine::SceneObject* pad = game::CarController::instance.In(world())->Destination.Get();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(site->Target(Worker().transform().Position()), pad) << "the marker moves to the excavator";
    WalkTowards(pad->transform().Position(), 4.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(Shown("TaskLine"), nullptr) << "back in the cab, the line goes";
}

// The yard's fence and the cones stop the worker.
TEST_F(FuelRun, TheYardFenceAndTheConesStopTheWorker) {
    HandOverToWorker();
    StepSeconds(1.0f);
    // The yard's fence runs along the site's x = -12 (the excavator starts at the middle).
    const glm::vec3 site = game::CarController::instance.In(world())->transform().Position();
    const float fenceX = site.x - 12.0f;
    const glm::vec3 beyond{fenceX - 4.0f, 0.0f, Worker().transform().Position().z};
    WalkTowards(beyond, 5.0f);
    EXPECT_GT(Worker().transform().Position().x, fenceX) << "the worker walked through the fence";
    EXPECT_LT(Worker().transform().Position().x, fenceX + 1.5f) << "it got to the fence";
    // A cone of the site, walked at: the worker stops short of it.
    engine::SceneObject* cone = nullptr;
    for (auto& o : world().Objects()) {
        if (o->name == "cone" && o->ActiveInHierarchy() && o->GetComponent<engine::Collider>()) cone = o.get();
    }
    ASSERT_NE(cone, nullptr) << "the cones are solid";
    const glm::vec3 c = cone->transform().Position();
    WalkTowards(c, 8.0f);
    glm::vec3 at = Worker().transform().Position();
    EXPECT_GT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(c.x, c.z)), 0.4f) << "the worker walked into the cone";
}

// The keys walk the worker the way its camera looks: W away from the camera, D to its right.
TEST_F(FuelRun, TheKeysWalkTheWayTheCameraLooks) {
    HandOverToWorker();
    StepSeconds(1.5f);
    engine::SceneObject* camera = world().Find("WorkerCam");
    ASSERT_NE(camera, nullptr);
    auto flat = [](glm::vec3 v) {
        v.y = 0.0f;
        return glm::normalize(v);
    };
    for (auto [key, along] : {std::pair<const char*, glm::vec3>{"w", camera->transform().Forward()},
                              std::pair<const char*, glm::vec3>{"d", camera->transform().Right()}}) {
        glm::vec3 from = Worker().transform().Position();
        world().Part<engine::Input>().KeyDown(key);
        StepSeconds(0.4f);
        world().Part<engine::Input>().KeyUp(key);
        glm::vec3 way = Worker().transform().Position() - from;
        ASSERT_GT(glm::length(glm::vec2(way.x, way.z)), 0.5f) << key;
        EXPECT_GT(glm::dot(flat(way), flat(along)), 0.9f) << key;
    }
}

}  // namespace
}  // namespace hud_test
