#pragma once
// A picture asset, registered in Resources by path. The renderer loads `path` from the assets,
// or uses `rgba` when the picture was made at run time (pictures the host sends).
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Sprite {
    std::string path;
    glm::ivec2 size{0};               // pixels; 0 when not known yet
    std::vector<unsigned char> rgba;  // size.x * size.y * 4 bytes, or empty
};

}  // namespace engine
