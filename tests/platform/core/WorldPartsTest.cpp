// A world's parts: one of each kind per world, made on first use (from the world when the
// part takes one), dropped newest first after the objects, and made afresh after a reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace {

std::vector<std::string> dropped;

struct Counter {
    int value = 0;
};

struct Keeper {
    explicit Keeper(engine::World& w) : world(w), counter(w.Part<Counter>()) {}
    ~Keeper() { dropped.push_back("keeper sees counter " + std::to_string(counter.value)); }
    engine::World& world;
    Counter& counter;
};

struct Watcher : engine::Component {
    ~Watcher() override {
        Counter* c = world().PartIfMade<Counter>();
        dropped.push_back(c ? "object sees counter" : "object sees none");
    }
};

TEST(WorldParts, EachWorldHasItsOwnMadeOnFirstUseAndDroppedNewestFirstAfterItsObjects) {
    dropped.clear();
    {
        engine::World a;
        engine::World b;
        EXPECT_EQ(a.PartIfMade<Counter>(), nullptr);
        a.Part<Keeper>().counter.value = 3;
        b.Part<Counter>().value = 7;
        EXPECT_EQ(&a.Part<Keeper>().world, &a);
        EXPECT_EQ(a.Part<Counter>().value, 3);
        EXPECT_EQ(b.Part<Counter>().value, 7);
        EXPECT_EQ(b.PartIfMade<Keeper>(), nullptr);
        a.CreateObject("watch").AddComponent<Watcher>();

        a.Reset();
        EXPECT_EQ((std::vector<std::string>{"object sees counter", "keeper sees counter 3"}), dropped);
        EXPECT_EQ(a.PartIfMade<Counter>(), nullptr);
        EXPECT_EQ(a.Part<Counter>().value, 0);
        EXPECT_EQ(b.Part<Counter>().value, 7);
    }
}

}  // namespace
