/*
 * Drives the computer's fighter through two fields: nextNpcState, which decisions write, and
 * currentNpcState, whose action runs. Step first checks the situation, where danger comes before
 * idle choices, and ChangeState rolls a next state on the matching table; CompleteState then
 * commits it through GoNextState and runs its action in the same frame. Actions are called again
 * each frame, so flags on the controller let a skill fire once, and isUsingSkill keeps skills from
 * overlapping. SetUp must come before the first Step, since it fills the tables, mana bands and
 * health read later.
 */
#include "game/fight/decision/NpcDecisionEngine.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/Prefs.h"
#include "game/core/CharacterName.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/core/ManagerFightMode.h"
#include "game/fight/fighter/NPCController.h"
#include "game/core/NpcDecisionTable.h"
#include "game/fight/hud/NpcUIInfor.h"

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 Position(const NPCController& npc) {
    const Vector3 p = npc.transform().position();
    return {p.x, p.y};
}

}  // namespace

// ---- Set-up ---------------------------------------------------------------------

ModeNpc NpcDecisionEngine::DifficultyOf(FightMode mode) {
    const ObjectPooling* op = ObjectPooling::THIS.Get();
    // Training is answered before the null test, so it needs no records; any other mode without
    // them plays Medium.
    if (mode == FightMode::Training) return ModeNpc::Training;
    if (!op) return ModeNpc::Medium;
    switch (mode) {
        case FightMode::Tourament:
            return op->touramentData.currentDifficult;
        case FightMode::StoryMode: {
            const auto& levels = op->storyDataConstance.elementStoryData;
            const int level = op->storyData.currentMapOpen;
            // The level counts from 0: with 10 entries, 9 is the last valid one and 10 falls
            // through to the warning and Medium.
            if (level >= 0 && level < static_cast<int>(levels.size())) return levels[static_cast<size_t>(level)].modeNPC;
            engine::Log::Warn("story level {} has no entry; the opponent plays Medium", level);
            return ModeNpc::Medium;
        }
        default:  // versus, tutorial, none
            return op->UserEmpty.versusMode;
    }
}

// Medium is neutral: damage of 10 becomes 7 on Easy, 12 on Hard and 15 above that. A training
// fight does not get 1.5, because SetUp gives it 1 without asking here.
float NpcDecisionEngine::DamageFactorOf(ModeNpc mode) {
    switch (mode) {
        case ModeNpc::Easy: return 0.7f;
        case ModeNpc::Medium: return 1.0f;
        case ModeNpc::Hard: return 1.2f;
        default: return 1.5f;  // Extreme, Training
    }
}

// The order matters: the story record replaces privateData first, and the mana bands, starting
// mana and final health are then computed from it. With the story block further down they would
// come from the old record.
void NpcDecisionEngine::SetUp() {
    NPCController& n = npc_;
    ObjectPooling* op = ObjectPooling::THIS.Get();
    NpcUIInfor* bars = NpcUIInfor::THIS.Get();
    const FightMode mode = ManagerFightMode::CurrentFightMode();
    const int id = FightLinks::FightFighterId(false);
    const bool tutorialDone = engine::Prefs::HasKey("Tutorial");

    if (op)
        if (const ElementDataCharacter* entry = op->GetDataCollectElementById(id)) n.elementData = *entry;
    // A fighter already in transformed mode keeps its health here, and the return further down
    // spares it the last health and bar update too.
    if (!n.isTransformMode) n.maxHealth = n.currentHealth = n.privateData.maxHp;

    // A story fight uses the level's opponent record.
    if (mode == FightMode::StoryMode && op) {
        const auto& levels = op->storyDataConstance.elementStoryData;
        const int level = op->storyData.currentMapOpen;
        if (level >= 0 && level < static_cast<int>(levels.size())) {
            n.privateData = levels[static_cast<size_t>(level)].characterStoryData;
            n.hasPrivateData = true;
        }
        n.currentMana = n.privateData.maxPower * 0.5f;
        if (id <= 98) {  // a playable fighter as story opponent never transforms
            // The flag makes CanTranformMode refuse and also ends SetUp before its last block, so
            // health and bars are filled here.
            n.isTransformMode = true;
            n.maxHealth = n.currentHealth = n.privateData.maxHp;
            if (bars) {
                bars->StatValue(n.privateData.maxHp, n.privateData.maxPower);
                bars->ChangeValueHP(n.privateData.maxHp);
                bars->ChangeValueMP(n.currentMana);
            }
        }
    }

    const ModeNpc difficulty = DifficultyOf(mode);
    n.paramForModeNpc = NpcDecisionTable::Resolve(op ? &op->dataCharacter : nullptr, difficulty);
    switch (mode) {
        case FightMode::Training:
            n.inCreasedmgAtk = 1;
            break;
        case FightMode::Tutorial:
        case FightMode::None:
            n.inCreasedmgAtk = 0.5f;
            // The half health lasts only while the Tutorial key is absent; otherwise the last
            // block restores full health, unless the fighter is in transformed mode.
            n.maxHealth = n.currentHealth = n.privateData.maxHp * 0.5f;
            break;
        default:
            n.inCreasedmgAtk = DamageFactorOf(difficulty);
            break;
    }

    // With a maxPower of 100 the limits are 20 and 50: 19 is low, 20 up to just below 50 medium,
    // and 50 high.
    n.lowMana = n.privateData.maxPower / 5;
    n.mediumMana = n.privateData.maxPower * 0.5f;

    if (tutorialDone) {
        n.currentMana = n.privateData.maxPower * 0.5f;
        if (bars) bars->StatValue(n.privateData.maxHp, n.privateData.maxPower);
    } else {
        n.currentMana = n.privateData.maxPower * 0.8f;
        if (bars) bars->StatValue(n.currentHealth, n.privateData.maxPower);
    }
    ENGINE_TRACE("npc_setup", {"fighter", static_cast<int>(n.characterName)}, {"mode", static_cast<int>(mode)},
                 {"difficulty", static_cast<int>(difficulty)}, {"dmgFactor", n.inCreasedmgAtk});
    if (n.isTransformMode) return;

    n.isRight = false;
    if (tutorialDone) n.maxHealth = n.currentHealth = n.privateData.maxHp;
    if (bars) {
        bars->ChangeValueHP(n.currentHealth);
        bars->ChangeValueMP(n.currentMana);
    }
}

// ---- The engine's frame ---------------------------------------------------------

void NpcDecisionEngine::Step() {
    NPCController& n = npc_;
    if (n.isDead || n.isWinGame || n.isTutorialFreezee) return;
    // Until the tutorial is complete no decision is made here, but CompleteState still runs, so a
    // nextNpcState set from elsewhere is carried out.
    if (n.isCompleteTutorial) {
        if (n.currentNpcState != NPCState::Thinking) {
            CheckStateNPC();
        } else if (n.flagThinking && engine::Time::time() > n.cacheTimeThinking) {
            // The pause ends only after its deadline was drawn and has passed. With both fields on
            // None this frame does nothing more, and the next frame's check can make a new idle
            // choice.
            n.flagThinking = false;
            SetBoth(NPCState::None);
        }
    }
    CompleteState();
}

void NpcDecisionEngine::CheckStateNPC() {
    NPCController& n = npc_;
    const NPCState s = n.currentNpcState;
    if (s == NPCState::Thinking) return;

    // Danger does not break off an attack, skill or dash in progress; moving, guarding and
    // charging can be interrupted.
    const bool busy = s == NPCState::AttackCombo || s == NPCState::Shoot || s == NPCState::Ultimate ||
                      s == NPCState::OtherSkill || s == NPCState::Dash;
    // Once flagChangeState is set, further danger reactions are held back until it is cleared, as
    // Move does at close range. Otherwise a lasting threat would cause a new roll every frame.
    if (!n.flagChangeState && !n.isFreezeeControll && !busy) {
        std::optional<DecisionTable> table;
        if (IsDangerShoot()) table = DecisionTable::DangerShoot;
        else if (IsDangerSkill()) table = DecisionTable::DangerSkill;
        else if (IsDangerPlayerCombo()) table = DecisionTable::DangerPlayerCombo;
        if (table) {
            n.flagChangeState = true;
            ChangeState(*table);
            return;
        }
    }
    if (s == NPCState::None && !n.isFreezeeControll && !n.isUsingSkill)
        ChangeState(IdleTable(ManaBand(), n.IsInRangeAttack()));
}

// Serves as the filter of the table roll, so an action that cannot start, or charging at full
// mana, is not chosen. States without a case of their own are accepted.
bool NpcDecisionEngine::Accepts(NPCState state) {
    NPCController& n = npc_;
    switch (state) {
        case NPCState::Shoot: return n.CanShoot();
        case NPCState::Ultimate: return n.CanUltilmate();
        case NPCState::OtherSkill: return n.CanAnotherSkill();
        case NPCState::Dash: return n.CanDash();
        case NPCState::PowerUp: return n.currentMana != n.privateData.maxPower;
        case NPCState::TranformMode: return n.currentMana >= n.privateData.maxPower && CanTranformMode();
        default: return true;
    }
}

// Only nextNpcState is written; the running action goes on until GoNextState commits the choice.
// If the roll yields nothing, the earlier nextNpcState stays.
void NpcDecisionEngine::ChangeState(DecisionTable indexState) {
    NPCController& n = npc_;
    if (n.isFreezeeControll) return;
    const auto chosen = NpcDecisionTable::Decide(n.paramForModeNpc.decisionData, static_cast<int>(indexState),
                                                 [this](NPCState s) { return Accepts(s); });
    if (!chosen) return;
    n.nextNpcState = *chosen;
    ENGINE_TRACE("npc_decision", {"table", static_cast<int>(indexState)}, {"state", static_cast<int>(*chosen)},
                 {"mana", n.currentMana});
}

// Commits the pending state and clears its flag, so that its action can start afresh. A repeat of
// the current state counts as no change and leaves the flag set, which is why finished actions
// pass through None before they can run again.
void NpcDecisionEngine::GoNextState() {
    NPCController& n = npc_;
    if (n.nextNpcState == n.currentNpcState) return;
    switch (n.nextNpcState) {
        case NPCState::Thinking:
            n.flagThinking = false;
            break;
        case NPCState::MoveFollow:
        case NPCState::MoveDodge:
        case NPCState::MoveFarAway:
            n.flagMove = false;
            break;
        case NPCState::AttackCombo:
            n.SetBool(FighterParam::CanCombo, false);
            break;
        case NPCState::Shoot:
            n.SetBool(FighterParam::Shoot, false);
            n.flagShoot = false;
            break;
        case NPCState::Ultimate:
            n.SetInt(FighterParam::Ultimate, 0);
            n.flagUltimate = false;
            break;
        case NPCState::OtherSkill:
            n.SetInt(FighterParam::AnotherSkill, 0);
            n.flagOtherSKill = false;
            break;
        case NPCState::PowerUp:
            n.SetBool(FighterParam::PowerUp, false);
            n.flagPowerUp = false;
            break;
        case NPCState::Def:
            n.SetInt(FighterParam::Defense, 2);
            n.flagDefense = false;
            break;
        case NPCState::TranformMode:
            n.flagTranformMode = false;
            break;
        case NPCState::Dash:
            n.SetInt(FighterParam::Dash, 1);
            n.flagDash = false;
            break;
        case NPCState::None:
            break;
    }
    n.currentNpcState = n.nextNpcState;
}

void NpcDecisionEngine::CompleteState() {
    if (npc_.isFreezeeControll) return;
    GoNextState();
    switch (npc_.currentNpcState) {
        case NPCState::Thinking: Thinking(); break;
        case NPCState::MoveFollow:
        case NPCState::MoveDodge:
        case NPCState::MoveFarAway: Move(); break;
        case NPCState::AttackCombo: InputCombo(); break;
        case NPCState::Shoot: InputSkillShoot(); break;
        case NPCState::Ultimate: InPutUltimate(); break;
        case NPCState::OtherSkill: InPutAnotherSkill(); break;
        case NPCState::PowerUp: InputPowerUp(); break;
        case NPCState::Def: InPutDefense(); break;
        case NPCState::TranformMode: InputTranformMode(); break;
        case NPCState::Dash: InputDash(); break;
        case NPCState::None: break;
    }
}

// ---- Actions --------------------------------------------------------------------

void NpcDecisionEngine::Thinking() {
    NPCController& n = npc_;
    // The deadline is drawn once per pause; with a maxTimeThinking of 2 it lies 1 to 2 s ahead.
    // Without this test each frame would push it back and the pause would never end.
    if (n.flagThinking) return;
    n.flagThinking = true;
    n.isFreezeeControll = false;
    const float longest = n.paramForModeNpc.maxTimeThinking;
    n.cacheTimeThinking = engine::Time::time() + engine::Random::Range(longest * 0.5f, longest);
}

void NpcDecisionEngine::Move() {
    NPCController& n = npc_;
    const Vector2 own = Position(n);
    // The side is fixed on the first frame of a move, +1 when below the target and -1 otherwise,
    // so it does not flip when the heights cross.
    if (!n.flagMove) {
        n.flagMove = true;
        n.directionMoveDodge = own.y < n.savePosTarget.y ? 1.0f : -1.0f;
    }
    const Vector2 d = n.isFreezeeControll ? Vector2{} : Vector2{n.savePosTarget.x - own.x, n.savePosTarget.y - own.y};
    switch (n.currentNpcState) {
        case NPCState::MoveFollow: {
            const Vector2 u = d.Normalized();
            n.horizontal = u.x;
            n.verticle = u.y;
            break;
        }
        case NPCState::MoveDodge: {
            // A quarter turn of the direction to the target gives a sideways step: d = (3, 4)
            // turns to (-4, 3) and normalises to (-0.8, 0.6).
            const Vector2 p = Vector2{-d.y, d.x}.Normalized();
            n.horizontal = p.x;
            n.verticle = p.y * n.directionMoveDodge;
            break;
        }
        case NPCState::MoveFarAway: {
            const Vector2 away = (-d).Normalized();
            n.horizontal = away.x;
            n.verticle = away.y * engine::Random::Range(0.0f, n.directionMoveDodge);
            break;
        }
        default:
            break;
    }
    // Close range ends the move. Only nextNpcState is set, so None is committed by a later
    // CompleteState, and the cleared flagChangeState lets the danger check react again.
    if (IsDangerAttack()) {
        n.nextNpcState = NPCState::None;
        n.flagMove = false;
        n.flagChangeState = false;
    }
}

void NpcDecisionEngine::InputCombo() {
    NPCController& n = npc_;
    if (n.isFreezeeControll) return;
    // No flag guards this step: the fighter is stopped anew each frame of the combo, in both its
    // body velocity and its movement input.
    n.SetBodyVelocity({0, 0});
    n.SetBool(FighterParam::CanCombo, true);
    n.horizontal = n.verticle = 0;
}

void NpcDecisionEngine::InputSkillShoot() {
    NPCController& n = npc_;
    if (n.flagShoot || !n.CanShoot() || n.isUsingSkill) return;
    n.flagShoot = true;
    n.isUsingSkill = true;
    n.SetBool(FighterParam::Shoot, true);
    n.SetInt(FighterParam::IndexShoot, 0);
    // Shots and dashes are free until the tutorial is complete, while the ultimate and the other
    // skill go through SpendMana and cost mana in either case.
    if (n.isCompleteTutorial) n.currentMana -= n.generalData.consumerMpShoot;
    ShowMana();
    n.SetBodyVelocity({0, 0});
    n.indexShoot = 0;
}

void NpcDecisionEngine::NextShoot() {
    NPCController& n = npc_;
    // With a percentCanNextShoot of 40, a draw of 35 can chain on and 70 ends the shooting. An
    // indexShoot of 0, which InputSkillShoot sets, ends it too; further shots alternate between 1
    // and 2.
    if (n.CanShoot() && n.paramForModeNpc.percentCanNextShoot > engine::Random::Range(0.0f, 100.0f) &&
        n.isCanNextShoot && !n.isUsingSkill && n.indexShoot != 0) {
        n.isCanNextShoot = false;
        n.isUsingSkill = true;
        if (n.isCompleteTutorial) n.currentMana -= n.generalData.consumerMpShoot;
        ShowMana();
        n.SetBool(FighterParam::Shoot, true);
        n.indexShoot = n.indexShoot == 1 ? 2 : 1;
        n.SetInt(FighterParam::IndexShoot, n.indexShoot);
        return;
    }
    n.flagShoot = true;
    n.SetBool(FighterParam::Shoot, false);
    // Clearing the current state alone would let the pending Shoot be committed again.
    SetBoth(NPCState::None);
}

void NpcDecisionEngine::InPutUltimate() {
    NPCController& n = npc_;
    // A skill still in use makes this one wait: the flag stays clear and the state stays Ultimate,
    // so a later frame tries again. InPutAnotherSkill works the same way.
    if (!n.CanUltilmate() || n.flagUltimate || n.isUsingSkill) return;
    n.flagUltimate = true;
    n.isUsingSkill = true;
    n.SetInt(FighterParam::Ultimate, 1);
    SpendMana(n.generalData.consumerMpUltimate);
}

void NpcDecisionEngine::InPutAnotherSkill() {
    NPCController& n = npc_;
    if (!n.CanAnotherSkill() || n.flagOtherSKill || n.isUsingSkill) return;
    n.flagOtherSKill = true;
    n.isUsingSkill = true;
    n.SetInt(FighterParam::AnotherSkill, 1);
    SpendMana(n.generalData.consumerMpAnotherSkill);
}

void NpcDecisionEngine::InputPowerUp() {
    NPCController& n = npc_;
    // Charging neither sets isUsingSkill nor counts as busy, so the danger check can interrupt it.
    if (n.flagPowerUp) return;
    n.flagPowerUp = true;
    n.SetBool(FighterParam::PowerUp, true);
}

void NpcDecisionEngine::InPutDefense() {
    NPCController& n = npc_;
    // While the guard is up isUsingSkill is true and this branch only waits. Once that is cleared
    // with flagDefense still set, the guard is over and the state returns to None.
    if (n.flagDefense || n.isFreezeeControll || n.isUsingSkill) {
        if (!n.isUsingSkill) SetBoth(NPCState::None);
        return;
    }
    n.isUsingSkill = true;
    n.flagDefense = true;
    n.SetInt(FighterParam::Defense, 0);
}

void NpcDecisionEngine::OutDefense() {
    NPCController& n = npc_;
    n.isUsingSkill = false;
    n.SetInt(FighterParam::Defense, 2);
    n.isDefending = false;
    // A state other than Def is kept, so a guard that ends late does not cancel an action already
    // begun.
    if (n.currentNpcState == NPCState::Def) n.currentNpcState = NPCState::None;
}

bool NpcDecisionEngine::CheckShouldBeDefense() {
    if (!IsDangerShoot() && !IsDangerSkill()) return false;
    return CheckPercentValue(npc_.paramForModeNpc.percentCanNextDef);
}

bool NpcDecisionEngine::CanTranformMode() const {
    const NPCController& n = npc_;
    if (ManagerFightMode::CurrentFightMode() == FightMode::StoryMode) return false;
    const int id = FightLinks::FightFighterId(false);
    return !IsCreepId(id) && n.elementData.tranformState != TranformState::CanNotTranform && !n.isTransformMode;
}

void NpcDecisionEngine::InputTranformMode() {
    NPCController& n = npc_;
    if (n.flagTranformMode) return;
    n.flagTranformMode = true;
    if (CanTranformMode() &&
        FightLinks::TranformKind(FightLinks::FightFighterId(false)) != TranformState::CanNotTranform) {
        n.currentMana = 0;
        ShowMana();
        if (NpcUIInfor* bars = NpcUIInfor::THIS.Get()) bars->TranformEffect();
        n.SetInt(FighterParam::TranformMode, 1);
        n.flagTranformMode = false;
        // The fighter pauses after transforming; the next CompleteState calls Thinking, which
        // draws the deadline.
        SetBoth(NPCState::Thinking);
        return;
    }
    n.currentNpcState = NPCState::None;
    n.flagTranformMode = false;
    ChangeState(DecisionTable::OutOfRangeHighMana);
}

void NpcDecisionEngine::InputDash() {
    NPCController& n = npc_;
    // Unlike the ultimate, a dash that cannot start returns to None at once, unless a skill is in
    // use. The same branch ends a finished dash, when isUsingSkill has been cleared and flagDash
    // is still set.
    if (n.flagDash || !n.CanDash() || n.isUsingSkill || n.isFreezeeControll) {
        if (!n.isUsingSkill) SetBoth(NPCState::None);
        return;
    }
    n.flagDash = true;
    n.isUsingSkill = true;
    n.SetInt(FighterParam::Dash, 1);
    if (n.isCompleteTutorial) n.currentMana -= n.generalData.consumerMpDash;
    ShowMana();
}

// ---- Sensors and tests ----------------------------------------------------------

bool NpcDecisionEngine::IsDangerShoot() const {
    const engine::Collider2D* hit =
        engine::Physics2D::OverlapCircle(Position(npc_), npc_.paramForModeNpc.rangeDangerShoot, npc_.layerShoot);
    return hit && hit->gameObject().name() == "OfPlayer";
}

bool NpcDecisionEngine::IsDangerSkill() const {
    return engine::Physics2D::OverlapCircle(Position(npc_), npc_.paramForModeNpc.rangeDangerSkill,
                                            npc_.layerSkill) != nullptr;
}

bool NpcDecisionEngine::IsDangerPlayerCombo() const {
    // This is half the distance IsDangerAttack uses: with a range of 3, a hit box counts within
    // 1.5, while Move already stops below 3.
    return engine::Physics2D::OverlapCircle(Position(npc_), npc_.paramForModeNpc.rangeDangerComboAtk * 0.5f,
                                            npc_.layerBoxAtk) != nullptr;
}

bool NpcDecisionEngine::IsDangerAttack() const {
    return Vector3::Distance(npc_.transform().position(), npc_.savePosTarget) <
           npc_.paramForModeNpc.rangeDangerComboAtk;
}

bool NpcDecisionEngine::IsLowMana() const { return npc_.currentMana < npc_.lowMana; }

bool NpcDecisionEngine::IsMediumMana() const {
    return npc_.currentMana >= npc_.lowMana && npc_.currentMana < npc_.mediumMana;
}

int NpcDecisionEngine::ManaBand() const { return IsLowMana() ? 0 : IsMediumMana() ? 1 : 2; }

bool NpcDecisionEngine::CheckPercentValue(float percent) { return engine::Random::Range(0.0f, 100.0f) < percent; }

// ---- Helpers --------------------------------------------------------------------

void NpcDecisionEngine::SpendMana(float cost) {
    npc_.currentMana -= cost;
    ShowMana();
}

void NpcDecisionEngine::ShowMana() {
    npc_.TraceMana("spend");
    if (NpcUIInfor* bars = NpcUIInfor::THIS.Get()) bars->ChangeValueMP(npc_.currentMana);
}

// With both fields equal GoNextState sees no change and resets nothing, so the caller must leave
// the flags as the new state needs them.
void NpcDecisionEngine::SetBoth(NPCState state) {
    npc_.currentNpcState = state;
    npc_.nextNpcState = state;
}
