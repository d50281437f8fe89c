#pragma once
// The analytics service: switched on once the remote configuration is ready,
// then the one way to send a named event.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/core/CharacterName.h"

class FirebaseLogEvent : public engine::Component {
public:
    bool firebaseInitialized = false;

    void Start() override;
    // Sends the event once analytics is on; before that it is dropped.
    void LogEventWithString(std::string_view eventName);
    // Switches analytics on with the device's identifier as the user id.
    void InitializeFirebase(const std::string& deviceId);

    // "CHARACTER_UNLOCKED_ID_{0:000}_{1}": the id in at least three digits and its name.
    static std::string CharacterUnlockedEvent(CharacterName id);
};
