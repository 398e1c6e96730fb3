#pragma once
// Making tweens, and pausing, resuming and killing them by id. Tweens play at once, with the
// default ease (quadratic ease-out), on game time, once; the handle changes that.
//
//   Tweens::Scale(button.transform(), glm::vec3(1.15f), 0.25f)
//       .SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Yoyo).SetRealTime().SetId("pulse");
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <glm/glm.hpp>

#include "Tween.h"

namespace engine {

class Transform;

class Tweens {
public:
    // Any float, vector or colour through a getter (read when the tween starts) and a setter.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(const T&)>> set, T end, float duration);
    // A value from one number to another, handed to the setter.
    static Tween Value(float from, float to, float duration, std::function<void(float)> set);
    static TweenSequence CreateSequence();

    // Transforms; each ends quietly once the transform's object is gone.
    static Tween Scale(Transform& transform, glm::vec3 end, float duration);
    static Tween LocalMove(Transform& transform, glm::vec3 end, float duration);
    static Tween LocalMoveY(Transform& transform, float y, float duration);
    // Turns by the Euler angles (degrees) about the world axes, added to the rotation it has at
    // the start: more than a full turn turns more than once.
    static Tween RotateBy(Transform& transform, glm::vec3 eulerDegrees, float duration);
    // Turns the local rotation to the Euler angles (degrees), the short way round.
    static Tween LocalRotateTo(Transform& transform, glm::vec3 eulerDegrees, float duration);

    // By id, over the tweens that are not inside a sequence; each returns how many it reached.
    static int Pause(const std::string& id);
    static int Play(const std::string& id);
    static int Kill(const std::string& id);
    // Tweens running or paused, not counting those inside sequences.
    static int ActiveCount();

    // Hooks the tween stage into the frame; making a tween calls it, so a world reset (which
    // drops systems) also drops the tweens of the world before.
    static void EnsureInstalled();

private:
    static Tween Make(std::function<void()> begin, std::function<void(float)> apply, float duration);
    static Tween ForTransform(Transform& transform, float duration, std::function<void(Transform&)> begin,
                              std::function<void(Transform&, float)> apply);
};

template <class T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(const T&)>> set, T end, float duration) {
    auto from = std::make_shared<T>(end);
    return Make([get = std::move(get), from] { *from = get(); },
                [set = std::move(set), from, end](float e) { set(glm::mix(*from, end, e)); }, duration);
}

}  // namespace engine
