#pragma once
// The contacts of the last physics step, kept between steps, and the enter, stay and exit
// events they make. Sleep-aware: a solid pair whose two sides slept through the step is left
// in the cache without being gathered again (Bullet leaves its manifold alone too), until a
// side wakes, moves or is re-placed. Trigger pairs are gathered every step, for their stays.
//
// Knows nothing of Bullet or components: a pair is two side ids (the smaller first) and a
// payload the caller chooses, and the caller says how each side of a kept pair sleeps.
#include <algorithm>
#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// How one side of a pair slept, as the physics world keeps it for every Bullet object.
struct SleepMarks {
    bool asleep = false;        // when contacts were last gathered
    bool asleepBefore = false;  // the round before that
    uint64_t disturbedAt = 0;   // the round from which it was last moved, re-added or taken out
};

struct ContactKey {
    uint64_t a;  // a < b
    uint64_t b;
    bool trigger;
    auto operator<=>(const ContactKey&) const = default;
};

enum class ContactEvent { Enter, Stay, Exit, CollisionEnter };

template <class Contact>
class ContactCache {
public:
    struct Event {
        ContactEvent kind;
        ContactKey key;
        Contact contact;
    };

    // Starts gathering the contacts of a step.
    void BeginRound() {
        ++round_;
        events_.clear();
        order_.clear();
        gatheredNow_.clear();
    }
    uint64_t Round() const { return round_; }

    // Asleep through the whole step just taken and not disturbed: its solid pairs stand.
    bool SleptThrough(const SleepMarks& m) const { return m.asleep && m.asleepBefore && m.disturbedAt < round_; }

    // A pair found touching in this round; the first report of a pair in a round speaks for it.
    void Gather(const ContactKey& key, const Contact& contact) {
        auto [touch, added] = touching_.FindOrAdd(key);
        if (!added && touch.seen == round_) return;
        touch = Touch{contact, round_};
        gatheredNow_.push_back(key);
        if (key.trigger) {
            events_.push_back({added ? ContactEvent::Enter : ContactEvent::Stay, key, contact});
        } else if (added) {
            events_.push_back({ContactEvent::CollisionEnter, key, contact});
        }
    }

    // Ends the pairs not gathered this round, unless both sides slept through it untouched.
    // marksOf(contact, 0 or 1) gives a side's marks as they are now, or null when that side
    // is gone or out of the world. Events come sorted: enters first, then stays, then exits,
    // each in key order, so that runs repeat exactly.
    template <class MarksOf>
    void EndRound(MarksOf marksOf) {
        auto stillResting = [&](const ContactKey& key, const Touch& touch) {
            if (key.trigger) return false;
            for (int side = 0; side < 2; ++side) {
                const SleepMarks* m = marksOf(touch.contact, side);
                if (!m || !m->asleep || !m->asleepBefore || m->disturbedAt > touch.seen) return false;
            }
            return true;
        };
        auto ends = [&](const ContactKey& key, const Touch& touch) {
            if (touch.seen == round_ || stillResting(key, touch)) return false;
            if (key.trigger) events_.push_back({ContactEvent::Exit, key, touch.contact});
            return true;
        };
        // Only pairs gathered last round can have gone, unless something woke or was disturbed.
        if (anyDisturbed_) {
            touching_.EraseIf(ends);
        } else {
            for (const ContactKey& key : gathered_) {
                if (const Touch* touch = touching_.Find(key); touch && ends(key, *touch)) touching_.Erase(key);
            }
        }
        anyDisturbed_ = false;
        std::swap(gathered_, gatheredNow_);
        // Sorted by small records that point at the events: a blast's thousands of events are
        // not moved about in the sort, only once into their order when taken.
        order_.clear();
        for (size_t i = 0; i < events_.size(); ++i) {
            order_.push_back({events_[i].key, Rank(events_[i].kind), static_cast<uint32_t>(i)});
        }
        std::sort(order_.begin(), order_.end(), [](const Order& x, const Order& y) {
            if (x.rank != y.rank) return x.rank < y.rank;
            return x.key < y.key;
        });
    }

    // A side moved, was re-added or taken out: its kept pairs are looked at again.
    void Disturb(SleepMarks& m) {
        m.disturbedAt = round_ + 1;
        anyDisturbed_ = true;
    }
    // A side woke since the last round: the pairs it kept while asleep have to be looked at.
    void NoteWoken() { anyDisturbed_ = true; }
    // Nothing was gathered last round and nothing woke or was disturbed since: when no side was
    // awake in the step either, Bullet has no pair to report that the cache does not keep.
    bool Quiet() const { return gathered_.empty() && !anyDisturbed_; }

    // The round's events into `into`, in their order (its old contents dropped).
    void TakeEvents(std::vector<Event>& into) {
        into.clear();
        for (const Order& o : order_) into.push_back(std::move(events_[o.index]));
        events_.clear();
        order_.clear();
    }
    // Room for this many pairs touching at once, taken ahead of the step that needs it.
    void Reserve(size_t pairs) {
        touching_.Reserve(pairs);
        events_.reserve(pairs);
        order_.reserve(pairs);
        gathered_.reserve(pairs);
        gatheredNow_.reserve(pairs);
    }
    bool Holds(const ContactKey& key) const { return touching_.Find(key) != nullptr; }

    // Ends every pair of a side now, without events; returns them in key order.
    std::vector<std::pair<ContactKey, Contact>> Forget(uint64_t side) {
        ++forgets_;
        std::vector<std::pair<ContactKey, Contact>> ended;
        touching_.EraseIf([&](const ContactKey& key, const Touch& touch) {
            if (key.a != side && key.b != side) return false;
            ended.emplace_back(key, touch.contact);
            return true;
        });
        std::sort(ended.begin(), ended.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        return ended;
    }

    // Counts the calls that end pairs outside a round: while it stands, every pair held when the
    // round ended is still held.
    uint64_t Forgets() const { return forgets_; }

    void Clear() {
        ++forgets_;
        touching_.Clear();
        gathered_.clear();
    }
    size_t Size() const { return touching_.Size(); }

private:
    struct Touch {
        Contact contact;
        uint64_t seen;  // the round that last gathered it
    };

    // Open addressing: a blast adds thousands of pairs in a step, which a table of nodes would
    // allocate one by one, and every step looks up each pair Bullet reports. The keys lie apart
    // from the touches, so that probing and the scan for one side's pairs (a collider switched
    // off) read a quarter of the memory.
    class Table {
    public:
        // The pair's touch, added (default) when it was not there.
        std::pair<Touch&, bool> FindOrAdd(const ContactKey& key) {
            if ((used_ + 1) * 4 > heads_.size() * 3) Grow();
            size_t i = Home(key);
            size_t tomb = kNone;
            for (;; i = (i + 1) & mask_) {
                const Head& h = heads_[i];
                if (h.state == kEmpty) break;
                if (h.state == kGone) {
                    if (tomb == kNone) tomb = i;
                } else if (h.key == key) {
                    return {touches_[i], false};
                }
            }
            if (tomb != kNone) {
                i = tomb;
            } else {
                ++used_;
            }
            heads_[i] = Head{key, kFull};
            touches_[i] = Touch{};
            ++size_;
            return {touches_[i], true};
        }
        const Touch* Find(const ContactKey& key) const {
            size_t i = Locate(key);
            return i == kNone ? nullptr : &touches_[i];
        }
        void Erase(const ContactKey& key) {
            if (size_t i = Locate(key); i != kNone) Remove(i);
        }
        // Removes the pairs for which ends(key, touch) says so.
        template <class Ends>
        void EraseIf(Ends ends) {
            if (size_ == 0) return;
            for (size_t i = 0; i < heads_.size(); ++i) {
                if (heads_[i].state == kFull && ends(heads_[i].key, touches_[i])) Remove(i);
            }
        }
        // Big enough for this many live pairs without growing.
        void Reserve(size_t pairs) {
            size_t capacity = 64;
            while (capacity * 3 < (pairs + 1) * 4) capacity *= 2;
            if (capacity > heads_.size()) Rehash(capacity);
        }
        void Clear() {
            heads_.clear();
            touches_.clear();
            mask_ = 0;
            size_ = used_ = 0;
        }
        size_t Size() const { return size_; }

    private:
        enum : uint8_t { kEmpty, kFull, kGone };
        static constexpr size_t kNone = ~size_t(0);
        struct Head {
            ContactKey key{};
            uint8_t state = kEmpty;  // in the key's padding
        };
        size_t Home(const ContactKey& k) const {
            uint64_t h = (k.a * 0x9e3779b97f4a7c15ull) ^ (k.b * 0xc2b2ae3d27d4eb4full) ^ static_cast<uint64_t>(k.trigger);
            return static_cast<size_t>(h ^ (h >> 29)) & mask_;
        }
        size_t Locate(const ContactKey& key) const {
            if (heads_.empty()) return kNone;
            for (size_t i = Home(key);; i = (i + 1) & mask_) {
                const Head& h = heads_[i];
                if (h.state == kEmpty) return kNone;
                if (h.state == kFull && h.key == key) return i;
            }
        }
        void Remove(size_t i) {
            heads_[i].state = kGone;
            touches_[i] = Touch{};
            --size_;
        }
        // Doubles when the live pairs fill half of it, else only sweeps out the removed ones.
        void Grow() {
            Rehash(heads_.empty() ? 64 : (size_ * 2 >= heads_.size() ? heads_.size() * 2 : heads_.size()));
        }
        void Rehash(size_t capacity) {
            std::vector<Head> oldHeads = std::move(heads_);
            std::vector<Touch> oldTouches = std::move(touches_);
            heads_.assign(capacity, Head{});
            touches_.assign(capacity, Touch{});
            mask_ = capacity - 1;
            size_ = used_ = 0;
            for (size_t i = 0; i < oldHeads.size(); ++i) {
                if (oldHeads[i].state != kFull) continue;
                FindOrAdd(oldHeads[i].key).first = std::move(oldTouches[i]);
            }
        }

        std::vector<Head> heads_;
        std::vector<Touch> touches_;  // beside heads_, slot for slot
        size_t mask_ = 0;
        size_t size_ = 0;  // live pairs
        size_t used_ = 0;  // live and removed slots: an empty slot ends a search
    };
    struct Order {
        ContactKey key;
        uint32_t rank;
        uint32_t index;  // into events_
    };
    static uint32_t Rank(ContactEvent kind) {
        return kind == ContactEvent::CollisionEnter ? 0 : kind == ContactEvent::Enter ? 0
               : kind == ContactEvent::Stay                                          ? 1
                                                                                     : 2;
    }

    Table touching_;
    std::vector<ContactKey> gathered_;  // keys gathered by the last round
    std::vector<ContactKey> gatheredNow_;
    std::vector<Event> events_;  // in the order they came
    std::vector<Order> order_;   // the order they are taken in
    uint64_t round_ = 0;
    uint64_t forgets_ = 0;
    bool anyDisturbed_ = false;
};

}  // namespace engine
