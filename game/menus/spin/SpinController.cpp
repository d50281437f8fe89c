/*
 * Draws the wheel's results, plays each turn towards a result already decided, and hands it to the
 * popup for payment. Free, coin and advertisement turns meet in StartTurn, which draws the slice;
 * Update then moves the wheel, opens the popup and releases the lock. The 10-spin skips the wheel
 * and passes on ten draws at once. The ladder step is kept in Prefs, the free stamp and claimed
 * flag in the user record, and the turn count in the fighter's collection entry.
 */
#include "game/menus/spin/SpinController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataMissionController.h"
#include "game/core/DateTime.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/missions/AchievementManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/popups/PopupNotEnoughMoney.h"
#include "game/menus/popups/PopupUnlockCharacter.h"
#include "game/menus/spin/PopupRewardSpinController.h"
#include "game/menus/wallet/CoinGemController.h"

namespace {

constexpr float kStepSeconds = 0.02f;
constexpr float kStopSeconds = 0.3f;
constexpr int kTurnSegments = 120;  // fifteen whole turns of eight slices
constexpr int kSpeedUpSegments = 40;
constexpr int kSlowDownBefore = 79;
constexpr int kQuestSpins = 3;
constexpr int kAchievementSpins = 5;

void CountTurns(int n) {
    DataMissionController::SetDataMission(TypeMission::Quest, kQuestSpins, n);
    DataMissionController::SetDataMission(TypeMission::Achievement, kAchievementSpins, n);
    if (auto* achievements = AchievementManager::THIS.Get()) achievements->Check_Notification_All();
}

}  // namespace

// If loading fails, data keeps its empty lists: LadderEntry then finds nothing and each draw comes
// out as slice 0.
void SpinController::OnAwake() {
    if (auto loaded = SpinWheelData::LoadAuthored()) data = loaded.Value();
    else engine::Log::Error("{}", loaded.Error());
}

void SpinController::Start() {
    GoogleMobileAdsController::AddHandler(TypeAds::FreeSpin, GoogleMobileAdsController::HandlerRole::Reward, this,
                                          [this] { RewardWatchVideoToSpin(); });
    for (auto role : {GoogleMobileAdsController::HandlerRole::Unavailable,
                      GoogleMobileAdsController::HandlerRole::NotComplete})
        GoogleMobileAdsController::AddHandler(TypeAds::FreeSpin, role, this, [this] { CloseAdNotComplete(); });
}

ElementDataCharacter* SpinController::LadderEntry() const {
    auto* state = ObjectPooling::THIS.Get();
    const int s = engine::Prefs::GetInt(kLadderKey, 0);
    if (!state || s < 0 || s >= static_cast<int>(data.listCharacterSpin.size())) return nullptr;
    return state->FindCollectionEntry(data.listCharacterSpin[static_cast<size_t>(s)]);
}

ElementDataCharacter* SpinController::SpinFighter() const {
    auto* state = ObjectPooling::THIS.Get();
    return state ? state->FindCollectionEntry(data.characterUnlockBySpin) : nullptr;
}

void SpinController::FirstOpenPanel() {
    ChangeSpinCharacter();
    Refresh();
}

void SpinController::ChangeSpinCharacter() {
    // Climbs to the first ladder fighter not yet owned, storing each step: with step 1 stored and
    // the fighters at 1 and 2 owned, it ends on 3. An entry that can't be found is passed over
    // like an owned one. The loop ends because the step rises on each pass and the last one
    // settles for the gems look.
    for (;;) {
        isGetCharacter = false;
        const int s = engine::Prefs::GetInt(kLadderKey, 0);
        const ElementDataCharacter* entry = LadderEntry();
        if (entry && !entry->IsOwned()) {
            auto* state = ObjectPooling::THIS.Get();
            if (imgCharacter && state) imgCharacter->SetSprite(state->GetAvatarById(entry->Id()));
            if (txtGem) txtGem->gameObject().SetActive(false);
            return;
        }
        if (s >= SpinWheelData::kLadder - 1) {
            GetLuckyCharacter();
            return;
        }
        engine::Prefs::SetInt(kLadderKey, s + 1);
        engine::Prefs::Save();
    }
}

void SpinController::GetLuckyCharacter() {
    if (imgCharacter) imgCharacter->SetSprite(sprGems);
    if (txtGem) {
        txtGem->gameObject().SetActive(true);
        txtGem->SetText(engine::FloatText(kLadderGems));
    }
}

int SpinController::GetIndexRotated() { return GetIndexRotated(engine::Random::Range(0, SpinWheelData::kRollEnd)); }

// Tries slices 0 to 6 in order, and the first window holding r wins. The last slice is left out
// because its chance comes from the ladder: a roll no other slice holds is tested against the
// window of the stored step. Failing that, the result is slice 0.
int SpinController::GetIndexRotated(int r) {
    for (int i = 0; i + 1 < static_cast<int>(data.percentRotate.size()); ++i)
        if (data.percentRotate[static_cast<size_t>(i)].Holds(r)) return i;
    const int s = engine::Prefs::GetInt(kLadderKey, 0);
    ElementDataCharacter* entry = LadderEntry();
    if (!entry || s >= static_cast<int>(data.percentRotateCharacter.size())) return 0;
    if (!entry->IsOwned()) {
        // The flag allows one fighter win until ChangeSpinCharacter clears it, so in a 10-spin a
        // second roll inside this window gives 0 where the first gave 7.
        if (data.percentRotateCharacter[static_cast<size_t>(s)].Holds(r) && !isGetCharacter) {
            isGetCharacter = true;
            return SpinWheelData::kSlices - 1;
        }
        return 0;
    }
    // An owned ladder fighter can't be drawn; the step moves on so that a later roll is tested
    // against the next one.
    if (s < SpinWheelData::kLadder - 1) {
        engine::Prefs::SetInt(kLadderKey, s + 1);
        engine::Prefs::Save();
    }
    return 0;
}

int64_t SpinController::SecondsToFree() const {
    auto* state = ObjectPooling::THIS.Get();
    if (!state || state->UserEmpty.IsCanFreeSpin()) return 0;
    const int64_t since = DateTime::Now() - DateTime::ParseOrNever(state->UserEmpty.dateTimeFreeSpin);
    // The clamp bounds both ends: 1000 seconds after the stamp 6200 are left, and a stamp ahead of
    // the clock gives at most the full 7200.
    return std::clamp<int64_t>(kFreeSeconds - since, 0, kFreeSeconds);
}

void SpinController::Lock(bool busy) {
    isCanRotateSpin = busy;
    if (imgLockSpin) imgLockSpin->SetActive(busy);
}

void SpinController::StartTurn(bool free) {
    Lock(true);
    CountTurns(1);
    drawn_ = GetIndexRotated();
    speed_ = 0;
    // Positions count slices. With slice 3 drawn, the wheel starts at 3, speeds up until 43 and
    // ends just past a point between 123.2 and 123.8, which is slice 3 again because 120 slices
    // are whole turns. The random fraction keeps the stop off the slice's edges. Slowing starts 79
    // slices before that point, here at 44.2 to 44.8.
    progress_ = static_cast<float>(drawn_);
    min_ = progress_ + kSpeedUpSegments;
    next_ = progress_ + kTurnSegments + engine::Random::Range(0.2f, 0.8f);
    max_ = next_ - kSlowDownBefore;
    stepClock_ = 0;
    stopClock_ = 0;
    freeTurn_ = free;
    turning_ = true;
}

bool SpinController::HasPending() const { return popupRewardSpinController && popupRewardSpinController->HasPending(); }

void SpinController::LogEvent(const char* name) {
    if (auto* analytics = ObjectPooling::FirebaseLogEvent.Get()) analytics->LogEventWithString(name);
}

void SpinController::Update() {
    // Results still waiting when the panel has been left are paid then.
    if (!turning_ && HasPending() && !IsShown() && !popupRewardSpinController->IsRevealing())
        popupRewardSpinController->Claim();
    if (turning_) {
        if (progress_ <= next_) {
            // Moves in fixed steps and carries the remainder to the next frame, so the motion and
            // the stopping point don't depend on the frame rate; a long frame simply runs several
            // steps.
            for (stepClock_ += engine::Time::deltaTime(); stepClock_ >= kStepSeconds && progress_ <= next_;
                 stepClock_ -= kStepSeconds) {
                // Slowing ends once the speed is down to about 0.02, still above zero; at zero the
                // wheel could stall short of next_ and the turn would never finish.
                if (progress_ <= min_) speed_ += 0.02f;
                else if (progress_ >= max_ && speed_ > 0.02f) speed_ -= 0.01f;
                progress_ += speed_;
            }
            if (rectRotate) rectRotate->SetLocalEulerAngles({0, 0, WheelAngle()});
        } else if ((stopClock_ += engine::Time::deltaTime()) >= kStopSeconds) {
            turning_ = false;
            speed_ = 0;
            // The popup gets the result before the lock opens, so HasPending can hold off the next
            // spin from then on.
            if (popupRewardSpinController) popupRewardSpinController->OpenPopup(drawn_);
            IncreaseRollSpin(1);
            Lock(false);
        }
    }
    ShowFreeState();
}

void SpinController::ShowFreeState() {
    if (txtTimeToFree) {
        const int64_t t = SecondsToFree();
        if (objTimeToFreeRoll) objTimeToFreeRoll->SetActive(t > 0);
        if (objNotificationRotateFree) objNotificationRotateFree->SetActive(t == 0);
        if (t > 0) {
            // t is at most 7200 here, so the longest wait reads "2:00:00" and fits the buffer;
            // 3725 seconds read "1:02:05".
            char text[16];
            std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(t / 3600 % 24),
                          static_cast<int>(t / 60 % 60), static_cast<int>(t % 60));
            if (txtTimeToFree->text() != text) txtTimeToFree->SetText(text);
        }
    }
}

void SpinController::ClickSpinRotateFree() {
    auto* state = ObjectPooling::THIS.Get();
    if (isCanRotateSpin || HasPending() || !state || !state->UserEmpty.IsCanFreeSpin()) return;
    LogEvent("SPINNER_FREE");
    // The stamp is saved before the turn starts, so leaving mid-turn doesn't bring the free turn
    // back.
    state->UserEmpty.dateTimeFreeSpin = DateTime::Now().ToString();
    state->SaveUserEmpty();
    StartTurn(true);
}

bool SpinController::Pay(float price, UnlockType currency) {
    auto* state = ObjectPooling::THIS.Get();
    if (!state) return false;
    const bool coins = currency == UnlockType::UnlockCoin;
    // A reference into the user record, so without a wallet controller the subtraction below
    // changes the stored balance itself. A balance equal to the price is enough.
    float& balance = coins ? state->UserEmpty.golds : state->UserEmpty.gems;
    if (balance < price) {
        if (m_PopupNotEnoughMoney) {
            m_PopupNotEnoughMoney->SetText(static_cast<int>(currency));
            m_PopupNotEnoughMoney->OpenPanel(ClassStack::kPopup);
        }
        return false;
    }
    auto* wallet = CoinGemController::THIS.Get();
    if (wallet && coins) wallet->Change_Coin(-price);
    else if (wallet) wallet->Change_Gem(-price);
    else balance -= price;
    state->SaveUserEmpty();
    return true;
}

void SpinController::RollSpineByGem() {
    // Charges coins despite the method's name. Pay stands last because it takes the money: a busy
    // wheel or waiting results end the test before that.
    if (isCanRotateSpin || HasPending() || !Pay(kCoinPrice, UnlockType::UnlockCoin)) return;
    LogEvent("SPINNER_COIN");
    StartTurn(false);
}

void SpinController::ShowAds() {
    if (isCanRotateSpin || HasPending()) return;
    auto* ads = ObjectPooling::GoogleMobileAdsController.Get();
    if (!ads) return;  // no service: the wheel is never locked
    // Locked before the request: if a handler answered inside the call, locking afterwards would
    // undo its release and leave the wheel stuck.
    Lock(true);
    ads->ShowRewardedAd(TypeAds::FreeSpin);
}

void SpinController::RewardWatchVideoToSpin() {
    // A reward arriving during a turn is dropped, as a second StartTurn would draw again and
    // replace the result still on its way.
    if (turning_) return;
    LogEvent("SPINNER_WATCH_VIDEO");
    StartTurn(false);
}

void SpinController::CloseAdNotComplete() {
    if (turning_) return;
    Lock(false);
}

void SpinController::Roll10Time() {
    if (isCanRotateSpin || HasPending() || !Pay(kTenSpinPrice, UnlockType::UnlockGems)) return;
    LogEvent("SPINNER_DIAMOND");
    CountTurns(kTenSpins);
    IncreaseRollSpin(kTenSpins);
    isCanRotateSpin = true;  // the cover stays hidden
    std::vector<int> drawn;
    // Drawn one after another because a draw can affect the next: it may set isGetCharacter or
    // move the ladder.
    for (int i = 0; i < kTenSpins; ++i) drawn.push_back(GetIndexRotated());
    if (popupRewardSpinController) popupRewardSpinController->Open10Spin(drawn);
    else isCanRotateSpin = false;
}

void SpinController::IncreaseRollSpin(int numberRoll) {
    auto* state = ObjectPooling::THIS.Get();
    ElementDataCharacter* fighter = SpinFighter();
    if (!state || !fighter) return;
    fighter->numberUsedSpin += static_cast<float>(numberRoll);
    state->SaveCollectionData();
    CheckRotateSpin();
}

void SpinController::CheckRotateSpin() {
    auto* state = ObjectPooling::THIS.Get();
    const ElementDataCharacter* fighter = SpinFighter();
    if (!state || !fighter) return;
    // isGetRotateSpin limits the claim to one time. The counter text is capped at the goal: 57
    // turns towards a goal of 50 read "50/50".
    const bool claimable = fighter->numberUsedSpin >= fighter->valueUnlock && !state->UserEmpty.isGetRotateSpin;
    if (objClaim) objClaim->SetActive(claimable);
    if (objClaimed) objClaimed->SetActive(state->UserEmpty.isGetRotateSpin);
    if (txtCounter)
        txtCounter->SetText(std::to_string(static_cast<int>(std::min(fighter->numberUsedSpin, fighter->valueUnlock))) +
                            "/" + std::to_string(static_cast<int>(fighter->valueUnlock)));
}

void SpinController::ClickClaimCharacter() {
    auto* state = ObjectPooling::THIS.Get();
    ElementDataCharacter* fighter = SpinFighter();
    if (!state || !fighter || state->UserEmpty.isGetRotateSpin || fighter->numberUsedSpin < fighter->valueUnlock) return;
    if (objClaim) objClaim->SetActive(false);
    if (objClaimed) objClaimed->SetActive(true);
    LogEvent("SPINNER_UNLOCKED_CHARRECTER");
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
    // Read before the sort, after which fighter may no longer point at the same entry.
    const int id = fighter->Id();
    state->UserEmpty.isGetRotateSpin = true;
    fighter->unlockType = UnlockType::None;
    state->SortListDataCharacter();
    state->SaveCollectionData();
    state->SaveUserEmpty();
    // The reveal's confirm tells every fighter list.
    if (m_PopupUnlockCharacter) {
        m_PopupUnlockCharacter->SetData(id);
        m_PopupUnlockCharacter->OpenPanel(ClassStack::kFullPanel);
    }
    CheckRotateSpin();
}

void SpinController::Refresh() {
    CheckRotateSpin();
    ShowFreeState();
}
