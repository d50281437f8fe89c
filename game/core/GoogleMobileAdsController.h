#pragma once
// The rewarded-advertisement service: the one way any feature asks for a
// rewarded advertisement. The feature names a placement; once the player has
// earned the reward, the handler of that placement runs on the next frame.
// Features register their handlers here by placement (and, for the revive
// and the triple reward, by fight mode); the coin and gem placements are
// paid by the service itself. It also keeps the rating counter.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/FightMode.h"
#include "game/core/TypeAds.h"

namespace engine {
class CanvasGroup;
}
class RatingPopup;
class Popup_NoInternet;

class GoogleMobileAdsController : public engine::Component {
public:
    // When a handler runs: the reward was earned; no advertisement could be
    // shown in time (the not-available panel); or the advertisement ended
    // without a reward being dispatched (also when there is no connection).
    enum class HandlerRole { Reward, Unavailable, NotComplete };
    using Handler = std::function<void()>;

    // Settings of the advertisement account.
    static inline std::string rewardedUnitId = "rewarded-unit";
    static inline std::string bannerUnitId = "banner-unit";

    engine::CanvasGroup* cgLoadingAds = nullptr;
    engine::CanvasGroup* cgNotAvailableLoadedAds = nullptr;
    RatingPopup* popupRate = nullptr;
    Popup_NoInternet* cgNoInternet = nullptr;
    TypeAds currentTypeAds = TypeAds::None;
    bool isBinding = false;

    // Registers a handler for a placement; `mode` limits it to fights of that
    // mode. Handlers of one placement run by ascending order. A handler whose
    // owner is destroyed no longer runs.
    static void AddHandler(TypeAds placement, HandlerRole role, engine::Component* owner, Handler handler,
                           std::optional<FightMode> mode = std::nullopt, int order = 0);
    // Removes an owner's handlers (and those of owners that are gone).
    static void RemoveHandlersOf(const engine::Component* owner);

    void Start() override;

    void ShowRewardedAd(TypeAds typeAds);
    void ShowRateUs();
    void ClosePanel();
    static bool HasInternet();
    void WatchAdwsRewardGolds();
    void WatchAdsRewardGems();
    void CreateAndLoadRewardedAd();
    void RequestBanner() {}

    bool IsRewardedAdLoaded() const;
    bool IsWaiting() const { return waiting_; }

private:
    struct Route {
        TypeAds placement;
        HandlerRole role;
        engine::Weak<engine::Component> owner;
        Handler handler;
        std::optional<FightMode> mode;
        int order;
    };
    static std::vector<Route>& Routes();
    static void RunHandlers(TypeAds placement, HandlerRole role);

    engine::Routine WaitForAd(bool request);
    engine::Routine DispatchReward(TypeAds placement);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void ShowLoaded();
    void SetGroup(engine::CanvasGroup* group, bool shown);

    bool waiting_ = false;
};
