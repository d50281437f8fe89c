/*
 * Holds one reward at a time, from a daily login, a mission or a shop pack, and pays it at most
 * once. A SetData overload stores the reward through Hold and arranges lines and buttons; an
 * advertisement's success only reopens the popup with the larger amount, and a button then pays.
 * All three kinds share the pending flag, which each payment clears before handing amounts to the
 * wallet. Update watches for the popup being hidden, so that a shop pack is paid even without its
 * button.
 */
#include "game/menus/popups/PopupReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataMissionController.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/missions/AchievementQuestController.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/wallet/CoinGemController.h"

namespace {

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void ShowAmount(engine::GameObject* line, engine::Text* text, float amount) {
    SetActive(line, true);
    if (text) text->SetText(engine::FloatText(amount));
}

// Hands the amount to the wallet's coin or gem effect; other reward types are passed over.
void Fly(TypeReward type, float amount) {
    auto* wallet = CoinGemController::THIS.Get();
    if (!wallet) return;
    if (type == TypeReward::GOLD) wallet->Effect_Coin(amount, true);
    else if (type == TypeReward::GEM) wallet->Effect_Gem(amount, true);
}

void ShowAds(TypeAds placement) {
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(placement);
}

}  // namespace

void PopupReward::OnAwake() {
    using Role = GoogleMobileAdsController::HandlerRole;
    // The advertisement service calls back here when a rewarded video for the placement succeeds;
    // the callbacks show the larger amount but pay nothing.
    GoogleMobileAdsController::AddHandler(TypeAds::X3Daily, Role::Reward, this, [this] { Button_Daily_X3_Success_OK(); });
    GoogleMobileAdsController::AddHandler(TypeAds::X2Quest, Role::Reward, this, [this] { Button_Mission_X2_Success(); });
}

void PopupReward::ShowLines(float gold, float gem) {
    // Both lines are cleared first, since the previous reward may have used the other currency; an
    // amount of zero leaves its line hidden.
    SetActive(obj_Gold, false);
    SetActive(obj_Gem, false);
    if (gold > 0) ShowAmount(obj_Gold, txtValueGold, gold);
    if (gem > 0) ShowAmount(obj_Gem, txtValueGem, gem);
}

void PopupReward::ShowMissionLines(const Mission& mission, float factor) {
    float gold = 0, gem = 0;
    for (const auto& r : mission.missionData.listReward) {
        if (r.typeReward == TypeReward::GOLD) gold = static_cast<float>(r.valueReward) * factor;
        else if (r.typeReward == TypeReward::GEM) gem = static_cast<float>(r.valueReward) * factor;
    }
    ShowLines(gold, gem);
}

void PopupReward::RestartBar(engine::Image* bar, engine::GameObject* noThanks) {
    // The daily and mission bars share one handle: starting either stops the other.
    StopCoroutine(bar_);
    bar_ = StartCoroutine(Delay_NoThanks(bar, noThanks));
}

// Drains the bar from 1 to 0 and reveals the decline button only at the end, so the offer stands
// alone for about timeEffect / kBarStep frames.
engine::Routine PopupReward::Delay_NoThanks(engine::Image* bar, engine::GameObject* noThanks) {
    // Counted per frame, not per second.
    float remaining = timeEffect;
    if (bar) bar->SetFillAmount(1);
    SetActive(noThanks, false);
    while (remaining > 0) {
        co_await engine::NextFrame();
        remaining -= kBarStep;
        if (bar) bar->SetFillAmount(remaining / timeEffect);
    }
    // The last step may overshoot below zero, so the end value is set outright.
    if (bar) bar->SetFillAmount(0);
    SetActive(noThanks, true);
}

void PopupReward::Hold(std::optional<DayReward> daily, std::optional<Mission> mission,
                       std::optional<PackageEmpty> pack) {
    // Comes first, because the assignments below would overwrite a shop pack that is still unpaid.
    // It also clears pending_, which is why that flag is raised last.
    PayPendingShop();
    dayReward = std::move(daily);
    dailyTripled_ = false;
    m_Mission = std::move(mission);
    packageEmpty = std::move(pack);
    pending_ = true;
}

void PopupReward::SetData(const DayReward& reward) {
    Hold(reward, std::nullopt, std::nullopt);
    SetActive(objButtonDailyX3, true);
    RestartBar(imgEffect_X3_Daily, btnNoThanks_Daily);
    SetActive(obj_Button_X3_Reward_Success, false);
    SetActive(obj_button_quest_achievement, false);
    SetActive(obj_button_Shop, false);
    const float amount = reward.reward.valueReward;
    if (reward.reward.typeReward == TypeReward::GOLD) {
        ShowAmount(obj_Gold, txtValueGold, amount);
        SetActive(obj_Gem, false);
    } else if (reward.reward.typeReward == TypeReward::GEM) {
        ShowAmount(obj_Gem, txtValueGem, amount);
        SetActive(obj_Gold, false);
    }
}

void PopupReward::ShowAdsX3Daily() { ShowAds(TypeAds::X3Daily); }

void PopupReward::Button_Daily_X3_Success_OK() {
    // Empty when a mission or pack has replaced the daily reward while the advertisement ran; the
    // late callback is then ignored.
    if (!dayReward) return;
    dailyTripled_ = true;
    // Replaces the popup's own stack entry if it is still open, or brings it back if it was
    // dismissed; the buttons are switched afterwards to the confirmed state.
    OpenPanel(ClassStack::kPopup);
    SetActive(objButtonDailyX3, false);
    SetActive(obj_Button_X3_Reward_Success, true);
    const float amount = dayReward->reward.valueReward * kDailyFactor;
    if (dayReward->reward.typeReward == TypeReward::GOLD) ShowAmount(obj_Gold, txtValueGold, amount);
    else if (dayReward->reward.typeReward == TypeReward::GEM) ShowAmount(obj_Gem, txtValueGem, amount);
}

void PopupReward::PayDaily(float factor) {
    if (!pending_ || !dayReward) return;
    // Cleared before paying. The reward itself stays stored, so this flag is what makes a second
    // press, or the other button, do nothing.
    pending_ = false;
    Fly(dayReward->reward.typeReward, dayReward->reward.valueReward * factor);
    ENGINE_TRACE("reward_paid", {"mode", "daily"}, {"factor", factor});
}

void PopupReward::Button_OK_Daily_Reward() { PayDaily(kDailyFactor); }
void PopupReward::Button_Daily_NoThanks() { PayDaily(1); }

// Before the advertisement the doubling offer is shown, after it the OK button, never both.
// Despite its name, objButtonDailyX2 belongs to the mission layout.
void PopupReward::ShowMissionButtons(bool doubled) {
    SetActive(objButtonDailyX3, false);
    SetActive(obj_Button_X3_Reward_Success, false);
    SetActive(obj_button_quest_achievement, true);
    SetActive(objButtonDailyX2, !doubled);
    SetActive(obj_Button_Mission_OK, doubled);
    SetActive(obj_button_Shop, false);
}

void PopupReward::SetData(const Mission& mission) {
    Hold(std::nullopt, mission, std::nullopt);
    ShowMissionButtons(false);
    RestartBar(imgEffect_X2_Mission, btnNoThank_Mission);
    // The factor 1 shows the plain reward; the advertisement's callback redraws the lines with
    // kMissionFactor.
    ShowMissionLines(mission, 1);
}

void PopupReward::ShowAdsX2Quest() { ShowAds(TypeAds::X2Quest); }

void PopupReward::Button_Mission_X2_Success() {
    if (!m_Mission) return;
    OpenPanel(ClassStack::kPopup);
    ShowMissionButtons(true);
    ShowMissionLines(*m_Mission, kMissionFactor);
}

// Pays, marks the mission claimed, then reloads its list, in that order, so the rebuilt list
// already shows the claim.
void PopupReward::PayMission(float factor) {
    if (!pending_ || !m_Mission) return;
    pending_ = false;
    const MissionData& data = m_Mission->missionData;
    for (const auto& r : data.listReward) Fly(r.typeReward, static_cast<float>(r.valueReward) * factor);
    ENGINE_TRACE("reward_paid", {"mode", "mission"}, {"factor", factor}, {"id", data._idMission});
    auto* store = DataMissionController::THIS.Get();
    if (!store) return;
    store->SetDataMission_Claim(data.typeMission, data._idMission);
    if (data.typeMission == TypeMission::Achievement) {
        // With a controller present the reload goes through it; otherwise the stored data is
        // reloaded directly.
        if (achievementQuestController) achievementQuestController->LoadData_Achievement();
        else store->LoadData_Achievement();
    } else {
        // A claimed quest also counts one step towards the all-quests entry, recorded before the
        // reload so that the new list includes it.
        DataMissionController::SetDataMission(TypeMission::Quest, MissionDatabase::kAllQuestsId, 1);
        if (achievementQuestController) achievementQuestController->LoadData_Quest();
        else store->LoadData_Quest();
    }
}

void PopupReward::Button_Mission_X2_Success_OK() { PayMission(kMissionFactor); }
void PopupReward::Button_Quest_No_Thank() { PayMission(1); }

void PopupReward::SetData(const PackageEmpty& pack) {
    Hold(std::nullopt, std::nullopt, pack);
    SetActive(objButtonDailyX3, false);
    SetActive(obj_Button_X3_Reward_Success, false);
    SetActive(obj_button_quest_achievement, false);
    SetActive(obj_button_Shop, true);
    float gold = 0, gem = 0;
    for (const auto& r : pack.listValueRewards) {
        // The bonus is part of the shown amount: a reward of 100 with a bonus of 20 reads 120, the
        // same sum that Button_Shop_OK pays.
        if (r.typeReward == TypeReward::GOLD) gold = static_cast<float>(r.valueReward + r.valueBonus);
        else if (r.typeReward == TypeReward::GEM) gem = static_cast<float>(r.valueReward + r.valueBonus);
    }
    ShowLines(gold, gem);
}

void PopupReward::Button_Shop_OK() {
    // A second press finds no pack.
    if (!pending_ || !packageEmpty) return;
    pending_ = false;
    for (const auto& r : packageEmpty->listValueRewards)
        Fly(r.typeReward, static_cast<float>(r.valueReward + r.valueBonus));
    ENGINE_TRACE("reward_paid", {"mode", "shop"}, {"pack", packageEmpty->_idPack});
    // An empty pack makes the later calls from Update and Hold do nothing.
    packageEmpty.reset();
}

void PopupReward::PayPendingShop() {
    if (packageEmpty) Button_Shop_OK();
}

void PopupReward::OpenPanel(int typePopup) {
    PanelBase::OpenPanel(typePopup);
    // Recorded at once rather than in the next Update, so a popup opened and dismissed between two
    // frames is still noticed. An earlier true is kept, so a dismissal not yet handled is not
    // lost.
    wasShown_ = wasShown_ || IsShown();
}

void PopupReward::Update() {
    const bool shown = IsShown();
    // A shop reward is paid on any dismissal: the offer is already marked taken.
    if (wasShown_ && !shown) PayPendingShop();
    wasShown_ = shown;
}
