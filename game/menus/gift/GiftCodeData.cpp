/*
 * Looks up gift codes and their rewards by position in three parallel lists, and validates those
 * lists on loading. IndexOf gives the position that GoldAt and GemAt take, and LoadAuthored
 * returns the data only when no rule is broken.
 */
#include "game/menus/gift/GiftCodeData.h"

#include <set>

#include "game/core/DataAssets.h"

// Exact comparison, so the caller must pass upper case. With codes "A1", "" and "B2", "B2" gives
// 2.
int GiftCodeData::IndexOf(const std::string& code) const {
    if (code.empty()) return -1;
    for (size_t i = 0; i < listGiftCode.size(); ++i)
        if (listGiftCode[i] == code) return static_cast<int>(i);
    return -1;
}

namespace {
// With two coin amounts, index 2 gives 0, and so does the -1 of a code not found.
int At(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}
}  // namespace

int GiftCodeData::GoldAt(int index) const { return At(listGoldReward, index); }
int GiftCodeData::GemAt(int index) const { return At(listGemReward, index); }

bool GiftCodeData::IsCodeForm(const std::string& code) {
    if (code.empty()) return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

engine::ParseResult<GiftCodeData> GiftCodeData::LoadAuthored() {
    auto data = DataAssets::LoadAs<GiftCodeData>("GiftCodeData");
    if (!data) return data;
    const GiftCodeData& d = data.Value();
    // Problems are gathered rather than returned at the first, so one load reports them together.
    std::vector<std::string> problems;
    if (d.listGiftCode.size() > kMaxCodes) problems.push_back("more than 100 codes");
    std::set<std::string> seen;
    for (size_t i = 0; i < d.listGiftCode.size(); ++i) {
        const std::string& code = d.listGiftCode[i];
        // Empty positions may repeat and are skipped, yet still count, so later codes keep their
        // index.
        if (code.empty()) continue;
        if (!IsCodeForm(code)) problems.push_back("code " + std::to_string(i) + " is not upper case letters and digits");
        if (!seen.insert(code).second) problems.push_back("code " + std::to_string(i) + " is listed twice");
    }
    for (int v : d.listGoldReward)
        if (v < 0) problems.push_back("a negative coin reward");
    for (int v : d.listGemReward)
        if (v < 0) problems.push_back("a negative gem reward");
    if (!problems.empty()) return engine::ParseResult<GiftCodeData>::Failure(DataAssets::Problems("GiftCodeData", problems));
    return data;
}
