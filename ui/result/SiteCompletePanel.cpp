/*
 * Binds the ending's one button to the free journey home, followed by a click.
 */
#include "SiteCompletePanel.h"

#include "LevelTravel.h"
#include "audio/BKMusic.h"

namespace game {

void SiteCompletePanel::Init() {
    if (homeBtn) homeBtn->onClick.AddListener([world = &world()] { GoHomeFromLevel(*world); BKMusic::Click(*world); });
}

}  // namespace game
