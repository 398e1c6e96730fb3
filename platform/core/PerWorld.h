#pragma once
// A handle to "the one T of a world" (the level's manager, the player's machine): a static of
// the class that names it, holding nothing itself. The object is kept in a part of the world,
// so each world sees its own, and it is gone when the object is destroyed or the world ends.
#include "Object.h"
#include "World.h"

namespace engine {

template <class T>
class PerWorld {
public:
    // The world's one, or null when it has none (reading never makes the part).
    T* In(const World& world) const {
        const Slot* slot = world.PartIfMade<Slot>();
        return slot ? slot->one.Get() : nullptr;
    }
    void Set(World& world, T* one) const { world.Part<Slot>().one = one; }

private:
    struct Slot {
        Ref<T> one;
    };
};

}  // namespace engine
