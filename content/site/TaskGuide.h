#pragma once
// What tells the player what to do and where: the task line at the level's start (texts from
// assets/tasks.json), a marker hanging over the target, and the minimap's marks (the machine,
// the zone, the walls).
#include "content/LevelData.h"
#include "content/site/TaskTexts.h"
#include "platform/core/SceneObject.h"

namespace content {

struct TaskGuideParts {
    engine::SceneObject* hudRoot = nullptr;     // the HUD canvas
    engine::SceneObject* minimap = nullptr;     // the minimap's frame on it
    engine::SceneObject* zone = nullptr;        // the level's task zone
    engine::SceneObject* levelGroup = nullptr;  // the level's own objects (its walls among them)
};

void BuildTaskGuide(engine::World& world, const TaskGuideParts& parts, const LevelDef& level, const TaskText& task);

}  // namespace content
