// Two worlds side by side: each keeps its own frame time, random sequence, clock pin,
// application state, resources and handles, and a reset starts them afresh.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::World;

// Begins a one-second wait when it starts and notes the wake-up in woke. The wait runs on the time
// of the world that owns the component, so frames of another world do not shorten it.
struct Sleeper : engine::Component {
    bool woke = false;
    void OnStart() override { StartSequence(Sleep()); }
    engine::Task Sleep() {
        co_await engine::WaitSeconds(1.0f);
        woke = true;
    }
};

TEST(WorldCore, EachWorldKeepsItsOwnTimeAndItsSequencesWaitOnIt) {
    World a;
    World b;
    a.time().SetGameSpeed(2.0f);
    Sleeper* sleeper = b.CreateObject("sleeper").AddComponent<Sleeper>();
    // Five frames of 0.25 are 1.25 seconds of real time and, at speed 2, 2.5 of game time.
    // Quarters are exact in binary, so the sums compare without a tolerance.
    for (int i = 0; i < 5; ++i) a.Frame(0.25f);
    b.Frame(0.25f);

    EXPECT_EQ(a.time().FrameCount(), 5);
    EXPECT_DOUBLE_EQ(a.time().GameTime(), 2.5);
    EXPECT_DOUBLE_EQ(a.time().RealTime(), 1.25);
    EXPECT_EQ(b.time().FrameCount(), 1);
    EXPECT_FLOAT_EQ(b.time().GameSpeed(), 1.0f);
    EXPECT_DOUBLE_EQ(b.time().GameTime(), 0.25);
    EXPECT_FALSE(sleeper->woke) << "a's second passing does not wake b's sequence";
    // Four more quarters make the full second even when the wait is counted from the end of b's
    // first frame.
    for (int i = 0; i < 4; ++i) b.Frame(0.25f);
    EXPECT_TRUE(sleeper->woke);

    a.Reset();
    EXPECT_EQ(a.time().FrameCount(), 0);
    EXPECT_FLOAT_EQ(a.time().GameSpeed(), 1.0f);
    // One frame and then four: the reset of a leaves b's count alone.
    EXPECT_EQ(b.time().FrameCount(), 5);
}

TEST(WorldCore, EachWorldDrawsItsOwnRandomSequenceFromTheDefaultSeed) {
    // A generator that belongs to no world supplies the reference values.
    engine::Random fresh;
    std::vector<uint64_t> expected;
    for (int i = 0; i < 4; ++i) expected.push_back(fresh.Next());

    World a;
    World b;
    std::vector<uint64_t> fromA;
    for (int i = 0; i < 4; ++i) fromA.push_back(a.random().Next());
    b.random().Next();
    b.random().Seed(99);
    EXPECT_EQ(fromA, expected) << "b's draws and seed leave a's sequence alone";

    engine::Random seeded;
    // Seeding with the default seed leads back to the first value. A reset must do the same for a,
    // which has drawn four numbers by then.
    seeded.Seed(engine::Random::kDefaultSeed);
    EXPECT_EQ(seeded.Next(), expected.front());
    a.Reset();
    EXPECT_EQ(a.random().Next(), expected.front());
}

TEST(WorldCore, EachWorldPinsItsOwnClock) {
    using namespace std::chrono;
    // Reads as year, month, day and means midnight of that day. It lies far in the past, so a
    // clock still pinned there cannot pass the checks against the present below.
    const engine::Clock::TimePoint pinned = sys_days{year{2001} / 2 / 3};
    World a;
    World b;
    a.clock().Set(pinned);
    a.clock().Advance(hours(1));
    // Taken before either running clock is read, so a clock that follows the system can only show
    // this moment or a later one.
    const auto before = system_clock::now();
    // Exact equality holds because a pinned clock stands still and moves only by what Advance
    // adds.
    EXPECT_EQ(a.clock().Now(), pinned + hours(1));
    EXPECT_GE(b.clock().Now(), before);
    a.Reset();
    EXPECT_GE(a.clock().Now(), before);
}

TEST(WorldCore, EachWorldKeepsItsOwnApplicationStateAndListeners) {
    World a;
    World b;
    std::vector<std::string> heard;
    // Both listeners write into one list under their world's letter, so a single comparison shows
    // who was called and who was not.
    a.application().AddAwayListener([&](bool away) { heard.push_back(away ? "a away" : "a back"); });
    b.application().AddAwayListener([&](bool away) { heard.push_back(away ? "b away" : "b back"); });
    a.application().SetFocused(false);
    a.application().Quit();
    a.application().SetPlatform(engine::PlatformKind::Android);
    a.application().SetSystemLocale("zh-tw");
    a.application().SetDataFolder("/nowhere/a");
    b.application().SetSystemLocale("en-us");

    EXPECT_EQ(heard, std::vector<std::string>{"a away"});
    EXPECT_TRUE(a.application().Away());
    EXPECT_FALSE(b.application().Away());
    EXPECT_TRUE(a.application().QuitRequested());
    EXPECT_FALSE(b.application().QuitRequested());
    // b was never given a platform and shows the default, the same value a returns to after its
    // reset.
    EXPECT_EQ(b.application().Platform(), engine::PlatformKind::Desktop);
    EXPECT_EQ(a.application().SystemLocale(), "zh-tw");
    EXPECT_EQ(b.application().SystemLocale(), "en-us");

    a.Reset();
    a.application().SetFocused(true);
    EXPECT_EQ(heard, std::vector<std::string>{"a away"}) << "a reset drops a's listeners";
    EXPECT_FALSE(a.application().QuitRequested());
    EXPECT_EQ(a.application().Platform(), engine::PlatformKind::Desktop);
}

TEST(WorldCore, EachWorldKeepsItsOwnResourcesAndDataRoot) {
    World a;
    World b;
    a.resources().RegisterTemplate("UI/Only", engine::Template{"Only", nullptr});
    a.resources().Register<int>("numbers/seven", std::make_shared<int>(7));
    a.assets().SetRoot("/data/a");
    b.assets().SetRoot("/data/b");

    // Copy is told the world: it finds the template there and makes the object there. The template
    // is looked up by its registered path, not by its own name "Only".
    SceneObject* copy = engine::Copy(a, "UI/Only");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->world(), &a);
    EXPECT_EQ(b.resources().FindTemplate("UI/Only"), nullptr);
    // A name that is not registered loads as null rather than as an error.
    EXPECT_EQ(b.resources().Load<int>("numbers/seven"), nullptr);
    EXPECT_EQ(*a.resources().Load<int>("numbers/seven"), 7);
    EXPECT_EQ(a.assets().Path("levels.json"), "/data/a/levels.json");
    EXPECT_EQ(b.assets().Root(), "/data/b");

    a.Reset();
    EXPECT_EQ(a.resources().FindTemplate("UI/Only"), nullptr);
    // Only the loss of the old root is checked, so the default root may be chosen freely.
    EXPECT_NE(a.assets().Root(), "/data/a");
}

TEST(WorldCore, AHandleResolvesOnlyInItsOwnWorldAndReadsEmptyOnceItsObjectIsGone) {
    World a;
    World b;
    SceneObject& inA = a.CreateObject("in a");
    SceneObject& inB = b.CreateObject("in b");
    auto* partA = inA.AddComponent<engine::Component>();
    auto* partB = inB.AddComponent<engine::Component>();
    // Each world numbers its own slots: the two first objects share a slot number.
    ASSERT_EQ(inA.HandleIndex(), inB.HandleIndex());
    // Equal index and generation leave the world as the one thing that tells the two handles
    // apart. Were the numbers different, the checks below could pass without the world being
    // looked at.
    ASSERT_EQ(inA.HandleGeneration(), inB.HandleGeneration());
    Ref<SceneObject> refA(inA);
    Ref<SceneObject> refB(inB);
    Ref<engine::Component> compA(partA);
    Ref<engine::Component> compB(partB);
    EXPECT_EQ(refA.Get(), &inA);
    EXPECT_EQ(refB.Get(), &inB);
    EXPECT_FALSE(refA == refB);
    EXPECT_EQ(compA.Get(), partA);
    EXPECT_EQ(compB.Get(), partB);

    a.Destroy(inA);
    // The handles are checked after a frame has run; its length of 0 adds no time.
    a.Frame(0.0f);
    EXPECT_EQ(refA.Get(), nullptr);
    // Only the object was destroyed, yet the handle to its component empties with it.
    EXPECT_EQ(compA.Get(), nullptr);
    EXPECT_EQ(refB.Get(), &inB);
    SceneObject& next = a.CreateObject("next in a");
    EXPECT_EQ(refA.Get(), nullptr) << "a slot used again has a new generation";

    b.Reset();
    // A reset empties handles just as Destroy does, with no call for the single object.
    EXPECT_EQ(refB.Get(), nullptr);
    EXPECT_EQ(compB.Get(), nullptr);
    // This object lives in a, so b's reset must not touch it.
    EXPECT_EQ(Ref<SceneObject>(next).Get(), &next);
}

}  // namespace
