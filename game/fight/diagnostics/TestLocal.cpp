/*
 * Logs the current language each frame, asking for it only when debug logging is on.
 */
#include "game/fight/diagnostics/TestLocal.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"

void TestLocal::Update() {
    if (engine::Log::debugEnabled()) engine::Log::Debug("language {}", engine::Localization::Current().CurrentLanguage());
}
