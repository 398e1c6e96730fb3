#pragma once
// The tuning of the ten levels, read from assets/levels.json: time limits, spawn points,
// checkpoint zones, relay points, walls and the terrain. Every field has a default, so a
// missing or broken file still gives playable levels (with an error line).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace content {

struct SpawnDef {
    glm::vec3 position{0.0f};
    float yaw = 0.0f;  // degrees about +y
};

struct ZoneDef {
    glm::vec3 position{0.0f, 0.0f, 30.0f};
    glm::vec3 size{6.0f, 3.0f, 6.0f};
    glm::vec3 advance{0.0f, 0.0f, 20.0f};  // where the zone moves on a hand-over, from where it is
};

struct WallDef {
    glm::vec3 origin{0.0f, 0.0f, 12.0f};  // centre of the wall's foot
    float yaw = 0.0f;
    int columns = 5;
    int rows = 3;
    glm::vec3 brick{1.0f, 0.5f, 0.5f};  // length (x), height (y), depth (z)
};

struct LevelDef {
    int minutes = 2;
    // How far one frame (at 60 a second) of digging lowers the ground under a fully opaque
    // crater-brush pixel, in fractions of the terrain's height range.
    float depthOfDigg = 0.0008f;
    SpawnDef spawn;
    ZoneDef zone;
    std::vector<WallDef> walls;
    // Where this level's relay machines appear, when not at the site's shared relay points.
    std::vector<glm::vec3> relayPoints;
};

// The level positions in the file are measured from the middle of the site; the terrain's
// corner sits at the world origin (digging reads world x and z as terrain coordinates), so the
// scene places everything this much further on.
struct TerrainDef;
glm::vec3 SiteOrigin(const TerrainDef& terrain);

struct TerrainDef {
    glm::vec3 size{200.0f, 10.0f, 200.0f};
    int resolution = 257;
    float groundHeight = 0.5f;  // 0..1 of the height range: the flat ground level
};

struct LevelData {
    std::array<LevelDef, 10> levels;
    std::array<glm::vec3, 3> relayPoints{glm::vec3(6, 0, 25), glm::vec3(-6, 0, 45), glm::vec3(6, 0, 65)};
    TerrainDef terrain;

    // The file, or the defaults (with an error line) when it cannot be read.
    static LevelData Load(const std::string& path);
    // The same from the file's text; path only names it in the log lines.
    static LevelData Parse(std::string_view text, const std::string& path);
    static LevelData LoadDefault(engine::World& world);  // the world's assets/levels.json
};

}  // namespace content
