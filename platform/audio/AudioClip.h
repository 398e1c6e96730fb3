#pragma once
// A sound by resource path: "Sounds/Button" is assets/Sounds/Button.ogg (or .wav).
#include <memory>
#include <string>

namespace engine {

class World;

class AudioClip {
public:
    std::string name;    // the last part of the path: "Button"
    std::string path;    // the resource path: "Sounds/Button"
    std::string file;    // where it lies on disk
    double length = 0;   // seconds

    // Registered in the world's resources on first load, from under its asset folder; null,
    // with a warning, when no readable sound file is at the path.
    static std::shared_ptr<AudioClip> Load(World& world, const std::string& path);
};

}  // namespace engine
