/*
 * Asks the host once, at start, about the shortcut; the reply rechecks its reference before
 * switching the object.
 */
#include "AdShowDesktop.h"

#include "ClientIde.h"
#include "ClientIdeSystem.h"

namespace game {

void AdShowDesktop::OnStart() {
    engine::Ref<AdShowDesktop> self(this);
    ClientIdeSystem::Request(world(), ClientIde::hasShortcut, BoolListener([self](bool installed) {
        if (AdShowDesktop* entry = self.Get()) entry->sceneObject().SetActive(!installed);
    }));
}

}  // namespace game
