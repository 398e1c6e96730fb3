/*
 * Loads the Chinese help lines from a JSON file and hooks them into the key help as a translation
 * function. The English line itself is the lookup key, so it must match the file's "en" text
 * exactly. Failures are logged and never stop the help: a line without a translation shows in
 * English.
 */
#include "HelpTexts.h"

#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "audio/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/json/OutsideJson.h"
#include "platform/input/KeyHelp.h"

namespace content {

// An unreadable file or one without a "lines" array gives an empty table.
HelpTexts HelpTexts::Load(const std::string& path) {
    HelpTexts out;
    std::string why;
    auto read = engine::ReadJsonFile(path, why, engine::kMaxJsonBytes);
    if (!read) {
        engine::Log::Error("cannot read the help texts " + path + ": it " + why + "; the help shows in English");
        return out;
    }
    const nlohmann::json& root = *read;
    // Falls back to end() when the root is no object, so the test below can compare iterators of
    // the same value.
    auto lines = root.is_object() ? root.find("lines") : root.end();
    if (!root.is_object() || lines == root.end() || !lines->is_array()) {
        engine::Log::Error("help texts " + path + " have no list of lines: the help shows in English");
        return out;
    }
    for (size_t i = 0; i < lines->size(); ++i) {
        const nlohmann::json& line = (*lines)[i];
        auto en = line.is_object() ? line.find("en") : line.end();
        auto zh = line.is_object() ? line.find("zh") : line.end();
        if (en == line.end() || zh == line.end() || !en->is_string() || !zh->is_string()) {
            engine::Log::Error("help texts " + path + ": line " + std::to_string(i + 1) + " lacks its en or zh text");
            // One bad entry is skipped and the rest still load.
            continue;
        }
        // If an English text occurs twice, the later entry wins.
        out.chinese[en->get<std::string>()] = zh->get<std::string>();
    }
    return out;
}

void InstallHelpTexts(engine::World& world, HelpTexts texts) {
    auto table = std::make_shared<const HelpTexts>(std::move(texts));
    // Shared, so copies of the callback remember the same reported lines.
    auto missing = std::make_shared<std::set<std::string>>();
    world.Part<engine::KeyHelp>().SetTranslation([&world, table, missing](const std::string& line) {
        // Checked on each call, so a language switch takes effect without installing again.
        if (world.Part<game::LanguageChoice>().mLanguage != game::Language::Chinese) return line;
        if (auto it = table->chinese.find(line); it != table->chinese.end()) return it->second;
        // The overlay asks every frame it shows: one line in the log is enough.
        if (missing->insert(line).second) engine::Log::Warning("the help has no Chinese for \"" + line + "\"");
        return line;
    });
}

void InstallHelpTexts(engine::World& world) { InstallHelpTexts(world, HelpTexts::Load(world.assets().Path("help.json"))); }

}  // namespace content
