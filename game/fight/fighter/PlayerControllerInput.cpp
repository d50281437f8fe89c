// PlayerController: the player's input and mana, the fight-side set-up with
// the pre-fight boosts, the revive and the tutorial's real fight.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ObjectPooling.h"
#include "game/core/slots/TutorialDirector.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/manager/GameManager.h"
#include "game/core/ManagerFightMode.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/hud/PlayerUIInfor.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/core/PowerBoostController.h"

namespace {

// Factors on the base values: 1000 health becomes 1300 with the health boost.
constexpr float kBoostAtk = 1.1f;
constexpr float kBoostHp = 1.3f;
// With the tutorial maximum of 400 this gives 320, still below the charge mark of 350.
constexpr float kTutorialMana = 0.8f;

PlayerUIInfor* Bars() { return PlayerUIInfor::THIS.Get(); }

// The fight buttons, looked up by name once.
struct FightButtons {
    engine::Input::ButtonId powerUp = engine::Input::Button("PowerUp");
    engine::Input::ButtonId defense = engine::Input::Button("Defense");
    engine::Input::ButtonId shoot = engine::Input::Button("Shoot");
    engine::Input::ButtonId att = engine::Input::Button("Att");
    engine::Input::ButtonId dash = engine::Input::Button("Dash");
    engine::Input::ButtonId tranformMode = engine::Input::Button("TranformMode");
    engine::Input::ButtonId ultimate = engine::Input::Button("Ultimate");
    engine::Input::ButtonId anotherSkill = engine::Input::Button("AnotherSkill");
};
[[gnu::noinline]] const FightButtons& LookUpButtons() {
    // Built on the first call, so the names are looked up at the first button read and not at
    // program start.
    static const FightButtons buttons;
    return buttons;
}
// Inline, past the first read: a frame of the player's fighter reads several.
const FightButtons* g_buttons = nullptr;
inline const FightButtons& Buttons() {
    // The pointer stays valid once set, because it refers to a function-local static.
    if (!g_buttons) [[unlikely]] g_buttons = &LookUpButtons();
    return *g_buttons;
}

// Null when there is no director, so callers test it before reporting a step.
TutorialDirector* Tutorial() { return TutorialDirector::THIS.Get(); }

// The boosts act in story and versus fights only.
PowerBoostController* BoostsOfThisFight() {
    const FightMode mode = ManagerFightMode::CurrentFightMode();
    // Null in other modes lets callers skip all boosts with one test.
    if (mode != FightMode::StoryMode && mode != FightMode::VersusMode) return nullptr;
    return ObjectPooling::PowerBoost.Get();
}

// A hidden transform button cannot be pressed.
bool TranformButtonShown() {
    PlayerUIInfor* ui = Bars();
    engine::GameObject* button = ui ? ui->objChangeTranformButton.Get() : nullptr;
    // Without bars or a button object the press is let through; only an existing, inactive button
    // blocks it.
    return !button || button->activeSelf();
}

}  // namespace

// ---- Each frame ----------------------------------------------------------------------

void PlayerController::ReadInput() {
    // The pause popup covers the on-screen controls: nothing under it is pressed.
    const bool covered = TimeScaleOwner::Holds(TimeScaleWriter::Pause);
    // When this is skipped, horizontal and verticle keep their last values; they are not zeroed
    // here.
    if (!covered && !isLockMove && !isFreezeeControll) {
        verticle = engine::Input::Vertical();
        horizontal = engine::Input::Horizontal();
    }
    // isLockMove is not tested, so a fighter locked in place can still chain shots or combos.
    if (!covered && !isFreezeeControll) {
        InputPowerUp();
        InputSkillShoot();
        InputCombo();
        // Tested after the shoot handler, which may just have set it: shoot and dash pressed in
        // the same frame give only the shot.
        if (!isUsingSkill) {
            InputDash();
            InputChangeTranform();
            InputDefense();
            InPutUltimate();
            InPutAnotherSkill();
        }
    }
    // Releases are read outside the pause and freeze tests, so letting go of the button then still
    // ends the charge.
    if (isPowerUp && engine::Input::GetButtonUp(Buttons().powerUp)) {
        isPowerUp = false;
        SetBool(FighterParam::PowerUp, false);
    }
    if (engine::Input::GetButtonUp(Buttons().defense)) SetInt(FighterParam::Defense, 2);
}

// ---- Handlers --------------------------------------------------------------------------

void PlayerController::NotEnoughMana() {
    if (GameManager* gm = GameManager::THIS.Get()) gm->ShowNotEnoughMana();
}

// Does not check the balance: callers must pass the matching mana check first, or currentMana
// drops below 0.
void PlayerController::SpendMana(float cost) {
    currentMana -= cost;
    TraceMana("spend");
    RefreshManaUI();
}

void PlayerController::InputPowerUp() {
    // Reads the held button, so holding it starts a charge as soon as mana is below the maximum;
    // isPowerUp keeps it from starting again each frame.
    if (!engine::Input::GetButton(Buttons().powerUp) || isPowerUp) return;
    if (IsFullPower()) return;
    isPowerUp = true;
    SetBodyVelocity({0, 0});
    SetBool(FighterParam::PowerUp, true);
}

void PlayerController::InputSkillShoot() {
    if (!engine::Input::GetButtonDown(Buttons().shoot)) return;
    // Mana is tested before the skill state, so a press without enough mana shows the notice even
    // in the middle of another skill.
    if (!CanShoot()) {
        NotEnoughMana();
        return;
    }
    // During a skill a shot is accepted only while isCanNextShoot is open.
    if (isUsingSkill && !isCanNextShoot) return;
    if (!isCompleteTutorial)
        if (TutorialDirector* tutorial = Tutorial()) tutorial->ConditionKiBlast();
    SpendMana(generalData.consumerMpShoot);
    if (!isUsingSkill) {
        isUsingSkill = true;
        SetBodyVelocity({0, 0});
        if (animator) animator->SetTrigger("Shoot");
        // The opening shot leaves indexShoot itself unchanged: from 0 the animator gets 3.
        SetInt(FighterParam::IndexShoot, indexShoot == 1 ? 0 : 3);
    } else {
        // Closes the window, so one opening allows one chained shot.
        isCanNextShoot = false;
        // Chained shots alternate: from 0 the animator gets 1, then 2, then 1 again.
        indexShoot = indexShoot == 1 ? 2 : 1;
        SetInt(FighterParam::IndexShoot, indexShoot);
    }
}

// Costs no mana and does not look at isUsingSkill, so the attack button also works during a skill.
void PlayerController::InputCombo() {
    if (!engine::Input::GetButtonDown(Buttons().att)) return;
    SetBodyVelocity({0, 0});
    SetBool(FighterParam::CanCombo, true);
    // Clears the animator's movement values only; the input fields keep theirs.
    SetFloat(FighterParam::Horizontal, 0);
    SetFloat(FighterParam::Verticle, 0);
}

void PlayerController::InputDash() {
    // The skill state is tested before mana here, so pressing dash during a skill shows no notice.
    if (!engine::Input::GetButtonDown(Buttons().dash) || isUsingSkill || isFreezeeControll) return;
    if (!CanDash()) {
        NotEnoughMana();
        return;
    }
    isUsingSkill = true;
    SetInt(FighterParam::Dash, 1);
    SpendMana(generalData.consumerMpDash);
}

void PlayerController::InputChangeTranform() {
    if (!engine::Input::GetButtonDown(Buttons().tranformMode) || !TranformButtonShown()) return;
    // Needs full mana, not a fixed cost.
    if (!CanTranformerSkill()) {
        NotEnoughMana();
        return;
    }
    isUsingSkill = true;
    if (PlayerUIInfor* ui = Bars()) {
        // Hiding the button comes with accepting the request, since TranformButtonShown turns down
        // presses on an inactive one.
        ui->DisableTranformBtn();
        ui->TranformEffect();
    }
    // Takes all the mana directly instead of through SpendMana, which gives the trace its own
    // label.
    currentMana = 0;
    TraceMana("transform_request");
    RefreshManaUI();
    SetInt(FighterParam::TranformMode, 1);
}

void PlayerController::InputDefense() {
    // Reads the held button, so a guard held through a skill comes up once isUsingSkill clears.
    // The release in ReadInput sets the parameter to 2.
    if (!engine::Input::GetButton(Buttons().defense) || isDefending || isUsingSkill) return;
    SetInt(FighterParam::Defense, 0);
}

void PlayerController::InPutUltimate() {
    if (!engine::Input::GetButtonDown(Buttons().ultimate) || isUsingSkill || isFreezeeControll) return;
    if (!CanUltilmate()) {
        NotEnoughMana();
        return;
    }
    // The step is reported only after the mana check, so a refused press does not advance the
    // tutorial.
    if (!isCompleteTutorial)
        if (TutorialDirector* tutorial = Tutorial()) tutorial->ConditionUltimate();
    isUsingSkill = true;
    SpendMana(generalData.consumerMpUltimate);
    SetInt(FighterParam::Ultimate, 1);
}

void PlayerController::InPutAnotherSkill() {
    if (!engine::Input::GetButtonDown(Buttons().anotherSkill) || isUsingSkill || isFreezeeControll) return;
    if (!CanAnotherSkill()) {
        NotEnoughMana();
        return;
    }
    if (!isCompleteTutorial)
        if (TutorialDirector* tutorial = Tutorial()) tutorial->ConditionAnotherSkill();
    // Blocks the other skill handlers until a state exit clears it.
    isUsingSkill = true;
    SpendMana(generalData.consumerMpAnotherSkill);
    SetInt(FighterParam::AnotherSkill, 1);
}

// ---- Bars and boosts ----------------------------------------------------------------------

void PlayerController::RefreshManaUI() {
    if (PlayerUIInfor* ui = Bars()) {
        ui->ChangeValueMP(currentMana);
        // Runs after each mana change, because which skills can be paid for depends on the new
        // amount.
        ui->CheckSkillUI();
    }
}

void PlayerController::RefreshHealthUI() {
    if (PlayerUIInfor* ui = Bars()) ui->ChangeValueHP(currentHealth);
}

void PlayerController::SetUpFightSide() {
    // Looked up only when still empty, so a link that is already set is kept.
    if (!cameraCinematic) FightLinks::FindCameraCinematic(gameObject(), cameraCinematic);
    PlayerUIInfor* ui = Bars();
    if (GameManager* gm = GameManager::THIS.Get(); gm && ui)
        if (gm->elementDataPlayer.tranformState == TranformState::CanNotTranform) ui->DisableTranformBtn();
    // A transformed form stops here: SetInfoTranform later applies its boosts and fills its bars,
    // after its health is known.
    if (isTransformMode) {
        if (!isCompleteTutorial)
            if (TutorialDirector* tutorial = Tutorial()) tutorial->ConditionTransition();
        return;
    }
    if (PowerBoostController* boost = BoostsOfThisFight()) {
        if (boost->IsBoostAtk()) inCreasedmgAtk = kBoostAtk;
        // Replaces the health OnAwake has just set, and fills it to the boosted maximum.
        if (boost->IsBoostHp()) maxHealth = currentHealth = privateData.maxHp * kBoostHp;
        // Lifts the starting mana from half to full.
        if (boost->IsBoostMp()) currentMana = MaxPower;
    }
    if (ui) {
        // Sent after the boosts, so the bars start with the raised maximum and values.
        ui->StatValue(maxHealth, MaxPower);
        ui->ChangeValueHP(currentHealth);
        ui->ChangeValueMP(currentMana);
    }
}

void PlayerController::ApplyTransformBoosts() {
    // No mana boost here, since SetInfoTranform empties the mana right afterwards. Current health
    // is also left to that caller, which derives it from the new maximum.
    if (PowerBoostController* boost = BoostsOfThisFight()) {
        if (boost->IsBoostAtk()) inCreasedmgAtk = kBoostAtk;
        if (boost->IsBoostHp()) maxHealth = privateData.maxHp * kBoostHp;
    }
}

void PlayerController::ShowTransformedBars() {
    if (PlayerUIInfor* ui = Bars()) {
        ui->StatValue(maxHealth, MaxPower);
        // A new form starts with empty mana, so 0 is sent without reading the field.
        ui->ChangeValueMP(0);
    }
}

void PlayerController::ChargeTutorialSteps() {
    if (isCompleteTutorial) return;
    TutorialDirector* tutorial = Tutorial();
    if (!tutorial) return;
    // Reported again on every charge frame at or above the mark. At 400 of 400 both steps are
    // reported in the same call.
    if (currentMana >= TutorialChargeMark) tutorial->ConditionPowerUp1();
    if (currentMana >= MaxPower) tutorial->ConditionPowerMax();
}

void PlayerController::FullChargeTutorialStep() {
    if (isCompleteTutorial) return;
    // Needed because UpdateBuff clears PowerUp in the frame the mana fills, so another charge
    // frame may not come to report it.
    if (TutorialDirector* tutorial = Tutorial()) tutorial->ConditionPowerMax();
}

void PlayerController::GuardTutorialStep() {
    // Only a hit taken on a raised guard counts for this step.
    if (isCompleteTutorial || !isDefending) return;
    if (TutorialDirector* tutorial = Tutorial()) tutorial->ConditionBlock();
}

// ---- Revive ----------------------------------------------------------------------------------

void PlayerController::RegenPercentHp(float percent) {
    isDead = false;
    // The opponent may be gone, so its locks are lifted only if the link still holds.
    if (BaseController* opponent = targetBase.Get()) {
        opponent->canNotTakeDmg = false;
        opponent->isFreezeeControll = false;
    }
    isFreezeeControll = false;
    // Uses the record's health, not a boosted maximum: with 1000 boosted to 1300, 0.5 gives 500,
    // not 650.
    currentHealth = privateData.maxHp * percent;
    engine::CameraCinematic* cinematic = cameraCinematic.Get();
    // The fighter's own cinematic is stopped before its end time is set to 0.
    FightLinks::CinematicStop(cinematic);
    FightLinks::CinematicSetEnd(cinematic, 0, true);
    RefreshHealthUI();
    if (capsultCollider) {
        capsultCollider->SetSize(StandingCapsuleSize);
        capsultCollider->SetOffset({0, 0});
    }
    if (rb) {
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // The camera move to the winner froze x; a standing fighter moves freely again.
        rb->SetConstraints(engine::RigidbodyConstraints2D::None);
    }
    SetInt(FighterParam::Dead, 0);
    if (BaseController* opponent = targetBase.Get()) {
        // The opponent's win is cleared in both the animator and the flag, so the two agree.
        opponent->SetInt(FighterParam::Win, 0);
        opponent->isWinGame = false;
    }
    if (GameManager* gm = GameManager::THIS.Get()) {
        if (engine::GameObject* lock = gm->objLockController.Get()) lock->SetActive(false);
        // The match must leave its ended state as well; reviving the fighter alone would not do
        // that.
        gm->isEndgame = false;
    }
    TraceMana("revive");
}

// ---- Tutorial fight -------------------------------------------------------------------------

void PlayerController::BeforeCompleteTut(engine::Vector3 pos) {
    const float before = currentHealth;
    maxHealth = currentHealth = privateData.maxHp;
    // Uses MaxPower and not the record, so 400 gives 320.
    currentMana = MaxPower * kTutorialMana;
    TraceHealth(currentHealth - before, "tutorial");
    TraceMana("tutorial");
    RefreshHealthUI();
    RefreshManaUI();
    // Held until ReStartTutorial clears it.
    isFreezeeControll = true;
    transform().SetPosition(pos);
    StartCoroutine(IeResetPose());
}

engine::Routine PlayerController::IeResetPose() {
    // The position is set at once, but scale and rotation follow 0.05 s later.
    co_await engine::WaitSeconds(0.05f);
    transform().SetLocalScale({1, 1, 1});
    transform().SetRotation(engine::Quaternion::identity());
}

void PlayerController::ReStartTutorial() {
    targetVelocity = {};
    canNotTakeDmg = false;
    // From here charging runs at normal speed, while MaxPower keeps its value until the next
    // SetInfoTranform.
    isCompleteTutorial = true;
    // Lifted at once, whereas the computer's fighter waits another second.
    isFreezeeControll = false;
}
