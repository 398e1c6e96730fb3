#pragma once
// Every scene object and component is an Object with a slot in one handle table.
// A Ref<T> is a slot index plus the slot's generation: it reads as empty once the
// object is gone, so references kept across frames or waits never dangle.
#include <cstdint>
#include <type_traits>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return index_; }
    uint32_t HandleGeneration() const { return generation_; }

private:
    uint32_t index_;
    uint32_t generation_;
};

namespace detail {
Object* ResolveHandle(uint32_t index, uint32_t generation);
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
        if (object) {
            index_ = object->HandleIndex();
            generation_ = object->HandleGeneration();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(detail::ResolveHandle(index_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const {
        return index_ == other.index_ && generation_ == other.generation_;
    }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 never names a live slot
};

}  // namespace engine
