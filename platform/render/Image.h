#pragma once
// A picture in memory: rows from the top, four bytes (r, g, b, a) per pixel. Scene builders
// register generated pictures (a track's tread pattern) under a path with
// the world's resources().Register<Image>; materials and UI pictures name them by that path.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool Valid() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
};

// Decodes a PNG or JPEG file; null, with a warning line, when it cannot be read.
std::shared_ptr<Image> LoadImageFile(const std::string& path);
// Writes a PNG; false, with an error line, when it cannot be written.
bool SaveImagePng(const Image& image, const std::string& path);

}  // namespace engine
