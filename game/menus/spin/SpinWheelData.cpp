/*
 * Loads the wheel's record and refuses it as a whole unless its counts, windows, reward types and
 * last slice fit what the draw relies on.
 */
#include "game/menus/spin/SpinWheelData.h"

#include <string>

#include "game/core/DataAssets.h"

engine::ParseResult<SpinWheelData> SpinWheelData::LoadAuthored() {
    auto data = DataAssets::LoadAs<SpinWheelData>("SpinWheel");
    if (!data) return data;
    const SpinWheelData& d = data.Value();
    // Problems are gathered instead of returning at the first, so one failure message can name
    // several.
    std::vector<std::string> problems;
    if (d.percentRotate.size() != kSlices) problems.push_back("percentRotate needs 8 slices");
    if (d.percentRotateCharacter.size() != kLadder) problems.push_back("percentRotateCharacter needs 5 windows");
    if (d.listCharacterSpin.size() != kLadder) problems.push_back("listCharacterSpin needs 5 fighters");
    // The size is tested first so that neither end is read from a shorter list. Equal ends pass,
    // but such a window is never hit: 500 to 500 holds no roll.
    auto check = [&](const PercentRoll& p, const std::string& where) {
        if (p.minMaxPercent.size() != 2 || p.minMaxPercent[0] < 0 || p.minMaxPercent[0] > p.minMaxPercent[1] ||
            p.minMaxPercent[1] > kRollEnd)
            problems.push_back(where + ": window outside [0, 1040]");
        if (p.rewardSpine < kGold || p.rewardSpine > kCharacter) problems.push_back(where + ": unknown reward type");
        if (p.valueReward < 0) problems.push_back(where + ": negative value");
    };
    for (size_t i = 0; i < d.percentRotate.size(); ++i) check(d.percentRotate[i], "slice " + std::to_string(i));
    for (size_t i = 0; i < d.percentRotateCharacter.size(); ++i)
        check(d.percentRotateCharacter[i], "ladder step " + std::to_string(i));
    // A fighter win is returned as index kSlices - 1, so that slice must carry the fighter type.
    if (d.percentRotate.size() == kSlices && d.percentRotate[kSlices - 1].rewardSpine != kCharacter)
        problems.push_back("slice 7 must be the fighter slice");
    if (!problems.empty()) return engine::ParseResult<SpinWheelData>::Failure(DataAssets::Problems("SpinWheel", problems));
    return data;
}
