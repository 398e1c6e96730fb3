// The contact cache on its own: which pairs it keeps, ends and reports as sides sleep and wake.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/physics/ContactCache.h"

namespace {

using engine::ContactCache;
using engine::ContactEvent;
using engine::ContactKey;
using engine::SleepMarks;

struct Pair {
    uint64_t a;
    uint64_t b;
};

// Two sides and their sleep marks, stepped the way the physics world steps them.
class Bench {
public:
    std::map<uint64_t, SleepMarks> sides;
    std::map<uint64_t, bool> gone;
    ContactCache<Pair> cache;
    std::vector<ContactCache<Pair>::Event> events;

    // One step: sides asleep as given, then the pairs Bullet reports (those of two sides that
    // slept through it are not reported, as the world skips their manifolds), then the end.
    std::vector<std::string> Step(const std::map<uint64_t, bool>& asleep, const std::vector<ContactKey>& touching) {
        for (auto& [id, m] : sides) {
            const bool now = asleep.count(id) ? asleep.at(id) : false;
            if (m.asleep && !now) cache.NoteWoken();
            m.asleepBefore = m.asleep;
            m.asleep = now;
        }
        cache.BeginRound();
        for (const ContactKey& k : touching) {
            if (!k.trigger && cache.SleptThrough(sides[k.a]) && cache.SleptThrough(sides[k.b])) continue;
            cache.Gather(k, {k.a, k.b});
        }
        cache.EndRound([this](const Pair& p, int side) -> const SleepMarks* {
            const uint64_t id = side == 0 ? p.a : p.b;
            return gone[id] ? nullptr : &sides[id];
        });
        std::vector<std::string> out;
        cache.TakeEvents(events);
        for (const auto& e : events) {
            const char* names[] = {"enter", "stay", "exit", "hit"};
            out.push_back(std::string(names[static_cast<int>(e.kind)]) + " " + std::to_string(e.key.a) + "-" +
                          std::to_string(e.key.b));
        }
        return out;
    }
};

using Events = std::vector<std::string>;
const ContactKey kSolid{1, 2, false};
const ContactKey kTrigger{1, 3, true};

TEST(ContactCache, TriggerPairsEnterStayAndExitEvenWhileAsleep) {
    Bench bench;
    EXPECT_EQ(bench.Step({}, {kTrigger}), Events{"enter 1-3"});
    EXPECT_EQ(bench.Step({}, {kTrigger}), Events{"stay 1-3"});
    // Asleep on both sides: triggers are still read every step and still end when not found.
    EXPECT_EQ(bench.Step({{1, true}, {3, true}}, {kTrigger}), Events{"stay 1-3"});
    EXPECT_EQ(bench.Step({{1, true}, {3, true}}, {kTrigger}), Events{"stay 1-3"});
    EXPECT_EQ(bench.Step({{1, true}, {3, true}}, {}), Events{"exit 1-3"});
    EXPECT_EQ(bench.Step({}, {}), Events{});
}

TEST(ContactCache, ASolidPairHitsOnceAndEndsSilently) {
    Bench bench;
    EXPECT_EQ(bench.Step({}, {kSolid}), Events{"hit 1-2"});
    EXPECT_EQ(bench.Step({}, {kSolid}), Events{});
    EXPECT_EQ(bench.Step({}, {}), Events{});
    EXPECT_FALSE(bench.cache.Holds(kSolid));
    EXPECT_EQ(bench.Step({}, {kSolid}), Events{"hit 1-2"}) << "touching again is a new hit";
}

// A pile that falls asleep is kept without being read; waking finds the same pair, no new hit.
// Each step says who sleeps and whether Bullet still finds the two touching.
TEST(ContactCache, APairThatSleepsThroughStepsIsKeptAndWakingIsNoNewHit) {
    using Sleep = std::map<uint64_t, bool>;
    const Sleep both{{1, true}, {2, true}}, one{{1, true}, {2, false}};
    const struct {
        const char* name;
        std::vector<Sleep> sleep;  // the steps after the first touch
        std::vector<bool> touching;
        bool disturbAtLast;  // side 2 moved by the game before the last step
        bool goneAtLast;     // side 2 taken out of the world (which disturbs it) before the last step
        bool kept;
    } cases[] = {
        {"both asleep", {both, both, both}, {true, true, true}, false, false, true},
        {"one side awake, moved apart", {one, one}, {true, false}, false, false, false},
        {"both asleep, one moved apart by the game", {both, both, both}, {true, true, false}, true, false, false},
        {"both asleep, one taken out", {both, both, both}, {true, true, false}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        bench.sides[1];
        bench.sides[2];
        ASSERT_EQ(bench.Step({}, {kSolid}), Events{"hit 1-2"});
        for (size_t i = 0; i < c.sleep.size(); ++i) {
            if (i + 1 == c.sleep.size() && c.disturbAtLast) bench.cache.Disturb(bench.sides[2]);
            if (i + 1 == c.sleep.size() && c.goneAtLast) {
                bench.gone[2] = true;
                bench.cache.Disturb(bench.sides[2]);
            }
            EXPECT_EQ(bench.Step(c.sleep[i], c.touching[i] ? std::vector<ContactKey>{kSolid} : std::vector<ContactKey>{}),
                      Events{});
        }
        EXPECT_EQ(bench.cache.Holds(kSolid), c.kept);
    }
    Bench woken;
    woken.Step({}, {kSolid});
    for (int i = 0; i < 3; ++i) woken.Step(both, {kSolid});
    EXPECT_EQ(woken.Step({}, {kSolid}), Events{}) << "woken, the pair is the one kept";
    EXPECT_EQ(woken.Step({}, {}), Events{});
    EXPECT_FALSE(woken.cache.Holds(kSolid)) << "awake and not found, it ends";
}

TEST(ContactCache, EventsComeEntersFirstThenStaysThenExitsInKeyOrder) {
    Bench bench;
    const ContactKey t12{1, 2, true}, t34{3, 4, true}, s56{5, 6, false}, t78{7, 8, true};
    bench.Step({}, {t34, t78});
    EXPECT_EQ(bench.Step({}, {t78, s56, t12}), (Events{"enter 1-2", "hit 5-6", "stay 7-8", "exit 3-4"}));
}

TEST(ContactCache, ForgettingASideEndsItsPairsAtOnceInKeyOrder) {
    Bench bench;
    const ContactKey t13{1, 3, true}, t12{1, 2, true}, s14{1, 4, false}, t23{2, 3, true};
    bench.Step({}, {t13, s14, t23, t12});
    const auto ended = bench.cache.Forget(1);
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended[0].first, t12);
    EXPECT_EQ(ended[1].first, t13);
    EXPECT_EQ(ended[2].first, s14);
    EXPECT_TRUE(bench.cache.Holds(t23));
    EXPECT_FALSE(bench.cache.Holds(t12));
    EXPECT_EQ(bench.Step({}, {t23}), Events{"stay 2-3"}) << "no exit again for what was forgotten";
}

// A blast's worth of pairs coming and going: the table grows and reuses what ended, and every
// pair keeps its own enter, stay and exit.
TEST(ContactCache, ManyPairsComeAndGoEachWithItsOwnEvents) {
    Bench bench;
    constexpr uint64_t kPairs = 1000;
    auto keys = [](bool evenOnly) {
        std::vector<ContactKey> out;
        for (uint64_t i = 0; i < kPairs; ++i) {
            if (!evenOnly || i % 2 == 0) out.push_back({1, 100 + i, true});
        }
        return out;
    };
    auto count = [](const Events& events, const char* kind) {
        return std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(kind, 0) == 0; });
    };
    Events first = bench.Step({}, keys(false));
    EXPECT_EQ(count(first, "enter "), 1000);
    Events half = bench.Step({}, keys(true));
    EXPECT_EQ(count(half, "stay "), 500);
    EXPECT_EQ(count(half, "exit "), 500);
    EXPECT_EQ(half.back(), "exit 1-1099");
    EXPECT_EQ(bench.cache.Size(), 500u);
    for (int round = 0; round < 4; ++round) {
        Events again = bench.Step({}, keys(false));
        EXPECT_EQ(count(again, "enter "), 500) << "the odd pairs come back as new, round " << round;
        EXPECT_EQ(count(again, "stay "), 500);
        bench.Step({}, keys(true));
    }
    EXPECT_EQ(bench.cache.Size(), 500u);
    EXPECT_TRUE(bench.cache.Holds({1, 100, true}));
    EXPECT_FALSE(bench.cache.Holds({1, 101, true}));
}

}  // namespace
