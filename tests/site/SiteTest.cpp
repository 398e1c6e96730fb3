// The fence round the site and the machine put back on its wheels, in the shipped level scene.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "SiteFixture.h"
#include "content/site/SiteFence.h"

namespace {

using site_test::Site;

// Puts machines in places they should not get past or stay in, and checks where they end up. One
// group drives at full throttle into the fence and must stop there unaided. The other is stood
// somewhere good, then thrown into trouble, and must be returned to that spot after a delay unless
// it rights itself. Both tell a rescue by its line in the log, which stays there once written, so
// a check that none has happened covers the whole test so far.
struct Drive {
    const char* name;
    int level;   // the level whose machine drives
    float yaw;   // heading towards the fence: 0 north (+z), 90 east (+x)
};

class DrivenAtTheFence : public Site, public ::testing::WithParamInterface<Drive> {};

TEST_P(DrivenAtTheFence, TheMachineStopsAtItAndStaysOnTheSite) {
    Start(GetParam().level);
    float half = content::SiteHalfExtent(data.terrain);
    // A unit vector on the ground: yaw 90 gives +x and yaw 180 gives -z. Dotted with an offset
    // from the centre, it tells how far out the machine is on that side.
    glm::vec3 heading{std::sin(glm::radians(GetParam().yaw)), 0, std::cos(glm::radians(GetParam().yaw))};
    // Starts 25 m inside the edge. With a half extent of 100 that is 75 m out, and the run must
    // end between 92 and 100.
    Place(centre + heading * (half - 25.0f) + glm::vec3(0, 0.3f, 0), GetParam().yaw);
    StepSeconds(0.5f);
    HoldGas(true);
    StepSeconds(12.0f);  // long enough to reach the fence at full speed and push on it
    glm::vec3 p = Position() - centre;
    EXPECT_LT(glm::dot(p, heading), half) << "through the fence at " << p.x << ", " << p.z;
    EXPECT_GT(glm::dot(p, heading), half - 8.0f) << "it did not get to the fence";
    EXPECT_GT(p.y, -0.5f) << "it fell";
    EXPECT_FALSE(PutBack()) << "stopping at the fence needs no rescue";
}

INSTANTIATE_TEST_SUITE_P(Machines, DrivenAtTheFence,
                         ::testing::Values(Drive{"BulldozerNorth", 3, 0}, Drive{"BulldozerEast", 3, 90},
                                           Drive{"DumperTruckSouth", 5, 180}, Drive{"DumperTruckWest", 5, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Trouble {
    const char* name;
    int level;
    // Takes the base fixture because the derived one is declared further down; the cases cast it
    // back, which holds as the test passes itself.
    std::function<void(Site&, glm::vec3 safe)> arrange;
    bool stuck = true;  // false: it comes back onto its wheels by itself and is left alone
};

// GoogleTest finds this by argument lookup and prints the case's name; otherwise it would dump the
// struct's raw bytes.
void PrintTo(const Trouble& t, std::ostream* os) { *os << t.name; }

class InTrouble : public Site, public ::testing::WithParamInterface<Trouble> {
public:
    // Place and the centre are protected in the base, so the case lambdas, which stand outside the
    // class, reach them through these public wrappers.
    void Upside(glm::vec3 at, glm::vec3 tilt) { Place(at, 30.0f, tilt); }
    void UpsideFromCentre(glm::vec3 offset, glm::vec3 tilt) { Place(centre + offset, 30.0f, tilt); }
};

TEST_P(InTrouble, AfterAFewSecondsTheMachineIsPutBackOnItsWheelsWhereItLastStoodSafely) {
    Start(GetParam().level);
    Place(centre + glm::vec3(10, 0.3f, 10), 30.0f);
    StepSeconds(2.0f);  // standing safely here long enough to be remembered
    glm::vec3 safe = Position();
    ASSERT_GT(Uprightness(), 0.9f);

    GetParam().arrange(*this, safe);
    StepSeconds(1.5f);
    EXPECT_FALSE(PutBack()) << "not at once: a machine may still right itself";
    StepSeconds(3.0f);
    // By now 4.5 s have passed since the upset, the time within which a stuck machine must have
    // been rescued.
    if (!GetParam().stuck) {
        EXPECT_FALSE(PutBack()) << "it was back on its wheels in time";
        EXPECT_GT(Uprightness(), 0.9f);
        return;
    }
    ASSERT_TRUE(PutBack()) << "uprightness " << Uprightness() << " at height " << Position().y;
    StepSeconds(1.5f);  // dropped onto its wheels
    EXPECT_GT(Uprightness(), 0.9f);
    glm::vec3 p = Position();
    EXPECT_LT(glm::length(glm::vec2(p.x - safe.x, p.z - safe.z)), 1.5f) << "at " << p.x << ", " << p.z;
    EXPECT_NEAR(p.y, safe.y, 0.5f);
    glm::vec3 f = machine->transform().Forward();
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 30.0f, 5.0f) << "facing the way it faced there";
}

// The stuck cases start 6 m or more from the safe spot, so the 1.5 m limit cannot be met without a
// move back. Two lie upside down; the two with no tilt are upright but below the ground or far
// outside, so uprightness alone cannot be what calls for the rescue.
INSTANTIATE_TEST_SUITE_P(
    Machines, InTrouble,
    ::testing::Values(
        Trouble{"BulldozerOnItsBack", 3,
                [](Site& s, glm::vec3 safe) { static_cast<InTrouble&>(s).Upside(safe + glm::vec3(8, 2, 0), {0, 0, 180}); }},
        Trouble{"DumperTruckOnItsBack", 5,
                [](Site& s, glm::vec3 safe) { static_cast<InTrouble&>(s).Upside(safe + glm::vec3(-6, 2.5f, 4), {180, 0, 0}); }},
        Trouble{"DumperTruckTippedOverThatRollsBack", 5,
                [](Site& s, glm::vec3 safe) { static_cast<InTrouble&>(s).Upside(safe + glm::vec3(-6, 1.5f, 4), {0, 0, 90}); },
                false},
        Trouble{"BulldozerUnderTheGround", 1,
                [](Site& s, glm::vec3 safe) { static_cast<InTrouble&>(s).Upside(safe + glm::vec3(0, -4, 6), {}); }},
        Trouble{"DumperTruckOffTheWorld", 8,
                [](Site& s, glm::vec3) { static_cast<InTrouble&>(s).UpsideFromCentre({130, 0.5f, 0}, {}); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
