#pragma once
// Builds the box mesh of one brick: length along x, width along y, height along z.
#include <memory>

#include "platform/render/Mesh.h"

namespace engine {
class SceneObject;
}

namespace game {

class DWGCreateBrick {
public:
    // Gives the object a renderer holding a fresh box mesh of the given extents.
    static void CreateBrick(engine::SceneObject& newPiece, float length, float width, float height);
    static std::shared_ptr<engine::Mesh> BrickMesh(float length, float width, float height);
};

}  // namespace game
