#pragma once
// The spin's result popup (its own canvas group, outside the panel stack):
// one result, or ten revealed one by one by the reveal skeleton's event
// "xuat hien item". A rewarded advertisement doubles what it shows; the claim
// (or no-thanks, shown once the delay bar has run down) pays every result
// once. A fighter result unlocks the ladder fighter and moves the ladder on;
// met with an owned ladder fighter it pays 12 gems. Results still waiting
// when the spin panel is left are paid then.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/menus/spin/ItemRewardSpin.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine
struct ElementDataCharacter;
class SpinController;

class PopupRewardSpinController : public engine::Component {
public:
    static constexpr int kTen = 10;
    static constexpr const char* kRevealAnimation = "animation";
    static constexpr const char* kRevealEvent = "xuat hien item";

    engine::CanvasGroup* cgThis = nullptr;
    std::vector<int> listReward;
    bool isWatchedVideo = false;
    // The ladder fighter when the popup opened.
    int elementCharacter = -1;
    int indexReward = 0;
    std::array<std::string, 2> sprReward{"IconGold", "IconGem"};
    std::string sprGems = "IconGem";
    engine::Image* imgReward = nullptr;
    engine::Text* txtNumberReward = nullptr;
    engine::GameObject* objRewardOneObject = nullptr;
    engine::GameObject* objReward10Object = nullptr;
    std::array<ItemRewardSpin, kTen> listItemRewardObject{};
    engine::SkeletonGraphic* skeletonOpenItem = nullptr;
    engine::GameObject* objWatchAds = nullptr;
    engine::GameObject* objClaim = nullptr;
    engine::GameObject* objBtnNoThanks = nullptr;
    engine::Image* imgEffectDelay = nullptr;
    float timeDelayEffect = 1.5f;
    SpinController* spinController = nullptr;

    void OpenPopup(int segment);
    void Open10Spin(const std::vector<int>& segments);
    void WatchAdsDoubleResource();
    void WatchedVideo();
    void Claim();

    bool HasPending() const { return !listReward.empty(); }
    bool IsShown() const;
    bool IsRevealing() const { return revealing_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    ElementDataCharacter* Ladder() const;
    // The sprite and text of a result (doubled after the advertisement).
    void Describe(int segment, std::string& sprite, std::string& text) const;
    void Show(bool shown);
    void StartDelay();
    void FillNext();
    void RevealNext();
    void PlayReveal(int view);

    bool delaying_ = false;
    bool revealing_ = false;
    float delayLeft_ = 0;
    int revealView_ = -1;
};
