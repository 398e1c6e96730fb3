/*
 * Builds tweens as shared nodes and moves the running ones forward once a frame. The factories
 * reduce a tween to two closures, one that captures the start value and one that writes the blend
 * for an eased progress; the node joins running_ and the caller gets a handle to it. The frame
 * step adds time and places each node through Goto. A kill only sets a flag, and the node leaves
 * the list at the end of a step.
 */
#include "Tweens.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "TweenNode.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

using detail::TweenNode;

Tweens::Tweens(World& world) : world_(world) {
    system_ = world.AddSystem(FrameStage::AfterSequences, [this] { Step(); });
}

// The stage callback holds this, so it has to go before the object does.
Tweens::~Tweens() { world_.RemoveSystem(system_); }

// The tween stage. A tween made during this frame starts in the next one.
void Tweens::Step() {
    // Setters and completion callbacks run inside the loop and may make tweens, which would grow
    // running_ and invalidate its iterators. The copy also keeps each node alive through the pass.
    auto snapshot = running_;
    long frame = world_.time().FrameCount();
    for (auto& node : snapshot) {
        TweenNode& n = *node;
        if (n.killed || n.inSequence) continue;
        if (!n.TargetsAlive()) {  // paused ones too, so none lingers
            n.killed = true;
            continue;
        }
        if (n.paused || n.madeInFrame == frame) continue;
        n.elapsed += n.realTime ? world_.time().RealFrameSeconds() : world_.time().DeltaTime();
        double total = n.TotalDuration();
        bool finished = n.elapsed >= total;
        // Clamped so that the last placement is exactly the end: with a total of 0.25, an elapsed
        // 0.26 is placed at 0.25. An endless tween has an infinite total and never finishes here.
        n.Goto(std::min(n.elapsed, total));
        // A callback run during Goto may have killed the tween, and then onComplete is not called.
        // The flag is set first, so a Kill or ActiveCount made inside onComplete no longer counts
        // this tween.
        if (finished && !n.killed) {
            n.killed = true;
            if (n.onComplete) n.onComplete();
        }
    }
    std::erase_if(running_, [](const std::shared_ptr<TweenNode>& n) { return n->killed || n->inSequence; });
}

std::shared_ptr<TweenNode> Tweens::NewNode() {
    auto node = std::make_shared<TweenNode>();
    node->madeInFrame = world_.time().FrameCount();
    running_.push_back(node);
    return node;
}

// Walks running_ itself, not a copy, so fn must not make tweens. Several tweens may share an id.
template <class Fn>
int Tweens::ForId(const std::string& id, Fn fn) {
    int count = 0;
    for (auto& n : running_) {
        if (!n->killed && !n->inSequence && n->id == id) {
            fn(*n);
            ++count;
        }
    }
    return count;
}

Tween Tweens::Make(std::function<void()> begin, std::function<void(float)> apply, float duration) {
    auto node = NewNode();
    node->begin = std::move(begin);
    node->apply = std::move(apply);
    // A negative duration becomes 0.
    node->duration = std::max(0.0f, duration);
    return Tween(node);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> set) {
    return Make(nullptr, [from, to, set = std::move(set)](float e) { set(glm::mix(from, to, e)); }, duration);
}

TweenSequence Tweens::CreateSequence() {
    auto node = NewNode();
    node->isSequence = true;
    return TweenSequence(node);
}

// A transform tween: begin and apply get the live transform, and the tween stops with its object.
Tween Tweens::ForTransform(Transform& transform, float duration, std::function<void(Transform&)> begin,
                           std::function<void(Transform&, float)> apply) {
    // The closures hold a reference that reads as null once the object is gone, never the
    // Transform itself, which they would outlive.
    Ref<SceneObject> object(&transform.sceneObject());
    Tween tween = transform.sceneObject().world().Part<Tweens>().Make(
        [object, begin = std::move(begin)] {
            if (SceneObject* o = object.Get()) begin(o->transform());
        },
        [object, apply = std::move(apply)](float e) {
            if (SceneObject* o = object.Get()) apply(o->transform(), e);
        },
        duration);
    tween.SetTarget(transform.sceneObject());
    return tween;
}

Tween Tweens::Scale(Transform& transform, glm::vec3 end, float duration) {
    // Shared by both closures: the first fills it when the tween begins, the second reads it at
    // each placement.
    auto from = std::make_shared<glm::vec3>();
    return ForTransform(
        transform, duration, [from](Transform& t) { *from = t.LocalScale(); },
        [from, end](Transform& t, float e) { t.SetLocalScale(glm::mix(*from, end, e)); });
}

Tween Tweens::LocalMove(Transform& transform, glm::vec3 end, float duration) {
    auto from = std::make_shared<glm::vec3>();
    return ForTransform(
        transform, duration, [from](Transform& t) { *from = t.LocalPosition(); },
        [from, end](Transform& t, float e) { t.SetLocalPosition(glm::mix(*from, end, e)); });
}

Tween Tweens::LocalMoveY(Transform& transform, float y, float duration) {
    auto from = std::make_shared<float>();
    return ForTransform(
        transform, duration, [from](Transform& t) { *from = t.LocalPosition().y; },
        [from, y](Transform& t, float e) {
            // Reads the position afresh each time and replaces only y, so another tween or game
            // code can move x and z meanwhile.
            glm::vec3 p = t.LocalPosition();
            p.y = glm::mix(*from, y, e);
            t.SetLocalPosition(p);
        });
}

Tween Tweens::RotateBy(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    auto from = std::make_shared<glm::quat>();
    // Scales the angles instead of blending two rotations, since 720 degrees ends where it began
    // and a blend would stand still; at progress 0.5 it has made one full turn.
    return ForTransform(
        transform, duration, [from](Transform& t) { *from = t.Rotation(); },
        [from, eulerDegrees](Transform& t, float e) { t.SetRotation(QuatFromEuler(eulerDegrees * e) * *from); });
}

Tween Tweens::LocalRotateTo(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    auto from = std::make_shared<glm::quat>();
    glm::quat to = QuatFromEuler(eulerDegrees);
    return ForTransform(
        transform, duration, [from](Transform& t) { *from = t.LocalRotation(); },
        [from, to](Transform& t, float e) { t.SetLocalRotation(glm::slerp(*from, to, e)); });
}

int Tweens::Pause(const std::string& id) {
    return ForId(id, [](TweenNode& n) { n.paused = true; });
}

int Tweens::Play(const std::string& id) {
    return ForId(id, [](TweenNode& n) { n.paused = false; });
}

// Neither places the tween at its end nor calls onComplete: the values stay where the last step
// left them.
int Tweens::Kill(const std::string& id) {
    return ForId(id, [](TweenNode& n) { n.killed = true; });
}

int Tweens::ActiveCount() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                          [](auto& n) { return !n->killed && !n->inSequence; }));
}

}  // namespace engine
