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
#include <unordered_map>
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
        gatheredNow_.clear();
    }
    uint64_t Round() const { return round_; }

    // Asleep through the whole step just taken and not disturbed: its solid pairs stand.
    bool SleptThrough(const SleepMarks& m) const { return m.asleep && m.asleepBefore && m.disturbedAt < round_; }

    // A pair found touching in this round; the first report of a pair in a round speaks for it.
    void Gather(const ContactKey& key, const Contact& contact) {
        auto [it, added] = touching_.try_emplace(key, Touch{contact, round_});
        if (!added) {
            if (it->second.seen == round_) return;
            it->second = Touch{contact, round_};
        }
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
        auto ends = [&](auto it) {
            if (it->second.seen == round_ || stillResting(it->first, it->second)) return false;
            if (it->first.trigger) events_.push_back({ContactEvent::Exit, it->first, it->second.contact});
            return true;
        };
        // Only pairs gathered last round can have gone, unless something woke or was disturbed.
        if (anyDisturbed_) {
            for (auto it = touching_.begin(); it != touching_.end();) it = ends(it) ? touching_.erase(it) : std::next(it);
        } else {
            for (const ContactKey& key : gathered_) {
                auto it = touching_.find(key);
                if (it != touching_.end() && ends(it)) touching_.erase(it);
            }
        }
        anyDisturbed_ = false;
        std::swap(gathered_, gatheredNow_);
        std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
            if (Rank(x.kind) != Rank(y.kind)) return Rank(x.kind) < Rank(y.kind);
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

    std::vector<Event> TakeEvents() {
        std::vector<Event> out = std::move(events_);
        events_.clear();
        return out;
    }
    bool Holds(const ContactKey& key) const { return touching_.count(key) != 0; }

    // Ends every pair of a side now, without events; returns them in key order.
    std::vector<std::pair<ContactKey, Contact>> Forget(uint64_t side) {
        std::vector<std::pair<ContactKey, Contact>> ended;
        for (auto it = touching_.begin(); it != touching_.end();) {
            if (it->first.a == side || it->first.b == side) {
                ended.emplace_back(it->first, it->second.contact);
                it = touching_.erase(it);
            } else {
                ++it;
            }
        }
        std::sort(ended.begin(), ended.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        return ended;
    }

    void Clear() {
        touching_.clear();
        gathered_.clear();
    }
    size_t Size() const { return touching_.size(); }

private:
    struct Touch {
        Contact contact;
        uint64_t seen;  // the round that last gathered it
    };
    struct KeyHash {
        size_t operator()(const ContactKey& k) const {
            return std::hash<uint64_t>()(k.a * 0x9e3779b97f4a7c15ull ^ k.b) ^ static_cast<size_t>(k.trigger);
        }
    };
    static int Rank(ContactEvent kind) {
        return kind == ContactEvent::CollisionEnter ? 0 : kind == ContactEvent::Enter ? 0
               : kind == ContactEvent::Stay                                          ? 1
                                                                                     : 2;
    }

    std::unordered_map<ContactKey, Touch, KeyHash> touching_;
    std::vector<ContactKey> gathered_;  // keys gathered by the last round
    std::vector<ContactKey> gatheredNow_;
    std::vector<Event> events_;
    uint64_t round_ = 0;
    bool anyDisturbed_ = false;
};

}  // namespace engine
