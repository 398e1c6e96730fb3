#pragma once
// A frame system that a service installs on its first use in a world. A world reset drops the
// world's systems; the service's next use then finds it gone and installs it afresh.
#include <functional>
#include <memory>

#include "World.h"

namespace engine {

class OncePerWorld {
public:
    bool Installed() const { return !token_.expired(); }

    void Install(FrameStage stage, std::function<void()> step) {
        // The token lives inside the installed system, so it expires with it.
        auto token = std::make_shared<int>(0);
        token_ = token;
        World::Get().AddSystem(stage, [token, step = std::move(step)] { step(); });
    }

private:
    std::weak_ptr<int> token_;
};

}  // namespace engine
