/*
 * Fills a fighter panel from the character's data, or with question marks when the id is 0 or has
 * no data. Texts and skeleton are optional, and a missing one is skipped.
 */
#include "game/modes/chooser/FighterInfoBlock.h"

#include <string>

#include "engine/storage/Json.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/core/DataCharacter.h"
#include "game/core/ObjectPooling.h"

namespace {
void Stat(engine::LocalizedText* text, const char* param, const std::string& value, const char* term) {
    if (!text) return;
    text->SetParameter(param, value);
    text->SetTerm(term);
}
}  // namespace

void FighterInfoBlock::Show(int id) const {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    const CharacterPrivateData* d = state->dataCharacter.GetPrivateData(id);
    // Depends on the data and not on `random`, so id 0 also loads a skeleton if it has data;
    // without data the skeleton is left as it was.
    if (d && skeleton) state->LoadSkeletonIdle(&skeleton->skeleton(), d->assetReferenceIdle);
    const bool random = id == 0 || !d;
    if (name) {
        if (!random) name->SetParameter("VALUE", d->strName);
        name->SetTerm(random ? "RANDOM" : "VALUE");
    }
    // `d` may be null here, but then `random` is true and the branch that reads it is not
    // evaluated.
    Stat(hp, "HPVALUE", random ? "?" : engine::FloatText(d->maxHp), "HP");
    Stat(mp, "MPVALUE", random ? "?" : engine::FloatText(d->maxPower), "MP");
    Stat(atk, "ATKVALUE", random ? "?" : engine::FloatText(d->atk), "ATK");
    // The percent sign is added in both cases, so an unknown fighter shows "?%".
    Stat(crit, "CRITVALUE", (random ? std::string("?") : engine::FloatText(d->crit)) + "%", "CRIT");
}
