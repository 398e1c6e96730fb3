// A wall of 400 bricks: one physics step while every brick is held kinematic, the step
// right after a blast frees them all, and a step once they have gone back to sleep —
// through our layer and, in the same run, in plain Bullet set up the same way.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 20;
constexpr float kBrick = 0.5f;  // bricks of 0.5 × 0.5 × 0.5 m
const glm::vec3 kBlastCentre(0.0f, 2.5f, -0.5f);
constexpr float kBlastRadius = 20.0f;  // reaches every brick
constexpr float kBlastForce = 50.0f;
constexpr float kStep = 0.02f;

glm::vec3 BrickPosition(int i) {
    int c = i % kColumns, r = i / kColumns;
    return {(static_cast<float>(c) - kColumns / 2.0f) * kBrick, (static_cast<float>(r) + 0.5f) * kBrick, 0.0f};
}

// --- our layer ---------------------------------------------------------------------------

struct LayerWall {
    std::vector<engine::RigidBody*> bricks;

    LayerWall() {
        engine::World::Get().Reset();
        auto& ground = engine::World::Get().CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>(glm::vec3(200, 1, 200))->sceneObject().layer = 8;
        for (int i = 0; i < kColumns * kRows; ++i) {
            auto& b = engine::World::Get().CreateObject("Brick");
            b.tag = "Destructible";
            b.transform().SetPosition(BrickPosition(i));
            b.AddComponent<engine::BoxCollider>(glm::vec3(kBrick));
            auto* body = b.AddComponent<engine::RigidBody>();
            body->SetKinematic(true);
            bricks.push_back(body);
        }
        Step();
    }
    ~LayerWall() { engine::World::Get().Reset(); }
    static void Step() { engine::PhysicsWorld::Get().Step(); }
    // What the wall's blast does to every brick in reach.
    void Blast() {
        for (auto* b : bricks) {
            b->SetKinematic(false);
            b->SetMass(1.0f);
            b->AddExplosionForce(kBlastForce, kBlastCentre, kBlastRadius, 0.0f, engine::ForceMode::Force);
            b->SetDrag(2.0f);
        }
    }
    bool AllAsleep() const {
        for (auto* b : bricks) {
            if (!b->IsSleeping()) return false;
        }
        return true;
    }
};

// --- plain Bullet ----------------------------------------------------------------------------

struct PlainWall {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(100, 0.5f, 100)};
    btBoxShape brickShape{btVector3(kBrick, kBrick, kBrick) * 0.5f};
    btCollisionObject ground;
    std::vector<std::unique_ptr<btRigidBody>> bricks;

    PlainWall() {
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
        ground.setCollisionShape(&groundShape);
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(&ground);
        ground.forceActivationState(ISLAND_SLEEPING);
        for (int i = 0; i < kColumns * kRows; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &brickShape);
            auto body = std::make_unique<btRigidBody>(info);
            glm::vec3 p = BrickPosition(i);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            world.addRigidBody(body.get());
            bricks.push_back(std::move(body));
        }
        Step();
    }
    ~PlainWall() {
        for (auto& b : bricks) world.removeRigidBody(b.get());
        world.removeCollisionObject(&ground);
    }
    void Step() { world.stepSimulation(kStep, 0, kStep); }
    void Blast() {
        btVector3 centre(kBlastCentre.x, kBlastCentre.y, kBlastCentre.z);
        btVector3 inertia;
        brickShape.calculateLocalInertia(1.0f, inertia);
        for (auto& b : bricks) {
            world.removeRigidBody(b.get());
            b->setCollisionFlags(0);
            b->setMassProps(1.0f, inertia);
            b->updateInertiaTensor();
            b->setDamping(0.87f, 0.05f);
            b->setSleepingThresholds(0.5f, 0.5f);
            world.addRigidBody(b.get());
            btVector3 d = b->getCenterOfMassPosition() - centre;
            float distance = d.length();
            b->applyCentralForce(d.normalized() * (kBlastForce * (1.0f - distance / kBlastRadius)));
            b->activate(true);
        }
    }
    bool AllAsleep() const {
        for (auto& b : bricks) {
            if (b->getActivationState() != ISLAND_SLEEPING) return false;
        }
        return true;
    }
};

template <class Wall>
void WallKinematic(benchmark::State& state) {
    Wall wall;
    for (int i = 0; i < 150; ++i) wall.Step();  // long enough for the held bricks to settle
    for (auto _ : state) wall.Step();
}

// The blast and the step after it, on a fresh wall each time.
template <class Wall>
void WallBlast(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto wall = std::make_unique<Wall>();
        state.ResumeTiming();
        wall->Blast();
        wall->Step();
        state.PauseTiming();
        wall.reset();
        state.ResumeTiming();
    }
}

template <class Wall>
void WallAsleep(benchmark::State& state) {
    Wall wall;
    wall.Blast();
    int steps = 0;
    while (!wall.AllAsleep() && steps < 3000) {
        wall.Step();
        ++steps;
    }
    state.counters["steps_to_sleep"] = steps;
    for (auto _ : state) wall.Step();
}

BENCHMARK_TEMPLATE(WallKinematic, LayerWall)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(WallKinematic, PlainWall)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(WallBlast, LayerWall)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK_TEMPLATE(WallBlast, PlainWall)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK_TEMPLATE(WallAsleep, LayerWall)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(WallAsleep, PlainWall)->Unit(benchmark::kMicrosecond);

}  // namespace
