/*
 * Checks when scene loads take effect, what survives them, and how template copies are built. The
 * registered scenes create Recorder components that write to one shared journal, and positions in
 * it prove the order of destroy, create and start. LoadNow switches within the call, whereas Load
 * and LoadAsync need frames to be stepped before the active scene changes.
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
        TestWorld::SetUp();
        Scenes::Register("menu", 1, [this] {
            world().CreateObject("menuThing").AddComponent<Recorder>(journal, "menu");
        });
        Scenes::Register("gameplay", 2, [this] {
            world().CreateObject("first").AddComponent<Recorder>(journal, "first");
            world().CreateObject("second").AddComponent<Recorder>(journal, "second");
        });
    }
    // Kept across loads, so entries from the old scene can be compared with those of the new one.
    Journal journal;
};

TEST_F(SceneLoads, ALoadRemovesEverythingButTheSurvivorsAndTellsTheListeners) {
    Scenes::LoadNow("menu");
    SceneObject& keeper = world().CreateObject("keeper");
    world().CreateObject("keeperChild", &keeper.transform());
    // Only the parent is marked; keeperChild survives through it.
    world().KeepAcrossScenes(keeper);
    std::vector<std::string> loaded;
    // Added after the menu was loaded, so the expected list holds "gameplay" alone.
    Scenes::AddLoadedListener([&](const engine::SceneInfo& s) { loaded.push_back(s.name); });

    Scenes::Load(2);
    EXPECT_NE(world().Find("menuThing"), nullptr) << "a load waits for the end of the frame";
    StepFrames(1);
    EXPECT_EQ(world().Find("menuThing"), nullptr);
    EXPECT_NE(world().Find("keeper"), nullptr);
    EXPECT_NE(world().Find("keeperChild"), nullptr);
    EXPECT_NE(world().Find("first"), nullptr);
    EXPECT_EQ(Scenes::Active().name, "gameplay");
    EXPECT_EQ(loaded, (std::vector<std::string>{"gameplay"}));
    // The old scene is torn down before the new one is built, so objects of the two do not
    // overlap.
    EXPECT_LT(journal.IndexOf("menu.destroy"), journal.IndexOf("first.create"));
    StepFrames(1);
    // Both objects exist before the first one starts, which lets a start look up others in its
    // scene whatever their creation order.
    EXPECT_LT(journal.IndexOf("second.create"), journal.IndexOf("first.start"));
}

TEST_F(SceneLoads, AnAsyncLoadReportsProgressAndWaitsForActivation) {
    Scenes::LoadNow("menu");
    auto load = Scenes::LoadAsync("gameplay");
    load->allowActivation = false;
    // With activation held back, progress stops at 0.9 however many frames pass, and the menu
    // stays active. Code waiting for 1.0 before allowing activation would wait forever.
    StepFrames(10);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Scenes::Active().name, "menu");
    load->allowActivation = true;
    StepFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::Active().name, "gameplay");
}

TEST_F(SceneLoads, AnUnknownSceneLogsAndChangesNothing) {
    Scenes::LoadNow("menu");
    Scenes::Load("nowhere");
    StepFrames(1);
    EXPECT_EQ(Scenes::Active().name, "menu");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nowhere"));
}

TEST_F(SceneLoads, CopiesOfATemplateAreNamedCloneAndStartTogether) {
    world().resources().RegisterTemplate("UI/WinPanel", engine::Template{"WinPanel", [this](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        SceneObject& child = engine::World::Get().CreateObject("Next", &root.transform());
        child.AddComponent<Recorder>(journal, "child");
    }});
    SceneObject* copy = engine::Copy(world(), "UI/WinPanel");
    ASSERT_NE(copy, nullptr);
    // The suffix goes on the root only; the child keeps the plain name "Next", so lookups by child
    // name work in a copy.
    EXPECT_EQ(copy->name, "WinPanel(Clone)");
    EXPECT_EQ(copy->transform().Find("Next")->sceneObject().name, "Next");
    // No frame has been stepped, so there is no start entry yet. Create and enable run during the
    // copy, the root's before the child's.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"root.create", "root.enable", "child.create", "child.enable"}));
    // An unknown template gives null and an error in the log, so callers have to check the result.
    EXPECT_EQ(engine::Copy(world(), "UI/Missing"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UI/Missing"));
}
