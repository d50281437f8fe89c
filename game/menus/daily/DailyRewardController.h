#pragma once
// The seven-day reward panel. One day is claimable per 24 hours since the
// last claim, in order; after day 7 the calendar never starts again. Day 1
// pays at once with flying icons, a fighter day opens the fighter reveal,
// other days go through the reward popup (once, or three times after an
// advertisement), whose choice records the claim.
//
// A claim acts only on the day at dayCurrent, while it is available: a
// second press after a claim finds the next day not offered and does
// nothing. The record is written whole under "DailyReward" and flushed.
// Stamps are written in DateTime's fixed form; a stamp that does not parse
// is read without its last three characters (a legacy 12-hour designator),
// and when that fails too it counts as never (a claim is due). Either way the
// readable stamp is stored again. A day tripled by an advertisement is paid
// and recorded however its popup is dismissed; dismissed before, it is paid
// nothing and stays offered.
#include <array>

#include "game/core/DailyRewardData.h"
#include "game/core/DateTime.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class GameObject;
}  // namespace engine
class DayEmpty;
class PopupReward;
class PopupUnlockCharacter;

class DailyRewardController : public PanelBase {
public:
    static constexpr const char* kKey = "DailyReward";
    static constexpr int kDays = 7;

    std::array<DayEmpty*, kDays> listDay{};
    engine::GameObject* btnClaim = nullptr;
    engine::GameObject* btnClaim_Day1 = nullptr;
    engine::GameObject* btnClaim_Day7 = nullptr;
    PopupReward* popupClaim = nullptr;
    PopupUnlockCharacter* popupUnlockCharacter = nullptr;
    DayReward dayReward_Cur;

    bool IsCanGetDaily();
    void Show_DailyReward();
    void FirstOpenPanel() override;
    void Reload();
    void Button_Claim();
    // The reward popup's two daily choices: pay (once or threefold) and record the claim.
    void Button_No_Thanks();
    void Button_Claim_X3();
    void SaveData();
    // A tripled day whose popup was dismissed another way is paid and recorded then.
    void Update() override;
    // Reads the record's stamp (see above).
    DateTime ConvertToDateTime();

private:
    static DailyRewardData& Record();
    bool IsOffered() const;
    void PrepareOfferedDay();
    void Choose(bool tripled);

    bool popupClaimPending_ = false;  // the reward popup shows this panel's day, not yet chosen
};
