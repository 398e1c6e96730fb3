/*
 * Hands out slots of a handle table and takes them back, reusing the last one freed first.
 */
#include "Object.h"

namespace engine {

void Object::TakeSlot(Handles& handles) {
    handles_ = &handles;
    if (handles.free_.empty()) {
        index_ = static_cast<uint32_t>(handles.slots_.size());
        handles.slots_.push_back(Handles::Slot{});
    } else {
        index_ = handles.free_.back();
        handles.free_.pop_back();
    }
    Handles::Slot& slot = handles.slots_[index_];
    slot.object = this;
    generation_ = slot.generation;
}

Object::~Object() {
    if (!handles_) return;
    Handles::Slot& slot = handles_->slots_[index_];
    slot.object = nullptr;
    // A handle taken at generation 1 no longer matches once the slot is at 2, even when a new
    // object fills it.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    handles_->free_.push_back(index_);
}

}  // namespace engine
