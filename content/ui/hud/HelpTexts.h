#pragma once
// The F1 help in the game's language: the Chinese text of every help line, read from
// assets/help.json and handed to the help as its translation.
#include <map>
#include <string>

namespace engine {
class World;
}

namespace content {

struct HelpTexts {
    std::map<std::string, std::string> chinese;  // English line -> Chinese line

    // The file's lines; what it lacks or gets wrong is logged and shows in English.
    static HelpTexts Load(const std::string& path);
};

// Makes the world's help show `texts` while the game speaks Chinese (the lines as written
// otherwise).
void InstallHelpTexts(engine::World& world, HelpTexts texts);
void InstallHelpTexts(engine::World& world);  // assets/help.json

}  // namespace content
