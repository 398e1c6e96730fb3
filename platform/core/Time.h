#pragma once
// Frame timing of one world. Game time is real time multiplied by the time scale; real time
// ignores it. The world's frame loop moves it on.
namespace engine {

class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    // Scaled time of this frame; inside a physics step, the physics step.
    float DeltaTime() const { return inPhysics_ ? kPhysicsStep : deltaTime_; }
    float RealFrameSeconds() const { return realFrameSeconds_; }
    static constexpr float PhysicsStep() { return kPhysicsStep; }
    // Game seconds since the world started (scaled).
    double GameTime() const { return gameTime_; }
    // Real seconds since the world started (unscaled frame times added up).
    double RealTime() const { return realTime_; }
    float GameSpeed() const { return gameSpeed_; }
    void SetGameSpeed(float scale) { gameSpeed_ = scale > 0.0f ? scale : 0.0f; }
    long FrameCount() const { return frameCount_; }
    bool InPhysicsStep() const { return inPhysics_; }

private:
    friend class World;
    float deltaTime_ = 0;
    float realFrameSeconds_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    float gameSpeed_ = 1;
    long frameCount_ = 0;
    bool inPhysics_ = false;
};

}  // namespace engine
