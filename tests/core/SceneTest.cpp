/*
 * Registers two small scenes that put recorders into the world, and checks how loading replaces
 * one with the other. An ordinary or an async load takes effect when a frame is stepped, while
 * LoadNow acts within the call. The journal shows the order in which old objects go and new ones
 * come. The last test builds a copy from a template, which announces its objects in the same way.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "tests/support/TestWorld.h"

using engine::SceneManager;
using engine::SceneObject;
using testing_support::Journal;
using testing_support::Recorder;

class Scenes : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The builders run at each load, not here, and write into the fixture's journal.
        SceneManager::Register("menu", 1, [this] {
            world().CreateObject("menuThing").AddComponent<Recorder>(journal, "menu");
        });
        SceneManager::Register("gameplay", 2, [this] {
            world().CreateObject("first").AddComponent<Recorder>(journal, "first");
            world().CreateObject("second").AddComponent<Recorder>(journal, "second");
        });
    }
    Journal journal;
};

TEST_F(Scenes, ALoadRemovesEverythingButTheSurvivorsAndTellsTheListeners) {
    SceneManager::LoadNow("menu");
    SceneObject& keeper = world().CreateObject("keeper");
    world().CreateObject("keeperChild", &keeper.transform());
    // Keeping an object also keeps its children: keeperChild is not marked itself, yet it
    // survives.
    world().KeepAcrossScenes(keeper);
    std::vector<std::string> loaded;
    // Added after the menu was loaded, so the list must hold the second load alone.
    SceneManager::AddLoadedListener([&](const engine::SceneInfo& s) { loaded.push_back(s.name); });

    // A scene can be named by its registered number; 2 is "gameplay".
    SceneManager::Load(2);
    EXPECT_NE(world().Find("menuThing"), nullptr) << "a load waits for the end of the frame";
    StepFrames(1);
    EXPECT_EQ(world().Find("menuThing"), nullptr);
    EXPECT_NE(world().Find("keeper"), nullptr);
    EXPECT_NE(world().Find("keeperChild"), nullptr);
    EXPECT_NE(world().Find("first"), nullptr);
    EXPECT_EQ(SceneManager::Active().name, "gameplay");
    EXPECT_EQ(loaded, (std::vector<std::string>{"gameplay"}));
    // The old scene's objects are destroyed before the new scene is built, so the two do not
    // overlap.
    EXPECT_LT(journal.IndexOf("menu.destroy"), journal.IndexOf("first.create"));
    // The loaded objects start in the frame after the load, when both have already been created.
    StepFrames(1);
    EXPECT_LT(journal.IndexOf("second.create"), journal.IndexOf("first.start"));
}

TEST_F(Scenes, AnAsyncLoadReportsProgressAndWaitsForActivation) {
    SceneManager::LoadNow("menu");
    auto load = SceneManager::LoadAsync("gameplay");
    // Set before any frame is stepped, so the load cannot switch scenes by itself. It then stays
    // at 0.9 and not done, however ready it is, with the menu still active.
    load->allowActivation = false;
    StepFrames(10);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(SceneManager::Active().name, "menu");
    load->allowActivation = true;
    StepFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(SceneManager::Active().name, "gameplay");
}

TEST_F(Scenes, AnUnknownSceneLogsAndChangesNothing) {
    SceneManager::LoadNow("menu");
    // The failure shows in the log, and the active scene is left alone.
    SceneManager::Load("nowhere");
    StepFrames(1);
    EXPECT_EQ(SceneManager::Active().name, "menu");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nowhere"));
}

TEST_F(Scenes, CopiesOfATemplateAreNamedCloneAndStartTogether) {
    engine::Resources::RegisterTemplate("UI/WinPanel", engine::Template{"WinPanel", [this](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        SceneObject& child = engine::World::Get().CreateObject("Next", &root.transform());
        child.AddComponent<Recorder>(journal, "child");
    }});
    SceneObject* copy = engine::Instantiate("UI/WinPanel");
    ASSERT_NE(copy, nullptr);
    // The suffix goes on the root of the copy only; the child keeps its plain name, so it can be
    // looked up by that name.
    EXPECT_EQ(copy->name, "WinPanel(Clone)");
    EXPECT_EQ(copy->transform().Find("Next")->sceneObject().name, "Next");
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"root.create", "root.enable", "child.create", "child.enable"}));
    // An unknown path gives null and an error in the log, so callers have to check the result.
    EXPECT_EQ(engine::Instantiate("UI/Missing"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UI/Missing"));
}
