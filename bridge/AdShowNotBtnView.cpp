/*
 * Sends one iconNative request at start and takes no answer.
 */
#include "AdShowNotBtnView.h"

#include "ClientIde.h"
#include "ClientIdeSystem.h"

namespace game {

void AdShowNotBtnView::OnStart() { ClientIdeSystem::Request(world(), ClientIde::iconNative, "0_100"); }

}  // namespace game
