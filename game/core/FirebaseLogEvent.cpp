/*
 * Turns analytics on once for the whole game and passes named events to it. Start claims the
 * shared slot, and InitializeFirebase runs from there or by a call from outside, whichever finds
 * the remote configuration ready. LogEventWithString depends on the flag that InitializeFirebase
 * sets last.
 */
#include "game/core/FirebaseLogEvent.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/services/Services.h"
#include "game/core/MyFireBaseRemoteConfig.h"
#include "game/core/ObjectPooling.h"

namespace {
engine::IAnalytics* Analytics() {
    auto* services = engine::Services::Current();
    return services ? services->Analytics() : nullptr;
}
}  // namespace

// The first instance keeps the slot; a later one destroys its own game object and changes nothing
// else.
void FirebaseLogEvent::Start() {
    if (ObjectPooling::FirebaseLogEvent) {
        engine::Destroy(&gameObject());
        return;
    }
    ObjectPooling::FirebaseLogEvent = this;
    // The remote service may have become ready before this slot was taken.
    if (auto* remote = ObjectPooling::FirebaseRemote.Get(); remote && remote->IsInitialised())
        InitializeFirebase(remote->DeviceId());
}

// Without an analytics service the flag stays false, so events are still dropped and a later call
// can try again.
void FirebaseLogEvent::InitializeFirebase(const std::string& deviceId) {
    auto* analytics = Analytics();
    if (!analytics) return;
    analytics->SetAnalyticsCollectionEnabled(true);
    analytics->SetUserId(deviceId);
    analytics->SetMinimumSessionDuration(std::chrono::seconds(10));
    analytics->SetSessionTimeoutDuration(std::chrono::minutes(30));
    firebaseInitialized = true;
}

void FirebaseLogEvent::LogEventWithString(std::string_view eventName) {
    if (!firebaseInitialized) return;
    auto* analytics = Analytics();
    if (!analytics) return;
    if (analytics->LogEvent(eventName)) ENGINE_TRACE("analytics", {"event", eventName});
}

std::string FirebaseLogEvent::CharacterUnlockedEvent(CharacterName id) {
    return fmt::format("CHARACTER_UNLOCKED_ID_{:03}_{}", static_cast<int>(id), CharacterNameText(id));
}
