#pragma once
// Where a loaded bed is tipped, the sand lands: while the sand falls from the truck a heap grows
// on the ground under the fall and stays there when the truck drives off; the fall rushes.
// Reads the bed's own sand-fall object (shown while the heap slides out).
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class SandPile : public engine::Component {
public:
    engine::Ref<engine::SceneObject> fall;  // the bed's sand-fall effect
    engine::Ref<engine::SoundSource> pour;  // a looping rush, heard while sand falls
    glm::vec3 fullSize{3.4f, 1.2f, 3.0f};   // the heap a whole load makes, metres
    float secondsToFull = 1.2f;             // how long a load takes to slide out

    // The heap on the ground (null before the first tip) and how far it has grown, 0..1.
    engine::SceneObject* Pile() const { return pile_.Get(); }
    float Grown() const { return grown_; }

    void Update() override;

private:
    engine::Ref<engine::SceneObject> pile_;
    float grown_ = 0.0f;
};

}  // namespace game
