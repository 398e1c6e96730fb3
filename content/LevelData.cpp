/*
 * Reads the level definitions from JSON and lays them over the built-in ones. LoadDefault finds
 * the file, Load reads its bytes and Parse fills a LevelData that already holds the defaults, so
 * whatever is missing or unusable keeps its built-in value. Bad values are logged and do not stop
 * the rest from being read. Some numbers are also clamped, so the scene builder can use them as
 * they are.
 */
#include "LevelData.h"

#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/json/JsonNumbers.h"
#include "platform/json/OutsideJson.h"

namespace content {

namespace {

using nlohmann::json;

// Accepts exactly three numbers that all fit a float. out is written only on success, and callers
// rely on that to keep the old value after a failure.
bool ToVec3(const json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return false;
    auto x = engine::JsonFloat(v[0]), y = engine::JsonFloat(v[1]), z = engine::JsonFloat(v[2]);
    if (!x || !y || !z) return false;
    out = {*x, *y, *z};
    return true;
}

// A missing key is normal and silent; a key with a bad value is logged. Both give the fallback.
glm::vec3 Vec3(const json& j, const char* key, glm::vec3 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    glm::vec3 v;
    if (!ToVec3(*it, v)) {
        engine::Log::Error(std::string("levels: ") + key + " is not three numbers");
        return fallback;
    }
    return v;
}

// The fallback's type picks the reader at compile time: an int default calls JsonInt, a float one
// JsonFloat. Changing a field's type therefore changes what its JSON may hold.
template <class T>
T Number(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    std::optional<T> value;
    if constexpr (std::is_same_v<T, int>) {
        value = engine::JsonInt(*it);
    } else {
        value = engine::JsonFloat(*it);
    }
    if (!value) {
        engine::Log::Error(std::string("levels: ") + key + " is not a number that fits, using " + std::to_string(fallback));
        return fallback;
    }
    return *value;
}

// The limits cap a wall at 40 x 20 = 800 bricks, each a physics body. The 0.05 minimum keeps a
// brick's size positive after BuildWall takes off its gap of 0.01.
WallDef ReadWall(const json& j) {
    WallDef w;
    w.origin = Vec3(j, "origin", w.origin);
    w.yaw = Number(j, "yaw", w.yaw);
    w.columns = std::clamp(Number(j, "columns", w.columns), 1, 40);
    w.rows = std::clamp(Number(j, "rows", w.rows), 1, 20);
    w.brick = glm::max(Vec3(j, "brick", w.brick), glm::vec3(0.05f));
    return w;
}

}  // namespace

// For a terrain of 200 by 300 this is {100, 0, 150}; height is left alone.
glm::vec3 SiteOrigin(const TerrainDef& terrain) { return {terrain.size.x * 0.5f, 0.0f, terrain.size.z * 0.5f}; }

LevelData LevelData::Load(const std::string& path) {
    std::string why;
    auto text = engine::ReadFileBytes(path, why, engine::kMaxJsonBytes);
    if (!text) {
        engine::Log::Error("cannot read level data " + path + ": it " + why + "; using the built-in levels");
        return LevelData{};
    }
    return Parse(*text, path);
}

LevelData LevelData::Parse(std::string_view text, const std::string& path) {
    LevelData data;
    std::string why;
    auto read = engine::ReadJson(text, why);
    if (!read || !read->is_object()) {
        // The reason is added only when reading failed. Valid JSON of another kind, such as an
        // array, has none to give.
        engine::Log::Error("level data " + path + " is not a JSON object" + (read ? "" : " (it " + why + ")") +
                           ": using the built-in levels");
        return data;
    }
    const json& root = *read;
    // Position in the list decides the level. An entry that is not an object is skipped but still
    // uses up its place, and entries past the built-in count are ignored.
    if (auto levels = root.find("levels"); levels != root.end() && levels->is_array()) {
        for (size_t i = 0; i < levels->size() && i < data.levels.size(); ++i) {
            const json& l = (*levels)[i];
            if (!l.is_object()) continue;
            LevelDef& def = data.levels[i];
            def.minutes = std::max(0, Number(l, "minutes", def.minutes));
            def.depthOfDigg = std::clamp(Number(l, "DepthofDigg", def.depthOfDigg), 0.0f, 0.05f);
            if (auto s = l.find("spawn"); s != l.end() && s->is_object()) {
                def.spawn.position = Vec3(*s, "position", def.spawn.position);
                def.spawn.yaw = Number(*s, "yaw", def.spawn.yaw);
            }
            if (auto z = l.find("zone"); z != l.end() && z->is_object()) {
                def.zone.position = Vec3(*z, "position", def.zone.position);
                def.zone.size = Vec3(*z, "size", def.zone.size);
                def.zone.advance = Vec3(*z, "advance", def.zone.advance);
            }
            if (auto relay = l.find("relayPoints"); relay != l.end() && relay->is_array()) {
                // Bad points are dropped and later ones move up, so three entries with a bad
                // second add two. An empty list adds nothing.
                for (const json& p : *relay) {
                    glm::vec3 v;
                    if (ToVec3(p, v)) {
                        def.relayPoints.push_back(v);
                    } else {
                        engine::Log::Error("levels: a relay point is not three numbers");
                    }
                }
            }
            if (auto walls = l.find("walls"); walls != l.end() && walls->is_array()) {
                for (const json& w : *walls) {
                    if (w.is_object()) def.walls.push_back(ReadWall(w));
                }
            }
        }
    }
    if (auto relay = root.find("relayPoints"); relay != root.end() && relay->is_array()) {
        // Here each entry has a fixed slot: a bad one keeps the built-in point at that index and
        // the others stay in place.
        for (size_t i = 0; i < relay->size() && i < data.relayPoints.size(); ++i) {
            if (!ToVec3((*relay)[i], data.relayPoints[i])) engine::Log::Error("levels: a relay point is not three numbers");
        }
    }
    if (auto t = root.find("terrain"); t != root.end() && t->is_object()) {
        data.terrain.size = Vec3(*t, "size", data.terrain.size);
        data.terrain.resolution = std::clamp(Number(*t, "resolution", data.terrain.resolution), 33, 2049);
        // A fraction of size.y, not a height in world units, hence the range 0 to 1.
        data.terrain.groundHeight = std::clamp(Number(*t, "groundHeight", data.terrain.groundHeight), 0.0f, 1.0f);
    }
    return data;
}

LevelData LevelData::LoadDefault(engine::World& world) { return Load(world.assets().Path("levels.json")); }

}  // namespace content
