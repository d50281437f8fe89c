/*
 * Both language buttons go through Choose, which clicks, saves the choice and then switches the
 * running interface. Saving comes first, so the choice is already stored when the texts change.
 */
#include "game/menus/settings/SavePrefLanguage.h"

#include "engine/locale/Localization.h"
#include "engine/storage/Prefs.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"

void SavePrefLanguage::SetPref_Vi() { Choose(0); }
void SavePrefLanguage::SetPref_En() { Choose(1); }

void SavePrefLanguage::Choose(int language) {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
    engine::Prefs::SetInt("YourLanguage", language);
    engine::Prefs::Save();
    engine::Localization::Current().SetCurrentLanguage(language == 0 ? engine::Localization::Vietnamese
                                                                      : engine::Localization::English);
}
