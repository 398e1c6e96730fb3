/*
 * Paints the menu's icons in code as small RGBA pictures. An icon is a list of layers, each an
 * inside test and a colour, and Paint samples that list over the square to fill the pixels. Makers
 * maps every name to the function that paints it, without painting anything yet. Get looks in the
 * world's resources, then among the pictures already painted, and runs a maker only when both have
 * nothing.
 */
#include "Icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/World.h"

namespace content::icons {

namespace {

constexpr int kSize = 64;
// 4 x 4 gives 16 samples per pixel, so an edge can take 17 levels of cover from none to full.
constexpr int kSamples = 4;  // per axis, for soft edges

using glm::vec2;
using glm::vec4;

// One layer of an icon: a shape (inside test in -1..1, y up) and its colour; later layers
// paint over earlier ones.
struct Layer {
    // Called for every sample point, 64 x 64 x 16 = 65,536 times per layer, so the tests should
    // stay cheap.
    std::function<bool(vec2)> inside;
    vec4 color;
};

bool InCircle(vec2 p, vec2 c, float r) { return glm::length(p - c) <= r; }
// Both radii count as inside; r0 is the inner one.
bool InRing(vec2 p, vec2 c, float r0, float r1) {
    float d = glm::length(p - c);
    return d >= r0 && d <= r1;
}
bool InBox(vec2 p, vec2 min, vec2 max) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
// Even-odd rule: counts the edges crossed by a ray going right from p, and an odd count means
// inside. This works for concave outlines such as the bolt and the star, in either winding, as
// long as the corners are in order. An empty list gives false.
bool InPolygon(vec2 p, const std::vector<vec2>& poly) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // Only an edge with one end above p.y and one not above gets to the division, so a level
        // edge can't divide by zero.
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
            in = !in;
        }
    }
    return in;
}
// A stroke with round ends, where w is half its thickness. The ends a and b must differ, as the
// squared length is a divisor.
bool NearSegment(vec2 p, vec2 a, vec2 b, float w) {
    vec2 ab = b - a;
    // Where p falls along the stroke, from 0 at a to 1 at b; the clamp measures points beyond an
    // end from that end.
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) <= w;
}

std::shared_ptr<engine::Sprite> Paint(const std::string& name, const std::vector<Layer>& layers) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = "UI/Icons/" + name;
    sprite->size = {kSize, kSize};
    // Four bytes per pixel, 16,384 in all, starting fully clear.
    sprite->rgba.assign(static_cast<size_t>(kSize * kSize * 4), 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            vec4 sum(0.0f);
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Rows run top-down in the picture; shapes are drawn y up.
                    vec2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize * 2.0f - 1.0f,
                           1.0f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize * 2.0f};
                    vec4 c(0.0f);
                    for (const Layer& layer : layers) {
                        // The last layer that contains the point wins outright, alpha included,
                        // with no blending. A clear layer therefore cuts a hole in those below it.
                        if (layer.inside(p)) c = layer.color;
                    }
                    // Colour is weighted by alpha, so clear samples don't pull the average towards
                    // black.
                    sum += vec4(glm::vec3(c) * c.a, c.a);
                }
            }
            sum /= static_cast<float>(kSamples * kSamples);
            // Undoes the weighting to store straight alpha. With 8 of 16 samples white, the mean
            // is 0.5 in all four channels, and the pixel becomes full white at half alpha. A pixel
            // with no cover is left at zero, which avoids dividing by 0.
            vec4 out = sum.a > 0.0f ? vec4(glm::vec3(sum) / sum.a, sum.a) : vec4(0.0f);
            unsigned char* px = &sprite->rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
            // Adding 0.5 rounds to the nearest byte: 0.5 * 255 + 0.5 gives 128.
            for (int i = 0; i < 4; ++i) px[i] = static_cast<unsigned char>(std::clamp(out[i], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return sprite;
}

const vec4 kGold{0.98f, 0.78f, 0.16f, 1};
const vec4 kDeepGold{0.80f, 0.52f, 0.05f, 1};
const vec4 kGreen{0.35f, 0.85f, 0.30f, 1};
const vec4 kWhite{1, 1, 1, 1};
const vec4 kDark{0.15f, 0.15f, 0.18f, 1};
const vec4 kRed{0.90f, 0.22f, 0.20f, 1};
const vec4 kBlue{0.25f, 0.60f, 0.95f, 1};
const vec4 kGrey{0.75f, 0.77f, 0.80f, 1};

// Each key must equal the name given to Paint: the key is what Get looks up and registers, while
// Paint writes its name into the sprite's path.
std::map<std::string, std::function<std::shared_ptr<engine::Sprite>()>> Makers() {
    std::map<std::string, std::function<std::shared_ptr<engine::Sprite>()>> m;
    m["Coin"] = [] {
        // The smaller gold disc leaves a darker rim 0.15 wide, nearly 5 pixels.
        return Paint("Coin", {{[](vec2 p) { return InCircle(p, {0, 0}, 0.9f); }, kDeepGold},
                              {[](vec2 p) { return InCircle(p, {0, 0}, 0.75f); }, kGold},
                              {[](vec2 p) { return InBox(p, {-0.12f, -0.45f}, {0.12f, 0.45f}); }, kDeepGold}});
    };
    m["Energy"] = [] {
        // The corners are built once and captured by copy, not rebuilt at each sample point.
        std::vector<vec2> bolt{{0.15f, 0.95f}, {-0.55f, -0.05f}, {-0.05f, -0.05f}, {-0.2f, -0.95f}, {0.6f, 0.15f}, {0.1f, 0.15f}};
        return Paint("Energy", {{[](vec2 p) { return InCircle(p, {0, 0}, 0.95f); }, vec4(0.10f, 0.35f, 0.12f, 1)},
                                {[bolt](vec2 p) { return InPolygon(p, bolt); }, kGreen}});
    };
    m["Lock"] = [] {
        // The ring is cut off at y = 0.15 to leave an arch. The two legs below use the ring's
        // radii, 0.3 and 0.48, as their x range, so they continue it down into the body.
        return Paint("Lock", {{[](vec2 p) { return InRing(p, {0, 0.2f}, 0.3f, 0.48f) && p.y > 0.15f; }, kGrey},
                              {[](vec2 p) { return InBox(p, {-0.48f, 0.0f}, {-0.3f, 0.25f}) || InBox(p, {0.3f, 0.0f}, {0.48f, 0.25f}); }, kGrey},
                              {[](vec2 p) { return InBox(p, {-0.65f, -0.85f}, {0.65f, 0.1f}); }, kGold},
                              {[](vec2 p) { return InCircle(p, {0, -0.3f}, 0.13f) || InBox(p, {-0.05f, -0.62f}, {0.05f, -0.3f}); }, kDark}});
    };
    m["Gift"] = [] {
        return Paint("Gift", {{[](vec2 p) { return InBox(p, {-0.75f, -0.85f}, {0.75f, 0.2f}); }, kRed},
                              {[](vec2 p) { return InBox(p, {-0.85f, 0.2f}, {0.85f, 0.5f}); }, kRed},
                              {[](vec2 p) { return InBox(p, {-0.12f, -0.85f}, {0.12f, 0.5f}) || InBox(p, {-0.85f, 0.25f}, {0.85f, 0.4f}); }, kGold},
                              {[](vec2 p) { return InRing(p, {-0.3f, 0.68f}, 0.1f, 0.22f) || InRing(p, {0.3f, 0.68f}, 0.1f, 0.22f); }, kGold}});
    };
    m["Gear"] = [] {
        return Paint("Gear", {{[](vec2 p) {
                                   float a = std::atan2(p.y, p.x);
                                   float r = glm::length(p);
                                   // cos(8a) peaks eight times a turn, which gives eight teeth 45
                                   // degrees apart. Above 0.3 it spans about 9 degrees either side
                                   // of a peak, so a tooth takes some 18 degrees and the gap 27.
                                   bool tooth = std::cos(a * 8.0f) > 0.3f;
                                   return r <= (tooth ? 0.92f : 0.72f);
                               }, kGrey},
                              {[](vec2 p) { return InCircle(p, {0, 0}, 0.3f); }, vec4(0, 0, 0, 0)}});
    };
    m["Play"] = [] {
        std::vector<vec2> tri{{-0.45f, -0.7f}, {0.75f, 0.0f}, {-0.45f, 0.7f}};
        return Paint("Play", {{[tri](vec2 p) { return InPolygon(p, tri); }, kWhite}});
    };
    m["Video"] = [] {
        std::vector<vec2> tri{{-0.2f, -0.3f}, {0.35f, 0.0f}, {-0.2f, 0.3f}};
        return Paint("Video", {{[](vec2 p) { return InBox(p, {-0.85f, -0.6f}, {0.85f, 0.6f}); }, kDark},
                               {[tri](vec2 p) { return InPolygon(p, tri); }, kWhite}});
    };
    m["ArrowLeft"] = [] {
        std::vector<vec2> tri{{0.5f, 0.8f}, {-0.5f, 0.0f}, {0.5f, -0.8f}};
        return Paint("ArrowLeft", {{[tri](vec2 p) { return InPolygon(p, tri); }, kWhite}});
    };
    m["ArrowRight"] = [] {
        std::vector<vec2> tri{{-0.5f, 0.8f}, {0.5f, 0.0f}, {-0.5f, -0.8f}};
        return Paint("ArrowRight", {{[tri](vec2 p) { return InPolygon(p, tri); }, kWhite}});
    };
    m["Close"] = [] {
        return Paint("Close", {{[](vec2 p) {
                                    // The second diagonal; each stroke is 0.28 thick in all.
                                    return NearSegment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.14f) ||
                                           NearSegment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.14f);
                                }, kWhite}});
    };
    m["Star"] = [] {
        std::vector<vec2> star;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up (a quarter turn) and goes round in steps of 36 degrees. Even
            // corners are the tips at 0.92, odd ones the notches at 0.4: i = 0 is (0, 0.92), i = 1
            // about (-0.24, 0.32).
            float a = 1.5708f + static_cast<float>(i) * 0.6283f;
            float r = i % 2 == 0 ? 0.92f : 0.4f;
            star.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        return Paint("Star", {{[star](vec2 p) { return InPolygon(p, star); }, kGold}});
    };
    m["Wheel"] = [] {
        return Paint("Wheel", {{[](vec2 p) { return InCircle(p, {0, 0}, 0.9f); }, kRed},
                               {[](vec2 p) { return InCircle(p, {0, 0}, 0.9f) && p.x * p.y > 0; }, kGold},
                               {[](vec2 p) { return InCircle(p, {0, 0}, 0.18f); }, kWhite}});
    };
    m["Grid"] = [] {
        return Paint("Grid", {{[](vec2 p) {
                                   for (int i = -1; i <= 1; ++i) {
                                       for (int j = -1; j <= 1; ++j) {
                                           // Centres are 0.6 apart and squares 0.48 wide, which
                                           // leaves gaps of 0.12 and an outer edge at 0.84.
                                           vec2 c{0.6f * static_cast<float>(i), 0.6f * static_cast<float>(j)};
                                           if (InBox(p, c - vec2(0.24f), c + vec2(0.24f))) return true;
                                       }
                                   }
                                   return false;
                               }, kBlue},
                              {[](vec2 p) { return InBox(p, {-0.24f, -0.24f}, {0.24f, 0.24f}); }, kGold}});
    };
    m["Shop"] = [] {
        return Paint("Shop", {{[](vec2 p) { return InBox(p, {-0.8f, -0.8f}, {0.8f, 0.1f}); }, kBlue},
                              {[](vec2 p) { return InPolygon(p, {{-0.95f, 0.1f}, {0.95f, 0.1f}, {0.7f, 0.7f}, {-0.7f, 0.7f}}); }, kRed},
                              {[](vec2 p) { return InBox(p, {-0.25f, -0.8f}, {0.25f, -0.15f}); }, kWhite}});
    };
    m["Skin"] = [] {
        // The three parts meet exactly at y = 0.05 and y = 0.35, so a change to one edge needs the
        // same change in its neighbour.
        return Paint("Skin", {{[](vec2 p) { return InBox(p, {-0.15f, -0.9f}, {0.15f, 0.05f}); }, kDeepGold},
                              {[](vec2 p) { return InBox(p, {-0.55f, 0.05f}, {0.55f, 0.35f}); }, kGrey},
                              {[](vec2 p) { return InBox(p, {-0.55f, 0.35f}, {0.55f, 0.85f}); }, kRed}});
    };
    m["Shield"] = [] {
        std::vector<vec2> shield{{-0.75f, 0.7f}, {0.0f, 0.95f}, {0.75f, 0.7f}, {0.6f, -0.3f}, {0.0f, -0.95f}, {-0.6f, -0.3f}};
        return Paint("Shield", {{[shield](vec2 p) { return InPolygon(p, shield); }, kBlue},
                                {[](vec2 p) {
                                     // The tick's two strokes share the point (-0.05, -0.3), where
                                     // their round ends make a smooth corner.
                                     return NearSegment(p, {-0.35f, 0.0f}, {-0.05f, -0.3f}, 0.1f) ||
                                            NearSegment(p, {-0.05f, -0.3f}, {0.4f, 0.35f}, 0.1f);
                                 }, kWhite}});
    };
    m["More"] = [] {
        return Paint("More", {{[](vec2 p) {
                                   return InCircle(p, {-0.45f, 0.45f}, 0.3f) || InCircle(p, {0.45f, 0.45f}, 0.3f) ||
                                          InCircle(p, {-0.45f, -0.45f}, 0.3f) || InCircle(p, {0.45f, -0.45f}, 0.3f);
                               }, kGold}});
    };
    m["Bag"] = [] {
        return Paint("Bag", {{[](vec2 p) { return InCircle(p, {0, -0.25f}, 0.68f); }, kRed},
                             {[](vec2 p) { return InPolygon(p, {{-0.3f, 0.3f}, {0.3f, 0.3f}, {0.5f, 0.85f}, {-0.5f, 0.85f}}); }, kRed},
                             {[](vec2 p) { return InBox(p, {-0.4f, 0.28f}, {0.4f, 0.42f}); }, kGold},
                             {[](vec2 p) { return InCircle(p, {0, -0.25f}, 0.3f); }, kGold}});
    };
    m["Exit"] = [] {
        std::vector<vec2> arrow{{0.1f, 0.45f}, {0.9f, 0.0f}, {0.1f, -0.45f}};
        // The frame's opening is taken out in the test itself, so it stays clear without a clear
        // layer.
        return Paint("Exit", {{[](vec2 p) { return InBox(p, {-0.85f, -0.85f}, {-0.05f, 0.85f}) && !InBox(p, {-0.7f, -0.7f}, {-0.2f, 0.7f}); }, kGrey},
                              {[arrow](vec2 p) { return InPolygon(p, arrow) || InBox(p, {-0.45f, -0.15f}, {0.15f, 0.15f}); }, kRed}});
    };
    m["Shortcut"] = [] {
        return Paint("Shortcut", {{[](vec2 p) { return InBox(p, {-0.55f, -0.9f}, {0.55f, 0.9f}); }, kGrey},
                                  {[](vec2 p) { return InBox(p, {-0.42f, -0.62f}, {0.42f, 0.72f}); }, kDark},
                                  {[](vec2 p) { return InBox(p, {-0.08f, -0.35f}, {0.08f, 0.45f}) || InBox(p, {-0.32f, -0.03f}, {0.32f, 0.13f}); }, kGreen}});
    };
    m["Card"] = [] {
        return Paint("Card", {{[](vec2 p) { return InBox(p, {-0.85f, -0.75f}, {0.85f, 0.75f}); }, kGrey},
                              {[](vec2 p) { return InBox(p, {0.15f, -0.62f}, {0.72f, 0.62f}); }, kBlue},
                              {[](vec2 p) { return InBox(p, {-0.7f, 0.3f}, {0.0f, 0.45f}) || InBox(p, {-0.7f, -0.08f}, {0.0f, 0.07f}) || InBox(p, {-0.7f, -0.45f}, {0.0f, -0.3f}); }, kDark}});
    };
    return m;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Get(engine::World& world, const std::string& name) {
    const std::string path = "UI/Icons/" + name;
    if (auto found = world.resources().Load<engine::Sprite>(path)) return found;
    // Painted once per process and shared by every world: a painted picture is plain pixels
    // nobody writes to again, so it is no world's state (each world's resources, cleared between
    // tests, get it registered on first ask).
    static std::map<std::string, std::shared_ptr<engine::Sprite>> painted;
    // An unknown name leaves a null entry here, so a later ask goes through the makers again and
    // still returns null.
    auto& sprite = painted[name];
    if (!sprite) {
        // The table is built once, on the first name that has no picture yet.
        static const auto makers = Makers();
        auto it = makers.find(name);
        if (it == makers.end()) return nullptr;
        sprite = it->second();
    }
    // Also done when the picture was painted earlier for another world, so this world's next ask
    // ends at the first lookup.
    world.resources().Register<engine::Sprite>(path, sprite);
    return sprite;
}

}  // namespace content::icons
