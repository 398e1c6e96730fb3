#include "SandPile.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/terrain/Terrain.h"

namespace game {

void SandPile::Update() {
    engine::SceneObject* f = fall.Get();
    bool falling = f && f->ActiveInHierarchy();
    if (engine::SoundSource* p = pour.Get()) {
        if (falling && !p->IsPlaying()) {
            p->loop = true;
            p->Play();
        } else if (!falling && p->IsPlaying()) {
            p->Stop();
        }
    }
    if (!falling) return;
    engine::SceneObject* pile = pile_.Get();
    if (!pile || grown_ >= 1.0f) {
        // A fresh heap for each load, on the ground under the fall; it belongs to the site, not
        // the truck.
        glm::vec3 at = f->transform().Position();
        if (engine::Terrain* t = world().Part<engine::Terrains>().Active()) at.y = t->SampleHeight(at);
        engine::SceneObject& made = world().CreateObject("SandPile");
        made.transform().SetPosition(at);
        made.transform().SetLocalScale(glm::vec3(0.0f));
        made.AddComponent<engine::MeshRenderer>(engine::Mesh::MakeSphere(0.5f, 8, 16), glm::vec4(0.86f, 0.72f, 0.45f, 1.0f));
        pile_ = &made;
        pile = &made;
        grown_ = 0.0f;
    }
    grown_ = std::min(1.0f, grown_ + world().time().DeltaTime() / std::max(secondsToFull, 0.01f));
    // Wide first, then taller, as poured sand slumps; half of the sphere is under the ground.
    float g = grown_;
    pile->transform().SetLocalScale({fullSize.x * std::sqrt(g), fullSize.y * 2.0f * g, fullSize.z * std::sqrt(g)});
}

}  // namespace game
