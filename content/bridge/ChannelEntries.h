#pragma once
// The menu entries the channel record switches (the components of bridge/), placed in the
// shipped templates: the wheel, side-card, shortcut and icon-advert entries of the main menu,
// the policy, more-games, logout and mail entries of the settings, and the safe-area inset of
// the HUD, whose controls sit at the phone's edges.
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace content {

// On the main menu's form: the shortcut and side-card buttons under the settings button, the
// icon advert's place, and the switch that hides the wheel entry on the channels without the
// wheel (on an object of its own above the wheel's button, so the channel's entrance flag on
// the button still counts too).
void AddMenuChannelEntries(engine::Transform* form, engine::SceneObject& wheelEntry);
// In the settings box: the policy and more-games buttons, and the switches of the logout
// button and the mail line the panel already has.
void AddSettingsChannelEntries(engine::Transform* box, engine::SceneObject& logout, engine::TextLabel& mail);
// The form keeps out of the phone's unsafe edge by the channel's inset.
void InsetBySafeArea(engine::SceneObject& form);

}  // namespace content
