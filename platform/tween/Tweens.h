#pragma once
// A world's tweens: making them, pausing, resuming and killing them by id, and the frame stage
// that drives them. Tweens play at once, with the default ease (quadratic ease-out), on game
// time, once; the handle changes that. A tween of a transform belongs to the world of the
// transform's object; the others are made on the part of the world they run in.
//
//   Tweens::Scale(button.transform(), glm::vec3(1.15f), 0.25f)
//       .SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Yoyo).SetRealTime().SetId("pulse");
//   world().Part<Tweens>().Value(0.0f, 1.0f, 0.5f, [](float v) { ... });
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "Tween.h"

namespace engine {

class Transform;
class World;

class Tweens {
public:
    // Hooks the tween stage into the world's frame; dropped with the world.
    explicit Tweens(World& world);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Any float, vector or colour through a getter (read when the tween starts) and a setter.
    template <class T>
    Tween To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(const T&)>> set,
             T end, float duration);
    // A value from one number to another, handed to the setter.
    Tween Value(float from, float to, float duration, std::function<void(float)> set);
    TweenSequence CreateSequence();

    // Transforms, in the world of the transform's object; each ends quietly once that object is gone.
    static Tween Scale(Transform& transform, glm::vec3 end, float duration);
    static Tween LocalMove(Transform& transform, glm::vec3 end, float duration);
    static Tween LocalMoveY(Transform& transform, float y, float duration);
    // Turns by the Euler angles (degrees) about the world axes, added to the rotation it has at
    // the start: more than a full turn turns more than once.
    static Tween RotateBy(Transform& transform, glm::vec3 eulerDegrees, float duration);
    // Turns the local rotation to the Euler angles (degrees), the short way round.
    static Tween LocalRotateTo(Transform& transform, glm::vec3 eulerDegrees, float duration);

    // By id, over the tweens that are not inside a sequence; each returns how many it reached.
    int Pause(const std::string& id);
    int Play(const std::string& id);
    int Kill(const std::string& id);
    // Tweens running or paused, not counting those inside sequences.
    int ActiveCount() const;

private:
    Tween Make(std::function<void()> begin, std::function<void(float)> apply, float duration);
    static Tween ForTransform(Transform& transform, float duration, std::function<void(Transform&)> begin,
                              std::function<void(Transform&, float)> apply);
    std::shared_ptr<detail::TweenNode> NewNode();
    template <class Fn>
    int ForId(const std::string& id, Fn fn);
    void Step();

    World& world_;
    int system_ = 0;
    // Tweens not inside a sequence (those taken into one leave at the next step).
    std::vector<std::shared_ptr<detail::TweenNode>> running_;
};

template <class T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(const T&)>> set,
                 T end, float duration) {
    auto from = std::make_shared<T>(end);
    return Make([get = std::move(get), from] { *from = get(); },
                [set = std::move(set), from, end](float e) { set(glm::mix(*from, end, e)); }, duration);
}

}  // namespace engine
