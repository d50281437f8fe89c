/*
 * Offers one calendar day at a time, pays it and moves the stored record on. Show_DailyReward
 * checks the waiting time and copies the current day into dayReward_Cur, and Button_Claim acts
 * only while that copy still matches the record. Day 1 and fighter days call SaveData directly;
 * other days wait for Choose, reached from the popup's buttons or from Update. The record belongs
 * to ObjectPooling, so each method fetches it anew through Record.
 */
#include "game/menus/daily/DailyRewardController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/core/DataMissionController.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/daily/DayEmpty.h"
#include "game/menus/missions/AchievementManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/popups/PopupReward.h"
#include "game/menus/popups/PopupUnlockCharacter.h"
#include "game/menus/wallet/CoinGemController.h"

namespace {

// 24 * 60 * 60, compared with the difference of two stamps in seconds.
constexpr int64_t kDaySeconds = 86400;
constexpr int kTrimmedDesignator = 3;

// Stands in while ObjectPooling does not exist, so Record can always return a reference. It is one
// static object: changes made to it last for the rest of the run.
DailyRewardData& Fallback() {
    static DailyRewardData none;
    return none;
}

void Write(const DailyRewardData& data) {
    engine::Prefs::SetString(DailyRewardController::kKey, engine::ToJsonText(data));
    engine::Prefs::Save();
}

}  // namespace

DailyRewardData& DailyRewardController::Record() {
    auto* state = ObjectPooling::THIS.Get();
    return state ? state->m_dailyRewardData : Fallback();
}

// Also writes: a stamp that parses is returned untouched, any other is normalised and stored, so
// the next call takes the short way.
DateTime DailyRewardController::ConvertToDateTime() {
    DailyRewardData& data = Record();
    if (auto last = DateTime::Parse(data.dayLast)) return *last;
    std::string text = data.dayLast;
    // A text of 22 characters keeps its first 19; one of 3 or fewer becomes empty, which keeps the
    // unsigned subtraction from wrapping around.
    text.resize(text.size() > kTrimmedDesignator ? text.size() - kTrimmedDesignator : 0);
    const DateTime last = DateTime::ParseOrNever(text);
    data.dayLast = last.ToString();
    Write(data);
    ENGINE_TRACE("daily_stamp_repaired", {"stamp", data.dayLast});
    return last;
}

// The range test comes first because dayCurrent equals the list's size once the last day is
// claimed, and the final line indexes with it.
bool DailyRewardController::IsCanGetDaily() {
    const DailyRewardData& data = Record();
    if (data.dayCurrent < 0 || data.dayCurrent >= static_cast<int>(data.listDay.size())) return false;
    if (DateTime::Now() - ConvertToDateTime() < kDaySeconds) return false;
    return data.listDay[static_cast<size_t>(data.dayCurrent)].rewardState == DailyRewardState::UNCLAIMED_AVAILABLE;
}

// The caller must have checked dayCurrent against listDay; there is no test here. Exactly one of
// the three claim buttons is switched on, by the day's number.
void DailyRewardController::PrepareOfferedDay() {
    const DailyRewardData& data = Record();
    // A copy, not a reference: SaveData advances the record while this keeps the old day, and
    // IsOffered relies on that difference.
    dayReward_Cur = data.listDay[static_cast<size_t>(data.dayCurrent)];
    if (btnClaim_Day1) btnClaim_Day1->SetActive(dayReward_Cur.idDay == 1);
    if (btnClaim_Day7) btnClaim_Day7->SetActive(dayReward_Cur.idDay == kDays);
    if (btnClaim) btnClaim->SetActive(dayReward_Cur.idDay != 1 && dayReward_Cur.idDay != kDays);
}

void DailyRewardController::Show_DailyReward() {
    if (!engine::Prefs::HasKey("FIRST_TIME_PLAY")) return;
    const DailyRewardData& data = Record();
    if (engine::Prefs::HasKey(kKey)) {
        // Read before the range test, so an unreadable stamp is repaired even when the calendar is
        // finished.
        const DateTime last = ConvertToDateTime();
        if (data.dayCurrent < 0 || data.dayCurrent >= static_cast<int>(data.listDay.size())) return;
        // Done even when less than a day has passed and the panel stays closed, so the buttons and
        // dayReward_Cur match the record anyway.
        PrepareOfferedDay();
        if (DateTime::Now() - last >= kDaySeconds) OpenPanel(ClassStack::kFullPanel);
        return;
    }
    // With no stored record there is no last claim to wait for, so the current day is offered at
    // once.
    if (data.dayCurrent < 0 || data.dayCurrent >= static_cast<int>(data.listDay.size())) return;
    PrepareOfferedDay();
    DataMissionController::SetDataMission(TypeMission::Achievement, 0, 1);
    if (auto* achievements = AchievementManager::THIS.Get()) achievements->Check_Notification_Achievement();
    OpenPanel(ClassStack::kFullPanel);
}

void DailyRewardController::FirstOpenPanel() {
    popupClaimPending_ = false;
    Reload();
}

void DailyRewardController::Reload() {
    const DailyRewardData& data = Record();
    for (size_t i = 0; i < listDay.size() && i < data.listDay.size(); ++i)
        if (listDay[i]) listDay[i]->SetData(data.listDay[i]);
}

// After day 3 is claimed the record points at day 4 while dayReward_Cur still holds day 3, so the
// ids differ and a repeated press is refused.
bool DailyRewardController::IsOffered() const {
    const DailyRewardData& data = Record();
    if (data.dayCurrent < 0 || data.dayCurrent >= static_cast<int>(data.listDay.size())) return false;
    const DayReward& day = data.listDay[static_cast<size_t>(data.dayCurrent)];
    return day.idDay == dayReward_Cur.idDay && day.rewardState == DailyRewardState::UNCLAIMED_AVAILABLE;
}

void DailyRewardController::Button_Claim() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
    // While the popup shows this day, the choice is made there; once dismissed, the day may be claimed again.
    if (!IsOffered() || (popupClaimPending_ && popupClaim && popupClaim->IsShown())) return;
    popupClaimPending_ = false;
    const RewardDaily reward = dayReward_Cur.reward;
    if (dayReward_Cur.idDay == 1) {
        // The claim is stored before the icons start, so an interruption during the effect cannot
        // leave the day open for a second payment.
        SaveData();
        auto* wallet = CoinGemController::THIS.Get();
        if (!wallet) return;
        // The icons' starting point; without the marker object they start from the zero vector.
        const engine::Vector3 from =
            wallet->objDay1_Fake ? wallet->objDay1_Fake->transform().position() : engine::Vector3{};
        if (reward.typeReward == TypeReward::GOLD) wallet->Effect_Coin(reward.valueReward, from);
        else if (reward.typeReward == TypeReward::GEM) wallet->Effect_Gem(reward.valueReward, from);
        return;
    }
    if (reward.typeReward == TypeReward::CHARACTER) {
        if (popupUnlockCharacter) {
            // For a fighter reward valueReward holds the fighter's id, not an amount.
            popupUnlockCharacter->SetData(static_cast<int>(reward.valueReward));
            popupUnlockCharacter->OpenPanel(ClassStack::kFullPanel);
        }
        SaveData();
        return;
    }
    // Nothing is recorded on this path yet: the pending flag tells Choose that the popup's next
    // payment belongs to this panel's day.
    if (!popupClaim) return;
    popupClaim->SetData(dayReward_Cur);
    popupClaim->OpenPanel(ClassStack::kPopup);
    popupClaimPending_ = true;
}

void DailyRewardController::Choose(bool tripled) {
    if (!popupClaim) return;
    // Taken before the popup's method runs, since that call may change what IsPending reports.
    const bool paying = popupClaim->IsPending() && popupClaim->dayReward;
    if (tripled) popupClaim->Button_OK_Daily_Reward();
    else popupClaim->Button_Daily_NoThanks();
    // The popup's own action has already run here; a choice that paid nothing, or one for a reward
    // this panel did not open, must not use up a calendar day.
    if (!paying || !popupClaimPending_) return;
    popupClaimPending_ = false;
    if (IsOffered()) SaveData();
}

void DailyRewardController::Update() {
    // Covers a popup that is gone after the advertisement tripled the day. Choose clears the flag
    // when it pays, so later frames do not pay again.
    if (popupClaimPending_ && popupClaim && !popupClaim->IsShown() && popupClaim->IsDailyTripled()) Choose(true);
}

void DailyRewardController::Button_No_Thanks() { Choose(false); }
void DailyRewardController::Button_Claim_X3() { Choose(true); }

// With seven entries and dayCurrent 2, entry 2 becomes claimed, dayCurrent 3, and entry 3
// available. From 6 it becomes 7, no entry is opened, and the range tests elsewhere refuse from
// then on.
void DailyRewardController::SaveData() {
    DailyRewardData& data = Record();
    if (data.dayCurrent < 0 || data.dayCurrent >= static_cast<int>(data.listDay.size())) return;
    data.listDay[static_cast<size_t>(data.dayCurrent)].rewardState = DailyRewardState::CLAIMED;
    ++data.dayCurrent;
    if (data.dayCurrent < static_cast<int>(data.listDay.size()))
        data.listDay[static_cast<size_t>(data.dayCurrent)].rewardState = DailyRewardState::UNCLAIMED_AVAILABLE;
    // The next day's 24 hours count from this moment, not from midnight or from the previous
    // stamp.
    data.dayLast = DateTime::Now().ToString();
    Write(data);
    ENGINE_TRACE("daily_claimed", {"day", dayReward_Cur.idDay});
    // The views show the new states at once.
    Reload();
}
