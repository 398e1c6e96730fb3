/*
 * Builds the hint as a small object tree when the component starts: a canvas under this object,
 * then a text label under that canvas.
 */
#include "Demo.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/TextLabel.h"

namespace game {

// A label of its own at (10, 50) from the top left, 800 × 30, over the level.
void Demo::OnStart() {
    engine::World& world = sceneObject().world();
    engine::SceneObject& canvas = world.CreateObject("DemoCanvas", &transform());
    canvas.AddComponent<engine::Canvas>()->sortOrder = 5;
    engine::UiRect::Of(canvas);
    engine::SceneObject& line = world.CreateObject("DemoHint", &canvas.transform());
    engine::UiRect& rect = engine::UiRect::Of(line);
    // With anchors and pivot all at the top-left corner, the offset of -50 places the label below
    // the top edge.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
    rect.offset = {10.0f, -50.0f};
    rect.size = {800.0f, 30.0f};
    auto* label = line.AddComponent<engine::TextLabel>();
    label->text = kHint;
    label->fontSize = 18;
    label->hitTestable = false;
    label->alignment = engine::TextAlignment::MiddleLeft;
}

}  // namespace game
