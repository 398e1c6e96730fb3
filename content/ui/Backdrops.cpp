#include "Backdrops.h"

namespace content {

namespace {

bool InCrane(int x, int y) {
    // Mast, jib, counter-jib and the hook's line, in picture pixels (y down), right of the
    // title.
    if (x >= 110 && x <= 113 && y >= 14 && y <= 61) return true;
    if (y >= 12 && y <= 14 && x >= 84 && x <= 125) return true;
    if (x >= 122 && x <= 125 && y >= 14 && y <= 18) return true;  // counterweight
    if (x == 92 && y >= 14 && y <= 40) return true;
    if (x >= 89 && x <= 95 && y >= 40 && y <= 44) return true;  // the load
    // The mast's lattice.
    return x >= 108 && x <= 115 && y >= 14 && y <= 61 && (x + y) % 6 == 0;
}

}  // namespace

std::shared_ptr<engine::Sprite> Backdrop(const std::string& path, glm::vec3 sky, bool crane) {
    constexpr int kWidth = 128;
    constexpr int kHeight = 72;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = path;
    sprite->size = {kWidth, kHeight};
    sprite->rgba.resize(kWidth * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            glm::vec3 c = sky * (0.6f + 0.4f * static_cast<float>(y) / kHeight);
            if (crane && y >= 56 && y < 62) c = glm::vec3(0.22f, 0.18f, 0.14f);  // the ground
            if (crane && InCrane(x, y)) c = glm::vec3(0.96f, 0.73f, 0.10f) * 0.75f;
            if (y >= 62) c = ((x + y) / 6) % 2 == 0 ? glm::vec3(0.96f, 0.73f, 0.10f) : glm::vec3(0.1f);
            // The last row matches the first, so a drawing that wraps at the edge shows no seam.
            if (y == kHeight - 1) c = sky * 0.6f;
            unsigned char* px = &sprite->rgba[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
            px[0] = static_cast<unsigned char>(c.r * 255);
            px[1] = static_cast<unsigned char>(c.g * 255);
            px[2] = static_cast<unsigned char>(c.b * 255);
            px[3] = 255;
        }
    }
    return sprite;
}

}  // namespace content
