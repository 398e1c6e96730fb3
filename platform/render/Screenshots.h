#pragma once
// Where screenshots go: the first free name "screenshot" + number + ".png" in a folder,
// counting from 1.
#include <string>

namespace engine {

std::string NextScreenshotPath(const std::string& folder);

}  // namespace engine
