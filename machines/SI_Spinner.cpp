#include "SI_Spinner.h"

#include "platform/core/Time.h"

namespace game {

void SI_Spinner::Update() {
    if (!m_transform) return;
    m_transform->SetLocalEulerAngles(m_transform->LocalEulerAngles() + m_spin * engine::Time::DeltaTime());
}

}  // namespace game
