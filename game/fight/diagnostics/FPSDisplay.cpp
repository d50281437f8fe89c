/*
 * Smooths the real frame time and shows its inverse as text.
 */
#include "game/fight/diagnostics/FPSDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Json.h"
#include "engine/ui/Text.h"

void FPSDisplay::Awake() {
    if (!txtFps) txtFps = GetComponent<engine::Text>();
}

std::string FPSDisplay::Sample(float frameSeconds) {
    // From 0, a first frame of 0.02 s gives 0.002, shown as 500; further such frames bring it
    // towards 50.
    deltaTime += (frameSeconds - deltaTime) * 0.1f;
    return deltaTime > 0 ? engine::FloatText(1.0f / deltaTime) : "0";
}

void FPSDisplay::Update() {
    const std::string text = Sample(engine::Time::unscaledDeltaTime());
    if (txtFps) txtFps->SetText(text);
}
