#include "SiteCompletePanel.h"

#include "LevelTravel.h"
#include "audio/BKMusic.h"

namespace game {

void SiteCompletePanel::Init() {
    if (homeBtn) homeBtn->onClick.AddListener([] { GoHomeFromLevel(); BKMusic::Click(); });
}

}  // namespace game
