/*
 * Builds the game with a recording host in place of the phone and drives it for the menu tests.
 * SetUp installs the host before scenes are registered, and from then on each request the game
 * makes is written to one list that tests search. Channel and picture requests get their answers
 * as posted messages, while a video stays pending until AnswerVideo posts its result. Input goes
 * through the finger at the control's place on the screen, and frames run after each action so its
 * effects can be checked.
 */
#include "MenuTest.h"

#include "audio/LanguageManager.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "host/DesktopHost.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/host/HostMessages.h"
#include "platform/ui/Finger.h"
#include "platform/ui/TextLabel.h"

namespace menus_test {

void MenuHost::Call(const std::string& method, const std::string& argument) {
    // Recorded before anything is answered, so a request is counted even when answerChannel is off
    // or no answer exists for it.
    calls.emplace_back(method, argument);
    const std::string receiver = "GameBridge";
    if (method == "onChannelInfo" && answerChannel) {
        // The channel is written out at the time of the request, so a test must change it before
        // the game asks. Later changes do not reach an answer already posted.
        world_.Part<engine::HostMessages>().Post({receiver, "callChannel", channel.dump()});
    } else if (method == "CustomizeImg") {
        world_.Part<engine::HostMessages>().Post({receiver, "callImgArr", argument + "_QVD_"});
    }
}

int MenuHost::Count(const std::string& method, const std::string& argument) const {
    int n = 0;
    // The comparison counts as 1 or 0. Both method and argument must match exactly.
    for (auto& call : calls) n += call.first == method && call.second == argument;
    return n;
}

size_t MenuHost::IndexOf(const std::string& method, const std::string& argument, size_t from) const {
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i].first == method && calls[i].second == argument) return i;
    }
    return calls.size();
}

void MenuTest::SetUp() {
    // The base class goes first because the host and everything below it need its world.
    TestGame::SetUp();
    menuHost = std::make_shared<MenuHost>(world());
    menuHost->channel = game::DesktopHost::DefaultChannel();
    world().Part<engine::HostLink>().Install(menuHost);
    // English unless a test says otherwise; the world's reset drops the choice again.
    world().Part<game::LanguageChoice>().forced = game::Language::English;
    content::RegisterScenes(world(), content::LevelData::LoadDefault(world()));
    content::CreatePersistentObjects(world());
}

engine::SceneObject* MenuTest::Find(const std::string& name) const {
    for (auto& object : world().Objects()) {
        // Several objects may share a name, and the first live, active one wins. Destroyed objects
        // can still be in the list, so they are skipped explicitly.
        if (object->name == name && !object->IsDestroyed() && object->ActiveInHierarchy()) return object.get();
    }
    return nullptr;
}

bool MenuTest::Reachable(engine::SceneObject& control) const { return control.world().Part<engine::Finger>().Spot(control).has_value(); }

bool MenuTest::Tap(engine::SceneObject& control) {
    std::string whyNot;
    const bool reached = world().Part<engine::Finger>().Tap(control, world().Part<engine::Finger>().NewId(), &whyNot);
    // The frames run even after a miss, so the caller finds the world in the same state of
    // progress either way.
    StepFrames(2);
    // Records the failure with its reason but does not stop the test. Callers that cannot go on
    // wrap the call in ASSERT_TRUE.
    if (!reached) ADD_FAILURE() << control.name << ": " << whyNot;
    return reached;
}

bool MenuTest::Tap(const std::string& name) {
    engine::SceneObject* control = Find(name);
    if (!control) {
        ADD_FAILURE() << "no active control " << name;
        return false;
    }
    return Tap(*control);
}

void MenuTest::AnswerVideo(bool watched) {
    // Watched and skipped arrive as different messages, "callMsg" and "callFail", to the same
    // receiver. Nothing checks that a video was asked for, so tests make sure of that first.
    world().Part<engine::HostMessages>().Post({"GameBridge", watched ? "callMsg" : "callFail", watched ? "success" : "skipped"});
    StepFrames(1);
}

void MenuTest::Enter(const std::string& scene) {
    world().Part<engine::Scenes>().LoadNow(scene);
    StepFrames(2);
}

void MenuTest::OpenMainMenu() {
    Enter("Mainmenu");
    // Long enough for the delayed notice of the menu scene to have gone out as well, so it is
    // already in the call list when a test begins.
    StepSeconds(1.2f);
}

const std::string& MenuTest::Scene() { return world().Part<engine::Scenes>().Active().name; }

std::string MenuTest::Text(const std::string& name) const {
    engine::SceneObject* object = Find(name);
    // Returns a readable marker instead of failing, so a comparison in the test prints which
    // object or label was missing.
    if (!object) return "<no " + name + ">";
    auto* label = object->GetComponent<engine::TextLabel>();
    return label ? label->text : "<no text on " + name + ">";
}

}  // namespace menus_test
