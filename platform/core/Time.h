#pragma once
// Frame timing. Game time is real time multiplied by the time scale; real time ignores it.
namespace engine {

class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    // Scaled time of this frame; inside a physics step, the physics step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float PhysicsStep() { return kPhysicsStep; }
    // Game seconds since the world started (scaled).
    static double GameTime();
    // Real seconds since the world started (unscaled frame times added up).
    static double RealTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long FrameCount();
    static bool InPhysicsStep();

private:
    friend class World;
    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double gameTime = 0;
        double realTime = 0;
        float timeScale = 1;
        long frameCount = 0;
        bool inPhysics = false;
    };
    static State& Get();
};

}  // namespace engine
