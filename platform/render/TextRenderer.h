#pragma once
// Text as textures through SDL2_ttf: white glyphs on clear ground, tinted when drawn.
// Each (text, size, wrap width, alignment) is rendered once and kept while it is in use.
// Needs a current GL context.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "TextureCache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextAlign { Left, Center, Right };

class TextRenderer {
public:
    // The font fontconfig gives for Chinese texts (WenQuanYi Micro Hei when it is there), the
    // path of its file; empty, with an error line, when there is none.
    static std::string DefaultFontPath();

    // Logs once and draws no text when the font cannot be opened.
    explicit TextRenderer(std::string fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool Ready() const { return ready_; }
    const std::string& FontPath() const { return fontPath_; }

    // Null for empty text or without a font. wrapWidth 0 keeps the text on one line except
    // at its own line breaks.
    const GlTexture* Get(const std::string& utf8, int pixelSize, int wrapWidth = 0, TextAlign align = TextAlign::Left);
    int LineHeight(int pixelSize);

    // Drops textures that were not asked for during the last few hundred frames.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize);

    using Key = std::tuple<std::string, int, int, int>;
    struct Entry {
        GlTexture texture;
        long lastUsed = 0;
    };
    std::string fontPath_;
    bool ready_ = false;
    bool ownsTtf_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> cache_;
    long frame_ = 0;
};

}  // namespace engine
