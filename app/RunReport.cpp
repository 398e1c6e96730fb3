/*
 * Notes when the win and lose panels are first seen open, and folds body poses into one number for
 * comparing runs.
 */
#include "RunReport.h"

#include <algorithm>
#include <cstring>

#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "ui/framework/UIManager.h"
#include "ui/result/LostPanel.h"
#include "ui/result/WinPanel.h"

namespace app {

void Results::Install(engine::World& world) {
    // The callback keeps this and the world by address, so a Results must stay in place once
    // installed.
    hook_.Set(world, engine::FrameStage::AfterSequences, [this, &world] {
        auto& panels = world.Part<game::UIManager>().panelDic;
        auto open = [&panels](const char* name) {
            auto it = panels.find(name);
            return it != panels.end() && it->second && it->second->sceneObject().ActiveInHierarchy();
        };
        // Only the first sighting counts: closing and reopening the panel leaves the time alone.
        if (!winAt && open(game::WinPanel::PanelName)) winAt = world.time().RealTime();
        if (!loseAt && open(game::LostPanel::PanelName)) loseAt = world.time().RealTime();
    });
}

std::optional<double> Results::First() const {
    if (winAt && loseAt) return std::min(*winAt, *loseAt);
    return winAt ? winAt : loseAt;
}

uint64_t PoseHash(const engine::World& world) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    // Each mix multiplies the running hash, so equal poses visited in another order give another
    // number.
    for (auto* body : world.FindAllComponents<engine::RigidBody>(true)) {
        glm::vec3 p = body->transform().Position();
        glm::quat q = body->transform().Rotation();
        for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) mix(v);
    }
    return hash;
}

}  // namespace app
