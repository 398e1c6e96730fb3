/*
 * Turns the UI's draw list into clipped, textured triangles for the renderer. Draw walks the items
 * in list order, sets the clip each one needs and hands it to DrawPicture or DrawText. Both place
 * vertices in the rectangle's own space, take them to screen pixels through RectSpace and turn the
 * y axis with Flip. Textures come from the renderer's cache for sprites with a path, from the text
 * renderer for labels, and from sprites_ for pixels made at run time, which the drawer uploads and
 * frees itself.
 */
#include "UiDrawer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/SceneObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UserInterface.h"

namespace engine {

namespace {

// Triangles in a full radial turn; a part gets its share rounded up, so a fill of 0.3 takes 20
// (19.2 before rounding).
constexpr int kRadialSteps = 64;

// The viewport of the innermost scroll area above the object, in screen pixels (bottom-left).
bool ClipOf(const SceneObject& object, glm::vec4& rect) {
    // Starts at the parent, so a graphic on the scroll area's own object is not clipped by it.
    for (const Transform* t = object.transform().Parent(); t; t = t->Parent()) {
        const SceneObject& o = t->sceneObject();
        if (!o.GetComponent<ScrollArea>()) continue;
        auto corners = UiRect::SpaceOf(o).Corners();
        glm::vec2 lo = corners[0];
        glm::vec2 hi = corners[0];
        for (auto c : corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        // Left, bottom, width and height of the box around the corners; a turned area therefore
        // clips to its upright bounding box.
        rect = {lo, hi - lo};
        return true;
    }
    return false;
}

// A point on the edge of the unit square seen from its centre at the angle (0 = up, clockwise).
glm::vec2 SquareEdge(float angle) {
    glm::vec2 d(std::sin(angle), std::cos(angle));
    // Stretches the direction until its longer part is 0.5, which lands on the edge: at 45 degrees
    // both parts are 0.707, reach is 0.707 and the point is the corner (1, 1). Sine and cosine are
    // never both zero, so the division holds.
    float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * reach;
}

}  // namespace

UiDrawer::~UiDrawer() {
    for (auto& [key, made] : sprites_) TextureCache::Free(made.texture);
}

// Mirrors y within the frame's height: in a frame 720 high, y 100 becomes 620.
glm::vec2 UiDrawer::Flip(glm::vec2 screen) const {
    return {screen.x, static_cast<float>(renderer_.FrameSize().y) - screen.y};
}

GLuint UiDrawer::SpriteTexture(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) return 0;
    // Four bytes a pixel, and the count must match exactly: 2 by 2 needs 16 bytes. A sprite that
    // does not match is looked up by its path instead. Widening before the multiplication keeps
    // large sizes from overflowing int.
    bool madeAtRunTime = !sprite->rgba.empty() && sprite->size.x > 0 && sprite->size.y > 0 &&
                         sprite->rgba.size() == static_cast<size_t>(sprite->size.x) * static_cast<size_t>(sprite->size.y) * 4;
    if (!madeAtRunTime) return renderer_.Textures().Get(sprite->path).id;
    auto it = sprites_.find(sprite.get());
    // The key is a bare address, which a new sprite can get after an old one is destroyed; only
    // the weak reference proves that the texture belongs to this sprite.
    if (it != sprites_.end() && it->second.source.lock() == sprite) return it->second.texture.id;
    if (it != sprites_.end()) {
        TextureCache::Free(it->second.texture);
        sprites_.erase(it);
    }
    // Forget the pictures that are gone before making another.
    for (auto i = sprites_.begin(); i != sprites_.end();) {
        // This sweep runs only when a texture has to be made, so finding one stays cheap; a dead
        // sprite's texture stays until then or until the drawer goes.
        if (i->second.source.expired()) {
            TextureCache::Free(i->second.texture);
            i = sprites_.erase(i);
        } else {
            ++i;
        }
    }
    Image image{sprite->size.x, sprite->size.y, {sprite->rgba.begin(), sprite->rgba.end()}};
    MadeSprite& made = sprites_[sprite.get()];
    made.source = sprite;
    made.texture = TextureCache::Upload(image);
    return made.texture.id;
}

void UiDrawer::Draw() {
    bool clipped = false;
    glm::vec4 clip(0);
    for (const DrawItem& item : world_.Part<UserInterface>().DrawList()) {
        if (item.color.a <= 0.0f) continue;
        glm::vec4 want(0);
        bool needs = ClipOf(item.graphic->sceneObject(), want);
        // Neighbouring items under the same viewport share one clip; the renderer is told only
        // when it changes.
        if (needs && (!clipped || want != clip)) {
            // The top edge, y plus height, becomes the smaller y after the flip: 100 + 200 in a
            // frame 720 high gives 420.
            glm::vec2 topLeft = Flip({want.x, want.y + want.w});
            renderer_.SetClip({topLeft, want.z, want.w});
        } else if (!needs && clipped) {
            renderer_.ClearClip();
        }
        clipped = needs;
        clip = want;
        if (dynamic_cast<const Picture*>(item.graphic)) {
            DrawPicture(item);
        } else if (dynamic_cast<const TextLabel*>(item.graphic)) {
            DrawText(item);
        }
    }
    // Otherwise the last item's clip would stay set for whatever the renderer draws next.
    if (clipped) renderer_.ClearClip();
}

void UiDrawer::DrawPicture(const DrawItem& item) {
    const auto& picture = static_cast<const Picture&>(*item.graphic);
    GLuint texture = SpriteTexture(picture.sprite);
    float amount = picture.fillShape == PictureFill::None ? 1.0f : std::clamp(picture.fill, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const RectSpace& s = item.space;
    // uv from the bottom-left of the rectangle, as the UI counts; pictures store rows from the top.
    auto vertex = [&](glm::vec2 uv) {
        // The same uv places the corner and picks the texel, so a part fill cuts the picture off
        // instead of squeezing it.
        glm::vec2 local = s.min + (s.max - s.min) * uv;
        return Vertex2D{Flip(s.ToScreen(local)), {uv.x, 1.0f - uv.y}, item.color};
    };
    glm::vec2 hi(1.0f);
    if (picture.fillShape == PictureFill::Horizontal) hi.x = amount;
    if (picture.fillShape == PictureFill::Vertical) hi.y = amount;
    if (picture.fillShape != PictureFill::Radial || amount >= 1.0f) {
        Vertex2D a = vertex({0, 0});
        Vertex2D b = vertex({hi.x, 0});
        Vertex2D c = vertex(hi);
        Vertex2D d = vertex({0, hi.y});
        renderer_.DrawTriangles({a, b, c, a, c, d}, texture);
        return;
    }
    // Radial: clockwise from the top, as a fan around the centre.
    std::vector<Vertex2D> fan;
    Vertex2D centre = vertex({0.5f, 0.5f});
    int steps = std::max(1, static_cast<int>(std::ceil(kRadialSteps * amount)));
    float end = amount * glm::two_pi<float>();
    for (int i = 0; i < steps; ++i) {
        // One step's a1 and the next step's a0 come from the same formula, so the triangles meet
        // without gaps. A fill of 0.25 gives 16 steps from the top round to the right.
        float a0 = end * static_cast<float>(i) / static_cast<float>(steps);
        float a1 = end * static_cast<float>(i + 1) / static_cast<float>(steps);
        fan.insert(fan.end(), {centre, vertex(SquareEdge(a0)), vertex(SquareEdge(a1))});
    }
    renderer_.DrawTriangles(fan, texture);
}

void UiDrawer::DrawText(const DrawItem& item) {
    const auto& label = static_cast<const TextLabel&>(*item.graphic);
    const RectSpace& s = item.space;
    // Canvas units to pixels along each axis of the rectangle.
    float sx = glm::length(glm::vec2(s.toScreen[0]));
    float sy = glm::length(glm::vec2(s.toScreen[1]));
    // A rectangle collapsed on either axis shows nothing, and the divisions by sx and sy below
    // stay valid.
    if (sx <= 1e-6f || sy <= 1e-6f) return;
    // The text is made at its final pixel size: font size 20 at a scale of 1.5 asks for 30.
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(label.fontSize) * sy)));
    int wrap = std::max(0, static_cast<int>(std::lround(s.Size().x * sx)));
    // Alignments count row by row from the top left, three to a row: 5 is column 2, row 1, so
    // right and middle.
    int column = static_cast<int>(label.alignment) % 3;
    int row = static_cast<int>(label.alignment) / 3;
    TextAlign align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    const GlTexture* t = text_.Get(label.text, pixelSize, wrap, align);
    if (!t) return;
    // The texture's rows shown: all of them, or as many whole lines as the rectangle holds.
    float shown = static_cast<float>(t->height);
    if (label.clipToRect && shown > s.Size().y * sy) {
        int line = std::max(1, text_.LineHeight(pixelSize));
        // A rectangle 50 pixels high with lines of 20 shows 2 lines, 40 rows; one line is kept
        // even where none fits.
        int lines = std::max(1, static_cast<int>(s.Size().y * sy) / line);
        shown = std::min(shown, static_cast<float>(lines * line));
    }
    float v = t->height > 0 ? shown / static_cast<float>(t->height) : 1.0f;
    glm::vec2 size(static_cast<float>(t->width) / sx, shown / sy);
    glm::vec2 room = s.Size() - size;
    // Column 0, 1 or 2 leaves none, half or all of the spare width on the left; row 0 puts all the
    // spare height below the text. Room is negative for text larger than the rectangle, so centred
    // text sticks out equally on both sides.
    glm::vec2 lo(s.min.x + room.x * static_cast<float>(column) * 0.5f, s.min.y + room.y * (1.0f - static_cast<float>(row) * 0.5f));
    auto vertex = [&](glm::vec2 local, glm::vec2 uv) { return Vertex2D{Flip(s.ToScreen(local)), uv, item.color}; };
    // Texture rows run from the top, so the lower corners take v and the lines cut off are the
    // last ones.
    Vertex2D a = vertex(lo, {0, v});
    Vertex2D b = vertex({lo.x + size.x, lo.y}, {1, v});
    Vertex2D c = vertex(lo + size, {1, 0});
    Vertex2D d = vertex({lo.x, lo.y + size.y}, {0, 0});
    renderer_.DrawTriangles({a, b, c, a, c, d}, t->id);
}

}  // namespace engine
