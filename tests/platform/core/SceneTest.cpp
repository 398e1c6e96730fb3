/*
 * Checks how scenes replace one another and how templates are copied. The fixture registers two
 * small scenes whose builders add Recorders, so the shared journal shows when old objects go and
 * new ones come. Loads are asked for by name or number and mostly take effect at the end of a
 * frame, so the tests step the world between the request and the check. The last test builds
 * objects from a registered template instead of a scene.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "tests/support/TestWorld.h"

using engine::Scenes;
using engine::SceneObject;
using testing_support::Journal;
using testing_support::Recorder;

class SceneLoads : public testing_support::TestWorld {
protected:
    void SetUp() override {
        // The base comes first, because scenes() reaches through the world.
        TestWorld::SetUp();
        scenes().Register("menu", 1, [this](engine::World& into) {
            into.CreateObject("menuThing").AddComponent<Recorder>(journal, "menu");
        });
        // Number 2 is the one passed to Load(2) below; the same scene can also be asked for by its
        // name.
        scenes().Register("gameplay", 2, [this](engine::World& into) {
            into.CreateObject("first").AddComponent<Recorder>(journal, "first");
            into.CreateObject("second").AddComponent<Recorder>(journal, "second");
        });
    }
    Scenes& scenes() { return world().Part<Scenes>(); }
    Journal journal;
};

TEST_F(SceneLoads, ALoadRemovesEverythingButTheSurvivorsAndTellsTheListeners) {
    scenes().LoadNow("menu");
    SceneObject& keeper = world().CreateObject("keeper");
    // Not marked itself: it must survive the load because its parent does.
    world().CreateObject("keeperChild", &keeper.transform());
    world().KeepAcrossScenes(keeper);
    std::vector<std::string> loaded;
    scenes().AddLoadedListener([&](const engine::SceneInfo& s) { loaded.push_back(s.name); });

    // Only a request at this point. The old scene stays findable until the frame below has run.
    scenes().Load(2);
    EXPECT_NE(world().Find("menuThing"), nullptr) << "a load waits for the end of the frame";
    StepFrames(1);
    EXPECT_EQ(world().Find("menuThing"), nullptr);
    EXPECT_NE(world().Find("keeper"), nullptr);
    EXPECT_NE(world().Find("keeperChild"), nullptr);
    EXPECT_NE(world().Find("first"), nullptr);
    EXPECT_EQ(scenes().Active().name, "gameplay");
    EXPECT_EQ(loaded, (std::vector<std::string>{"gameplay"}));
    // The old scene is torn down completely before the new one is built, so objects of the two do
    // not meet.
    EXPECT_LT(journal.IndexOf("menu.destroy"), journal.IndexOf("first.create"));
    StepFrames(1);
    // All objects of the scene are created before the first of them starts.
    EXPECT_LT(journal.IndexOf("second.create"), journal.IndexOf("first.start"));
}

TEST_F(SceneLoads, AnAsyncLoadReportsProgressAndWaitsForActivation) {
    scenes().LoadNow("menu");
    auto load = scenes().LoadAsync("gameplay");
    // Holds the finished load back: progress stays at 0.9 and "menu" remains the active scene,
    // however many frames pass.
    load->allowActivation = false;
    StepFrames(10);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(scenes().Active().name, "menu");
    load->allowActivation = true;
    // One frame is enough once activation is allowed, as the loading itself was done in the ten
    // frames before.
    StepFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(scenes().Active().name, "gameplay");
}

TEST_F(SceneLoads, AnUnknownSceneLogsAndChangesNothing) {
    scenes().LoadNow("menu");
    scenes().Load("nowhere");
    StepFrames(1);
    EXPECT_EQ(scenes().Active().name, "menu");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nowhere"));
}

TEST_F(SceneLoads, CopiesOfATemplateAreNamedCloneAndStartTogether) {
    // The builder receives the copy's root and fills it; the child is made through the world with
    // the root as its parent.
    world().resources().RegisterTemplate("UI/WinPanel", engine::Template{"WinPanel", [this](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        SceneObject& child = world().CreateObject("Next", &root.transform());
        child.AddComponent<Recorder>(journal, "child");
    }});
    SceneObject* copy = engine::Copy(world(), "UI/WinPanel");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "WinPanel(Clone)");
    // Only the root's name gets "(Clone)". Children keep theirs, so looking them up by name works
    // in a copy.
    EXPECT_EQ(copy->transform().Find("Next")->sceneObject().name, "Next");
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"root.create", "root.enable", "child.create", "child.enable"}));
    // An unknown template gives null and an error in the log, so callers have to check the
    // pointer.
    EXPECT_EQ(engine::Copy(world(), "UI/Missing"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UI/Missing"));
}
