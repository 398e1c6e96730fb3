/*
 * Runs a seven-day sign-in calendar that pays energy. The store holds the start date, the count of
 * sign-ins and a state for each day; ReadCalendar turns these into diffDay, the days since the
 * start, and checkInRecords, which DrawMarkers then shows. A press goes to Sign for today or to
 * BuSign for a missed day, which asks for a video first. Both save reward and record in one step,
 * then read the calendar back and redraw, so the screen follows the store.
 */
#include "SignPanel.h"

#include <algorithm>

#include "SignDate.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "progress/ProgressKeys.h"
#include "ui/framework/MenuCounters.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {

std::string RecordKey(int day) { return std::string(ProgressKeys::CheckInRecordPrefix) + std::to_string(day); }

engine::SceneObject* ChildOf(engine::SceneObject& entry, int index) {
    engine::Transform* child = entry.transform().GetChild(index);
    return child ? &child->sceneObject() : nullptr;
}

// An entry without that child is left alone.
void ShowChild(engine::SceneObject& entry, int index, bool on) {
    if (engine::SceneObject* child = ChildOf(entry, index)) child->SetActive(on);
}

}  // namespace

// Takes an index from 0: the first day pays 2, index 3 pays 7 and index 6 pays 15. A negative
// index pays nothing.
int SignPanel::RewardOf(int dayIndex) {
    constexpr int kRewards[] = {2, 3, 5, 7, 9, 10, 15};
    if (dayIndex < 0) return 0;
    return dayIndex > 6 ? 200 : kRewards[dayIndex];
}

void SignPanel::Init() {
    if (closeBtn) closeBtn->onClick.AddListener([this] {
        world().Part<UIManager>().HidePanel<SignPanel>();
        BKMusic::Click(world());
    });
    for (size_t i = 0; i < checkInButtons.size(); ++i) {
        engine::SceneObject* entry = checkInButtons[i].Get();
        auto* button = entry ? entry->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        int day = static_cast<int>(i);
        button->onClick.AddListener([this, day] { PressDay(day); BKMusic::Click(world()); });
    }
    // ReadCalendar has to come first, as DrawMarkers works only from diffDay and checkInRecords.
    ReadCalendar();
    DrawMarkers();
}

void SignPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom(world());
}

void SignPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

// Clears count, start date and all seven records in one transaction, so an old record cannot
// survive into the new week. With the count at 0, Sign accepts a first day again.
void SignPanel::StartAfresh() {
    engine::KeyValueStore& store = world().Part<engine::Store>().Current();
    store.Transaction([&] {
        store.SetInt(ProgressKeys::CheckDayCount, 0);
        store.SetString(ProgressKeys::CheckDay, "");
        for (int i = 0; i < 7; ++i) store.SetInt(RecordKey(i), kUnsigned);
    });
}

void SignPanel::ReadCalendar() {
    engine::KeyValueStore& store = world().Part<engine::Store>().Current();
    // Until a sign-in has been counted there is no start date to measure from, and diffDay keeps
    // its value.
    if (store.GetInt(ProgressKeys::CheckDayCount) >= 1) {
        std::string start = store.GetString(ProgressKeys::CheckDay);
        std::optional<int> days = SignDate::DaysSince(world(), start);
        if (!days) {
            engine::Log::Error("sign-in start date \"" + start + "\" does not read as MM/dd/yyyy: the calendar starts afresh");
            StartAfresh();
            diffDay = 0;
        } else {
            engine::Log::Info(SignDate::Today(world()) + "-" + start + "=" + std::to_string(*days));
            // Caps a long absence at rewardDay, which the next check takes as the end of the week.
            // A start date ahead of today stays negative: no day is then today's, and Sign answers
            // that today is already signed.
            diffDay = std::min(*days, rewardDay);
            // Past the seventh day a new week begins, on today.
            if (diffDay >= rewardDay) {
                engine::Log::Info("sign-in week is over: a new one starts today");
                StartAfresh();
                diffDay = 0;
            }
        }
    }
    engine::Log::Info(std::to_string(diffDay));
    for (int i = 0; i < 7; ++i) {
        int state = store.GetInt(RecordKey(i));
        if (state < kUnsigned || state > kSigned) {
            engine::Log::Error("sign-in day " + std::to_string(i) + " has the unknown state " + std::to_string(state) +
                               ": read as not signed");
            state = kUnsigned;
        }
        // Days still to come are marked unless signed: with diffDay 2, days 3 to 6 become kMarked.
        // SaveRecords writes these marks too, so a day can still carry one when its date arrives.
        if (i > diffDay && state != kSigned) state = kMarked;
        checkInRecords[static_cast<size_t>(i)] = state;
    }
}

void SignPanel::DrawMarkers() {
    size_t days = std::min(checkInButtons.size(), checkInRecords.size());
    for (size_t i = 0; i < days; ++i) {
        engine::SceneObject* entry = checkInButtons[i].Get();
        if (!entry) continue;
        int state = checkInRecords[i];
        bool today = static_cast<int>(i) == diffDay;
        // Today may be stored as unsigned or still carry the mark from when it lay ahead; both
        // look the same to the player.
        if ((state == kUnsigned && today) || (state == kMarked && today)) {
            ShowChild(*entry, kOtherDayMarker, false);
            ShowChild(*entry, kTodayMarker, true);
            ShowChild(*entry, kSignedMarker, false);
        } else if (state == kMarked) {
            ShowChild(*entry, kOtherDayMarker, true);
            ShowChild(*entry, kTodayMarker, false);
            ShowChild(*entry, kSignedMarker, false);
        } else if (state == kSigned) {
            ShowChild(*entry, kOtherDayMarker, false);
            ShowChild(*entry, kTodayMarker, false);
            ShowChild(*entry, kSignedMarker, true);
        }
        // Set apart from the other markers, since it depends on the day being past: with diffDay 3
        // an unsigned day 1 shows it, while day 3 itself does not.
        ShowChild(*entry, kMakeUpMarker, static_cast<int>(i) < diffDay && state != kSigned);
    }
}

// Writes the whole week from memory, so checkInRecords must already hold the new state when this
// is called.
void SignPanel::SaveRecords() {
    engine::KeyValueStore& store = world().Part<engine::Store>().Current();
    store.Transaction([&] {
        for (int i = 0; i < 7; ++i) store.SetInt(RecordKey(i), checkInRecords[static_cast<size_t>(i)]);
    });
}

void SignPanel::PressDay(int dayIndex) {
    // Only an unsigned day before today counts as missed. Both methods take day numbers from 1:
    // with diffDay 4, a press on unsigned index 2 calls BuSign(3).
    bool missed = dayIndex < diffDay && checkInRecords[static_cast<size_t>(dayIndex)] != kSigned;
    if (missed) {
        BuSign(dayIndex + 1);
    } else {
        Sign(dayIndex + 1);
    }
}

// Signs the day at diffDay; the id pressed is only kept in signId.
void SignPanel::Sign(int id) {
    signId = id - 1;
    engine::KeyValueStore& store = world().Part<engine::Store>().Current();
    int count = store.GetInt(ProgressKeys::CheckDayCount);
    // diffDay is 0 both before the first sign-in and for the rest of that day; the count tells the
    // two apart.
    if (count >= 1 && diffDay <= 0) {
        AdShow::AdAlert(world(), "今日已签到!", "Signed in!");
        return;
    }
    // The clamp keeps the index within the seven records whatever diffDay holds.
    auto& today = checkInRecords[static_cast<size_t>(std::clamp(diffDay, 0, 6))];
    if (today == kSigned) {
        engine::Log::Info("今日已签到");
        SaveRecords();
    } else {
        // Marked in memory before the save, because SaveRecords copies this array to the store.
        today = kSigned;
        long left = std::count(checkInRecords.begin(), checkInRecords.end(), kUnsigned);
        engine::Log::Info("今日签到成功，未签到天数为" + std::to_string(left));
        // The day counted, its state and its energy together: a day is never counted unpaid.
        const int day = diffDay;
        SaveAction(
            world(), this,
            [&] {
                store.SetInt(ProgressKeys::CheckDayCount, count + 1);
                // Only the first day sets the start date, from which later days are measured:
                // started on 12/23/2026, the calendar gives diffDay 2 on 12/25/2026.
                if (day == 0) store.SetString(ProgressKeys::CheckDay, SignDate::Today(world()));
                GetReward(world(), day);
                SaveRecords();
            },
            [this] { TellRewarded(world()); });
    }
    // From the store: a sign-in that could not be saved shows as it was.
    ReadCalendar();
    DrawMarkers();
}

void SignPanel::BuSign(int id) {
    signId = id - 1;
    engine::Log::Info("补签" + std::to_string(signId));
    // Checked before the video is requested, so that a bad number costs the player no viewing and
    // the callback can index the records with day.
    if (signId < 0 || signId > 6) {
        engine::Log::Error("no sign-in day " + std::to_string(id) + " to make up");
        return;
    }
    int day = signId;
    engine::Ref<SignPanel> self(this);
    ClientIdeSystem::Request(world(), ClientIde::Video, "sign", true, [&world = world(), self, day](bool success) {
        if (!success) {
            AdShow::AdAlert(world, "观看完整视频才能补签成功!", "Only by watching the complete video can the endorsement be successful!");
            return;
        }
        // The video may end after the panel was closed: the day is signed all the same.
        SignPanel* panel = self.Get();
        if (!panel) {
            SaveAction(
                world, nullptr,
                [&world, day] {
                    // With no panel there is no week in memory to write, so only this day's record
                    // is set, together with its energy.
                    world.Part<engine::Store>().Current().SetInt(RecordKey(day), kSigned);
                    GetReward(world, day);
                },
                [&world] { TellRewarded(world); });
            return;
        }
        panel->checkInRecords[static_cast<size_t>(day)] = kSigned;
        SaveAction(
            world, panel,
            [&world, panel, day] {
                GetReward(world, day);
                panel->SaveRecords();
            },
            [&world] { TellRewarded(world); });
        // Goes back to the store, so the mark set in memory above does not stay on screen if the
        // save failed.
        panel->ReadCalendar();
        panel->DrawMarkers();
    });
}

// Called inside the save steps, so the energy and the day's record are written together. It takes
// the world because a make-up can finish without a panel.
void SignPanel::GetReward(engine::World& world, int today) { world.Part<BrawnManager>().AddBrawns(RewardOf(today)); }

// Passed as the step after the save, so the player is congratulated only on energy that was
// stored.
void SignPanel::TellRewarded(engine::World& world) {
    MenuCounters::ChangeBrawn(world);
    AdShow::AdAlert(world, "恭喜签到获得奖励!", "Congratulations on signing get rewards!");
}

}  // namespace game
