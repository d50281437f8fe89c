/*
 * Keeps the coin and gem balances and their shown numbers in step, with the motion around a
 * change. Change_Coin and Change_Gem store the whole change through Save and then count the text
 * towards it. Effect_Coin and Effect_Gem pass a credit to a burst controller, or store it directly
 * when there is none. ChangeText moves only the text. The balance in the user record is what
 * counts; the text is corrected from it.
 */
#include "game/menus/wallet/CoinGemController.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Json.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataMissionController.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/missions/AchievementManager.h"
#include "game/menus/wallet/RoyalCollectingController.h"

namespace {

// Returns a reference, so adding to the result changes the user record itself.
float& Balance(ObjectPooling& state, bool coin) { return coin ? state.UserEmpty.golds : state.UserEmpty.gems; }

// Credits are ignored and spending is reported as a positive number: -300 coins add 300 to a quest
// and an achievement, while gems feed an achievement only.
void ReportSpend(float amount, bool coin) {
    if (amount >= 0) return;
    const float spent = -amount;
    if (coin) {
        DataMissionController::SetDataMission(TypeMission::Quest, 7, spent);
        DataMissionController::SetDataMission(TypeMission::Achievement, 3, spent);
    } else {
        DataMissionController::SetDataMission(TypeMission::Achievement, 4, spent);
    }
    if (auto* achievements = AchievementManager::THIS.Get()) achievements->Check_Notification_All();
}

}  // namespace

// The step is the power of ten matching the length of the number's text, so long amounts count
// down quickly: 250 goes 100, 100, then five steps of 10, seven in all. The sign is dropped first,
// or it would add a digit.
float CoinGemController::CountStep(float remaining) {
    const auto digits = engine::FloatText(std::fabs(remaining)).size();
    return std::pow(10.0f, static_cast<float>(digits) - 1);
}

// Up to 10, one icon stands for each whole unit, so 7 gives 7; above that the number of icons is
// fixed and no longer tells the amount.
int CoinGemController::BurstCount(float amount, bool checkCoin) {
    if (amount > 10) return checkCoin ? kBurstCoins : kBurstGems;
    return static_cast<int>(amount);
}

void CoinGemController::Start() {
    Show_Coin_Gem(true);
    Show_Coin_Gem(false);
}

void CoinGemController::Show(bool checkCoin, float value) {
    if (auto* text = checkCoin ? txt_Golds : txt_Gems) text->SetText(engine::FloatText(value));
}

void CoinGemController::Show_Coin_Gem(bool checkCoin) {
    if (auto* state = ObjectPooling::THIS.Get()) Show(checkCoin, Balance(*state, checkCoin));
}

// Takes credits and debits alike and leaves the text alone; callers refresh it.
void CoinGemController::Save(bool checkCoin, float value) {
    auto* state = ObjectPooling::THIS.Get();
    if (!state) return;
    Balance(*state, checkCoin) += value;
    state->SaveUserEmpty();
    ENGINE_TRACE("wallet", {"coins", state->UserEmpty.golds}, {"gems", state->UserEmpty.gems});
}

void CoinGemController::Save_Gold(float value) { Save(true, value); }
void CoinGemController::Save_Gem(float value) { Save(false, value); }

void CoinGemController::Change_Coin(float valueCoin) {
    ReportSpend(valueCoin, true);
    // Two counts running together would write the same text in turns. Gems have their own handle,
    // so a coin count doesn't stop a gem count.
    StopCoroutine(countCoin_);
    countCoin_ = StartCoroutine(Delay_Count(valueCoin, true));
}

void CoinGemController::Change_Gem(float valueCoin) {
    ReportSpend(valueCoin, false);
    StopCoroutine(countGem_);
    countGem_ = StartCoroutine(Delay_Count(valueCoin, false));
}

engine::Routine CoinGemController::Delay_Count(float amount, bool checkCoin) {
    auto* state = ObjectPooling::THIS.Get();
    if (!state) co_return;
    // The stored balance already holds any change of a count that was stopped.
    float shown = Balance(*state, checkCoin);
    Show(checkCoin, shown);
    // The full change is stored before the first wait, so stopping the count later loses only
    // animation.
    Save(checkCoin, amount);
    engine::Image* icon = checkCoin ? imgCoin : imgGem;
    if (icon) icon->transform().SetLocalScale({1, 1, 1});
    const float direction = amount < 0 ? -1.0f : 1.0f;
    float remaining = amount;
    // Multiplying by the direction lets one test serve both signs: -250 and 250 both run until
    // nothing is left.
    while (remaining * direction > 0) {
        const float step = CountStep(remaining);
        remaining -= direction * step;
        co_await engine::WaitFixed();
        Punch(icon, 1.2f, 0.2f, 0.1f, false);
        shown += direction * step;
        Show(checkCoin, shown);
        co_await engine::NextFrame();
    }
    if (icon) icon->transform().SetLocalScale({1, 1, 1});
    // The state is looked up again because it may have gone during the waits. Showing the stored
    // balance also picks up changes saved while the count ran.
    if (auto* s = ObjectPooling::THIS.Get()) Show(checkCoin, Balance(*s, checkCoin));
}

void CoinGemController::Punch(engine::Image* icon, float to, float upTime, float backTime, bool elastic) {
    if (!icon) return;
    auto& t = icon->transform();
    // A punch still running on this icon would fight over its scale. SetTarget below ties the new
    // sequence to the transform so that the next call can find and end it.
    engine::Tweens::KillTarget(&t);
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Scale(t, to, upTime).SetEase(elastic ? engine::Ease::OutElastic : engine::Ease::Linear));
    seq.Append(engine::Tweens::Scale(t, 1.0f, backTime).SetEase(elastic ? engine::Ease::OutBack : engine::Ease::Linear));
    seq.SetTarget(&t);
}

void CoinGemController::Effect_Coin(float amount, bool singleIcon) {
    const engine::GameObject* from = singleIcon ? img_Gold_Fake_Single : img_Gold_Fake;
    Effect_Coin(amount, from ? from->transform().position() : engine::Vector3{});
}

void CoinGemController::Effect_Gem(float amount, bool singleIcon) {
    const engine::GameObject* from = singleIcon ? img_Gold_Fake_Single : img_Gem_Fake;
    Effect_Gem(amount, from ? from->transform().position() : engine::Vector3{});
}

void CoinGemController::Effect_Coin(float amount, engine::Vector3 start) { Burst(amount, true, start); }
void CoinGemController::Effect_Gem(float amount, engine::Vector3 start) { Burst(amount, false, start); }

void CoinGemController::Burst(float amount, bool checkCoin, engine::Vector3 start) {
    // Only credits fly; spending goes through Change_Coin and Change_Gem.
    if (amount <= 0) return;
    const int count = BurstCount(amount, checkCoin);
    RoyalCollectingController* burst = checkCoin ? royalCollectingController_Coin : royalCollectingController_Gem;
    if (burst) {
        // Icon count and amount travel separately: 500 coins fly as kBurstCoins icons but are
        // still worth 500. Returning here skips the direct credit below.
        burst->CollectItemAtPosition(count, amount, checkCoin, start);
        return;
    }
    // Without a burst controller the credit still happens.
    Save(checkCoin, amount);
    Show_Coin_Gem(checkCoin);
}

void CoinGemController::Change_Money(int valueExtend, bool checkCoin) { ChangeText(valueExtend, checkCoin); }
void CoinGemController::ChangeText_Coin(int valueExtend) { ChangeText(valueExtend, true); }
void CoinGemController::ChangeText_Gem(int valueExtend) { ChangeText(valueExtend, false); }

void CoinGemController::ChangeText(int valueExtend, bool checkCoin) {
    engine::Text* text = checkCoin ? txt_Golds : txt_Gems;
    if (!text) return;
    // The shown text may be in exponent form; an unreadable one starts from the stored balance.
    const std::string& shown = text->text();
    float value = 0;
    auto [end, err] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // The whole text must parse as a number, so "1e+06" is accepted while a number followed by
    // other characters falls back to the balance.
    if (err != std::errc() || end != shown.data() + shown.size()) {
        auto* state = ObjectPooling::THIS.Get();
        value = state ? Balance(*state, checkCoin) : 0;
    }
    // Only the text changes here; nothing is saved, so a later Show_Coin_Gem puts the stored
    // balance back.
    Show(checkCoin, value + static_cast<float>(valueExtend));
    auto& t = text->transform();
    engine::Tweens::KillTarget(&t);
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Scale(t, 1.2f, 0.25f).SetEase(engine::Ease::OutElastic));
    seq.Append(engine::Tweens::Scale(t, 1.0f, 0.25f).SetEase(engine::Ease::OutBack));
    seq.SetTarget(&t);
    if (checkCoin) Punch(imgCoin, 1.2f, 0.2f, 0.2f, true);
    else Punch(imgGem, 1.1f, 1.0f, 1.0f, true);
}
