// A script's fingers: they reach the controls a player could touch, at their places on screen.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/InputScript.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Finger.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/Slider.h"
#include "tests/support/TestWorld.h"
#include "ui/hud/TouchButton.h"

namespace {

// Gives the tests a canvas to put named controls on and a script player to work them. The canvas
// pointer belongs to the world and is set anew by SetUp; the player belongs to the fixture.
class ScriptFingers : public testing_support::TestWorld {
protected:
    engine::Input& input() { return world().Part<engine::Input>(); }
    void SetUp() override {
        TestWorld::SetUp();
        canvas = &world().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // Makes a named control's rectangle under the canvas. The Picture is what a finger meets: a
    // box with nothing else on it, such as the cover in the first test, still blocks what lies
    // beneath.
    engine::SceneObject& Box(const std::string& name, glm::vec2 at, glm::vec2 size) {
        auto& o = world().CreateObject(name, &canvas->transform());
        auto& rect = engine::UiRect::Of(o);
        rect.offset = at;
        rect.size = size;
        o.AddComponent<engine::Picture>();
        return o;
    }
    // Plays the events at the start of the next frames, as a replay does.
    void Play(std::vector<app::ScriptEvent> events) {
        // The player is kept in a member because its hook goes when it is destroyed; a local one
        // would play nothing after this call returns.
        player = std::make_unique<app::ScriptPlayer>(world(), app::InputScript{std::move(events)});
        player->Install();
    }
    engine::SceneObject* canvas = nullptr;
    std::unique_ptr<app::ScriptPlayer> player;
};

TEST_F(ScriptFingers, TapAndClickPressWhatIsOnTopAndNothingElse) {
    int next = 0;
    int hiddenClicks = 0;
    Box("Next", {-200, 0}, {200, 90}).AddComponent<engine::Button>()->onClick.AddListener([&next] { ++next; });
    auto& under = Box("Under", {200, 0}, {200, 90});
    under.AddComponent<engine::Button>()->onClick.AddListener([&hiddenClicks] { ++hiddenClicks; });
    // Same offset as the button but larger, 400 x 200 against 200 x 90, and created after it, so
    // it lies over the whole button.
    Box("Cover", {200, 0}, {400, 200});
    Play({{0.0, "tap", "Next", 0}, {0.1, "click", "Next", 0}, {0.2, "tap", "Under", 0}});
    StepSeconds(0.3f);
    // One count from the tap and one from the click: both actions press a button.
    EXPECT_EQ(next, 2);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "covered by Cover"));
}

TEST_F(ScriptFingers, APressHoldsUntilItsReleaseWhileAnotherFingerTaps) {
    auto* gas = Box("GasButton", {400, -200}, {150, 150}).AddComponent<engine::HoldButton>();
    int taps = 0;
    Box("Pause", {-400, 200}, {120, 64}).AddComponent<engine::Button>()->onClick.AddListener([&taps] { ++taps; });
    Play({{0.0, "press", "GasButton", 0}, {0.5, "tap", "Pause", 0}, {1.0, "release", "GasButton", 0}});
    // 0.6 seconds takes in the press at 0.0 and the tap at 0.5 but not the release at 1.0. The
    // button must still be held although another finger has come and gone; the next 0.5 seconds
    // pass the release.
    StepSeconds(0.6f);
    EXPECT_TRUE(gas->IsHeld());
    EXPECT_EQ(taps, 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(gas->IsHeld());
}

TEST_F(ScriptFingers, ASliderIsTappedWhereItsValueLies) {
    auto& track = Box("BladeSlider", {0, -250}, {400, 36});
    auto* slider = track.AddComponent<engine::Slider>();
    slider->minValue = -15;
    slider->maxValue = 25;
    // The range from -15 to 25 is 40 wide, so 10 lies (10 + 15) / 40 = 0.625 of the way along the
    // track. The finger lands on a place, not on a number, hence the tolerance in the check.
    Play({{0.0, "slider", "BladeSlider", 10}});
    StepFrames(2);
    EXPECT_NEAR(slider->Value(), 10.0f, 0.2f);
}

TEST_F(ScriptFingers, AHiddenControlOfTheSameNameIsPassedOverForTheShownOne) {
    int shown = 0;
    int hidden = 0;
    auto& old = Box("Restart", {0, 0}, {200, 90});
    old.AddComponent<engine::Button>()->onClick.AddListener([&hidden] { ++hidden; });
    // The hidden button is made first and has the same name, so a plain search by name that
    // stopped at the first match would pick the wrong one.
    old.SetActive(false);
    Box("Restart", {0, -200}, {200, 90}).AddComponent<engine::Button>()->onClick.AddListener([&shown] { ++shown; });
    Play({{0.0, "tap", "Restart", 0}});
    StepFrames(2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
}

// What one frame showed of the controls.
struct Seen {
    // Part of the comparison, so a replay that ran a frame ahead or behind fails even if the
    // controls look the same.
    long frame = 0;
    int clicks = 0;
    glm::vec2 stick{0.0f};
    bool gas = false;
    bool key = false;
    // Stays at -1, -1 when no finger is on the open screen.
    glm::vec2 view{-1.0f};  // a finger on the open screen
    // Compares the floats exactly, without a tolerance: a replay has to give the same values, not
    // close ones.
    bool operator==(const Seen&) const = default;
};

// Lets a failed comparison print both frames in readable form instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "frame " << s.frame << ": " << s.clicks << " clicks, stick " << s.stick.x << "," << s.stick.y
               << (s.gas ? ", gas" : "") << (s.key ? ", i" : "") << ", view " << s.view.x << "," << s.view.y;
}

// A mouse and the keys worked by hand, at uneven frame times, recorded; the recording replayed
// in a fresh world shows, frame for frame, the same: the click in its frame, the stick's very
// values, the drive button held and let go, the key.
TEST_F(ScriptFingers, ARecordingReplaysTheMouseAndTheKeysFrameForFrame) {
    struct Controls {
        engine::SceneObject* next;
        engine::SceneObject* stick;
        engine::SceneObject* gas;
    };
    int clicks = 0;
    // Used for the recorded world and again for the fresh one, so both have the same controls at
    // the same places. It sets clicks back to 0, as the button's listener adds to that one shared
    // counter.
    auto build = [&] {
        clicks = 0;
        Controls c{&Box("Next", {-300, 0}, {200, 90}), &Box("ArmStick", {300, -150}, {220, 220}),
                   &Box("GasButton", {0, -250}, {150, 150})};
        c.next->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
        c.stick->AddComponent<engine::OnScreenJoystick>();
        c.gas->AddComponent<game::TouchButton>();
        Box("Caption", {0, -130}, {300, 60});  // what the finger slides off the gas onto
        return c;
    };
    auto seen = [&](const Controls& c) {
        Seen s{world().time().FrameCount(), clicks, c.stick->GetComponent<engine::OnScreenJoystick>()->Value(),
               c.gas->GetComponent<game::TouchButton>()->IsPressed(), input().KeyHeld("i")};
        // A touch counts as a view touch just when the raycast finds no control or picture under
        // it; touches on the buttons and the stick leave view unset.
        for (const engine::Touch& touch : input().Touches()) {
            if (!world().Part<engine::UserInterface>().Raycast(touch.position)) s.view = touch.position;
        }
        return s;
    };
    const int mouse = engine::Input::kMouseFinger;
    Controls c = build();
    // Off the button's centre, so the click is not at the spot a plain tap by name would choose.
    glm::vec2 next = engine::Finger::DrawnAt(*c.next) + glm::vec2(31, -7);
    glm::vec2 stick = engine::Finger::DrawnAt(*c.stick);
    glm::vec2 gas = engine::Finger::DrawnAt(*c.gas);
    // The key is the index of the frame before which the action happens; frames without an entry
    // pass with the input left as it was. The stick is dragged to 200 from its centre, past the
    // edge of its 220-wide box, and the finger must keep it.
    std::map<int, std::function<void()>> hand = {
        {3, [&] { input().PointerDown(mouse, next); }},
        {5, [this] { input().KeyDown("i"); }},
        {8, [&] { input().PointerUp(mouse, next); }},
        {11, [&] { input().PointerDown(mouse, stick + glm::vec2(17.5f, -33)); }},
        {13, [&] { input().PointerMove(mouse, stick + glm::vec2(61, 12)); }},
        {14, [&] { input().PointerMove(mouse, stick + glm::vec2(200, 9)); }},
        {16, [&] { input().PointerUp(mouse, stick + glm::vec2(200, 9)); }},
        {19, [&] { input().PointerDown(mouse, gas); }},
        {21, [this] { input().KeyUp("i"); }},
        {23, [&] { input().PointerMove(mouse, gas + glm::vec2(0, 120)); }},  // slides off
        {25, [&] { input().PointerUp(mouse, gas + glm::vec2(0, 120)); }},
        {27, [&] { input().PointerDown(mouse, {610, 650}); }},  // the view turned by a drag
        {28, [&] { input().PointerMove(mouse, {655.5f, 641}); }},
        {30, [&] { input().PointerUp(mouse, {700, 640}); }},
    };
    const int frames = 33;
    std::vector<Seen> played;
    // Declared outside the block so that it outlives the recorder, which has to be gone before the
    // world is replaced.
    app::InputScript script;
    {
        app::ScriptRecorder recorder(world());
        recorder.Install();
        for (int f = 0; f < frames; ++f) {
            if (hand.count(f)) hand[f]();
            // Uneven frame times from 14000 to 22999 microseconds: frame 0 takes 14000, frame 1
            // 17791, frame 2 21582 and frame 3 16373, because 11373 % 9000 is 2373.
            int32_t micros = 14000 + (f * 3791) % 9000;
            // The length is handed over as whole microseconds and the step uses the same number
            // through FrameSecondsOf, so the replay can rebuild exactly the same step.
            recorder.AddFrame(micros);
            StepFrames(1, app::FrameSecondsOf(micros));
            played.push_back(seen(c));
        }
        script = recorder.Script();
    }
    // Makes sure the hand really did something, as two runs in which nothing happened would also
    // be equal. The button went up at frame 8, so the click shows by frame 10.
    ASSERT_EQ(played[10].clicks, 1) << "the hand's click";
    ASSERT_NE(played[14].stick, glm::vec2(0.0f));
    ASSERT_EQ(played[28].view, glm::vec2(655.5f, 641));

    FreshWorld();
    // The old pointers led into the world just replaced, so the controls are built and looked up
    // again before anything uses them.
    c = build();
    Play(script.events);
    app::ScriptPlayer replay(world(), script);  // for its frames only
    std::vector<Seen> replayed;
    for (int f = 0; f < frames; ++f) {
        // The player made by Play feeds the events, while this one is not installed and just hands
        // out the recorded frame lengths one at a time.
        StepFrames(1, replay.NextFrameSecondsOr(kFrame));
        replayed.push_back(seen(c));
    }
    for (int f = 0; f < frames; ++f) EXPECT_EQ(replayed[f], played[f]);
}

// A drive button hidden while the mouse holds it (the level's controls go at an arrival) is let
// go of in the recording too, so the replay's finger does not stay down on a hidden control.
TEST_F(ScriptFingers, ADriveButtonHiddenWhileHeldIsReleasedInTheRecording) {
    engine::SceneObject& gas = Box("GasButton", {0, -250}, {150, 150});
    gas.AddComponent<game::TouchButton>();
    app::ScriptRecorder recorder(world());
    recorder.Install();
    input().PointerDown(engine::Input::kMouseFinger, engine::Finger::DrawnAt(gas));
    StepFrames(3);
    // No PointerUp follows, so the release checked below can come only from the recorder noticing
    // that the held control went away.
    gas.SetActive(false);
    StepFrames(2);
    const auto& events = recorder.Script().events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].action, "press");
    EXPECT_EQ(events[1].action, "release");
    EXPECT_EQ(events[1].name, "GasButton");
}

// A gamepad's stick, recorded as the axis it sets, replays to the same axis values frame for
// frame (its buttons are keys, which are recorded as such).
TEST_F(ScriptFingers, AGamepadsStickReplaysAsTheAxisItSet) {
    std::vector<float> played;
    app::InputScript script;
    {
        app::ScriptRecorder recorder(world());
        recorder.Install();
        // The axis keeps its value between changes: 0.62 in frames 3 to 6, -0.2 in frames 7 and 8,
        // and 0 from frame 9 on. A replay that is one frame late therefore shows up in the
        // comparison.
        for (int f = 0; f < 12; ++f) {
            if (f == 3) input().SetAxis("PadLeftX", "gamepad", 0.62f);
            if (f == 7) input().SetAxis("PadLeftX", "gamepad", -0.2f);
            if (f == 9) input().SetAxis("PadLeftX", "gamepad", 0.0f);
            StepFrames(1);
            played.push_back(input().Axis("PadLeftX"));
        }
        script = recorder.Script();
    }
    FreshWorld();
    Play(script.events);
    std::vector<float> replayed;
    for (int f = 0; f < 12; ++f) {
        StepFrames(1);
        replayed.push_back(input().Axis("PadLeftX"));
    }
    EXPECT_EQ(replayed, played);
}

}  // namespace
