// What tells the player what to do and where, in the shipped level scene: the task line, the
// minimap's marks and the marker over the target.
#include <cmath>

#include <gtest/gtest.h>

#include "SiteFixture.h"
#include "audio/LanguageManager.h"
#include "content/site/TaskTexts.h"
#include "gameplay/GameMangere.h"
#include "gameplay/MiniMapView.h"
#include "gameplay/SiteTarget.h"
#include "machines/LoadingCement.h"
#include "platform/core/Time.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TransparencyGroup.h"

namespace {

using engine::SceneObject;
using site_test::Site;

// The mark of that name on the minimap.
SceneObject* MapMark(engine::World& world, const char* name) {
    SceneObject* map = world.Find("MiniMap");
    engine::Transform* mark = map ? map->transform().Find(name) : nullptr;
    return mark ? &mark->sceneObject() : nullptr;
}

struct Line {
    int level;
    game::Language language;
};

class TaskLine : public Site, public ::testing::WithParamInterface<Line> {};

TEST_P(TaskLine, SaysWhatToDoInTheGamesLanguageForAFewSecondsAtTheStart) {
    world().Part<game::LanguageChoice>().forced = GetParam().language;
    Start(GetParam().level);
    const content::TaskText expected = content::TaskTexts::LoadDefault(world()).levels[static_cast<size_t>(GetParam().level - 1)];
    SceneObject* line = world().Find("TaskLine");
    ASSERT_NE(line, nullptr);
    auto* text = line->transform().Find("Text")->sceneObject().GetComponent<engine::TextLabel>();
    EXPECT_EQ(text->text, GetParam().language == game::Language::Chinese ? expected.zh : expected.en);
    EXPECT_FLOAT_EQ(line->GetComponent<engine::TransparencyGroup>()->alpha, 1.0f) << "fully shown";
    StepSeconds(7.0f);
    EXPECT_FALSE(line->ActiveSelf()) << "gone once read";
}

INSTANTIATE_TEST_SUITE_P(Levels, TaskLine,
                         ::testing::Values(Line{1, game::Language::English}, Line{3, game::Language::Chinese},
                                           Line{5, game::Language::English}, Line{8, game::Language::Chinese},
                                           Line{9, game::Language::English}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) +
                                    (info.param.language == game::Language::Chinese ? "Chinese" : "English");
                         });

struct Heading {
    float yaw;        // the machine's heading, degrees (0 along +z)
    glm::vec2 towards;  // where on the map the zone must lie from its centre
};

class ZoneOnTheMap : public Site, public ::testing::WithParamInterface<Heading> {};

// Level 5's zone lies ahead along +z; the map turns with the machine.
TEST_P(ZoneOnTheMap, LiesTheWayTheZoneIsAsSeenFromTheMachine) {
    Start(5);
    Place(centre + glm::vec3(0, 0.3f, 0), GetParam().yaw);
    StepFrames(2);
    SceneObject* mark = MapMark(world(), "Zone");
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->ActiveInHierarchy());
    glm::vec2 p = engine::UiRect::Of(*mark).offset;
    ASSERT_GT(glm::length(p), 10.0f);
    EXPECT_GT(glm::dot(glm::normalize(p), GetParam().towards), 0.98f) << p.x << ", " << p.y;
}

INSTANTIATE_TEST_SUITE_P(Headings, ZoneOnTheMap,
                         ::testing::Values(Heading{0, {0, 1}}, Heading{90, {-1, 0}}, Heading{180, {0, -1}},
                                           Heading{-90, {1, 0}}),
                         [](const auto& info) { return "Heading" + std::to_string(static_cast<int>(info.param.yaw + 360) % 360); });

TEST_F(Site, TheMapAndTheMarkerFollowTheWallsStillStandingAndShowNoZoneOnAWallLevel) {
    Start(9);
    SceneObject* map = world().Find("MiniMap");
    ASSERT_NE(map, nullptr);
    std::vector<SceneObject*> bars;
    for (engine::Transform* child : map->transform().Children()) {
        if (child->sceneObject().name == "Wall") bars.push_back(&child->sceneObject());
    }
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_FALSE(MapMark(world(), "Zone")->ActiveSelf()) << "the zone is no task here";
    EXPECT_TRUE(bars[0]->ActiveSelf());
    SceneObject* marker = world().Find("TargetMarker");
    ASSERT_NE(marker, nullptr);
    game::SiteTarget* site = game::SiteTarget::instance.In(world());
    ASSERT_NE(site, nullptr);
    ASSERT_EQ(site->walls.size(), 2u);
    SceneObject* near = site->walls[0].Get();
    SceneObject* far = site->walls[1].Get();
    auto overXZ = [&](SceneObject* wall) {
        glm::vec3 d = marker->transform().Position() - wall->transform().Position();
        return std::hypot(d.x, d.z) < 0.1f && d.y > 3.0f;
    };
    EXPECT_TRUE(overXZ(near)) << "over the nearer wall";

    // The near wall knocked down to the last brick: the map drops it, the marker moves on.
    for (engine::Transform* brick : near->transform().Children()) {
        if (brick->sceneObject().HasTag("Destructible")) world().Destroy(brick->sceneObject());
    }
    StepFrames(2);
    EXPECT_FALSE(bars[0]->ActiveSelf());
    EXPECT_TRUE(overXZ(far)) << "over the wall still standing";
}

}  // namespace

namespace {

// At the start the box to fetch is the target (the guide moves it to the truck once a box is
// lifted; ForkliftTest follows that).
TEST_F(Site, OnTheForkliftLevelTheMarkerHangsOverTheBoxToFetchAndTheMapShowsTheTruck) {
    Start(4);
    game::LoadingCement* loading = game::LoadingCement::instance.In(world());
    ASSERT_NE(loading, nullptr);
    StepFrames(2);
    SceneObject* marker = world().Find("TargetMarker");
    ASSERT_NE(marker, nullptr);
    SceneObject* box = game::SiteTarget::instance.In(world())->Target(machine->transform().Position());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tag, "cement");
    glm::vec3 d = marker->transform().Position() - box->transform().Position();
    EXPECT_LT(std::hypot(d.x, d.z), 0.1f) << "the marker hangs over the box to fetch";
    engine::Transform* zonePad = world().Find("TaskZone")->transform().Find("Marker");
    ASSERT_NE(zonePad, nullptr);
    EXPECT_FALSE(zonePad->sceneObject().ActiveSelf()) << "no green pad to mislead";
    SceneObject* mark = MapMark(world(), "Zone");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->ActiveSelf()) << "the truck is on the map";
}

}  // namespace

namespace {

struct MarkerSize {
    int level;
    float minScale, maxScale;  // of the drawn arrow, seen from the level's camera at the start
    float clearance;           // metres at least between the target's foot and the arrow's tip
};

class MarkerFromTheCamera : public Site, public ::testing::WithParamInterface<MarkerSize> {};

// Level 4's box to fetch is close before the forklift and its camera: the arrow shrinks there
// and hangs low over the box; level 5's zone is far off: the arrow grows to stay readable.
TEST_P(MarkerFromTheCamera, KeepsTheSizeOfAMarker) {
    Start(GetParam().level);
    StepFrames(2);
    SceneObject* marker = world().Find("TargetMarker");
    ASSERT_NE(marker, nullptr);
    engine::Transform* arrow = marker->transform().Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->sceneObject().ActiveInHierarchy());
    float scale = arrow->LocalScale().x;
    EXPECT_GE(scale, GetParam().minScale);
    EXPECT_LE(scale, GetParam().maxScale);
    game::SiteTarget* site = game::SiteTarget::instance.In(world());
    ASSERT_NE(site, nullptr);
    SceneObject* target = site->Target(machine->transform().Position());
    ASSERT_NE(target, nullptr);
    EXPECT_GT(marker->transform().Position().y - target->transform().Position().y, GetParam().clearance)
        << "clear of the target";
}

INSTANTIATE_TEST_SUITE_P(Levels, MarkerFromTheCamera,
                         ::testing::Values(MarkerSize{4, 0.3f, 0.7f, 1.2f}, MarkerSize{5, 1.5f, 2.0f, 3.0f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace

namespace {

// Level 5 is won the moment the truck is in the zone, a second or two in, while the task line
// still shows: the line goes with the win and does not hang over the win panel.
TEST_F(Site, TheTaskLineGoesWhenTheLevelIsWon) {
    Start(5);
    SceneObject* line = world().Find("TaskLine");
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->ActiveSelf());
    Place(world().Find("TaskZone")->transform().Position() + glm::vec3(0, 0.3f, 0), 0.0f);
    StepFrames(5);
    ASSERT_TRUE(game::GameMangere::instance.In(world())->LevelDone) << "won";
    EXPECT_FALSE(line->ActiveSelf());
}

}  // namespace
