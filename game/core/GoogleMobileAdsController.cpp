/*
 * Brings a request for a rewarded advertisement from placement to payout. ShowRewardedAd stores
 * the placement and shows a loaded advertisement at once, or starts a single WaitForAd that loads
 * and waits for one. The earned-reward callback starts DispatchReward, which pays coins and gems
 * itself and sends other placements to RunHandlers. Closing an advertisement loads the next. The
 * handler list is static and separate from the controller instance, so features can register
 * before Start has run.
 */
#include "game/core/GoogleMobileAdsController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/services/Services.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Popup_NoInternet.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/slots/RatingPopup.h"
#include "game/core/slots/Wallet.h"

namespace {
engine::IRewardedAds* Ads() {
    auto* services = engine::Services::Current();
    return services ? services->Ads() : nullptr;
}

// Longest wait for an advertisement, in seconds.
constexpr float kWaitBudget = 3.0f;
}  // namespace

std::vector<GoogleMobileAdsController::Route>& GoogleMobileAdsController::Routes() {
    static std::vector<Route> routes;
    return routes;
}

// Registrations are not compared with earlier ones: adding the same handler twice makes it run
// twice, so a feature that registers again should remove its old handlers first.
void GoogleMobileAdsController::AddHandler(TypeAds placement, HandlerRole role, engine::Component* owner,
                                           Handler handler, std::optional<FightMode> mode, int order) {
    RemoveHandlersOf(nullptr);  // drops the handlers of owners that are gone
    Routes().push_back(Route{placement, role, owner, std::move(handler), mode, order});
}

// With nullptr only the entries of destroyed owners go; with an owner, that owner's entries go as
// well.
void GoogleMobileAdsController::RemoveHandlersOf(const engine::Component* owner) {
    auto& routes = Routes();
    routes.erase(std::remove_if(routes.begin(), routes.end(),
                                [owner](const Route& r) { return !r.owner || (owner && r.owner.Get() == owner); }),
                 routes.end());
}

// A handler without a mode matches every fight mode, one with a mode only the current one. The
// matches are copied first, so a handler may add or remove routes without disturbing this loop.
void GoogleMobileAdsController::RunHandlers(TypeAds placement, HandlerRole role) {
    const FightMode mode = ManagerFightMode::CurrentFightMode();
    std::vector<Route> matching;
    for (const auto& route : Routes())
        if (route.placement == placement && route.role == role && route.owner && (!route.mode || *route.mode == mode))
            matching.push_back(route);
    // The stable sort keeps registration order among equal orders: orders 1, 0, 0 run as second,
    // third, first.
    std::stable_sort(matching.begin(), matching.end(), [](const Route& a, const Route& b) { return a.order < b.order; });
    // The owner is tested again because an earlier handler in this run may have destroyed it.
    for (auto& route : matching)
        if (route.owner) route.handler();
}

void GoogleMobileAdsController::Start() {
    if (ObjectPooling::GoogleMobileAdsController) {
        engine::Destroy(&gameObject());
        return;
    }
    ObjectPooling::GoogleMobileAdsController = this;
    auto* ads = Ads();
    if (!ads) return;
    engine::Weak<GoogleMobileAdsController> self(this);
    engine::RewardedAdCallbacks callbacks;
    callbacks.onEarnedReward = [self](const engine::AdReward&) {
        if (auto* service = self.Get()) service->HandleUserEarnedReward();
    };
    callbacks.onClosed = [self] {
        if (auto* service = self.Get()) service->HandleRewardedAdClosed();
    };
    callbacks.onFailedToLoad = [](const engine::AdError& e) { engine::Log::Debug("rewarded ad failed to load: {}", e.message); };
    callbacks.onFailedToShow = [](const engine::AdError& e) { engine::Log::Debug("rewarded ad failed to show: {}", e.message); };
    // Set before Initialise, so the first load, started from the initialisation callback, already
    // reports to them.
    ads->SetCallbacks(std::move(callbacks));
    ads->Initialise([self] {
        if (auto* service = self.Get()) {
            service->isBinding = true;
            service->CreateAndLoadRewardedAd();
        }
    });
}

void GoogleMobileAdsController::CreateAndLoadRewardedAd() {
    auto* ads = Ads();
    if (!ads) return;
    engine::AdRequest request;
    request.keywords = {"game"};
    request.childDirected = false;
    request.extras = {{"color_bg", "9B30FF"}};
#ifndef NDEBUG
    request.testDevices = {"SIMULATOR", "TEST-DEVICE-PLACEHOLDER"};
#endif
    ads->Load(rewardedUnitId, request);
}

bool GoogleMobileAdsController::IsRewardedAdLoaded() const {
    auto* ads = Ads();
    return ads && ads->IsInitialised() && ads->IsLoaded();
}

bool GoogleMobileAdsController::HasInternet() { return ObjectPooling::HasInternet(); }

// Both properties change together, because a panel that is merely transparent would still block
// touches.
void GoogleMobileAdsController::SetGroup(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->blocksRaycasts = shown;
}

void GoogleMobileAdsController::ShowLoaded() {
    ENGINE_TRACE("ads_show", {"placement", static_cast<int>(currentTypeAds)});
    if (auto* ads = Ads()) ads->Show();
}

// The placement is replaced even when a wait is already running; that is how the running wait
// comes to serve the latest request.
void GoogleMobileAdsController::ShowRewardedAd(TypeAds typeAds) {
    currentTypeAds = typeAds;
    if (IsRewardedAdLoaded()) {
        ShowLoaded();
        return;
    }
    // One wait at a time: the running one shows the advertisement for the
    // placement asked for last.
    if (waiting_) return;
    StartCoroutine(WaitForAd(isBinding));
}

// Every way out resets waiting_, since ShowRewardedAd starts no new wait while it is set. When
// request is false, the service is not yet initialised, and the wait relies on the load that
// initialisation starts.
engine::Routine GoogleMobileAdsController::WaitForAd(bool request) {
    waiting_ = true;
    if (request) CreateAndLoadRewardedAd();
    SetGroup(cgLoadingAds, true);
    // Only a free spin is told about a missing connection; for other placements the no-internet
    // panel is the whole answer.
    if (!HasInternet()) {
        if (currentTypeAds == TypeAds::FreeSpin) RunHandlers(TypeAds::FreeSpin, HandlerRole::NotComplete);
        SetGroup(cgLoadingAds, false);
        if (cgNoInternet) cgNoInternet->OpenPanel();
        waiting_ = false;
        co_return;
    }
    // The budget is counted in physics steps, one per frame: 3 s less one step.
    const float step = engine::Time::fixedDeltaTime();
    // With a step of 0.02 s, 2.98 / 0.02 gives 149 steps, and the frame awaited before the loop
    // makes 150. Subtracting 1e-3 keeps a rounding result such as 149.00001 from being raised to
    // 150.
    int stepsLeft = static_cast<int>(std::ceil((kWaitBudget - step) / step - 1e-3f));
    co_await engine::NextFrame();
    while (!IsRewardedAdLoaded() && stepsLeft > 0) {
        --stepsLeft;
        co_await engine::NextFrame();
    }
    SetGroup(cgLoadingAds, false);
    waiting_ = false;
    // The loop ends on either success or an empty budget, so the state is asked once more.
    if (IsRewardedAdLoaded()) {
        ShowLoaded();
        co_return;
    }
    SetGroup(cgNotAvailableLoadedAds, true);
    // Every failure of a spin's advertisement releases the wheel.
    if (currentTypeAds == TypeAds::FreeSpin) RunHandlers(TypeAds::FreeSpin, HandlerRole::NotComplete);
    else RunHandlers(currentTypeAds, HandlerRole::Unavailable);
}

void GoogleMobileAdsController::HandleUserEarnedReward() {
    // The placement is the one of the advertisement that paid, whatever is asked for meanwhile.
    StartCoroutine(DispatchReward(currentTypeAds));
}

// Receives the placement by value, so a request made during the awaited frame cannot change what
// is paid.
engine::Routine GoogleMobileAdsController::DispatchReward(TypeAds placement) {
    co_await engine::NextFrame();
    ENGINE_TRACE("ads_reward", {"placement", static_cast<int>(placement)});
    switch (placement) {
        case TypeAds::WatchVideoGetGolds: WatchAdwsRewardGolds(); break;
        case TypeAds::WatchVideoGetGems: WatchAdsRewardGems(); break;
        // These two placements have no payout here, and no handlers are called for them.
        case TypeAds::None:
        case TypeAds::FreeReward: break;
        default: RunHandlers(placement, HandlerRole::Reward); break;
    }
    // Cleared only if no newer request has taken its place: if gems are paid while a free spin has
    // just been asked for, the spin stays current.
    if (currentTypeAds == placement) currentTypeAds = TypeAds::None;
}

void GoogleMobileAdsController::HandleRewardedAdClosed() {
    CreateAndLoadRewardedAd();
    // Once a spin's reward has been dispatched the placement is None, so NotComplete runs only for
    // a close that comes before any dispatch.
    if (currentTypeAds == TypeAds::FreeSpin) RunHandlers(TypeAds::FreeSpin, HandlerRole::NotComplete);
}

void GoogleMobileAdsController::WatchAdwsRewardGolds() {
    if (auto* wallet = Wallet::THIS.Get()) wallet->Effect_Coin(320, true);
}

void GoogleMobileAdsController::WatchAdsRewardGems() {
    if (auto* wallet = Wallet::THIS.Get()) wallet->Effect_Gem(5, true);
}

void GoogleMobileAdsController::ClosePanel() { SetGroup(cgNotAvailableLoadedAds, false); }

// Counts calls made while a fight manager exists, until the "RateUs" key is present.
void GoogleMobileAdsController::ShowRateUs() {
    auto* state = ObjectPooling::THIS.Get();
    if (!state || engine::Prefs::HasKey("RateUs") || !ObjectPooling::ManagerFightMode) return;
    const int count = ++state->UserEmpty.numberShowRate;
    // True at 5, 15, 25, 35, 45 and 55, so the popup is offered at most six times as the count
    // rises from zero.
    if (count >= 5 && count <= 55 && count % 10 == 5) {
        state->SaveUserEmpty();
        if (popupRate) popupRate->OpenPanel();
    }
}
