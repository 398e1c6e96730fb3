/*
 * Gives every Object a slot in one table and checks handles against it. The first object gets slot
 * 0 with generation 1; once it is destroyed, the next one reuses slot 0 with generation 2, so the
 * old handle (0, 1) resolves to null.
 */
#include "Object.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct HandleTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
};

HandleTable& Table() {
    // Never destroyed: objects still alive at exit (the world's own static) unregister late.
    static HandleTable* table = new HandleTable();
    return *table;
}

}  // namespace

Object::Object() {
    HandleTable& t = Table();
    if (t.free.empty()) {
        index_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    } else {
        index_ = t.free.back();
        t.free.pop_back();
    }
    Slot& slot = t.slots[index_];
    slot.object = this;
    generation_ = slot.generation;
}

Object::~Object() {
    HandleTable& t = Table();
    Slot& slot = t.slots[index_];
    slot.object = nullptr;
    ++slot.generation;
    // A counter that wraps must skip 0, the generation of an empty Ref.
    if (slot.generation == 0) slot.generation = 1;
    t.free.push_back(index_);
}

namespace detail {
Object* ResolveHandle(uint32_t index, uint32_t generation) {
    HandleTable& t = Table();
    if (index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[index];
    // A free slot also gives null, since its object pointer was cleared.
    return slot.generation == generation ? slot.object : nullptr;
}
}  // namespace detail

}  // namespace engine
