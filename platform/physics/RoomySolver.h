#pragma once
// Bullet's contact solver with room taken ahead, which the physics world steps with; the physics
// benchmark gives its plain-Bullet peer the same one, so neither side grows pools in a step.
#include <cstddef>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine {

// The contact solver with room taken ahead. Bullet's solver grows its constraint pools in the
// step that first needs them, and a held wall freed at once needs thousands in one step: the
// growth (fresh pages, copies) was a twentieth of the blast. The world takes room for its
// bodies when they come, while a level loads.
class RoomySolver : public btSequentialImpulseConstraintSolver {
public:
    // A box among others touches up to eight neighbours: up to four points on a face, sixteen
    // points a body.
    static constexpr size_t kPointsPerBody = 16;

    // Room for the contacts of this many bodies touching on every side, at least doubling what
    // it had (bodies that come one by one, sand grains, must not copy the pools each time);
    // never shrinks. Returns the contact points it has room for.
    size_t ReserveFor(size_t bodies);
    int ReservedContacts() const { return m_tmpSolverContactConstraintPool.capacity(); }
};

}  // namespace engine
