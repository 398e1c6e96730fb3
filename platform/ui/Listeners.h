#pragma once
// A list of callbacks run in the order they were added; a callback may add or remove
// listeners while the list runs (the change applies from the next run).
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    void AddListener(Fn fn) { fns_.push_back(std::move(fn)); }
    void RemoveAllListeners() { fns_.clear(); }
    size_t Count() const { return fns_.size(); }
    void Invoke(Args... args) const {
        auto running = fns_;
        for (auto& fn : running) fn(args...);
    }

private:
    std::vector<Fn> fns_;
};

}  // namespace engine
