/*
 * Fills one shop card from an offer and from the stored keys that tell whether the offer was
 * taken. Wire has to run first: it finds the parts by child name, and the later steps skip a part
 * it did not find. SetData then copies the offer, fills the reward slots and sets the claim or
 * free button by the offer's kind, and it can run again after a key changes. It leaves the open or
 * closed result in packageEmpty.hasNotif, which the shop controller reads for the free tab's dot.
 */
#include "game/menus/shop/PackElementEmpty.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/panels/ChildPart.h"

namespace {
constexpr engine::Color kNormal{1, 1, 1, 1};
constexpr engine::Color kGray{0.45f, 0.45f, 0.45f, 1};

void Interact(engine::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}
}  // namespace

void PackElementEmpty::Wire() {
    imgPack = ChildPart<engine::Image>(*this, "Face");
    lcNamePack = ChildPart<engine::LocalizedText>(*this, "Name");
    txtPercent_Bonus = ChildPart<engine::LocalizedText>(*this, "Bonus");
    for (int i = 0; i < kSlots; ++i) {
        RewardPackUI& slot = list_rewardPackUIs[static_cast<size_t>(i)];
        // The slot number is part of the child path, so slot 1 is looked up as "Reward1",
        // "Reward1/Icon" and "Reward1/Value".
        const std::string name = "Reward" + std::to_string(i);
        slot.objSlot = ChildObject(*this, name);
        slot.imgIcon = ChildPart<engine::Image>(*this, name + "/Icon");
        slot.txtValueReward = ChildPart<engine::Text>(*this, name + "/Value");
    }
    imgIcon_Ads = ChildPart<engine::Image>(*this, "IconAds");
    imgIcon_Number = ChildPart<engine::Image>(*this, "IconNumber");
    imgIcon_Next = ChildPart<engine::Image>(*this, "IconNext");
    // The button and the image come from the same object, so ShowClaim can close both together.
    if (auto* go = ChildObject(*this, "Claim")) {
        btnClaim = go->GetComponent<engine::Button>();
        imgRaycastClaimFree = go->GetComponent<engine::Image>();
    }
    txtClaimLabel = ChildPart<engine::LocalizedText>(*this, "Claim/Label");
    txtClaimPrice = ChildPart<engine::Text>(*this, "Claim/Price");
    btnFree = ChildPart<engine::Button>(*this, "Free");
    obj_TimeToFree = ChildObject(*this, "TimeToFree");
    txtTimeCountDown = ChildPart<engine::Text>(*this, "TimeToFree/Countdown");
}

void PackElementEmpty::SetGray(engine::Image* image, bool gray) {
    if (image) image->SetColor(gray ? kGray : kNormal);
}

void PackElementEmpty::SetShown(engine::Image* image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

std::string PackElementEmpty::RewardText(const ValueReward& reward) {
    std::string value = std::to_string(reward.valueReward);
    // Gems from 0 to 9 are padded and gold is not: 5 gems read "05", 5 gold read "5". The lower
    // bound keeps the 0 from landing in front of a minus sign.
    if (reward.typeReward == TypeReward::GEM && reward.valueReward >= 0 && reward.valueReward <= 9) value = "0" + value;
    if (reward.valueBonus < 1) return value;
    // The bonus line comes first: 5 gems with a bonus of 20 give "+20" in green, a line break,
    // then "05".
    return "<size=70><color=green>+" + std::to_string(reward.valueBonus) + "</color></size>\n" + value;
}

// Sets the button, the raycast target, the grey look and the notification flag from one value, so
// they cannot disagree. A null label leaves the text as it is.
void PackElementEmpty::ShowClaim(bool open, const char* label) {
    SetGray(imgPack, !open);
    Interact(btnClaim, open);
    if (imgRaycastClaimFree) imgRaycastClaimFree->raycastTarget = open;
    SetGray(imgRaycastClaimFree, !open);
    if (label && txtClaimLabel) txtClaimLabel->SetTerm(label);
    packageEmpty.hasNotif = open;
}

void PackElementEmpty::SetData(const PackageEmpty& pack) {
    // The copy has to come first, because the branches below write hasNotif into it and a press on
    // the card later reads its kind from it.
    packageEmpty = pack;
    if (lcNamePack) lcNamePack->SetTerm(pack.namePack);
    for (size_t i = 0; i < list_rewardPackUIs.size(); ++i) {
        RewardPackUI& slot = list_rewardPackUIs[i];
        // Slots without a reward are hidden. Rewards beyond the kSlots slots get no view here but
        // stay in packageEmpty.
        const bool has = i < pack.listValueRewards.size();
        if (slot.objSlot) slot.objSlot->SetActive(has);
        if (!has) continue;
        const ValueReward& reward = pack.listValueRewards[i];
        slot.typeReward = reward.typeReward;
        if (slot.imgIcon) slot.imgIcon->SetSprite(reward.typeReward == TypeReward::GEM ? "IconGem" : "IconGold");
        if (slot.txtValueReward) slot.txtValueReward->SetText(RewardText(reward));
    }
    if (txtPercent_Bonus) {
        txtPercent_Bonus->gameObject().SetActive(pack.valueBonus > 0);
        txtPercent_Bonus->SetParameter("BONUS", std::to_string(pack.valueBonus));
        txtPercent_Bonus->SetTerm("BONUS");
    }
    const bool free = pack.m_Type_Pack == TYPE_PACK::FREE_COIN || pack.m_Type_Pack == TYPE_PACK::FREE_GEM;
    if (btnClaim) btnClaim->gameObject().SetActive(!free);
    if (btnFree) btnFree->gameObject().SetActive(free);
    // Cards are refilled in place, so a price from an earlier call is hidden first; an untaken gem
    // deal is the one case that shows it again.
    if (txtClaimPrice) txtClaimPrice->gameObject().SetActive(false);
    auto* state = ObjectPooling::THIS.Get();
    const std::string key = TYPE_PACKName(pack.m_Type_Pack);
    switch (pack.m_Type_Pack) {
        case TYPE_PACK::FREE_COIN:
        case TYPE_PACK::FREE_GEM: {
            // These keys have to match kFreeCoinKey and kFreeGemKey in ShopUIController, which
            // writes and deletes them. The presence of the key counts, not its value.
            const bool taken = engine::Prefs::HasKey(pack.m_Type_Pack == TYPE_PACK::FREE_COIN ? "FreeCoin" : "Free_Gem");
            if (obj_TimeToFree) obj_TimeToFree->SetActive(taken);
            if (btnFree) btnFree->gameObject().SetActive(!taken);
            packageEmpty.hasNotif = !taken;
            if (state) state->listHasNotif[pack.m_Type_Pack == TYPE_PACK::FREE_COIN ? 1 : 2] = !taken;
            break;
        }
        case TYPE_PACK::ADS_FREE_0:
        case TYPE_PACK::ADS_FREE_1:
        case TYPE_PACK::ADS_FREE_2: {
            const bool stored = engine::Prefs::HasKey(key);
            // A missing key gives -1 for locked, 0 is open and 1 is taken. Once the first
            // advertisement is paid, the three keys hold 1, 0 and nothing, so the cards read as
            // claimed, open and locked.
            const int step = stored ? engine::Prefs::GetInt(key) : -1;
            const bool open = step == 0;
            ShowClaim(open, open ? "CLAIM" : step == 1 ? "CLAIMED" : nullptr);
            // A locked step keeps its advertisement icon, greyed.
            SetShown(imgIcon_Ads, step != 1);
            SetGray(imgIcon_Ads, !open);
            SetGray(imgIcon_Number, !open);
            // The last step of the chain has no step after it, so its next icon is left alone.
            if (pack.m_Type_Pack != TYPE_PACK::ADS_FREE_2) SetGray(imgIcon_Next, true);
            break;
        }
        case TYPE_PACK::DAILY_DEAL_0_FREE: {
            const bool taken = engine::Prefs::HasKey(key);
            ShowClaim(!taken, taken ? "CLAIMED" : "CLAIM");
            SetShown(imgIcon_Ads, !taken);
            SetGray(imgIcon_Ads, taken);
            break;
        }
        case TYPE_PACK::DAILY_DEAL_2_BUY_GEM: {
            const bool taken = engine::Prefs::HasKey(key);
            ShowClaim(!taken, taken ? "CLAIMED" : nullptr);
            SetShown(imgIcon_Ads, !taken);
            // The price and the label stand in for each other: an open deal shows its price, a
            // taken one shows the label.
            if (!taken && txtClaimPrice) {
                txtClaimPrice->gameObject().SetActive(true);
                txtClaimPrice->SetText(engine::FloatText(pack.price));
            }
            if (txtClaimLabel) txtClaimLabel->gameObject().SetActive(taken);
            break;
        }
        default: break;
    }
}
