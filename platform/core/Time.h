#pragma once
// Frame timing. Game time is real time multiplied by the time scale; real time ignores it.
namespace engine {

class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    // Scaled time of this frame; inside a physics step, the physics step.
    static float DeltaTime();
    static float RealFrameSeconds();
    static float PhysicsStep() { return kPhysicsStep; }
    // Game seconds since the world started (scaled).
    static double GameTime();
    // Real seconds since the world started (unscaled frame times added up).
    static double RealTime();
    static float GameSpeed();
    static void SetGameSpeed(float scale);
    static long FrameCount();
    static bool InPhysicsStep();

private:
    friend class World;
    struct State {
        float deltaTime = 0;
        float realFrameSeconds = 0;
        double gameTime = 0;
        double realTime = 0;
        float gameSpeed = 1;
        long frameCount = 0;
        bool inPhysics = false;
    };
    static State& Get();
};

}  // namespace engine
