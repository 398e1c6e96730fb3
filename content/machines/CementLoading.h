#pragma once
#include "platform/core/SceneObject.h"

namespace content {

// The dumper truck's loading zone over its bed, its back door, the loads shown stacked in the
// bed, the three standing boxes and the bed's upper collider. The bed's parts hang on its
// carrier (the bed's frame as the model draws it: floor at 0, the open back at z 0).
void AddCementLoading(engine::SceneObject& truck, engine::SceneObject& bed);

// Where the zone lies in the truck's frame (its rear face is the open back of the bed).
inline constexpr float kZoneRear = -2.3f;
inline constexpr float kZoneFront = 1.3f;
inline constexpr float kZoneBottom = 1.35f;

}  // namespace content
