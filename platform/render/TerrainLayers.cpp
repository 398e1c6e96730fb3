/*
 * Supplies four untextured layers, built on the first call and shared by reference afterwards; a
 * layer's place in the list matters.
 */
#include "TerrainLayers.h"

namespace engine {

const std::vector<TerrainLayer>& TerrainLayers::Defaults() {
    static const std::vector<TerrainLayer> defaults = {
        {{0.80f, 0.70f, 0.50f, 1.0f}, "", 4.0f},  // sand
        {{0.45f, 0.33f, 0.22f, 1.0f}, "", 4.0f},  // dug earth
        {{0.42f, 0.55f, 0.30f, 1.0f}, "", 4.0f},  // grass
        {{0.55f, 0.55f, 0.55f, 1.0f}, "", 4.0f},  // gravel
    };
    return defaults;
}

}  // namespace engine
