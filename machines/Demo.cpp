/*
 * Builds a one-line key hint at start: a canvas object under this one and a label object under
 * that canvas, with no reference kept to either.
 */
#include "Demo.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace game {

// A label of its own at (10, 50) from the top left, 800 × 30, over the level.
void Demo::OnStart() {
    engine::World& world = engine::World::Get();
    engine::SceneObject& canvas = world.CreateObject("DemoCanvas", &transform());
    canvas.AddComponent<engine::Canvas>()->sortOrder = 5;
    engine::RectTransform::Of(canvas);
    engine::SceneObject& line = world.CreateObject("DemoHint", &canvas.transform());
    engine::RectTransform& rect = engine::RectTransform::Of(line);
    // Anchors and pivot share the top-left corner, so the negative y offset moves the label down
    // from the top edge.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
    rect.anchoredPosition = {10.0f, -50.0f};
    rect.sizeDelta = {800.0f, 30.0f};
    auto* label = line.AddComponent<engine::TextLabel>();
    label->text = kHint;
    label->fontSize = 18;
    label->raycastTarget = false;
    label->alignment = engine::TextAlignment::MiddleLeft;
}

}  // namespace game
