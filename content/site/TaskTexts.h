#pragma once
// What each level asks of the player, in both languages, and whether it can be won yet: read
// from assets/tasks.json, with a plain line for any level the file leaves out.
#include <array>
#include <string>

namespace engine {
class World;
}

namespace content {

struct TaskText {
    std::string zh;
    std::string en;
    bool ready = true;  // false: its machines are not built yet, the menu says so
};

struct TaskTexts {
    std::array<TaskText, 10> levels;
    TaskText notReady{"制作中", "coming soon", false};

    // The file, or the defaults (with an error line) for what it lacks or gets wrong.
    static TaskTexts Load(const std::string& path);
    static TaskTexts LoadDefault(engine::World& world);  // the world's assets/tasks.json
};

}  // namespace content
