/*
 * At start each entry requests the channel record, whose showSideCard flag decides visibility.
 */
#include "AdShowSideBar.h"

#include "ChannelSwitch.h"

namespace game {

bool AdShowSideBar::Shown(const ChannelObj& channel) { return channel.showSideCard; }

void AdShowSideBar::OnStart() { ChannelSwitch::ShowAllWhenChannelArrives<AdShowSideBar>(world()); }

}  // namespace game
