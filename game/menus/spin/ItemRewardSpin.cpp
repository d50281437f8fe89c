/*
 * Fills or blanks one result view; the icon is hidden by zero alpha with its object left on, so
 * SetInforItem has to restore the full alpha with the sprite.
 */
#include "game/menus/spin/ItemRewardSpin.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ItemRewardSpin::SetInforItem(const std::string& sprite, const std::string& text) const {
    if (imgReward) {
        imgReward->SetSprite(sprite);
        imgReward->SetColor({1, 1, 1, 1});
    }
    SetWatchAdsDoubleSource(text);
}

void ItemRewardSpin::SetWatchAdsDoubleSource(const std::string& text) const {
    if (txtReward) txtReward->SetText(text);
}

void ItemRewardSpin::SetDisable() const {
    if (imgReward) imgReward->SetColor({1, 1, 1, 0});
    SetWatchAdsDoubleSource("");
}
