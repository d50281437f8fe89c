/*
 * Owns one instance of each service and drives the local ones frame by frame. CreateLocal fills
 * the slots through the setters or directly; the setters for advertisements, games and remote
 * config also record a typed pointer in local_, which Update uses. Network checks reach the device
 * through a shared slot, so they follow a later SetDevice. A plain global pointer names the
 * installed set without owning it.
 */
#include "engine/services/Services.h"

#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalDevice.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/LocalRewardedAds.h"

#include <utility>

namespace engine {

namespace {
Services* g_currentServices = nullptr;
}


Services::Services()
    : mainThread_(std::make_unique<MainThreadQueue>()), currentDevice_(std::make_shared<IDevice*>(nullptr)) {}
Services::~Services() {
    // Keeps Current from returning a destroyed set.
    if (g_currentServices == this) g_currentServices = nullptr;
}
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&& o) noexcept {
    // Without this, a self-assignment would destroy its own services in the resets below.
    if (this == &o) return *this;
    // Take the old set down bottom-up first (as the destructor does), so the
    // remote config's worker stops before the queue it posts to goes away.
    remoteConfig_.reset();
    games_.reset();
    ads_.reset();
    notifications_.reset();
    analytics_.reset();
    device_.reset();
    mainThread_ = std::move(o.mainThread_);
    currentDevice_ = std::move(o.currentDevice_);
    device_ = std::move(o.device_);
    analytics_ = std::move(o.analytics_);
    notifications_ = std::move(o.notifications_);
    ads_ = std::move(o.ads_);
    games_ = std::move(o.games_);
    remoteConfig_ = std::move(o.remoteConfig_);
    lockstep_ = o.lockstep_;
    // The raw pointers move with the objects they point to; the source must not keep driving
    // services it no longer owns.
    local_ = std::exchange(o.local_, {});
    // An installed set stays installed under its new address.
    if (g_currentServices == &o) g_currentServices = this;
    return *this;
}

Services Services::CreateLocal(const std::filesystem::path& dataDir) {
    Services s;
    s.SetDevice(std::make_unique<LocalDevice>(dataDir / "device_id"));
    // Captures the slot, not the device or this object, so it outlives moves of the set and asks
    // whichever device is current when called. With no device the network counts as reachable.
    auto reachable = [slot = s.currentDevice_] { return !*slot || (*slot)->IsNetworkReachable(); };
    s.analytics_ = std::make_unique<LocalAnalytics>(dataDir / "analytics.jsonl");
    s.notifications_ = std::make_unique<LocalNotifications>(dataDir / "notifications.json");
    LocalRewardedAdsSettings ads;
    ads.networkReachable = reachable;
    s.SetAds(std::make_unique<LocalRewardedAds>(ads));
    LocalGamesServiceSettings games;
    games.networkReachable = reachable;
    s.SetGames(std::make_unique<LocalGamesService>(dataDir / "saved_games", games));
    s.SetRemoteConfig(std::make_unique<LocalRemoteConfig>(LocalRemoteConfigSettings{true, dataDir / "remote_config.json"}));
    return s;
}

void Services::SetAds(std::unique_ptr<IRewardedAds> ads) {
    ads_ = std::move(ads);
    // Null for any other implementation, which Update then leaves alone. Refreshed with each
    // replacement, so it does not point at the destroyed one.
    local_.ads = dynamic_cast<LocalRewardedAds*>(ads_.get());
}
void Services::SetGames(std::unique_ptr<IGamesService> games) {
    games_ = std::move(games);
    local_.games = dynamic_cast<LocalGamesService*>(games_.get());
}
void Services::SetRemoteConfig(std::unique_ptr<IRemoteConfig> remoteConfig) {
    remoteConfig_ = std::move(remoteConfig);
    // When this is null, lockstep has no worker to wait for.
    local_.remoteConfig = dynamic_cast<LocalRemoteConfig*>(remoteConfig_.get());
}
void Services::SetAnalytics(std::unique_ptr<IAnalytics> analytics) { analytics_ = std::move(analytics); }
void Services::SetNotifications(std::unique_ptr<INotifications> notifications) {
    notifications_ = std::move(notifications);
}
void Services::SetDevice(std::unique_ptr<IDevice> device) {
    device_ = std::move(device);
    *currentDevice_ = device_.get();
}

void Services::Update() {
    // In lockstep the worker's tasks finish before the hand-off is drained, so
    // remote values land on the same frame in every run.
    if (lockstep_ && local_.remoteConfig) local_.remoteConfig->WaitIdle();
    // Drained before the tick, so a callback's request can finish in the same Update: a failed
    // Show made at frame 10 is due at 11, the frame the tick below moves to.
    mainThread_->Drain();
    if (local_.ads) local_.ads->Tick();
    if (local_.games) local_.games->Update();
}

Services* Services::Current() { return g_currentServices; }
// Takes no ownership: the caller keeps the set alive while installed, and null uninstalls it.
void Services::Use(Services* services) { g_currentServices = services; }

}  // namespace engine
