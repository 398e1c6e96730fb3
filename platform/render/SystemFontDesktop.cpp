// The desktop's font for the texts: the system's, through fontconfig.
#include <fontconfig/fontconfig.h>

#include "platform/core/Log.h"
#include "platform/render/TextRenderer.h"

namespace engine {

// The system's font for the game's texts, asked of fontconfig: WenQuanYi Micro Hei (the look
// the game was drawn with) when it is there, else the best sans-serif font for Chinese that
// has the Chinese glyphs, wherever the distribution keeps it.
std::string TextRenderer::DefaultFontPath() {
    if (!FcInit()) {
        Log::Error("fontconfig cannot start: no font for the texts (pass --font FILE)");
        return {};
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcCharSet* glyphs = FcCharSetCreate();
    for (FcChar32 c : {FcChar32{0x4E2D}, FcChar32{0x6587}, FcChar32{'A'}}) FcCharSetAddChar(glyphs, c);  // 中, 文
    FcPatternAddCharSet(pattern, FC_CHARSET, glyphs);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    bool chinese = false;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        path = reinterpret_cast<const char*>(file);
        FcCharSet* has = nullptr;
        chinese = FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, 0x4E2D);
    }
    if (match) FcPatternDestroy(match);
    FcCharSetDestroy(glyphs);
    FcPatternDestroy(pattern);
    if (path.empty()) {
        Log::Error("fontconfig found no font: texts are not drawn (install fonts-wqy-microhei or pass --font FILE)");
    } else if (!chinese) {
        Log::Warning("no font with Chinese glyphs (install fonts-wqy-microhei or pass --font FILE): using " + path);
    } else {
        Log::Info("font: " + path);
    }
    return path;
}

}  // namespace engine
