#pragma once
// What the keys (and other inputs) do right now, for the help overlay (F1). The game keeps a
// section up to date for each thing that reads input at the moment (the machine driven, its
// tool); the window adds its own keys. Only what responds is listed.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class KeyHelp {
public:
    // Replaces the section's lines; no lines remove it. Sections keep the order in which they
    // first appeared.
    static void Set(const std::string& section, std::vector<std::string> lines);
    static void Remove(const std::string& section);
    static std::vector<std::string> Lines();
    // Bumped by every change, so the overlay knows when to lay itself out again.
    static unsigned long Version();

    // Lines are written in English, each its own key; the game may give a translation into
    // the language it shows (none: the lines show as written).
    using Translation = std::function<std::string(const std::string&)>;
    static void SetTranslation(Translation translation);
    static std::string Shown(const std::string& line);
};

}  // namespace engine
