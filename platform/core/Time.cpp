/*
 * Accessors over one shared state, a function-local static built at first use; while the physics
 * flag is set, the delta reads as the fixed physics step.
 */
#include "Time.h"

#include <algorithm>

namespace engine {

Time::State& Time::Get() {
    static State state;
    return state;
}

float Time::DeltaTime() { return Get().inPhysics ? kPhysicsStep : Get().deltaTime; }
float Time::RealFrameSeconds() { return Get().realFrameSeconds; }
double Time::GameTime() { return Get().gameTime; }
double Time::RealTime() { return Get().realTime; }
float Time::GameSpeed() { return Get().gameSpeed; }
// A negative scale is stored as 0.
void Time::SetGameSpeed(float scale) { Get().gameSpeed = std::max(0.0f, scale); }
long Time::FrameCount() { return Get().frameCount; }
bool Time::InPhysicsStep() { return Get().inPhysics; }

}  // namespace engine
