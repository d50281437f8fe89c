/*
 * Looks up damage factors by index and checks the shared tuning. Validate gathers its findings
 * instead of stopping at the first, so one run shows all that has to be corrected.
 */
#include "game/core/CharacterGeneralData.h"

#include <fmt/format.h>

float CharacterGeneralData::DmgVariable(int index) const {
    if (index < 0 || index >= static_cast<int>(listDmgVariable.size())) return 0.0f;
    return listDmgVariable[static_cast<size_t>(index)];
}

std::vector<std::string> CharacterGeneralData::Validate(const std::string& where) const {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& what) { errors.push_back(where + ": " + what); };
    // The negated comparison makes a NaN bound fail as well, which leftBound >= rightBound would
    // let through. Equal bounds fail too. The checks below keep this form for the same reason.
    if (!(leftBound < rightBound)) fail(fmt::format("leftBound {} must lie below rightBound {}", leftBound, rightBound));
    if (!(bottomBound < topBound)) fail(fmt::format("bottomBound {} must lie below topBound {}", bottomBound, topBound));
    const std::pair<const char*, float> positive[] = {
        {"speedMove", speedMove},           {"speedRotate", speedRotate},
        {"speedKnockBack", speedKnockBack}, {"speedPushBack", speedPushBack},
        {"maxRangeCombo", maxRangeCombo},   {"timeMoveInCombo", timeMoveInCombo},
        {"timeFreezeeKnockBack", timeFreezeeKnockBack}, {"timeFreezeeLock", timeFreezeeLock},
        {"speedPowerUp", speedPowerUp},
    };
    for (const auto& [name, value] : positive)
        if (!(value > 0)) fail(fmt::format("{} must be above 0 (is {})", name, value));
    // Zero is allowed for these: a consumerMpDash of 0 passes, while a speedMove of 0 is reported
    // above.
    const std::pair<const char*, float> nonNegative[] = {
        {"timeFreezeePush", timeFreezeePush},
        {"timeTuLuc", timeTuLuc},
        {"timeTuLuc2", timeTuLuc2},
        {"consumerMpShoot", consumerMpShoot},
        {"consumerMpUltimate", consumerMpUltimate},
        {"consumerMpAnotherSkill", consumerMpAnotherSkill},
        {"consumerMpDash", consumerMpDash},
    };
    for (const auto& [name, value] : nonNegative)
        if (!(value >= 0)) fail(fmt::format("{} must not be negative (is {})", name, value));
    // DmgVariable gives 0 for a missing index, so a list of five would silently leave the shot,
    // index 5, with a factor of 0. Extra entries are accepted.
    if (static_cast<int>(listDmgVariable.size()) < DamageIndexCount)
        fail(fmt::format("listDmgVariable needs at least {} entries, has {}", DamageIndexCount, listDmgVariable.size()));
    for (size_t i = 0; i < listDmgVariable.size(); ++i)
        if (!(listDmgVariable[i] >= 0)) fail(fmt::format("listDmgVariable[{}] must not be negative", i));
    return errors;
}
