#pragma once
// The collection record's text as engine::ToJsonText writes it, with no
// document between: a save wrote a document of every fighter's entry first,
// which cost more than the writing.
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/ElementDataCharacter.h"

inline std::string CollectionJsonText(const std::vector<ElementDataCharacter>& list) {
    auto whole = [](auto value) { return std::to_string(static_cast<long long>(value)); };
    // A float as its document writes it (shortest form, ".0" when whole).
    auto real = [](float value) { return engine::Json(engine::FloatForJson(value)).dump(); };
    auto flag = [](bool value) { return value ? "true" : "false"; };
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ElementDataCharacter& e = list[i];
        if (i > 0) text += ',';
        text += "{\"name\":" + whole(e.name);
        text += ",\"normalFormName\":" + whole(e.normalFormName);
        text += ",\"isTrialAds\":";
        text += flag(e.isTrialAds);
        text += ",\"tranformState\":" + whole(e.tranformState);
        text += ",\"unlockType\":" + whole(e.unlockType);
        text += ",\"valueUnlock\":" + real(e.valueUnlock);
        text += ",\"numberWatchedAds\":" + real(e.numberWatchedAds);
        text += ",\"numberUsedSpin\":" + real(e.numberUsedSpin);
        text += ",\"isUsedTrial\":";
        text += flag(e.isUsedTrial);
        text += '}';
    }
    text += ']';
    return text;
}
