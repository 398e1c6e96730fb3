#pragma once
// A list of pointers kept in ascending key order (creation order, for the world's lists of
// components by type and of objects by tag). Each item remembers its place, so taking one out
// leaves a hole in O(1); holes are closed up the next time the list is read.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T, int32_t T::*Slot, uint64_t T::*Key>
class OrderedList {
public:
    void Add(T& item) {
        if (items_.empty() || item.*Key > lastKey_) {
            item.*Slot = static_cast<int32_t>(items_.size());
            items_.push_back(&item);
            lastKey_ = item.*Key;
            return;
        }
        // An older owner took a new member: rare, so the list is closed up and renumbered.
        Compact();
        auto at = std::lower_bound(items_.begin(), items_.end(), item.*Key,
                                   [](const T* a, uint64_t key) { return a->*Key < key; });
        const auto from = static_cast<size_t>(at - items_.begin());
        items_.insert(at, &item);
        Renumber(from);
    }

    void Remove(T& item) {
        if (item.*Slot < 0) return;
        items_[static_cast<size_t>(item.*Slot)] = nullptr;
        item.*Slot = -1;
        ++holes_;
    }

    // In key order, without holes.
    const std::vector<T*>& Items() {
        Compact();
        return items_;
    }

    void Clear() {
        for (T* item : items_) {
            if (item) item->*Slot = -1;
        }
        items_.clear();
        holes_ = 0;
        lastKey_ = 0;
    }

private:
    void Compact() {
        if (holes_ == 0) return;
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        holes_ = 0;
        Renumber(0);
    }
    void Renumber(size_t from) {
        for (size_t i = from; i < items_.size(); ++i) items_[i]->*Slot = static_cast<int32_t>(i);
    }

    std::vector<T*> items_;
    size_t holes_ = 0;
    uint64_t lastKey_ = 0;
};

}  // namespace engine
