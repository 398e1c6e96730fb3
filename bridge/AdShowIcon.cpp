/*
 * At start each entry requests the channel record, whose showAdIcon flag decides visibility.
 */
#include "AdShowIcon.h"

#include "ChannelSwitch.h"

namespace game {

bool AdShowIcon::Shown(const ChannelObj& channel) { return channel.showAdIcon; }

void AdShowIcon::OnStart() { ChannelSwitch::ShowAllWhenChannelArrives<AdShowIcon>(world()); }

}  // namespace game
