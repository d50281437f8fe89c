/*
 * Turns a typed code into a fighter reveal or a coin and gem payment. ConfirmGift checks the code,
 * marks it used and picks the reward; an amount is then held in gold and gem with pending_ set
 * until GetRewardGiftGoldGem pays it. Update watches the reward popup and makes that same call
 * when the popup disappears.
 */
#include "game/menus/gift/GiftCodeController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/MyFireBaseRemoteConfig.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/popups/PopupUnlockCharacter.h"
#include "game/menus/wallet/CoinGemController.h"

namespace {
void PlaySound(const char* clip) {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(clip);
}
void Back() {
    if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
}
}  // namespace

// On a failed load giftCodeData keeps its empty lists, so IndexOf finds nothing and each code is
// refused.
void GiftCodeController::OnAwake() {
    if (auto loaded = GiftCodeData::LoadAuthored()) giftCodeData = loaded.Value();
    else engine::Log::Error("{}", loaded.Error());
}

void GiftCodeController::FirstOpenPanel() {
    auto* state = ObjectPooling::THIS.Get();
    // Asks for the configuration again on opening, but only after a first load, so that
    // ConfirmGift can compare with a newer published code.
    if (auto* remote = ObjectPooling::FirebaseRemote.Get(); remote && state && state->isLoadedFirebaseRemote)
        remote->FetchFireBase();
    PlaySound("clickButtonPopup");
    if (TMPInputField) TMPInputField->SetTextWithoutNotify("");
    if (txtInfor) txtInfor->SetTerm("ENTERYOURCODE");
}

void GiftCodeController::ClosePanel() {
    PlaySound("turnOffPopup");
    Back();
}

void GiftCodeController::ConfirmGift() {
    PlaySound("clickButtonPopup");
    std::string code = TMPInputField ? TMPInputField->text() : "";
    if (code.empty()) {
        if (txtInfor) txtInfor->SetTerm("GIFTNULL");
        return;
    }
    // Typing "ab12" is looked up as "AB12". The lambda takes unsigned char because toupper is
    // undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    auto* remote = ObjectPooling::FirebaseRemote.Get();
    auto* state = ObjectPooling::THIS.Get();
    const int p = giftCodeData.IndexOf(code);
    // The code's own key marks it used; only the shipped codes' form (letters
    // and digits) is ever looked up, so no key of the game's is taken for one.
    const bool accepted = p >= 0 && GiftCodeData::IsCodeForm(code) && !engine::Prefs::HasKey(code) && remote &&
                          !remote->stringGiftCode.empty() && code == remote->stringGiftCode;
    // A missing state object is refused here, before the code is marked, so the player can still
    // use the code later.
    if (!accepted || !state) {
        if (txtInfor) txtInfor->SetTerm("GIFTEXPIRED");
        ENGINE_TRACE("gift_code_refused", {"known", p >= 0});
        return;
    }
    // Marked and flushed before any reward is given, so an interruption afterwards cannot make the
    // code usable twice.
    engine::Prefs::SetInt(code, 1);
    engine::Prefs::Save();
    // The code's position serves as the fighter's id; no entry, or a fighter already owned, falls
    // through to coins and gems.
    const ElementDataCharacter* entry = state->FindCollectionEntry(p);
    if (entry && !entry->IsOwned()) {
        ENGINE_TRACE("gift_code_redeemed", {"fighter", p});
        Back();
        if (panelUnlockCharacter) {
            panelUnlockCharacter->SetData(p);
            panelUnlockCharacter->OpenPanel(ClassStack::kFullPanel);
        }
        return;
    }
    gold = giftCodeData.GoldAt(p);
    gem = giftCodeData.GemAt(p);
    ENGINE_TRACE("gift_code_redeemed", {"coins", gold}, {"gems", gem});
    if (txtGold) txtGold->SetText(std::to_string(gold));
    if (txtGem) txtGem->SetText(std::to_string(gem));
    // Set before the popup opens, so a claim arriving from the popup finds the reward waiting.
    pending_ = true;
    rewardShown_ = false;
    // Without a popup there is nothing to wait for, so the amount is paid at once.
    if (!giftGoldGem) return GetRewardGiftGoldGem();
    giftGoldGem->OpenPanel(ClassStack::kPopup);
    rewardShown_ = giftGoldGem->IsShown();
}

void GiftCodeController::GetRewardGiftGoldGem() {
    if (!pending_) return;
    // Cleared before paying: the claim button and the closing popup seen by Update can both lead
    // here, and only the first call pays.
    pending_ = false;
    if (auto* wallet = CoinGemController::THIS.Get()) {
        wallet->Effect_Coin(static_cast<float>(gold), true);
        wallet->Effect_Gem(static_cast<float>(gem), true);
    }
    ENGINE_TRACE("gift_code_paid", {"coins", gold}, {"gems", gem});
}

void GiftCodeController::Update() {
    // The code is already marked used: its reward is paid on any dismissal.
    if (!pending_ || !giftGoldGem) return;
    const bool shown = giftGoldGem->IsShown();
    // Pays on the change from shown to hidden. A popup not yet visible leaves rewardShown_ false,
    // so the reward waits instead of being paid before the player has seen it.
    if (rewardShown_ && !shown) GetRewardGiftGoldGem();
    rewardShown_ = rewardShown_ || shown;
}
