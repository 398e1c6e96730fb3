// Model files (.glb, or a .gltf's text), read and copied into the world.
#include "FuzzWorld.h"
#include "platform/render/Model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    auto model = engine::Model::ReadBytes(std::string(fuzz::Text(data, size)), "", "fuzz.glb");
    if (!model) return 0;
    for (const auto& node : model->nodes) {
        if (!node.mesh) continue;
        const auto& mesh = *node.mesh;
        for (uint32_t index : mesh.indices) {
            if (index >= mesh.positions.size()) __builtin_trap();  // every corner is a vertex it has
        }
        for (const auto& sub : mesh.submeshes) {
            if (sub.firstIndex > mesh.indices.size() || sub.indexCount > mesh.indices.size() - sub.firstIndex) __builtin_trap();
        }
        if (node.materials.size() != mesh.submeshes.size()) __builtin_trap();  // a material slot for each part
    }
    engine::World world;  // each input's copy in a world of its own, gone with it
    model->Spawn(world, nullptr);
    return 0;
}
