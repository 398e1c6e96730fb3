/*
 * Renders UTF-8 strings to white textures with SDL_ttf and caches each result under its text,
 * size, wrap width and alignment. The constructor starts SDL_ttf if needed and opens one font as a
 * trial; if that fails, Get gives null and LineHeight falls back to the pixel size. Get stamps
 * entries with the current frame number, which EndFrame advances before it frees the stale ones,
 * so the cache only ages while EndFrame is called.
 */
#include "TextRenderer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Log.h"

namespace engine {

namespace {
constexpr long kKeepFrames = 300;
constexpr int kMaxPixelSize = 512;
}  // namespace

TextRenderer::TextRenderer(std::string fontPath) : fontPath_(std::move(fontPath)) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
            return;
        }
        // Only the renderer that started SDL_ttf shuts it down; if it was already running, its
        // owner keeps that duty.
        ownsTtf_ = true;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fontPath_, ec)) {
        Log::Error("no font at " + fontPath_ + ": texts are not drawn (install fonts-wqy-microhei or pass --font FILE)");
        return;
    }
    // The trial font stays in fonts_, so size 24 is not opened twice.
    ready_ = Font(24) != nullptr;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : cache_) TextureCache::Free(entry.texture);
    for (auto& [size, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    // Comes last because fonts have to be closed while SDL_ttf is still running.
    if (ownsTtf_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) Log::Error("cannot open the font " + fontPath_ + ": " + TTF_GetError());
    // A failed open is stored as null too, so that size is neither retried nor logged again.
    fonts_[pixelSize] = font;
    return font;
}

int TextRenderer::LineHeight(int pixelSize) {
    TTF_Font* font = ready_ ? Font(pixelSize) : nullptr;
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

const GlTexture* TextRenderer::Get(const std::string& utf8, int pixelSize, int wrapWidth, TextAlign align) {
    if (!ready_ || utf8.empty()) return nullptr;
    // Clamped before the key is built, so requests for 600 and 900 pixels share the entry for 512.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    Key key{utf8, pixelSize, wrapWidth, static_cast<int>(align)};
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        // An entry with id 0 records a text that could not be rendered, and answers null without
        // another try.
        return it->second.texture.id ? &it->second.texture : nullptr;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    // Alignment is a setting of the font, which all texts of this size share, so it is set before
    // every render.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color white{255, 255, 255, 255};
    // Wrapping at width 0 still breaks at the text's own newlines.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(wrapWidth));
    if (!rendered) {
        Log::Warning(std::string("cannot draw a text: ") + TTF_GetError());
        cache_[key] = Entry{};
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may be wider than its pixels, while Image is
        // tightly packed: 3 pixels make a row of 12 bytes.
        std::memcpy(image.rgba.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    Entry& entry = cache_[key];
    // Text is drawn at its own size, clamped so the glyph edges do not pick up the next repeat.
    entry.texture = TextureCache::Upload(image, TextureCache::Use::OwnSize);
    entry.lastUsed = frame_;
    // std::map does not move its nodes, so the pointer survives later calls to Get and holds until
    // EndFrame drops the entry.
    return entry.texture.id ? &entry.texture : nullptr;
}

void TextRenderer::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A text last used in frame 10 is still kept at frame 310 and goes at 311.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            TextureCache::Free(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
