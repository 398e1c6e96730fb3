/*
 * Moves pictures between files and memory through SDL surfaces. Loading converts whatever format
 * the file decodes to into four bytes a pixel and copies that into a tightly packed `Image`;
 * saving wraps the `Image`'s own bytes in a surface without copying them.
 */
#include "Image.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"

namespace engine {

std::shared_ptr<Image> LoadImageFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Warning("cannot read the picture " + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion makes a surface of its own, so the decoded one can go at once, whether or not
    // it worked.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("cannot convert the picture " + path + ": " + SDL_GetError());
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    image->width = rgba->w;
    image->height = rgba->h;
    image->rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each is read at a multiple of the pitch and written at a
        // multiple of width * 4.
        std::memcpy(image->rgba.data() + row * static_cast<size_t>(y), src + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool SaveImagePng(const Image& image, const std::string& path) {
    if (!image.Valid()) {
        Log::Error("cannot save an empty picture to " + path);
        return false;
    }
    // The surface only borrows the pixels: freeing it leaves them alone, and the `Image` must live
    // until the PNG is written.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("cannot save " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("cannot save " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
