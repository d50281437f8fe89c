/*
 * Drives a stored on/off setting according to the switch's row. LoadSound and ClickSound both
 * bring isEnableSound in line with the stored key and end in Show, which updates the graphic and
 * text and sets the volume. Opening the settings therefore also reapplies the stored volume,
 * without a flip.
 */
#include "game/menus/settings/SettingSwitch.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"

const SwitchRow SettingSwitch::kMusic{.key = "enableMusic", .clickOnFlip = true, .localizedStatus = true,
                                      .target = SwitchTarget::Music};
const SwitchRow SettingSwitch::kSound{.key = "enableSound", .clickOnFlip = false, .localizedStatus = true,
                                      .target = SwitchTarget::Effects};
const SwitchRow SettingSwitch::kVibrate{.key = "enableVibrate", .clickOnFlip = false, .localizedStatus = false,
                                        .target = SwitchTarget::None};

// A missing key reads as on, so the first flip of a fresh install stores 0. Stored values other
// than 1 read as off.
bool SettingSwitch::IsOn(const SwitchRow& r) { return engine::Prefs::GetInt(r.key, 1) == 1; }

void SettingSwitch::LoadSound() {
    isEnableSound = IsOn(*row);
    Show();
}

void SettingSwitch::ClickSound() {
    auto* sound = ObjectPooling::SoundManager.Get();
    if (row->clickOnFlip && sound) sound->PlaySoundFX("clickButtonPopup");
    // Flips the stored value, not the field, so a switch clicked before LoadSound still turns the
    // right way.
    isEnableSound = !IsOn(*row);
    engine::Prefs::SetInt(row->key, isEnableSound ? 1 : 0);
    // Every switch is written through at once, so a flip survives a crash.
    engine::Prefs::Save();
    Show();
}

void SettingSwitch::Show() {
    if (m_Animator) m_Animator->SetTrigger(isEnableSound ? "Sound_On" : "Sound_Off");
    if (row->localizedStatus && txtStatus) txtStatus->SetTerm(isEnableSound ? "ON" : "OFF");
    if (!row->localizedStatus && txtPlainStatus) txtPlainStatus->SetText(isEnableSound ? "On" : "Off");
    // The volume follows the switch also without its graphic's animator.
    auto* sound = ObjectPooling::SoundManager.Get();
    // The widgets are already updated here; without a sound manager only the volume is left out.
    if (!sound) return;
    const float volume = isEnableSound ? 1.0f : 0.0f;
    if (row->target == SwitchTarget::Music && sound->bgSound) sound->bgSound->SetVolume(volume);
    // Covers each effect channel in the list and skips empty slots. A row with target None, such
    // as vibration, changes no volume.
    if (row->target == SwitchTarget::Effects)
        for (auto* channel : sound->listFxSound)
            if (channel) channel->SetVolume(volume);
}
