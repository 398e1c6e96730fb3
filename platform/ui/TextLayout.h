#pragma once
// A text's height before it is drawn, for content that must scroll over all of it: lines are
// broken at the width, CJK characters about one font size wide, the rest about half, lines
// 1.3 font sizes apart, with one spare line.
#include <string_view>

namespace engine {

inline float EstimateTextHeight(std::string_view text, float width, int fontSize) {
    const float size = static_cast<float>(fontSize);
    float lines = 1, line = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        i += static_cast<size_t>(bytes);
        if (c == '\n') {
            lines += 1;
            line = 0;
            continue;
        }
        line += size * (bytes >= 3 ? 1.0f : 0.55f);
        if (line > width) {
            lines += 1;
            line = size;
        }
    }
    return (lines + 1) * size * 1.3f;
}

}  // namespace engine
