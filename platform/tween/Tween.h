#pragma once
// Handles of running tweens. A handle is weak: once its tween has completed or was killed,
// every operation on it does nothing and IsActive() reads false.
#include <functional>
#include <memory>
#include <string>

#include "Ease.h"

namespace engine {

class Object;

namespace detail {
struct TweenNode;
}

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // every other loop runs back from the end value to the start value
};

class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;

    Tween& SetEase(Ease ease);
    // loops: how many times it runs (kEndless: until killed).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    // Real time ignores the time scale; game time stands still while it is 0.
    Tween& SetRealTime(bool realTime = true);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    // The tween ends quietly once this object or component is gone.
    Tween& SetTarget(Object& target);

    void Pause();
    void Play();
    void Kill();
    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds of one loop.
    float Duration() const;

protected:
    friend class Tweens;
    friend class TweenSequence;
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(node) {}
    std::shared_ptr<detail::TweenNode> Node() const { return node_.lock(); }

private:
    std::weak_ptr<detail::TweenNode> node_;
};

// Tweens played one after another (Append) or together with the last appended one (Join).
// A tween added to a sequence is driven by it: its own real-time flag is ignored, and the
// whole sequence ends quietly once the target of any tween in it is gone.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    TweenSequence& Append(const Tween& tween);
    TweenSequence& Join(const Tween& tween);

private:
    friend class Tweens;
    explicit TweenSequence(std::shared_ptr<detail::TweenNode> node) : Tween(std::move(node)) {}
    void Add(const Tween& tween, bool join);
};

}  // namespace engine
