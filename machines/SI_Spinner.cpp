/*
 * Adds m_spin to the stored starting angles each frame, scaled by frame time and wrapped at 360
 * degrees.
 */
#include "SI_Spinner.h"

#include "platform/core/World.h"

namespace game {

void SI_Spinner::OnStart() {
    m_transform = &transform();
    angles_ = m_transform->LocalEulerAngles();
}

void SI_Spinner::Update() {
    if (!m_transform) return;
    angles_ = glm::mod(angles_ + m_spin * world().time().DeltaTime(), 360.0f);
    m_transform->SetLocalEulerAngles(angles_);
}

}  // namespace game
