#pragma once
// Inside of the tween service: one tween or sequence and how it is placed at a time.
// Not for game code; use Tween.h and Tweens.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ease.h"
#include "Tween.h"
#include "platform/core/Object.h"

namespace engine::detail {

struct TweenNode {
    struct Child {
        std::shared_ptr<TweenNode> node;
        double at = 0;      // start within the sequence
        bool done = false;  // placed at its far end in the current pass
    };

    // A single tween: begin captures the start value, apply sets the eased progress.
    std::function<void()> begin;
    std::function<void(float)> apply;
    float duration = 0;
    Ease ease = kDefaultEase;
    bool begun = false;

    // A sequence.
    bool isSequence = false;
    std::vector<Child> children;
    double appendAt = 0;  // where the next Append starts
    double joinAt = 0;    // where the last appended child started

    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool realTime = false;
    bool paused = false;
    bool killed = false;
    bool inSequence = false;
    std::vector<Ref<Object>> targets;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    long madeInFrame = 0;
    double elapsed = 0;
    long lastCycle = -1;

    double CycleDuration() const;
    double TotalDuration() const;  // infinite when it loops endlessly
    bool TargetsAlive() const;
    // Places the tween at time t of its whole run (0 .. TotalDuration()).
    void Goto(double t);
};

}  // namespace engine::detail
