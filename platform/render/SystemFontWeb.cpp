// The browser build's font for the texts: WenQuanYi Micro Hei cut down to the game's glyphs,
// packed with the game's data (web/subset-font.py).
#include "platform/render/TextRenderer.h"

namespace engine {

std::string TextRenderer::DefaultFontPath() { return "/fonts/yellow-iron.ttf"; }

}  // namespace engine
