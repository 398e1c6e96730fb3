#pragma once
// The menu entries the channel record switches (the components of bridge/), placed in the
// shipped templates: the wheel, side-card, shortcut and icon-advert entries of the main menu,
// the policy, more-games, logout and mail entries of the settings, and the safe-area inset of
// the screens that reach the phone's edges.
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace content {

// On the main menu's form: the side-card and shortcut buttons in the top bar (left of the
// entries already at `topRightX` and beyond), the icon advert's place, and the wheel entry
// hidden on the channels without the wheel.
void AddMenuChannelEntries(engine::Transform* form, float topRightX, engine::SceneObject& wheel);
// In the settings box: the policy and more-games buttons, and the switches of the logout
// button and the mail line the panel already has.
void AddSettingsChannelEntries(engine::Transform* box, engine::SceneObject& logout, engine::TextLabel& mail);
// The form keeps out of the phone's unsafe edge by the channel's inset.
void InsetBySafeArea(engine::SceneObject& form);

}  // namespace content
