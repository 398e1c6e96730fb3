/*
 * Fills an empty list or a null first slot before use and leaves later materials alone.
 */
#include "MeshRenderer.h"

namespace engine {

Material& MeshRenderer::material() {
    if (materials.empty() || !materials.front()) {
        if (materials.empty()) materials.emplace_back();
        materials.front() = std::make_shared<Material>();
    }
    return *materials.front();
}

}  // namespace engine
