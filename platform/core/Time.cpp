/*
 * Serves clock values from one shared state, which World::Frame advances each frame and
 * World::RunPhysics flags during a physics step.
 */
#include "Time.h"

#include <algorithm>

namespace engine {

Time::State& Time::Get() {
    static State state;
    return state;
}

float Time::DeltaTime() { return Get().inPhysics ? kPhysicsStep : Get().deltaTime; }
float Time::UnscaledDeltaTime() { return Get().unscaledDeltaTime; }
double Time::GameTime() { return Get().gameTime; }
double Time::RealTime() { return Get().realTime; }
float Time::TimeScale() { return Get().timeScale; }
// Negative scales become 0; the frame's delta is already computed, so a new scale counts from the
// next frame.
void Time::SetTimeScale(float scale) { Get().timeScale = std::max(0.0f, scale); }
long Time::FrameCount() { return Get().frameCount; }
bool Time::InPhysicsStep() { return Get().inPhysics; }

}  // namespace engine
