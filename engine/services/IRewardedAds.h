#pragma once
// Rewarded advertisements as the game sees them: initialise, load with a request,
// show, and result callbacks. Callbacks arrive on the main thread, never from
// inside the call that caused them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a load asks for. Carries no personal data of the player.
struct AdRequest {
    std::vector<std::string> keywords;
    bool childDirected = false;
    std::map<std::string, std::string> extras;
    std::vector<std::string> testDevices;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

enum class AdErrorCode { NotInitialised, NetworkError, NoFill, NotReady, AlreadyShowing, InternalError };

struct AdError {
    AdErrorCode code = AdErrorCode::InternalError;
    std::string message;
};

struct RewardedAdCallbacks {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(const AdReward&)> onEarnedReward;
    std::function<void()> onClosed;
};

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    // `onComplete` runs once initialisation has finished.
    virtual void Initialise(std::function<void()> onComplete) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void SetCallbacks(RewardedAdCallbacks callbacks) = 0;
    // Starts loading a new advertisement; it replaces the current one (loaded or loading).
    virtual void Load(std::string_view unitId, const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded advertisement; it is used up by the show.
    virtual void Show() = 0;
};

}  // namespace engine
