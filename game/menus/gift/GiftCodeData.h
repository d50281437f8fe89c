#pragma once
// The shipped gift codes (assets/data/GiftCodeData.json): three parallel
// lists; a code's position is also the id of the fighter it gives. A list
// shorter than the codes' gives 0 for the missing entries. Codes are upper
// case letters and digits only, so that a code (also the preference key that
// marks it used) never names one of the game's own keys.
#include <string>
#include <vector>

#include "engine/storage/Json.h"

struct GiftCodeData {
    static constexpr size_t kMaxCodes = 100;

    std::vector<std::string> listGiftCode;
    std::vector<int> listGoldReward;
    std::vector<int> listGemReward;

    // The position of a code, or -1 ("" is never a code).
    int IndexOf(const std::string& code) const;
    int GoldAt(int index) const;
    int GemAt(int index) const;
    // Upper case letters and digits, at least one.
    static bool IsCodeForm(const std::string& code);

    // Reads and checks the authored file: at most 100 codes, each in code
    // form (or empty: an unused position) and listed once, no negative reward.
    static engine::ParseResult<GiftCodeData> LoadAuthored();
};
OMBRELUX_JSON_RECORD(GiftCodeData, listGiftCode, listGoldReward, listGemReward)
