// The dumper truck's sand zone in the loading level: a load counts once when the bucket is tipped
// with its heap inside the zone, the first two grow the bed's heap by 62 units, the third
// finishes the task; a load tipped elsewhere is lost.
#include <gtest/gtest.h>

#include "gameplay/GameMangere.h"
#include "gameplay/LevelMangere.h"
#include "machines/DumperTruckTasks.h"
#include "machines/ExcavatorDiging.h"
#include "machines/ExcavatorToolsWorking.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Collider.h"
#include "platform/physics/BoxCollider.h"
#include "ShippedLevel.h"

namespace {

using game::DumperTruckTasks;
using game::ExcavatorDiging;
using game::ExcavatorToolsWorking;

class Loading : public machines_test::ShippedLevel {
protected:
    void SetUp() override {
        ShippedLevel::SetUp();
        Load(7);
        excavator = world().FindWithTag("Player");
        tools = excavator->GetComponent<ExcavatorToolsWorking>();
        game::GameMangere::instance.In(world())->ExxcavatorControlChange();  // tool mode: the excavator stands
        game::LevelMangere::instance.In(world())->Dumper_Truck_Spwn();
        StepFrames(1);
        for (auto& o : world().Objects()) {
            if (o->name == "DumperTruck(Clone)") truck = o.get();
        }
        ASSERT_NE(truck, nullptr);
        truck->GetComponent<engine::RigidBody>()->SetKinematic(true);
        zone = truck->GetComponentInChildren<DumperTruckTasks>();
        ASSERT_NE(zone, nullptr);
        bucket = ExcavatorDiging::insance.In(world());
    }
    // Puts the truck where its zone takes in the bucket (or 10 m away from it).
    void TruckUnderTheBucket(bool inside) {
        glm::vec3 heap = bucket->sand->transform().Position();
        glm::vec3 offset = zone->transform().Position() - truck->transform().Position();
        truck->transform().SetPosition(heap - offset + (inside ? glm::vec3(0.0f) : glm::vec3(10, 0, 0)));
        StepFrames(2);
    }
    void Tip() {
        engine::SetActive(bucket->sand, true);  // a full bucket
        tools->scoopTool->transform().SetLocalEulerAngles({0, 0, 30});
        StepFrames(3);
        tools->scoopTool->transform().SetLocalEulerAngles({0, 0, 110});  // past 80°: it pours
        // The pour ends 2 s after the tip; the clearings asked for while it poured run out
        // 2 s after that.
        StepSeconds(4.2f);
    }
    float HeapScale() const { return zone->DumperSand->transform().LocalScale().x; }

    engine::SceneObject* excavator = nullptr;
    engine::SceneObject* truck = nullptr;
    ExcavatorToolsWorking* tools = nullptr;
    DumperTruckTasks* zone = nullptr;
    ExcavatorDiging* bucket = nullptr;
};

TEST_F(Loading, ThreeLoadsInsideTheBedFinishTheTaskAndTheFirstTwoGrowTheHeap) {
    TruckUnderTheBucket(true);
    float start = HeapScale();
    for (int load = 1; load <= 3; ++load) {
        Tip();
        EXPECT_EQ(zone->PocketCounter, load) << "each tip counts once";
        float grown = load < 3 ? 62.0f * static_cast<float>(load) : 124.0f;
        EXPECT_NEAR(HeapScale() - start, grown, 1e-3f) << "load " << load;
        EXPECT_EQ(game::GameMangere::instance.In(world())->TaskComplete, load == 3) << "load " << load;
    }
    EXPECT_TRUE(zone->DumperSand->ActiveSelf());
}

TEST_F(Loading, ALoadTippedOutsideTheBedIsLost) {
    TruckUnderTheBucket(false);
    Tip();
    EXPECT_EQ(zone->PocketCounter, 0);
    EXPECT_FALSE(zone->DumperSand->ActiveSelf());
    TruckUnderTheBucket(true);
    Tip();
    EXPECT_EQ(zone->PocketCounter, 1) << "the same bucket over the bed counts";
}

}  // namespace
