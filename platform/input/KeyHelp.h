#pragma once
// What the keys (and other inputs) do right now, for the help overlay (F1). The game keeps a
// section up to date for each thing that reads input at the moment (the machine driven, its
// tool); the window adds its own keys. Only what responds is listed.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A part of the world: each world keeps its own help.
class KeyHelp {
public:
    // Replaces the section's lines; no lines remove it. Sections keep the order in which they
    // first appeared.
    void Set(const std::string& section, std::vector<std::string> lines);
    void Remove(const std::string& section);
    std::vector<std::string> Lines() const;
    // Bumped by every change, so the overlay knows when to lay itself out again.
    unsigned long Version() const { return version_; }

    // Lines are written in English, each its own key; the game may give a translation into
    // the language it shows (none: the lines show as written).
    using Translation = std::function<std::string(const std::string&)>;
    void SetTranslation(Translation translation);
    std::string Shown(const std::string& line) const;

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> sections_;
    unsigned long version_ = 0;
    Translation translation_;
};

}  // namespace engine
