/*
 * Opens the policy viewer only when the host's text answer arrives, then fits the scroll content
 * to the text.
 */
#include "JPPDetails.h"

#include <algorithm>

#include "ClientIde.h"
#include "ClientIdeSystem.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/TextLayout.h"

namespace game {

void JPPDetails::show() {
    // The viewer may be gone by then, so the listener holds a handle.
    engine::Ref<JPPDetails> self(this);
    ClientIdeSystem::Request(world(), ClientIde::YsclVal, TextListener([self](const std::string& text) {
        JPPDetails* viewer = self.Get();
        if (!viewer) return;
        engine::TextLabel* label = viewer->contetText.Get();
        // An answer of "-1" keeps the label's present text, yet the view still opens.
        if (text != "-1" && label) label->text = text;
        engine::SetActive(viewer->View, true);
        engine::ScrollArea* scroll = viewer->scrollView.Get();
        if (!scroll) return;
        if (engine::UiRect* content = scroll->content.Get(); content && label) {
            float view = engine::UiRect::SpaceOf(scroll->sceneObject()).Size().y;
            // Content is never shorter than the view: text 400 high in a 600 view gives 600.
            content->size.y = std::max(view, engine::EstimateTextHeight(label->text, engine::UiRect::SpaceOf(content->sceneObject()).Size().x, label->fontSize));
        }
        scroll->SetVerticalNormalizedPosition(1.0f);
    }));
}

void JPPDetails::hide() { engine::SetActive(View, false); }

}  // namespace game
