/*
 * Plays out the life of an advertisement on a frame counter. Initialise, Load and Show change
 * state at once but queue their callbacks in pending_ through closures stamped with a due frame
 * and a running order; Tick advances the frame and runs those due. A load succeeds only after
 * initialisation has completed, and Show needs a finished load, which it uses up. There are no
 * locks, so the calls belong on one thread.
 */
#include "engine/services/LocalRewardedAds.h"

#include <algorithm>
#include <utility>

namespace engine {

LocalRewardedAds::LocalRewardedAds(LocalRewardedAdsSettings settings) : settings_(std::move(settings)) {}

void LocalRewardedAds::At(int frames, std::function<void()> action) {
    // At least one frame ahead, so an action queued from inside Tick waits for a later one: at
    // frame 10, a delay of 0 falls due at 11.
    pending_.push_back({frame_ + std::max(frames, 1), order_++, std::move(action)});
}

void LocalRewardedAds::Initialise(std::function<void()> onComplete) {
    if (initialised_) {
        if (onComplete) At(1, std::move(onComplete));
        return;
    }
    if (onComplete) initWaiters_.push_back(std::move(onComplete));
    // Calls made while initialisation is under way just join the waiters; one completion serves
    // them together.
    if (initialising_) return;
    initialising_ = true;
    At(settings_.initialiseFrames, [this] {
        // The flags change before the waiters run, so a waiter can call Load at once and be
        // treated as initialised.
        initialising_ = false;
        initialised_ = true;
        auto waiters = std::move(initWaiters_);
        initWaiters_.clear();
        for (auto& done : waiters) done();
    });
}

bool LocalRewardedAds::DrawFill() {
    double rate = std::clamp(settings_.fillRate, 0.0, 1.0);
    fillCredit_ += rate;
    // Credit builds up until it pays for one fill: at rate 0.4 it goes 0.4, 0.8, 1.2, and the
    // third load fills, leaving 0.2. The tolerance absorbs rounding, as ten additions of 0.1 come
    // to slightly less than 1.
    if (fillCredit_ >= 1.0 - 1e-9) {
        fillCredit_ -= 1.0;
        return true;
    }
    return false;
}

void LocalRewardedAds::Load(std::string_view unitId, const AdRequest& request) {
    requests_.push_back({std::string(unitId), request});
    // Each load gets a new number, and a result whose number is no longer current is dropped
    // without a callback. A second Load thus replaces one in progress, and also discards an
    // advertisement already loaded.
    const std::uint64_t generation = ++loadGeneration_;
    state_ = AdState::Loading;
    auto fail = [this, generation](AdErrorCode code, std::string message) {
        return [this, generation, code, message = std::move(message)] {
            if (generation != loadGeneration_) return;
            state_ = AdState::None;
            if (callbacks_.onFailedToLoad) callbacks_.onFailedToLoad({code, message});
        };
    };
    if (!initialised_) {
        At(1, fail(AdErrorCode::NotInitialised, "advertisements are not initialised"));
        return;
    }
    if (settings_.networkReachable && !settings_.networkReachable()) {
        At(settings_.loadFrames, fail(AdErrorCode::NetworkError, "network not reachable"));
        return;
    }
    // Drawn last, so loads that fail for initialisation or network use up no fill credit.
    if (!DrawFill()) {
        At(settings_.loadFrames, fail(AdErrorCode::NoFill, "no advertisement to show"));
        return;
    }
    At(settings_.loadFrames, [this, generation] {
        if (generation != loadGeneration_) return;
        state_ = AdState::Loaded;
        if (callbacks_.onLoaded) callbacks_.onLoaded();
    });
}

void LocalRewardedAds::FailShow(AdErrorCode code, std::string message) {
    At(1, [this, code, message = std::move(message)] {
        if (callbacks_.onFailedToShow) callbacks_.onFailedToShow({code, message});
    });
}

void LocalRewardedAds::Show() {
    if (showing_) return FailShow(AdErrorCode::AlreadyShowing, "an advertisement is already showing");
    if (state_ != AdState::Loaded) return FailShow(AdErrorCode::NotReady, "no advertisement is loaded");
    // Cleared before the outcome is looked at, so a failed show also needs a new Load.
    state_ = AdState::None;  // used up
    if (settings_.outcome == RewardedAdOutcome::FailedToShow)
        return FailShow(AdErrorCode::InternalError, "the advertisement could not be shown");

    showing_ = true;
    At(1, [this] {
        if (callbacks_.onOpening) callbacks_.onOpening();
    });
    auto close = [this] {
        // Cleared before the callback, so onClosed may show an advertisement loaded during
        // playback.
        showing_ = false;
        if (callbacks_.onClosed) callbacks_.onClosed();
    };
    const int showFrames = std::max(settings_.showFrames, 1);
    if (settings_.outcome == RewardedAdOutcome::Skipped) {
        At(showFrames, close);
        return;
    }
    // The reward is copied now; a Configure during playback does not change it. Shown at frame 100
    // with 60 and 1 frames, it is earned at 160 and the close comes at 161.
    At(showFrames, [this, reward = settings_.reward] {
        if (callbacks_.onEarnedReward) callbacks_.onEarnedReward(reward);
    });
    // The close may fall on the reward's frame; it is queued after it and so runs after it.
    pending_.push_back({frame_ + showFrames + std::max(settings_.closeFrames, 0), order_++, close});
}

void LocalRewardedAds::Tick() {
    ++frame_;
    if (pending_.empty()) return;  // most frames: no ad pending, nothing to sort or run
    std::vector<Pending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Pending& p) { return p.due > frame_; });
    // Moved out before running, because actions append to pending_ and could reallocate it under
    // the loop.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    // Frames advance one at a time, so everything here is due on this same frame and queueing
    // order alone decides.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.order < b.order; });
    // Callbacks may load or show again; what they queue falls on later frames.
    for (auto& p : due) p.action();
}

}  // namespace engine
