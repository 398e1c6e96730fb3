// Walls of 100, 400, 1,600 and 6,400 box bricks on a static ground, through our layer
// (PhysicsWorld::Step, what the frame's physics stage runs) and through plain Bullet built the
// same way in the same run: the same shapes, masses, damping, solver, sleep settings and the
// same explosion. Cases: a step while every brick is held kinematic, the blast that frees them
// plus the step after it, a step one second after the blast, and a step of a freed wall that
// has settled asleep.
//
// Before any timing, each count is checked for the same work: the mean brick speed one second
// after the blast must agree within 5 %. Ratios are printed only for counts that pass.
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr float kBrick = 0.5f;  // bricks of 0.5 × 0.5 × 0.5 m
constexpr float kBlastForce = 50.0f;
constexpr float kStep = 0.02f;
constexpr int kStepsPerSecond = 50;
constexpr float kDrag = 2.0f;
constexpr float kAngularDrag = 0.05f;  // the body's default
constexpr float kSleepSpeed = 0.5f;
constexpr float kSleepSpin = 0.5f;
const int kCounts[] = {100, 400, 1600, 6400};

// A square wall of n bricks, centred on x = 0, standing on y = 0.
struct Layout {
    int side;
    explicit Layout(int n) : side(static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))))) {}
    glm::vec3 Brick(int i) const {
        int c = i % side, r = i / side;
        return {(static_cast<float>(c) - static_cast<float>(side) / 2.0f) * kBrick,
                (static_cast<float>(r) + 0.5f) * kBrick, 0.0f};
    }
    glm::vec3 BlastCentre() const { return {0.0f, static_cast<float>(side) * kBrick * 0.5f, -0.5f}; }
    float BlastRadius() const { return std::max(20.0f, static_cast<float>(side) * kBrick * 2.0f); }  // reaches every brick
};

// The body's drag as Bullet damping, the way the layer converts it.
float Damping(float drag) {
    float perStep = std::max(0.0f, 1.0f - drag * kStep);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / kStep), 0.0f, 1.0f);
}

// --- our layer ---------------------------------------------------------------------------

struct LayerWall {
    Layout layout;
    std::vector<engine::RigidBody*> bricks;

    explicit LayerWall(int n) : layout(n) {
        engine::World::Get().Reset();
        auto& ground = engine::World::Get().CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>(glm::vec3(400, 1, 400))->sceneObject().layer = 8;
        for (int i = 0; i < n; ++i) {
            auto& b = engine::World::Get().CreateObject("Brick");
            b.tag = "Destructible";
            b.transform().SetPosition(layout.Brick(i));
            b.AddComponent<engine::BoxCollider>(glm::vec3(kBrick));
            auto* body = b.AddComponent<engine::RigidBody>();
            body->SetKinematic(true);
            bricks.push_back(body);
        }
        Step();
    }
    ~LayerWall() { engine::World::Get().Reset(); }
    static void Step() { engine::PhysicsWorld::Get().Step(); }
    void Free() {
        for (auto* b : bricks) {
            b->SetKinematic(false);
            b->SetMass(1.0f);
            b->SetDrag(kDrag);
        }
    }
    // What the wall's blast does to every brick in reach.
    void Blast() {
        Free();
        for (auto* b : bricks) {
            b->AddExplosionForce(kBlastForce, layout.BlastCentre(), layout.BlastRadius(), 0.0f,
                                 engine::ForceMode::Force);
        }
    }
    bool AllAsleep() const {
        for (auto* b : bricks) {
            if (!b->IsSleeping()) return false;
        }
        return true;
    }
    double MeanSpeed() const {
        double sum = 0;
        for (auto* b : bricks) sum += glm::length(b->Velocity());
        return sum / static_cast<double>(bricks.size());
    }
};

// --- plain Bullet ----------------------------------------------------------------------------

struct PlainWall {
    Layout layout;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(200, 0.5f, 200)};
    btCollisionObject ground;
    std::vector<std::unique_ptr<btBoxShape>> shapes;  // one a brick, as every collider has its own
    std::vector<std::unique_ptr<btRigidBody>> bricks;

    explicit PlainWall(int n) : layout(n) {
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
        ground.setCollisionShape(&groundShape);
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(&ground, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        ground.forceActivationState(ISLAND_SLEEPING);
        for (int i = 0; i < n; ++i) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(kBrick, kBrick, kBrick) * 0.5f));
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shapes.back().get());
            glm::vec3 p = layout.Brick(i);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            // Held bricks meet neither the ground nor each other, as in the layer.
            world.addRigidBody(body.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            bricks.push_back(std::move(body));
        }
        Step();
    }
    ~PlainWall() {
        for (auto& b : bricks) world.removeRigidBody(b.get());
        world.removeCollisionObject(&ground);
    }
    void Step() { world.stepSimulation(kStep, 0, kStep); }
    // Freed in place, the cheapest plain way: flags, mass, filter, and a fresh look for pairs.
    void Free() {
        for (size_t i = 0; i < bricks.size(); ++i) {
            btRigidBody& b = *bricks[i];
            btVector3 inertia;
            shapes[i]->calculateLocalInertia(1.0f, inertia);
            b.setCollisionFlags(0);
            b.setMassProps(1.0f, inertia);
            b.updateInertiaTensor();
            b.setDamping(Damping(kDrag), Damping(kAngularDrag));
            b.setSleepingThresholds(kSleepSpeed, kSleepSpin);
            b.setGravity(world.getGravity());
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
            b.setInterpolationWorldTransform(b.getWorldTransform());
            b.setInterpolationLinearVelocity(btVector3(0, 0, 0));
            b.setInterpolationAngularVelocity(btVector3(0, 0, 0));
            b.activate(true);
            btBroadphaseProxy* handle = b.getBroadphaseHandle();
            handle->m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
            handle->m_collisionFilterMask = btBroadphaseProxy::AllFilter;
            world.updateSingleAabb(&b);
            broadphase.setAabbForceUpdate(handle, handle->m_aabbMin, handle->m_aabbMax, &dispatcher);
        }
    }
    void Blast() {
        Free();
        glm::vec3 c = layout.BlastCentre();
        btVector3 centre(c.x, c.y, c.z);
        float radius = layout.BlastRadius();
        for (auto& b : bricks) {
            btVector3 d = b->getCenterOfMassPosition() - centre;
            float distance = d.length();
            if (distance >= radius) continue;
            // A force over one step, as the layer's ForceMode::Force.
            b->applyCentralForce(d.normalized() * (kBlastForce * (1.0f - distance / radius)));
        }
    }
    bool AllAsleep() const {
        for (auto& b : bricks) {
            if (b->getActivationState() != ISLAND_SLEEPING) return false;
        }
        return true;
    }
    double MeanSpeed() const {
        double sum = 0;
        for (auto& b : bricks) sum += b->getLinearVelocity().length();
        return sum / static_cast<double>(bricks.size());
    }
};

// --- the cases ---------------------------------------------------------------------------------

template <class Wall>
void Held(benchmark::State& state) {
    Wall wall(static_cast<int>(state.range(0)));
    for (int i = 0; i < 150; ++i) wall.Step();  // long enough for the held bricks to settle
    for (auto _ : state) wall.Step();
}

// The blast and the step after it, on a fresh wall each time.
template <class Wall>
void Blast(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto wall = std::make_unique<Wall>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        wall->Blast();
        wall->Step();
        state.PauseTiming();
        wall.reset();
        state.ResumeTiming();
    }
}

// One step a second after the blast, the bricks in the air and tumbling, on a fresh wall each time.
template <class Wall>
void AfterBlast(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto wall = std::make_unique<Wall>(static_cast<int>(state.range(0)));
        wall->Blast();
        for (int i = 0; i < kStepsPerSecond; ++i) wall->Step();
        state.ResumeTiming();
        wall->Step();
        state.PauseTiming();
        wall.reset();
        state.ResumeTiming();
    }
}

// A freed wall that has come to rest and fallen asleep.
template <class Wall>
void Resting(benchmark::State& state) {
    Wall wall(static_cast<int>(state.range(0)));
    wall.Free();
    int steps = 0;
    while (!wall.AllAsleep() && steps < 1500) {  // 30 s of game time
        wall.Step();
        ++steps;
    }
    state.counters["steps_to_sleep"] = steps;
    for (auto _ : state) wall.Step();
}

void Counts(benchmark::internal::Benchmark* b) {
    for (int n : kCounts) b->Arg(n);
}

BENCHMARK_TEMPLATE(Held, LayerWall)->Apply(Counts)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Held, PlainWall)->Apply(Counts)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Blast, LayerWall)->Apply(Counts)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK_TEMPLATE(Blast, PlainWall)->Apply(Counts)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK_TEMPLATE(AfterBlast, LayerWall)->Apply(Counts)->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK_TEMPLATE(AfterBlast, PlainWall)->Apply(Counts)->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK_TEMPLATE(Resting, LayerWall)->Apply(Counts)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Resting, PlainWall)->Apply(Counts)->Unit(benchmark::kMicrosecond);

// Keeps every run's time to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;  // "<case>/<count>/<Layer|Plain>" → real time (µs)
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The same work first: one second after the blast, both worlds' bricks must move alike.
    std::map<int, bool> same;
    for (int n : kCounts) {
        double ours = 0, plain = 0;
        {
            LayerWall wall(n);
            wall.Blast();
            for (int i = 0; i < kStepsPerSecond; ++i) wall.Step();
            ours = wall.MeanSpeed();
        }
        {
            PlainWall wall(n);
            wall.Blast();
            for (int i = 0; i < kStepsPerSecond; ++i) wall.Step();
            plain = wall.MeanSpeed();
        }
        same[n] = std::abs(ours - plain) <= 0.05 * std::max(ours, plain);
        std::printf("%5d bricks, mean speed 1 s after the blast: ours %.3f m/s, plain Bullet %.3f m/s: %s\n", n, ours,
                    plain, same[n] ? "the same work" : "NOT the same scene, no ratios");
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n| case | bricks | ours | plain Bullet | ratio |\n|---|---|---|---|---|\n");
    for (const char* name : {"Held", "Blast", "AfterBlast", "Resting"}) {
        for (int n : kCounts) {
            auto find = [&](const char* wall) {
                for (auto& [key, t] : reporter.times) {
                    if (key.rfind(std::string(name) + "<" + wall + ">/" + std::to_string(n), 0) == 0) return t;
                }
                return -1.0;
            };
            double ours = find("LayerWall"), plain = find("PlainWall");
            if (ours < 0 || plain < 0) continue;
            if (same[n]) {
                std::printf("| %s | %d | %.1f µs | %.1f µs | %.2f× |\n", name, n, ours, plain, ours / plain);
            } else {
                std::printf("| %s | %d | %.1f µs | %.1f µs | (different scenes) |\n", name, n, ours, plain);
            }
        }
    }
    benchmark::Shutdown();
    return 0;
}
