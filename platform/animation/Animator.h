#pragma once
// A small state-machine animator: layers of states, each playing a clip of keyed local poses
// on named parts below the animator's object, at a rate that a float parameter may scale;
// transitions between states when parameter conditions hold; events at clip times handed to
// every component of the object that listens for them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class SceneObject;

template <class V>
struct AnimationKey {
    float time;  // seconds into the clip
    V value;
};

// One part's keys; an empty list leaves that side of its pose alone. Between keys the
// position is blended straight and the rotation along the short arc.
struct AnimationTrack {
    std::string part;  // the name of an object below the animator's (or the object itself)
    std::vector<AnimationKey<glm::quat>> rotation;
    std::vector<AnimationKey<glm::vec3>> position;
};

struct AnimationEvent {
    float time;
    std::string function;
    int intParameter = 0;
};

struct AnimationClip {
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
    Mode mode;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    float exitTime = -1.0f;  // 0..1 of the clip that must have played first; below 0: any time
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter that multiplies the speed, or empty
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;  // the first is where the layer starts
};

// The animator's data, shared by every animator made from it.
struct AnimatorController {
    std::vector<AnimatorLayer> layers;
    std::map<std::string, float> floats;  // parameters and their starting values
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
};

// Components that want the animator's events derive from this as well.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(const std::string& function, int intParameter) = 0;
};

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // A parameter the controller does not declare is logged once and otherwise ignored.
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;

    // Starts the named state of whichever layer holds it, at a fraction (0..1) of its clip.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& CurrentState(int layer) const;
    float NormalizedTime(int layer) const;

    void OnStart() override;
    void Update() override;

private:
    struct Playing {
        int state = 0;
        float time = 0.0f;
        bool entered = true;  // events at the clip's very start are still due
    };
    void Advance(int layer, float dt);
    void Enter(int layer, int state, float time);
    void Pose(int layer);
    void Fire(const AnimationClip& clip, float from, float to, bool includeFrom);
    bool Holds(const AnimatorCondition& c) const;
    SceneObject* Part(const std::string& name);
    bool Declared(const std::string& name, bool known) const;
    static float Blend(float a, float b, float f) { return a + (b - a) * f; }

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::vector<Playing> playing_;
    std::map<std::string, Ref<SceneObject>> parts_;
    mutable std::vector<std::string> unknown_;
};

}  // namespace engine
