/*
 * Lays a dark quad on the ground under its parent. OnStart makes sure of the shared texture and a
 * renderer, then LateUpdate sets place, heading, size and fade again after the parent has moved.
 */
#include "ContactShadow.h"

#include <algorithm>
#include <cmath>

#include "Image.h"
#include "MeshRenderer.h"
#include "platform/core/World.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/terrain/Terrain.h"

namespace engine {

const char* ContactShadow::kTexture = "Textures/ContactShadow";

namespace {

// A rounded rectangle, solid over its middle, fading out over the outer part.
std::shared_ptr<Image> ShadowPicture() {
    constexpr int kSize = 64;
    auto image = std::make_shared<Image>();
    image->width = kSize;
    image->height = kSize;
    image->rgba.assign(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres mapped to -1..1, so the picture is symmetric.
            glm::vec2 p = (glm::vec2(x, y) + 0.5f) / static_cast<float>(kSize) * 2.0f - 1.0f;
            glm::vec2 outside = glm::max(glm::abs(p) - 0.7f, 0.0f);
            float d = glm::length(outside) / 0.3f;
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Smoothstep on the alpha alone: at p = (0.85, 0), d and a are 0.5 and the byte is
            // 127.
            image->rgba[static_cast<size_t>(y * kSize + x) * 4 + 3] = static_cast<uint8_t>(255.0f * a * a * (3.0f - 2.0f * a));
        }
    }
    return image;
}

}  // namespace

void ContactShadow::OnStart() {
    // The first shadow registers the picture; later ones find it under the same path.
    if (!world().resources().Load<Image>(kTexture)) world().resources().Register<Image>(kTexture, ShadowPicture());
    auto* r = sceneObject().GetComponent<MeshRenderer>();
    if (!r) r = sceneObject().AddComponent<MeshRenderer>(Mesh::MakePlane(1.0f, 1.0f), glm::vec4(0, 0, 0, darkness));
    r->material().texture = kTexture;
    LateUpdate();
}

void ContactShadow::LateUpdate() {
    Transform* parent = transform().Parent();
    if (!parent) return;
    glm::vec3 at = parent->Position();
    // Without a terrain the parent's own height counts as ground, so the patch stays at full
    // darkness.
    float ground = at.y;
    if (Terrain* t = world().Part<Terrains>().Active()) ground = t->SampleHeight(at);
    float height = std::max(at.y - ground, 0.0f);
    glm::vec3 forward = parent->Forward();
    float yaw = std::atan2(forward.x, forward.z);
    // Lifted 4 cm, as a quad level with the ground would flicker against it.
    transform().SetPositionAndRotation({at.x, ground + 0.04f, at.z}, glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    glm::vec3 scale = parent->LossyScale();
    // Divides the parent's scale out: a 3 m width under scale 2 becomes 1.5 locally.
    transform().SetLocalScale({size.x / std::max(scale.x, 1e-3f), 1.0f, size.y / std::max(scale.z, 1e-3f)});
    if (auto* r = sceneObject().GetComponent<MeshRenderer>()) {
        float fade = std::clamp(1.0f - height / std::max(fadeHeight, 0.01f), 0.0f, 1.0f);
        r->material().color.a = std::min(darkness * fade, 0.99f);
    }
}

}  // namespace engine
