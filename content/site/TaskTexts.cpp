/*
 * Reads the task lines from JSON on top of built-in defaults. Load fills in all ten levels first
 * and then lets the file replace them field by field, so every return hands back a usable set.
 * Read handles one entry and Text one string, each given the current value as its fallback. Bad
 * data is logged and never stops the load.
 */
#include "TaskTexts.h"


#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/json/OutsideJson.h"

namespace content {

namespace {

using nlohmann::json;

// A string field, or the fallback (with an error line) when it is there but not a string.
std::string Text(const json& j, const char* key, const std::string& fallback, const std::string& where) {
    // A missing key falls back silently; an empty string counts as an error, like a wrong type.
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string() || it->get<std::string>().empty()) {
        engine::Log::Error("tasks: " + where + "." + key + " is not a text");
        return fallback;
    }
    return it->get<std::string>();
}

TaskText Read(const json& j, const TaskText& fallback, const std::string& where) {
    if (!j.is_object()) {
        engine::Log::Error("tasks: " + where + " is not an object");
        return fallback;
    }
    // Starts from the fallback's flag, so notReady stays false when the file gives only its texts.
    TaskText t{Text(j, "zh", fallback.zh, where), Text(j, "en", fallback.en, where), fallback.ready};
    if (auto it = j.find("ready"); it != j.end()) {
        if (it->is_boolean()) {
            t.ready = it->get<bool>();
        } else {
            engine::Log::Error("tasks: " + where + ".ready is not true or false");
        }
    }
    return t;
}

}  // namespace

TaskTexts TaskTexts::Load(const std::string& path) {
    TaskTexts out;
    for (size_t i = 0; i < out.levels.size(); ++i) {
        // Index 0 is level 1, here and in the log lines.
        out.levels[i] = {"完成第" + std::to_string(i + 1) + "关的任务", "Finish the task of level " + std::to_string(i + 1), true};
    }
    std::string why;
    auto read = engine::ReadJsonFile(path, why, engine::kMaxJsonBytes);
    if (!read) {
        engine::Log::Error("cannot read the task texts " + path + ": it " + why + "; plain task lines");
        return out;
    }
    if (!read->is_object()) {
        engine::Log::Error("task texts " + path + " are not a JSON object: plain task lines");
        return out;
    }
    const json& root = *read;
    if (auto levels = root.find("levels"); levels != root.end() && levels->is_array()) {
        // Entries past the tenth are ignored, and levels beyond a shorter list keep their
        // defaults.
        for (size_t i = 0; i < levels->size() && i < out.levels.size(); ++i) {
            out.levels[i] = Read((*levels)[i], out.levels[i], "level " + std::to_string(i + 1));
        }
    } else {
        engine::Log::Error("task texts " + path + " have no list of levels: plain task lines");
    }
    // Read even when the list of levels is missing or wrong, as the two parts don't depend on each
    // other.
    if (auto soon = root.find("notReady"); soon != root.end()) out.notReady = Read(*soon, out.notReady, "notReady");
    return out;
}

TaskTexts TaskTexts::LoadDefault(engine::World& world) { return Load(world.assets().Path("tasks.json")); }

}  // namespace content
