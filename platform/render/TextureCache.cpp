/*
 * Turns pictures into GL textures and keeps them by path, with a single white texel as the
 * fallback for an empty path or a picture that cannot be had. Get asks Find for the image, which
 * prefers registered resources to files, and uploads it on first use. Upload and Free work without
 * a cache instance, and textures made by calling them directly belong to the caller.
 */
#include "TextureCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

TextureCache::TextureCache(Resources& registered) : registered_(registered) {
    Image white{1, 1, {255, 255, 255, 255}};
    white_ = Upload(white);
    Image dot{32, 32, {}};
    dot.rgba.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixel centres map to -0.96875 at x = 0 up to 0.96875 at x = 31, so the dot is
            // symmetric.
            float dx = (static_cast<float>(x) + 0.5f) / 16.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / 16.0f - 1.0f;
            float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = &dot.rgba[static_cast<size_t>(y * 32 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // The factor 1.6 keeps the dot opaque out to 0.375 of its radius, then fades it to
            // nothing at the rim: halfway out, a = 0.5 gives 0.8, stored as 204.
            p[3] = static_cast<uint8_t>(std::lround(std::min(1.0f, a * 1.6f) * 255.0f));
        }
    }
    softDot_ = Upload(dot);
}

TextureCache::~TextureCache() {
    Free(white_);
    Free(softDot_);
    for (auto& [path, entry] : entries_) Free(entry.texture);
}

GlTexture TextureCache::Upload(const Image& image, Use use) {
    GlTexture t;
    // The result keeps id 0, which callers test for before drawing.
    if (!image.Valid()) return t;
    t.width = image.width;
    t.height = image.height;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    const bool scaled = use == Use::Scaled;
    if (scaled) glGenerateMipmap(GL_TEXTURE_2D);
    // The mipmap filter goes only with the mipmaps generated above; without them GL would treat
    // the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, scaled ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, scaled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, scaled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return t;
}

void TextureCache::Free(GlTexture& texture) {
    if (texture.id) glDeleteTextures(1, &texture.id);
    // Clearing the handle makes a second Free of the same texture do nothing.
    texture = GlTexture{};
}

std::shared_ptr<Image> TextureCache::Find(const std::string& path) {
    if (auto registered = registered_.Load<Image>(path)) return registered;
    std::error_code ec;
    // Resource paths name pictures without their extension ("UI/Btn/FDBtn").
    for (const auto& folder : folders_) {
        // The bare path is tried first, for names that already carry an extension. All four forms
        // are tried in one folder before the next, so folder order outranks extension order.
        for (const char* extension : {"", ".png", ".jpg", ".jpeg"}) {
            std::filesystem::path candidate = std::filesystem::path(path + extension);
            if (!folder.empty()) candidate = std::filesystem::path(folder) / candidate;
            if (std::filesystem::is_regular_file(candidate, ec)) return LoadImageFile(candidate.string());
        }
    }
    return nullptr;
}

const GlTexture& TextureCache::Get(const std::string& path) {
    if (path.empty()) return white_;
    auto it = entries_.find(path);
    if (it != entries_.end()) {
        // A registered picture replaced under the same path is uploaded again.
        auto registered = registered_.Load<Image>(path);
        // A picture that came from a file has no source, so one registered later under its path
        // takes over here.
        if (!registered || registered == it->second.source.lock()) return it->second.texture.id ? it->second.texture : white_;
        Free(it->second.texture);
        entries_.erase(it);
    }
    Entry entry;
    if (auto image = Find(path); image && image->Valid()) {
        entry.texture = Upload(*image);
        ++loads_;
        // Only a registered image is remembered as the source, for Get to compare against next
        // time.
        if (registered_.Load<Image>(path) == image) entry.source = image;
    } else {
        Log::Warning("no picture at " + path + ": drawing it white");
    }
    // Stored even when nothing was found, so a missing file is not searched for on every call.
    auto& stored = entries_[path] = entry;
    return stored.texture.id ? stored.texture : white_;
}

}  // namespace engine
