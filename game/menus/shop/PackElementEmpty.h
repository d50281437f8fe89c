#pragma once
// One shop card: an offer's name, rewards and bonus, and the state of its
// claim (or free button, with the countdown to the next free one) by the
// offer's kind and stored key. Cards are copies of the home layout's
// "shopCard" node; Wire finds their parts by name.
#include <array>

#include "engine/core/Component.h"
#include "game/core/PackageEmpty.h"
#include "game/menus/shop/RewardPackUI.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LocalizedText;
class Text;
}  // namespace engine

class PackElementEmpty : public engine::Component {
public:
    static constexpr int kSlots = 2;

    PackageEmpty packageEmpty;
    engine::LocalizedText* lcNamePack = nullptr;
    engine::GameObject* obj_TimeToFree = nullptr;
    engine::Text* txtTimeCountDown = nullptr;
    engine::Button* btnFree = nullptr;
    engine::Image* imgPack = nullptr;
    engine::Image* imgIcon_Ads = nullptr;
    engine::Image* imgIcon_Number = nullptr;
    engine::Image* imgIcon_Next = nullptr;
    engine::Button* btnClaim = nullptr;
    engine::LocalizedText* txtClaimLabel = nullptr;  // the claim's first child
    engine::Text* txtClaimPrice = nullptr;
    engine::LocalizedText* txtPercent_Bonus = nullptr;
    std::array<RewardPackUI, kSlots> list_rewardPackUIs{};
    engine::Image* imgRaycastClaimFree = nullptr;

    void Wire();
    void SetData(const PackageEmpty& pack);
    // The slot's text of a reward: a gem amount below 10 with a leading 0, a
    // bonus as a small green "+bonus" line above the amount.
    static std::string RewardText(const ValueReward& reward);
    // Grey look (the design's grey material) or the normal one.
    static void SetGray(engine::Image* image, bool gray);
    static void SetShown(engine::Image* image, bool shown);

private:
    // The claim of a chain step or deal: open, or taken/locked.
    void ShowClaim(bool open, const char* label);
};
