#pragma once
// Draws the UI's draw list over the scene: pictures (flat, sprite, filled), text labels and
// what scroll areas clip. Pixels of the UI run from the bottom-left corner; the renderer's 2D
// pixels from the top-left. Needs a current GL context.
#include <map>
#include <memory>

#include "Renderer.h"
#include "TextRenderer.h"

namespace engine {

struct DrawItem;
struct Sprite;
class World;

class UiDrawer {
public:
    // Draws the world's UI; the world outlives the drawer.
    UiDrawer(World& world, Renderer& renderer, TextRenderer& text) : world_(world), renderer_(renderer), text_(text) {}
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    // Everything the world's UserInterface::DrawList() holds, back to front.
    void Draw();

private:
    void DrawPicture(const DrawItem& item);
    void DrawText(const DrawItem& item);
    GLuint SpriteTexture(const std::shared_ptr<const Sprite>& sprite);
    glm::vec2 Flip(glm::vec2 screen) const;

    struct MadeSprite {
        std::weak_ptr<const Sprite> source;
        GlTexture texture;
    };
    World& world_;
    Renderer& renderer_;
    TextRenderer& text_;
    std::map<const Sprite*, MadeSprite> sprites_;  // pictures made at run time
};

}  // namespace engine
