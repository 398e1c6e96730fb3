#pragma once
// Asks for the channel record and, when it arrives, shows or hides every component of a kind
// in the scene (inactive ones too) by its Shown rule.
#include "ChannelObj.h"
#include "ClientIde.h"
#include "ClientIdeSystem.h"
#include "platform/core/World.h"

namespace game::ChannelSwitch {

template <class T>
void ShowAll(const engine::World& world, const ChannelObj& channel) {
    bool shown = T::Shown(channel);
    for (T* entry : world.template FindAllComponents<T>(true)) entry->sceneObject().SetActive(shown);
}

template <class T>
void ShowAllWhenChannelArrives(engine::World& world) {
    ClientIdeSystem::Request(world, ClientIde::ChannelInfo,
                             ChannelListener([&world](const ChannelObj& channel) { ShowAll<T>(world, channel); }));
}

}  // namespace game::ChannelSwitch
