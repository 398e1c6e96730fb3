#pragma once
// Every scene object and component is an Object with a slot in its world's handle table.
// A Ref<T> names the table, a slot index and the slot's generation: it reads as empty once the
// object is gone, so references kept across frames or waits never dangle. A world keeps its
// table as long as it lives (a reset of the world leaves every old handle empty); a Ref must
// not be read after its world has ended.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// One world's handle table.
class Handles {
public:
    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;

    Object* Resolve(uint32_t index, uint32_t generation) const {
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.generation == generation ? slot.object : nullptr;
    }

private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;  // 0 never names a live slot
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

class Object {
public:
    // A scene object takes a slot as it is made; a component when it is attached to one.
    Object() = default;
    explicit Object(Handles& handles) { TakeSlot(handles); }
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The table it has its slot in; null until it has one.
    Handles* HandleTable() const { return handles_; }
    uint32_t HandleIndex() const { return index_; }
    uint32_t HandleGeneration() const { return generation_; }

private:
    friend class SceneObject;
    void TakeSlot(Handles& handles);

    Handles* handles_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
        if (object) {
            handles_ = object->HandleTable();
            index_ = object->HandleIndex();
            generation_ = object->HandleGeneration();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (!handles_) return nullptr;
        return static_cast<T*>(handles_->Resolve(index_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const {
        return handles_ == other.handles_ && index_ == other.index_ && generation_ == other.generation_;
    }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

private:
    const Handles* handles_ = nullptr;  // null: names nothing
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
