// Walls of 100, 400, 1,600 and 6,400 box bricks on a static ground, through our layer
// (PhysicsWorld::Step, what the frame's physics stage runs) and through plain Bullet built the
// same way in the same run: the same shapes, masses, damping, body flags, solver, sleep settings
// and the same explosion, so that the two worlds move their bricks alike to the last bit. Cases: a step while every brick is held kinematic, the blast that frees them
// plus the step after it, steps a second after the blast, and a step of a low wall freed
// without a blast once it has settled asleep.
//
// Our bricks carry a component that hears their collisions, as the game's bricks do (their
// impact and catcher components), so the blast pays for the events it makes.
//
// Before any timing, each count is checked for the same work: the mean brick speed one second
// after the blast must agree within 5 %. Ratios are printed only for counts that pass. Each case
// runs a few times with ours and plain Bullet's runs shuffled among each other, and the table
// takes the medians, so that a machine whose load comes and goes weighs on both sides alike.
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
#include "platform/physics/Collision.h"
#include "platform/physics/RoomySolver.h"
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
// A freed wall of many rows topples and is still rolling after 30 s; a low one stands and sleeps.
constexpr int kRestingRows = 5;

// A wall of n bricks, square unless rows are given, centred on x = 0, standing on y = 0.
struct Layout {
    int side;
    explicit Layout(int n, int rows = 0)
        : side(rows > 0 ? (n + rows - 1) / rows : static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))))) {}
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

// What a game brick does with its collisions, at its cheapest.
struct Impacts : engine::Component {
    static inline long heard = 0;
    void OnCollisionEnter(const engine::Collision&) override { ++heard; }
};

// In a fresh world of its own.
struct LayerWall {
    engine::World world;
    Layout layout;
    std::vector<engine::RigidBody*> bricks;

    explicit LayerWall(int n, int rows = 0) : layout(n, rows) {
        auto& ground = world.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>(glm::vec3(2000, 1, 2000))->sceneObject().layer = 8;
        for (int i = 0; i < n; ++i) {
            auto& b = world.CreateObject("Brick");
            b.tag = "Destructible";
            b.transform().SetPosition(layout.Brick(i));
            b.AddComponent<engine::BoxCollider>(glm::vec3(kBrick));
            auto* body = b.AddComponent<engine::RigidBody>();
            body->SetKinematic(true);
            b.AddComponent<Impacts>();
            bricks.push_back(body);
        }
        Step();
    }
    void Step() { world.Part<engine::PhysicsWorld>().Step(); }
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
            b->AddBlastImpulse(kBlastForce, layout.BlastCentre(), layout.BlastRadius(), 0.0f,
                                 engine::ForceMode::Force);
        }
    }
    int Awake() const {
        int n = 0;
        for (auto* b : bricks) n += b->IsSleeping() ? 0 : 1;
        return n;
    }
    bool AllAsleep() const { return Awake() == 0; }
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
    // Bullet's solver with the room our layer takes ahead for as many bodies (and nothing else
    // of ours), so that neither side grows its pools inside a timed step.
    engine::RoomySolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(1000, 0.5f, 1000)};
    btCollisionObject ground;
    std::vector<std::unique_ptr<btBoxShape>> shapes;  // one a brick, as every collider has its own
    std::vector<std::unique_ptr<btRigidBody>> bricks;

    explicit PlainWall(int n, int rows = 0) : layout(n, rows) {
        solver.ReserveFor(static_cast<size_t>(n));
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
    void Step() {
        broadphase.m_deferedcollide = pairsDeferred;
        world.stepSimulation(kStep, 0, kStep);
        broadphase.m_deferedcollide = false;
        pairsDeferred = false;
    }
    bool pairsDeferred = false;
    // Freed in place, the cheapest plain way: flags, mass, filter, and a fresh look for pairs,
    // made for all of them together by the step.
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
            b.setFlags(0);  // no implicit gyroscopic term, as the layer's bodies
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
            broadphase.m_deferedcollide = true;
            broadphase.setAabbForceUpdate(handle, handle->m_aabbMin, handle->m_aabbMax, &dispatcher);
            broadphase.m_deferedcollide = false;
        }
        pairsDeferred = true;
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
    int Awake() const {
        int n = 0;
        for (auto& b : bricks) n += b->getActivationState() == ISLAND_SLEEPING ? 0 : 1;
        return n;
    }
    bool AllAsleep() const { return Awake() == 0; }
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
    state.counters["awake"] = wall.Awake();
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

// Steps a second after the blast, the bricks in the air and tumbling.
template <class Wall>
void AfterBlast(benchmark::State& state) {
    Wall wall(static_cast<int>(state.range(0)));
    wall.Blast();
    for (int i = 0; i < kStepsPerSecond; ++i) wall.Step();
    for (auto _ : state) wall.Step();
}

// A low wall freed without a blast, once it has come to rest and fallen asleep.
template <class Wall>
void Resting(benchmark::State& state) {
    Wall wall(static_cast<int>(state.range(0)), kRestingRows);
    wall.Free();
    int steps = 0;
    while (!wall.AllAsleep() && steps < 1500) {  // 30 s of game time
        wall.Step();
        ++steps;
    }
    state.counters["steps_to_sleep"] = steps;
    for (auto _ : state) wall.Step();
    state.counters["awake"] = wall.Awake();  // after the steps: a resting wall stays asleep
}

// Ours and plain Bullet's side by side for every count, each case run a few times.
void Register() {
    using Case = void (*)(benchmark::State&);
    const struct {
        const char* name;
        Case layer;
        Case plain;
        int iterations;   // 0: as many as the library wants
        int repetitions;  // more where a run is cheap
    } cases[] = {
        {"Held", Held<LayerWall>, Held<PlainWall>, 0, 9},
        {"Blast", Blast<LayerWall>, Blast<PlainWall>, 10, 5},
        {"AfterBlast", AfterBlast<LayerWall>, AfterBlast<PlainWall>, 5, 5},
        {"Resting", Resting<LayerWall>, Resting<PlainWall>, 0, 5},
    };
    for (const auto& c : cases) {
        for (int n : kCounts) {
            for (auto [wall, fn] : {std::pair{"LayerWall", c.layer}, std::pair{"PlainWall", c.plain}}) {
                auto* b = benchmark::RegisterBenchmark((std::string(c.name) + "<" + wall + ">").c_str(), fn);
                b->Arg(n)->Unit(benchmark::kMicrosecond)->Repetitions(c.repetitions);
                if (c.iterations > 0) b->Iterations(c.iterations);
            }
        }
    }
}

// Keeps every run's time to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // "<case><<wall>>/<count>" → the median real and processor times (µs)
    std::map<std::string, std::pair<double, double>> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            times[run.run_name.function_name + "/" + run.run_name.args] = {run.GetAdjustedRealTime(),
                                                                           run.GetAdjustedCPUTime()};
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // --no-check skips the same-work check (for profiling one case); no ratios are printed then.
    bool check = true;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--no-check") {
            check = false;
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    }
    // The same work first: one second after the blast, both worlds' bricks must move alike.
    std::map<int, bool> same;
    for (int n : check ? std::vector<int>(std::begin(kCounts), std::end(kCounts)) : std::vector<int>()) {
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

    // Repetitions shuffled among each other, only their medians shown.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {interleave.data(), aggregates.data()});
    argc = static_cast<int>(args.size());
    Register();
    benchmark::Initialize(&argc, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n| case | bricks | ours | plain Bullet | ratio | processor time: ours, plain Bullet, ratio |\n"
                "|---|---|---|---|---|---|\n");
    for (const char* name : {"Held", "Blast", "AfterBlast", "Resting"}) {
        for (int n : kCounts) {
            auto find = [&](const char* wall) {
                auto it = reporter.times.find(std::string(name) + "<" + wall + ">/" + std::to_string(n));
                return it == reporter.times.end() ? std::pair{-1.0, -1.0} : it->second;
            };
            auto [ours, oursCpu] = find("LayerWall");
            auto [plain, plainCpu] = find("PlainWall");
            if (ours < 0 || plain < 0) continue;
            if (same.count(n) && same[n]) {
                std::printf("| %s | %d | %.1f µs | %.1f µs | %.2f× | %.1f µs, %.1f µs, %.2f× |\n", name, n, ours, plain,
                            ours / plain, oursCpu, plainCpu, oursCpu / plainCpu);
            } else {
                std::printf("| %s | %d | %.1f µs | %.1f µs | (different scenes) | %.1f µs, %.1f µs |\n", name, n, ours,
                            plain, oursCpu, plainCpu);
            }
        }
    }
    benchmark::Shutdown();
    return 0;
}
