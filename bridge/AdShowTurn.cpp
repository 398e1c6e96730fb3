/*
 * At start each entry requests the channel record; a channel read as Null is not oppo, so entries
 * show.
 */
#include "AdShowTurn.h"

#include "ChannelSwitch.h"

namespace game {

bool AdShowTurn::Shown(const ChannelObj& channel) { return !(channel.initChannel == Channel::oppo || channel.initChannel == Channel::oppo_rpk || channel.initChannel == Channel::oppo_o_rpk); }

void AdShowTurn::OnStart() { ChannelSwitch::ShowAllWhenChannelArrives<AdShowTurn>(world()); }

}  // namespace game
