/*
 * Builds the menu's common pieces out of UiKit objects: icons, three kinds of button and a
 * counter. The buttons and the counter place their pictures through Icon, which gets them from
 * icons::Get. Sizes inside a piece follow mostly from the size passed in, so one function serves
 * several scales. What comes back is the component the caller goes on to use, a Button or a
 * TextLabel.
 */
#include "MenuKit.h"

#include "Icons.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace content {

void RegisterPanelTemplate(engine::World& world, const std::string& name, std::function<void(engine::SceneObject&)> build) {
    // Stored under "UI/" plus the name, so a lookup needs the prefix; the build function is moved
    // in, not run.
    world.resources().RegisterTemplate("UI/" + name, engine::Template{name, std::move(build)});
}

engine::Picture& Icon(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                      float size, const std::string& icon) {
    engine::SceneObject& o = UiObject(name, parent, anchor, position, {size, size});
    engine::Picture& picture = AddPicture(o, colors::kWhite);
    picture.sprite = icons::Get(o.world(), icon);
    // An unknown icon is only logged: the picture is still returned, without a sprite.
    if (!picture.sprite) engine::Log::Error("no icon " + icon);
    // Keeps the icon from taking presses meant for the button behind it.
    picture.hitTestable = false;
    return picture;
}

engine::Button& TileButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           float size, const std::string& icon, const std::string& chinese, const std::string& english) {
    engine::SceneObject& tile = UiObject(name, parent, anchor, position, {size, size});
    AddPicture(tile, glm::vec4(0.10f, 0.11f, 0.14f, 0.85f));
    // For a tile of 150 the icon is 78 units, set above the middle to leave room for the caption.
    Icon("Icon", &tile.transform(), {0.5f, 0.62f}, {0, 0}, size * 0.52f, icon);
    // The caption box is 30 units wider than the tile, so longer words fit.
    engine::SceneObject& caption = UiObject("Text", &tile.transform(), {0.5f, 0.0f}, {0, 20}, {size + 30, 34});
    AddText(caption, chinese, english, 24);
    return *tile.AddComponent<engine::Button>();
}

engine::Button& IconButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const std::string& icon, const std::string& chinese,
                           const std::string& english) {
    engine::SceneObject& box = UiObject(name, parent, anchor, position, size);
    AddPicture(box, colors::kButton);
    // Inner measures follow the height. A 300 x 80 button gets a 48-unit icon centred 44 from the
    // left, and a caption 228 wide, moved 24 to the right to make way for it.
    const float iconSize = size.y * 0.6f;
    Icon("Icon", &box.transform(), {0.0f, 0.5f}, {size.y * 0.55f, 0}, iconSize, icon);
    engine::SceneObject& caption = UiObject("Text", &box.transform(), {0.5f, 0.5f}, {size.y * 0.3f, 0},
                                            {size.x - size.y * 0.9f, size.y});
    // Text is 40% of the height, capped at 40 once the button is 100 high or more.
    AddText(caption, chinese, english, static_cast<int>(std::min(size.y * 0.4f, 40.0f)), colors::kTextDark);
    return *box.AddComponent<engine::Button>();
}

engine::Button& SymbolButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                             float size, const std::string& icon, glm::vec4 color) {
    engine::SceneObject& box = UiObject(name, parent, anchor, position, {size, size});
    AddPicture(box, color);
    Icon("Icon", &box.transform(), {0.5f, 0.5f}, {0, 0}, size * 0.62f, icon);
    return *box.AddComponent<engine::Button>();
}

engine::TextLabel& Counter(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const std::string& icon) {
    engine::SceneObject& pill = UiObject(name, parent, anchor, position, size);
    AddPicture(pill, glm::vec4(0.05f, 0.06f, 0.08f, 0.75f)).hitTestable = false;
    Icon("Icon", &pill.transform(), {0.0f, 0.5f}, {size.y * 0.5f, 0}, size.y * 0.8f, icon);
    // The 70 is half the box's fixed width of 140, so the value starts at size.y, just past the
    // icon's square.
    engine::SceneObject& value = UiObject("Value", &pill.transform(), {0.0f, 0.5f}, {size.y + 70, 0}, {140, size.y});
    engine::TextLabel& label = AddLabel(value, static_cast<int>(size.y * 0.5f));
    label.alignment = engine::TextAlignment::MiddleLeft;
    return label;
}

}  // namespace content
