/*
 * Paints the reward pictures in code, with no image files. Each picture function hands Once a path
 * and a drawing routine; on the first request the routine layers shapes onto a Raster from back to
 * front, and Make turns the result into an 8-bit sprite. Once keeps that sprite for later requests
 * and registers it with the world that asks. Shading changes only what is already painted, so its
 * place among the fills decides which parts are lit. The store of painted sprites takes no lock,
 * so requests must not come from several threads at once.
 */
#include "RewardArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/World.h"

namespace content::art {

namespace {

using Inside = std::function<bool(glm::vec2)>;

// A small painter: shapes given as inside-tests, four samples a pixel for soft edges.
class Raster {
public:
    // Shapes are given in design units; `scale` pixels per unit.
    Raster(int w, int h, float scale = 1.0f)
        : w_(w), h_(h), scale_(scale), px_(static_cast<size_t>(w) * static_cast<size_t>(h), glm::vec4(0.0f)) {}

    // Only pixels within lo..hi are tested (the whole picture when not given).
    void Fill(const Inside& inside, glm::vec4 color, glm::vec2 lo = glm::vec2(0.0f), glm::vec2 hi = glm::vec2(1e9f)) {
        static constexpr glm::vec2 kSamples[] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
        lo *= scale_;
        // Capped again after scaling, because the default of 1e9 times a scale above about 2.1
        // would no longer fit the int cast below.
        hi = glm::min(hi * scale_, glm::vec2(1e9f));
        // The range is widened by about a pixel so that soft edges are not cut off, then clamped
        // to the picture. Blend does no bounds check and relies on this clamp.
        int x0 = std::max(0, static_cast<int>(lo.x) - 1), y0 = std::max(0, static_cast<int>(lo.y) - 1);
        int x1 = std::min(w_, static_cast<int>(hi.x) + 2), y1 = std::min(h_, static_cast<int>(hi.y) + 2);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                int hits = 0;
                // Samples are divided by the scale to get back to design units, where the shapes
                // are defined. Two hits out of four paint the pixel at half the colour's alpha.
                for (glm::vec2 s : kSamples) hits += inside((glm::vec2(static_cast<float>(x), static_cast<float>(y)) + s) / scale_) ? 1 : 0;
                if (hits) Blend(x, y, glm::vec4(glm::vec3(color), color.a * static_cast<float>(hits) / 4.0f));
            }
        }
    }
    // One pass over the whole picture, colour by point (alpha 0 leaves it alone).
    void Paint(const std::function<glm::vec4(glm::vec2)>& colorAt) {
        // Averaging all colours in one pass keeps neighbouring areas free of seams. Two Fills that
        // each cover half a pixel would blend to alpha 0.75 and let the background through; here
        // the pixel comes out opaque.
        static constexpr glm::vec2 kSamples[] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                glm::vec4 sum(0.0f);
                for (glm::vec2 s : kSamples) {
                    glm::vec4 c = colorAt((glm::vec2(static_cast<float>(x), static_cast<float>(y)) + s) / scale_);
                    // Colours are weighted by alpha so that clear samples do not darken an edge.
                    // Two red samples and two clear ones sum to red 2 and alpha 2, which the
                    // division below turns into pure red at alpha 0.5.
                    sum += glm::vec4(glm::vec3(c) * c.a, c.a);
                }
                if (sum.a > 0.0f) Blend(x, y, glm::vec4(glm::vec3(sum) / sum.a, sum.a / 4.0f));
            }
        }
    }
    // Shading by position, applied where the picture already has colour.
    void Shade(const std::function<float(glm::vec2)>& factor) {
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                glm::vec4& p = px_[Index(x, y)];
                float f = factor(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) / scale_);
                // Alpha is left alone, so clear pixels stay clear. The clamp is needed because a
                // factor may exceed 1, as Dome's does near the light.
                p = glm::vec4(glm::clamp(glm::vec3(p) * f, 0.0f, 1.0f), p.a);
            }
        }
    }

    SpritePtr Make(const std::string& path) const {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->path = path;
        sprite->size = {w_, h_};
        sprite->rgba.resize(px_.size() * 4);
        for (size_t i = 0; i < px_.size(); ++i) {
            for (int c = 0; c < 4; ++c) {
                // Rounded to the nearest step rather than cut off: 0.5 becomes 127.5 and is stored
                // as 128.
                sprite->rgba[i * 4 + static_cast<size_t>(c)] =
                    static_cast<unsigned char>(std::lround(std::clamp(px_[i][c], 0.0f, 1.0f) * 255.0f));
            }
        }
        return sprite;
    }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x); }
    // Lays src over dst with alpha kept apart from colour. On an empty pixel the result is src
    // itself; half-transparent paint on an opaque pixel gives the average of the two colours at
    // alpha 1.
    void Blend(int x, int y, glm::vec4 src) {
        glm::vec4& dst = px_[Index(x, y)];
        float a = src.a + dst.a * (1.0f - src.a);
        // Both are fully clear, and the division below would be by zero.
        if (a <= 0.0f) return;
        glm::vec3 rgb = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / a;
        dst = glm::vec4(rgb, a);
    }
    int w_, h_;
    float scale_;
    std::vector<glm::vec4> px_;
};

glm::vec4 Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

// A disc, tested only over its own square.
void Disc(Raster& raster, glm::vec2 c, float r, glm::vec4 color);

// The shape makers capture by value, because the returned test is run after their arguments are
// gone.
Inside Circle(glm::vec2 c, float r) {
    return [c, r](glm::vec2 p) { return glm::distance(p, c) <= r; };
}
Inside Ellipse(glm::vec2 c, glm::vec2 r) {
    return [c, r](glm::vec2 p) {
        // Dividing by the radii turns the ellipse into a unit circle, so neither radius may be
        // zero.
        glm::vec2 d = (p - c) / r;
        return glm::dot(d, d) <= 1.0f;
    };
}
Inside Ring(glm::vec2 c, float r0, float r1) {
    return [c, r0, r1](glm::vec2 p) {
        float d = glm::distance(p, c);
        return d >= r0 && d <= r1;
    };
}
Inside Box(glm::vec2 lo, glm::vec2 hi, float round = 0.0f) {
    return [lo, hi, round](glm::vec2 p) {
        glm::vec2 c = (lo + hi) * 0.5f;
        // The box is shrunk by the corner radius, and a point is inside when it lies within that
        // radius of the smaller box. For (4, 4) to (156, 156) with round 10, the corner point (4,
        // 4) is 14.1 away and falls outside, while (4, 80) is exactly 10 away and counts. Keep
        // round at or below half the shorter side, or the inner box turns negative.
        glm::vec2 half = (hi - lo) * 0.5f - glm::vec2(round);
        glm::vec2 q = glm::max(glm::abs(p - c) - half, glm::vec2(0.0f));
        return glm::length(q) <= round && std::abs(p.x - c.x) <= half.x + round && std::abs(p.y - c.y) <= half.y + round;
    };
}
// Even-odd rule, so any outline works.
Inside Polygon(std::vector<glm::vec2> points) {
    return [points](glm::vec2 p) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            glm::vec2 a = points[i], b = points[j];
            // Counts the edges crossed by a ray running right from the point. The first test is
            // false for a level edge, which also keeps the division from being by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
}
Inside Line(glm::vec2 a, glm::vec2 b, float width) {
    return [a, b, width](glm::vec2 p) {
        glm::vec2 ab = b - a;
        // Finds the nearest point on the segment; clamping t gives the stroke round ends that
        // reach half its width past a and b. The two ends must differ, or this divides zero by
        // zero.
        float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::distance(p, a + ab * t) <= width * 0.5f;
    };
}

// Passing the bounds matters for small discs: without them Fill would test every pixel of the
// picture.
void Disc(Raster& raster, glm::vec2 c, float r, glm::vec4 color) { raster.Fill(Circle(c, r), color, c - r, c + r); }

// Clockwise from straight up, degrees 0..360, in picture coordinates (y down).
float Bearing(glm::vec2 p, glm::vec2 c) {
    // The arguments are swapped from the usual atan2 order so that zero points up and angles grow
    // clockwise. A point straight right gives 90; one straight left gives -90, which becomes 270.
    float a = glm::degrees(std::atan2(p.x - c.x, c.y - p.y));
    return a < 0.0f ? a + 360.0f : a;
}

// Light from the top left.
void Dome(Raster& r, glm::vec2 c, float radius) {
    // Brightness is 1.12 at a point 0.35 of the radius left of and above the centre, and falls to
    // 0.84 at 1.6 radii from there. The centre itself gets about 1.03. It acts on the whole
    // picture, not just inside the radius.
    r.Shade([c, radius](glm::vec2 p) { return 1.12f - 0.28f * glm::clamp(glm::length(p - c + glm::vec2(radius * 0.35f)) / (radius * 1.6f), 0.0f, 1.0f); });
}

// Painted once per process and shared by every world: a painted picture is plain pixels nobody
// writes to again, so it is no world's state (the registry, cleared between tests, gets it again
// on first ask).
template <class Draw>
SpritePtr Once(engine::World& world, const std::string& path, Draw draw) {
    // Each drawing routine has its own type, so each gets its own map. The path must name
    // everything the drawing depends on, as Gun does by putting the id in it.
    static std::map<std::string, SpritePtr> painted;
    SpritePtr& made = painted[path];
    if (!made) made = draw(path);
    engine::Resources& resources = world.resources();
    // Checked on every call, not just after painting, since a new or cleared world lacks a sprite
    // that was painted long ago. The cast only suits Register's parameter; the pixels are shared
    // between worlds and must not be changed.
    if (!resources.Load<engine::Sprite>(path)) {
        resources.Register<engine::Sprite>(path, std::const_pointer_cast<engine::Sprite>(made));
    }
    return made;
}

}  // namespace

SpritePtr Wheel(engine::World& world) {
    return Once(world, "UI/Rewards/Wheel", [](const std::string& path) {
        constexpr int kSize = 512;
        const glm::vec2 c(256.0f);
        Raster r(kSize, kSize);
        // Coin-named sectors gold, energy sectors green, the eighth slate.
        const glm::vec4 colors[8] = {Hex(0xF7B924), Hex(0x3FAE5A), Hex(0xF39C1F), Hex(0x2E9E63),
                                     Hex(0xF7B924), Hex(0x3FAE5A), Hex(0xF39C1F), Hex(0x5B6D8C)};
        r.Paint([&](glm::vec2 p) {
            float d = glm::distance(p, c);
            if (d > 252.0f) return glm::vec4(0.0f);
            if (d > 232.0f) return Hex(0x8E1B1B);
            // Adding half a sector centres sector 0 on straight up. Bearing 350 becomes 372.5,
            // wraps to 12.5 and gives sector 0; bearing 30 becomes 52.5 and gives sector 1. The
            // clamp below keeps the index inside the table whatever the rounding.
            int sector = static_cast<int>(std::fmod(Bearing(p, c) + 22.5f, 360.0f) / 45.0f);
            return colors[std::clamp(sector, 0, 7)];
        });
        for (int s = 0; s < 8; ++s) {
            // The dividers lie half a sector before each centre, on the same borders the sector
            // formula uses. Change both together.
            float a = glm::radians(45.0f * static_cast<float>(s) - 22.5f);
            glm::vec2 edge = c + glm::vec2(std::sin(a), -std::cos(a)) * 232.0f;
            // The bounds reach 4 units past the ends, more than half the stroke's width of 5;
            // tighter ones would shave its sides.
            r.Fill(Line(c, edge, 5.0f), Hex(0xFFF4D6), glm::min(c, edge) - 4.0f, glm::max(c, edge) + 4.0f);
        }
        for (int i = 0; i < 24; ++i) {
            // Twenty-four lamps, 15 degrees apart, sit at radius 242, midway across the rim from
            // 232 to 252.
            float a = glm::radians(15.0f * static_cast<float>(i));
            Disc(r, c + glm::vec2(std::sin(a), -std::cos(a)) * 242.0f, 6.0f, i % 2 ? Hex(0xFFE58A) : Hex(0xFFFFFF));
        }
        // Shaded before the hub is drawn, so the three hub discs keep their flat colours.
        Dome(r, c, 240.0f);
        Disc(r, c, 46.0f, Hex(0xC62828));
        Disc(r, c, 34.0f, Hex(0xFFD54F));
        Disc(r, c, 14.0f, Hex(0xFFFFFF));
        return r.Make(path);
    });
}

SpritePtr Pointer(engine::World& world) {
    return Once(world, "UI/Rewards/Pointer", [](const std::string& path) {
        Raster r(96, 128);
        // With y running down, the tip at (48, 124) points to the bottom of the picture.
        r.Fill(Polygon({{14, 40}, {82, 40}, {48, 124}}), Hex(0xB71C1C));
        r.Fill(Circle({48, 40}, 36.0f), Hex(0xD32F2F));
        r.Fill(Circle({48, 40}, 16.0f), Hex(0xFFE082));
        r.Fill(Polygon({{26, 52}, {70, 52}, {48, 108}}), Hex(0xE53935));
        return r.Make(path);
    });
}

SpritePtr Coin(engine::World& world) {
    return Once(world, "UI/Rewards/Coin", [](const std::string& path) {
        Raster r(96, 96, 0.75f);  // the nine boxes show it at its own size
        // Shapes are laid out in a 128-unit square, which the scale of 0.75 brings to 96 pixels,
        // so the centre at 64 lands on pixel 48. Energy uses the same layout.
        const glm::vec2 c(64.0f);
        r.Fill(Circle(c, 60.0f), Hex(0xC98A0B));
        r.Fill(Circle(c, 52.0f), Hex(0xFFC629));
        r.Fill(Ring(c, 38.0f, 43.0f), Hex(0xE0A010));
        r.Fill(Box({56, 34}, {72, 94}, 4.0f), Hex(0xE0A010));
        r.Fill(Box({44, 50}, {84, 58}, 3.0f), Hex(0xE0A010));
        r.Fill(Box({44, 68}, {84, 76}, 3.0f), Hex(0xE0A010));
        Dome(r, c, 60.0f);
        return r.Make(path);
    });
}

SpritePtr Energy(engine::World& world) {
    return Once(world, "UI/Rewards/Energy", [](const std::string& path) {
        Raster r(96, 96, 0.75f);
        const glm::vec2 c(64.0f);
        r.Fill(Circle(c, 60.0f), Hex(0x1B7F3B));
        r.Fill(Circle(c, 52.0f), Hex(0x35B35A));
        r.Fill(Polygon({{72, 16}, {36, 70}, {60, 70}, {52, 112}, {92, 54}, {66, 54}}), Hex(0xFFE14D));
        Dome(r, c, 60.0f);
        return r.Make(path);
    });
}

SpritePtr LuckyBag(engine::World& world) {
    return Once(world, "UI/Rewards/LuckyBag", [](const std::string& path) {
        Raster r(256, 256);
        r.Fill(Ellipse({128, 168}, {92, 80}), Hex(0xC62828));
        r.Fill(Polygon({{84, 96}, {172, 96}, {150, 60}, {106, 60}}), Hex(0xC62828));
        r.Fill(Polygon({{96, 60}, {160, 60}, {186, 22}, {70, 22}}), Hex(0xD84335));
        r.Fill(Box({92, 84}, {164, 100}, 6.0f), Hex(0xFFC629));
        r.Fill(Circle({128, 92}, 12.0f), Hex(0xFFD54F));
        r.Fill(Polygon({{128, 126}, {168, 166}, {128, 206}, {88, 166}}), Hex(0xFFC629));
        // A smaller diamond over the gold one leaves just a gold border.
        r.Fill(Polygon({{128, 140}, {154, 166}, {128, 192}, {102, 166}}), Hex(0xD32F2F));
        Dome(r, {128, 150}, 110.0f);
        return r.Make(path);
    });
}

SpritePtr GiftBox(engine::World& world) {
    return Once(world, "UI/Rewards/GiftBox", [](const std::string& path) {
        Raster r(256, 256);
        r.Fill(Box({40, 110}, {216, 236}, 8.0f), Hex(0x8E24AA));
        r.Fill(Box({28, 80}, {228, 118}, 8.0f), Hex(0xAB47BC));
        r.Fill(Box({114, 80}, {142, 236}), Hex(0xFFC629));
        r.Fill(Box({28, 92}, {228, 106}), Hex(0xFFC629));
        r.Fill(Ellipse({96, 60}, {34, 22}), Hex(0xFFB300));
        r.Fill(Ellipse({160, 60}, {34, 22}), Hex(0xFFB300));
        r.Fill(Circle({128, 74}, 14.0f), Hex(0xFFD54F));
        Dome(r, {128, 150}, 120.0f);
        return r.Make(path);
    });
}

SpritePtr Balloon(engine::World& world) {
    return Once(world, "UI/Rewards/Balloon", [](const std::string& path) {
        Raster r(256, 256);
        r.Fill(Line({128, 196}, {118, 252}, 3.0f), Hex(0xEEEEEE));
        r.Fill(Polygon({{116, 200}, {140, 200}, {128, 184}}), Hex(0xD81B60));
        r.Fill(Ellipse({128, 104}, {76, 90}), Hex(0xEC407A));
        r.Fill(Ellipse({100, 70}, {16, 26}), Hex(0xF8BBD0, 0.8f));
        Dome(r, {128, 104}, 90.0f);
        return r.Make(path);
    });
}

SpritePtr Shake(engine::World& world) {
    return Once(world, "UI/Rewards/Shake", [](const std::string& path) {
        Raster r(256, 256);
        r.Fill(Box({84, 30}, {172, 226}, 16.0f), Hex(0x263238));
        r.Fill(Box({94, 52}, {162, 196}, 4.0f), Hex(0x4FC3F7));
        r.Fill(Circle({128, 211}, 7.0f), Hex(0x90A4AE));
        r.Fill(Polygon({{128, 86}, {146, 118}, {110, 118}}), Hex(0xFFEB3B));
        r.Fill(Box({112, 126}, {144, 160}, 3.0f), Hex(0xFFEB3B));
        for (float side : {-1.0f, 1.0f}) {
            for (float reach : {70.0f, 92.0f}) {
                // Each pass draws one arc 8 units thick: side picks the left or right half, reach
                // the radius. The height limit of 0.45 times the radius keeps about 27 degrees
                // above and below level, so the arcs stay clear of the phone's body.
                r.Fill([side, reach](glm::vec2 p) {
                    glm::vec2 d = p - glm::vec2(128, 128);
                    float dist = glm::length(d);
                    return std::abs(dist - reach) < 4.0f && d.x * side > 0.0f && std::abs(d.y) < reach * 0.45f;
                }, Hex(0xFFC629));
            }
        }
        return r.Make(path);
    });
}

SpritePtr Lid(engine::World& world) {
    return Once(world, "UI/Rewards/Lid", [](const std::string& path) {
        Raster r(160, 160);
        r.Fill(Box({4, 4}, {156, 156}, 10.0f), Hex(0x8D5A2B));
        r.Fill(Box({14, 14}, {146, 146}, 6.0f), Hex(0xC08040));
        for (float y : {40.0f, 80.0f, 120.0f}) r.Fill(Box({14, y - 3}, {146, y + 3}), Hex(0xA66A33));
        // The brace is drawn twice, dark at width 14 and light at width 8, which leaves a dark
        // edge of 3 on each side.
        r.Fill(Line({20, 140}, {140, 20}, 14.0f), Hex(0x8D5A2B));
        r.Fill(Line({20, 140}, {140, 20}, 8.0f), Hex(0xD59A55));
        for (glm::vec2 at : {glm::vec2(22, 22), glm::vec2(138, 22), glm::vec2(22, 138), glm::vec2(138, 138)}) {
            r.Fill(Circle(at, 5.0f), Hex(0x5D4037));
        }
        return r.Make(path);
    });
}

SpritePtr Gun(engine::World& world, int id) {
    // Clamped before the path is built and the id captured, so the stored name and the drawing
    // agree and kBody is never read out of range.
    id = std::clamp(id, 0, 5);
    return Once(world, "UI/Rewards/Gun" + std::to_string(id), [id](const std::string& path) {
        // Tools of the site: nail gun, rivet gun, staple gun, caulking gun, heat gun, spray gun.
        static constexpr unsigned kBody[] = {0xF5B81A, 0x1E88E5, 0xE53935, 0x43A047, 0xFB8C00, 0x8E24AA};
        Raster r(320, 200);
        glm::vec4 body = Hex(kBody[id]);
        glm::vec4 dark = Hex(0x37474F);
        if (id == 3) {  // caulking gun: frame, tube and trigger
            r.Fill(Box({40, 60}, {270, 100}, 12.0f), Hex(0xECEFF1));
            r.Fill(Box({30, 66}, {44, 94}), dark);
            r.Fill(Line({270, 80}, {306, 80}, 10.0f), dark);
            r.Fill(Line({50, 80}, {20, 80}, 6.0f), dark);
            r.Fill(Polygon({{200, 100}, {232, 100}, {214, 180}, {186, 180}}), body);
            r.Fill(Polygon({{176, 104}, {192, 104}, {196, 160}, {182, 160}}), dark);
        } else {
            // The heat gun's shorter body ends its nozzle at x 270 instead of 310, which leaves
            // room for the ring around (276, 77).
            float length = id == 4 ? 180.0f : 220.0f;
            r.Fill(Box({50, 48}, {50 + length, 106}, 18.0f), body);
            r.Fill(Polygon({{150, 100}, {196, 100}, {182, 186}, {136, 186}}), id == 2 ? dark : body);
            r.Fill(Polygon({{126, 106}, {146, 106}, {150, 150}, {132, 150}}), dark);
            // Starts 6 units inside the body so that no gap shows at the body's rounded end.
            r.Fill(Box({50 + length - 6, 64}, {50 + length + 40, 90}, 6.0f), dark);
            if (id == 0 || id == 2) r.Fill(Box({60, 106}, {130, 130}, 6.0f), dark);  // magazine
            if (id == 1) r.Fill(Circle({290, 77}, 12.0f), Hex(0xB0BEC5));
            if (id == 4) r.Fill(Ring({276, 77}, 14.0f, 22.0f), Hex(0xFF7043));
            if (id == 5) r.Fill(Box({110, 10}, {170, 50}, 8.0f), Hex(0xB0BEC5));  // paint cup
            r.Fill(Box({66, 56}, {50 + length - 20, 64}, 4.0f), Hex(0xFFFFFF, 0.35f));
        }
        return r.Make(path);
    });
}

}  // namespace content::art
