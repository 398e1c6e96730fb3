#pragma once
// A list of callbacks run in the order they were added; a callback may add or remove
// listeners while the list runs (the change applies from the next run). A run tells the world
// that the screen may have changed (the UI's shared hit list is built again).
#include <functional>
#include <vector>

#include "platform/core/World.h"

namespace engine {

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    void AddListener(Fn fn) { fns_.push_back(std::move(fn)); }
    void RemoveAllListeners() { fns_.clear(); }
    size_t Count() const { return fns_.size(); }
    void Invoke(Args... args) const {
        if (fns_.empty()) return;
        World::Get().NoteChange();
        auto running = fns_;
        for (auto& fn : running) fn(args...);
    }

private:
    std::vector<Fn> fns_;
};

}  // namespace engine
