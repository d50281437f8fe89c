/*
 * Translates between check names and values, and decides whether a loaded script can be played to
 * its end. LoadAuthored reads the asset and hands it to Problems, which tests the slot count, each
 * slot with its successor, the fixed slots and finally the mana the steps need. These rules mirror
 * how TutorialController moves from slot to slot, so a change to that flow needs a matching change
 * here. A script with a single problem is refused as a whole.
 */
#include "game/modes/tutorial/TutorialScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/CharacterGeneralData.h"
#include "game/core/DataAssets.h"
#include "game/fight/fighter/PlayerController.h"

namespace {

// Both lookups search this one table, so a new check needs a row here before a script can name it.
constexpr std::array<std::pair<TutorialCheck, std::string_view>, 10> kNames = {{
    {TutorialCheck::ConditionMove, "ConditionMove"},
    {TutorialCheck::ConditionAttack, "ConditionAttack"},
    {TutorialCheck::ConditionBlock, "ConditionBlock"},
    {TutorialCheck::ConditionDash, "ConditionDash"},
    {TutorialCheck::ConditionPowerUp1, "ConditionPowerUp1"},
    {TutorialCheck::ConditionKiBlast, "ConditionKiBlast"},
    {TutorialCheck::ConditionUltimate, "ConditionUltimate"},
    {TutorialCheck::ConditionAnotherSkill, "ConditionAnotherSkill"},
    {TutorialCheck::ConditionPowerMax, "ConditionPowerMax"},
    {TutorialCheck::ConditionTransition, "ConditionTransition"},
}};

// The mana a step spends, 0 for the steps that spend none.
float CostOf(TutorialCheck check, const CharacterGeneralData& costs) {
    switch (check) {
        case TutorialCheck::ConditionKiBlast: return costs.consumerMpShoot;
        case TutorialCheck::ConditionDash: return costs.consumerMpDash;
        case TutorialCheck::ConditionUltimate: return costs.consumerMpUltimate;
        case TutorialCheck::ConditionAnotherSkill: return costs.consumerMpAnotherSkill;
        // The transformation takes the whole bar, so it is affordable only with full mana.
        case TutorialCheck::ConditionTransition: return PlayerController::TutorialMaxPower;
        default: return 0;
    }
}

}  // namespace

// An empty name and an unknown one both give None; Problems tells them apart by looking at the
// text itself.
TutorialCheck TutorialScript::CheckNamed(std::string_view name) {
    for (const auto& [check, n] : kNames)
        if (n == name) return check;
    return TutorialCheck::None;
}

std::string_view TutorialScript::NameOf(TutorialCheck check) {
    for (const auto& [c, n] : kNames)
        if (c == check) return n;
    return "line";
}

// A slot outside the script counts as None, so Problems may ask for the slot after the last one:
// for slot 21 it reads 22 and gets None.
TutorialCheck TutorialScript::CheckOf(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return TutorialCheck::None;
    return CheckNamed(slots[static_cast<size_t>(slot)].check);
}

// The pointers lead into slots and become invalid when that vector is changed or destroyed.
std::vector<const TutorialSlot*> TutorialScript::Steps() const {
    std::vector<const TutorialSlot*> steps;
    for (const TutorialSlot& s : slots)
        if (!s.check.empty()) steps.push_back(&s);
    return steps;
}

std::vector<std::string> TutorialScript::Problems(const CharacterGeneralData& costs) const {
    std::vector<std::string> problems;
    // Returns at once, because the loops below index all kSlots entries. Later problems are
    // collected together, so one load reports them all.
    if (slots.size() != kSlots) {
        problems.push_back(fmt::format("the script needs {} slots, not {}", kSlots, slots.size()));
        return problems;
    }
    std::vector<TutorialCheck> seen;
    for (int k = 0; k < kSlots; ++k) {
        const TutorialSlot& s = slots[static_cast<size_t>(k)];
        const TutorialCheck check = CheckOf(k);
        // Equal emptiness means both texts are missing or both are filled, and either is wrong.
        if (s.check.empty() == s.line.empty())
            problems.push_back(fmt::format("slot {}: a slot is either a line or a step", k));
        else if (!s.check.empty() && check == TutorialCheck::None)
            problems.push_back(fmt::format("slot {}: unknown check '{}'", k, s.check));
        if (check == TutorialCheck::None) continue;
        if (s.control.empty() || s.hint.empty())
            problems.push_back(fmt::format("slot {}: a step needs its control and its hint", k));
        // The director's flags let a check act once, so a second step with the same check could
        // never be completed.
        if (std::find(seen.begin(), seen.end(), check) != seen.end())
            problems.push_back(fmt::format("slot {}: {} completes one step only", k, s.check));
        seen.push_back(check);
        const TutorialCheck next = CheckOf(k + 1);
        // After full mana the director calls ShowOption directly, so a step must follow. After the
        // other steps it calls ShowConversation, which does nothing on a step's slot, and the
        // tutorial would stop there.
        if (check == TutorialCheck::ConditionPowerMax) {
            if (next != TutorialCheck::ConditionTransition)
                problems.push_back(fmt::format("slot {}: the full-mana step opens the transformation step", k));
        } else if (next != TutorialCheck::None) {
            problems.push_back(fmt::format("slot {}: a line must follow this step", k));
        }
    }
    // The first slot must be a line because StartTutorial opens it with ShowConversation.
    const std::pair<int, TutorialCheck> fixed[] = {{0, TutorialCheck::None},
                                                   {kMoveSlot, TutorialCheck::ConditionMove},
                                                   {kGuardSlot, TutorialCheck::ConditionBlock},
                                                   {kFirstChargeSlot, TutorialCheck::ConditionPowerUp1},
                                                   {kSlots - 1, TutorialCheck::None}};
    for (const auto& [slot, check] : fixed)
        if (CheckOf(slot) != check) problems.push_back(fmt::format("slot {} must be {}", slot, NameOf(check)));
    if (std::find(seen.begin(), seen.end(), TutorialCheck::ConditionTransition) == seen.end())
        problems.push_back("the script has no transformation step");

    // The mana path of a player who does each step once, in order.
    float mana = PlayerController::TutorialMaxPower * PlayerController::StartPowerShare;
    for (int k = 0; k < kSlots; ++k) {
        const TutorialCheck check = CheckOf(k);
        // The charge lifts the mana to the mark but never lowers a higher amount.
        if (check == TutorialCheck::ConditionPowerUp1) mana = std::max(mana, PlayerController::TutorialChargeMark);
        if (check == TutorialCheck::ConditionPowerMax) mana = PlayerController::TutorialMaxPower;
        const float cost = CostOf(check, costs);
        // With 30 mana left, a cost of 20 passes and leaves 10, while a cost of 40 is reported.
        if (cost > mana)
            problems.push_back(fmt::format("slot {}: {} needs {} mana, the steps before leave {}", k,
                                           NameOf(check), cost, mana));
        // Stops at zero after a shortfall, so later messages do not quote a negative amount.
        mana = std::max(mana - cost, 0.0f);
    }
    return problems;
}

engine::ParseResult<TutorialScript> TutorialScript::LoadAuthored(const CharacterGeneralData& costs) {
    auto script = DataAssets::LoadAs<TutorialScript>("TutorialScript");
    if (!script) return script;
    // The costs come from outside the script, so the same script can pass with one set of costs
    // and fail with another.
    const auto problems = script.Value().Problems(costs);
    if (!problems.empty())
        return engine::ParseResult<TutorialScript>::Failure(DataAssets::Problems("TutorialScript", problems));
    return script;
}
