#pragma once
// The skins on offer and what they do in a level: the skin in use repaints the yellow
// bodywork of every machine the player drives.
#include <array>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
class World;
}

namespace game {

struct MachineSkin {
    int id;
    int price;  // coins
    const char* nameZh;
    const char* nameEn;
    glm::vec4 paint;
};

inline constexpr glm::vec4 kFactoryYellow{0.96f, 0.73f, 0.10f, 1.0f};

inline constexpr std::array<MachineSkin, 4> kMachineSkins = {{
    {0, 0, "工程黄", "Site Yellow", kFactoryYellow},
    {1, 300, "天空蓝", "Sky Blue", {0.16f, 0.50f, 0.86f, 1.0f}},
    {2, 500, "消防红", "Fire Red", {0.82f, 0.14f, 0.12f, 1.0f}},
    {3, 800, "森林绿", "Forest Green", {0.16f, 0.55f, 0.26f, 1.0f}},
}};

// The skin stored as in use in the world's store; a stored id that names no skin logs an error
// and reads as 0.
const MachineSkin& SkinInUse(engine::World& world);

// Repaints the machine's bodywork in the skin in use: every material of the tree named
// "Yellow" or "Paint…", or in the factory yellow, gets a copy in the skin's colour ("DarkYellow"
// a darker shade of it), so templates and other machines keep theirs.
void PaintMachine(engine::SceneObject& machine);

}  // namespace game
