/*
 * Runs the tutorial as a walk through the script's slots, with stepConversation counting all slots
 * and stepTutorial only the action steps. StartTutorial shows the first line; after that
 * SkipTutorial moves on from lines, while the Condition methods move on from steps. A report
 * passes through Acts or Fires, then Finish advances both counters, and ShowConversation or
 * ShowOption displays what comes next. Setting stepConversation to DialogueOver switches all
 * checks off, so it comes before StartRealFight on every way out. Waits run as coroutines that
 * SkipAllTutorial must stop.
 */
#include "game/modes/tutorial/TutorialController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/manager/GameManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/modes/tutorial/ControllerPhaseTutorial.h"

namespace {

// Accepts null, so panels and controls left unassigned are passed over, and calls the engine only
// when the state really changes.
void SetActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

void Event(const char* name) {
    if (FirebaseLogEvent* analytics = ObjectPooling::FirebaseLogEvent.Get()) analytics->LogEventWithString(name);
}

// Clears the movement target, since a fighter that was walking when its step ended could otherwise
// keep walking during the next line.
void StopPlayer() {
    if (PlayerController* player = PlayerController::THIS.Get()) player->targetVelocity = {};
}

void SetShootForever(bool on) {
    if (ControllerPhaseTutorial* phase = ControllerPhaseTutorial::THIS.Get()) phase->shootForever = on;
}

void SetNpcTutorialFreeze(bool on) {
    if (NPCController* npc = NPCController::THIS.Get()) npc->isTutorialFreezee = on;
}

// An index outside the list gives null instead of an invalid access; ShowOption relies on this to
// notice a step without a control or hint.
template <class T> T* At(std::vector<T*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// ---- Creation --------------------------------------------------------------------

void TutorialController::Awake() {
    // Only the first run's tutorial fight has a tutorial.
    if (engine::Prefs::HasKey("Tutorial") || ManagerFightMode::CurrentFightMode() != FightMode::Tutorial) {
        // Set before the destruction, so that OnDestroy leaves the text tween and the director
        // slot alone: this instance never took either.
        removed_ = true;
        if (engine::GameObject* zone = objRange.Get()) engine::Destroy(zone);
        engine::Destroy(&gameObject());
        return;
    }
    THIS = this;
    Event("TUTORIAL_START");
    // The first step's control stays visible from the start; the others appear when ShowOption
    // reaches their step. The comparison is by pointer, so a control listed again later is not
    // hidden if it is also the first.
    engine::GameObject* first = At(objButtonWithStep, 0);
    for (engine::GameObject* control : objButtonWithStep)
        if (control != first) SetActive(control, false);
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    // Not even the real fight of the tutorial pauses.
    if (btnPause) btnPause->SetInteractable(false);
    cacheBtn = nullptr;
    for (engine::GameObject* hint : objStep) SetActive(hint, false);
    SetActive(objPanelConversation, false);
    SetActive(objPanelStepOption, false);
    SetActive(objRange.Get(), false);
    if (cgConfirmSkip) ClassStack::SetShown(cgConfirmSkip, false);
}

void TutorialController::OnDestroy() {
    if (removed_) return;
    engine::Tweens::Kill(TextTweenId);
    // The slot is cleared only if it still holds this director, so a successor that has already
    // taken it is kept.
    if (THIS.Get() == this) THIS = nullptr;
}

// Gives null when the slot is empty or holds another kind of director, so callers must test the
// result.
TutorialController* TutorialController::Current() {
    return dynamic_cast<TutorialController*>(TutorialDirector::THIS.Get());
}

// Depends on stepConversation alone. As soon as Finish moves it to a line's slot the result is
// None, which is what makes reports during a line harmless.
TutorialCheck TutorialController::RunningCheck() const {
    return IsDialogueOver() ? TutorialCheck::None : script.CheckOf(stepConversation);
}

// ---- Lines ---------------------------------------------------------------------------

void TutorialController::StartTutorial() {
    ENGINE_TRACE("tutorial_step", {"call", "StartTutorial"});
    if (script.slots.size() != static_cast<size_t>(TutorialScript::kSlots)) {
        // No script was loaded (its problems are logged): no lessons.
        stepConversation = DialogueOver;
        StartRealFight();
        return;
    }
    ShowConversation();
}

// Does nothing when the current slot is a step or lies past the end, so callers must advance
// stepConversation to a line first.
void TutorialController::ShowConversation() {
    if (IsDialogueOver() || stepConversation >= static_cast<int>(script.slots.size()) ||
        !script.IsLine(stepConversation))
        return;
    const std::string& term = script.slots[static_cast<size_t>(stepConversation)].line;
    if (audioSource) {
        if (SoundManager* sound = ObjectPooling::SoundManager.Get()) audioSource->SetClip(sound->Clip(soundText));
        // The clip repeats for as long as the line types; SoundStop has to end it, both on
        // completion and when the line is cut short.
        audioSource->loop = true;
        audioSource->Play();
    }
    // Locked until the typing completes, so that a tap cannot move on from a line that is still
    // being written.
    if (btnNextState) btnNextState->SetInteractable(false);
    SetActive(objTold, true);
    SetActive(objTapToContinue, false);
    if (txtConversation) txtConversation->SetText("");
    if (!Shown(objPanelConversation)) {
        SetActive(objPanelConversation, true);
        SetActive(objTold, true);
    }
    ENGINE_TRACE("tutorial_line", {"slot", stepConversation}, {"term", term});
    // The callback holds a weak reference because the tween belongs to the tween system and could
    // complete after this object is gone.
    engine::Weak<TutorialController> self(this);
    auto typed = [self] {
        TutorialController* t = self.Get();
        if (!t) return;
        t->SoundStop();
        SetActive(t->objTold, false);
        if (t->btnNextState) t->btnNextState->SetInteractable(true);
        SetActive(t->objTapToContinue, true);
    };
    // The previous tween must end first: both would write to the same text, and the old completion
    // could unlock the button in the middle of the new line.
    engine::Tweens::Kill(TextTweenId);
    // With no text to type into, the completion runs at once; otherwise the continue button would
    // stay locked.
    if (!txtConversation) {
        typed();
        return;
    }
    // The linear ease spreads the letters evenly: with a typing time of 1 s, half the line is out
    // after 0.5 s.
    engine::Tweens::Typewriter(txtConversation, engine::Localization::Current().GetTerm(term), TypingTime, true)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(txtConversation)
        .SetId(TextTweenId)
        .OnComplete(typed);
}

void TutorialController::SoundStop() {
    if (audioSource) audioSource->Stop();
}

void TutorialController::SkipTutorial() {
    if (IsDialogueOver()) return;
    // The visible panel tells which counter moves. Leaving the last line, slot 21, gives 22, which
    // equals DialogueOver, and the real fight starts; leaving an earlier line opens the next slot
    // as a line or a step.
    if (Shown(objPanelConversation)) ++stepConversation;
    if (Shown(objPanelStepOption)) ++stepTutorial;
    if (!IsDialogueOver()) {
        if (script.IsLine(stepConversation)) ShowConversation();
        else ShowOption();
        return;
    }
    SetActive(objPanelConversation, false);
    StartRealFight();
}

// ---- Action steps ----------------------------------------------------------------------

void TutorialController::ShowOption() {
    // A line that is cut short must not go on writing, or looping its sound, behind the step.
    engine::Tweens::Kill(TextTweenId);
    SoundStop();
    if (txtConversation) txtConversation->SetText("");
    SetActive(objPanelConversation, false);
    engine::GameObject* control = At(objButtonWithStep, stepTutorial);
    engine::GameObject* hint = At(objStep, stepTutorial);
    // Without its control the player could not complete the step and the tutorial would stand
    // still, so the lessons end here instead.
    if (!control || !hint) {
        engine::Log::Error("the tutorial has no control or hint for step {}: on to the real fight", stepTutorial);
        stepConversation = DialogueOver;
        StartRealFight();
        return;
    }
    SetActive(objPanelStepOption, true);
    cacheBtn = control;
    SetActive(control, true);
    SetActive(hint, true);
    // Remembered before the move, because Finish and SkipAllTutorial need the old parent to put
    // the control back.
    cacheParent = control->transform().parent();
    if (parentTranform) {
        control->transform().SetParent(parentTranform, false);
        control->transform().SetAsFirstSibling();
    }
    const TutorialCheck check = RunningCheck();
    if (check == TutorialCheck::ConditionBlock) {
        // The opponent attacks without pause until the first guarded hit.
        if (NPCController* npc = NPCController::THIS.Get()) npc->SetNpcState(NPCState::Shoot);
        SetShootForever(true);
        // The freeze set at the opponent's creation is lifted for this step only; WaitShowDefense
        // sets it again once the guard is done.
        SetNpcTutorialFreeze(false);
    }
    if (engine::GameObject* zone = objRange.Get(); zone && check == TutorialCheck::ConditionMove) {
        // The zone is placed on the opponent, so the player has to walk up to it. It is moved
        // while still inactive, so that it cannot be entered at its old place.
        if (NPCController* npc = NPCController::THIS.Get()) zone->transform().SetPosition(npc->transform().position());
        SetActive(zone, true);
    }
    ENGINE_TRACE("tutorial_option", {"slot", stepConversation}, {"step", stepTutorial},
                 {"check", TutorialScript::NameOf(check)});
    // Mana already full (charged during the line before) cannot be charged
    // again: the full-mana step is met at once.
    if (check == TutorialCheck::ConditionPowerMax)
        if (PlayerController* player = PlayerController::THIS.Get(); player && player->IsFullPower()) ConditionPowerMax();
}

// The hint and the trace use the step that is ending, so both counters rise only after them. For
// example, step 2 at slot 5 becomes step 3 at slot 6.
void TutorialController::Finish(bool hideOverlay) {
    if (cacheBtn && cacheParent) cacheBtn->transform().SetParent(cacheParent, false);
    cacheBtn = nullptr;
    SetActive(At(objStep, stepTutorial), false);
    ENGINE_TRACE("tutorial_finish", {"slot", stepConversation}, {"step", stepTutorial},
                 {"check", TutorialScript::NameOf(script.CheckOf(stepConversation))});
    ++stepTutorial;
    ++stepConversation;
    if (hideOverlay) SetActive(objPanelStepOption, false);
}

// Changes nothing but the trace, so a caller can test a step without using it up, as
// ConditionBlock and ClickTranform do.
bool TutorialController::Acts(TutorialCheck check, const bool* flag, std::string_view call) {
    const bool acts = RunningCheck() == check && !(flag && *flag);
    if (acts) ENGINE_TRACE("tutorial_step", {"call", call.empty() ? TutorialScript::NameOf(check) : call});
    return acts;
}

// ---- Checks ------------------------------------------------------------------------------

bool TutorialController::Fires(TutorialCheck check, bool* flag, const char* event) {
    if (!Acts(check, flag)) return false;
    // Set before the caller starts any wait, so that a second report of the same action is
    // refused.
    if (flag) *flag = true;
    Event(event);
    return true;
}

void TutorialController::FinishAndShowLine(bool stopPlayer) {
    if (stopPlayer) StopPlayer();
    // Finish has to come first: it moves stepConversation from the step to the line that
    // ShowConversation then shows.
    Finish();
    ShowConversation();
}

void TutorialController::ConditionMove() {
    // No flag is needed here: Finish leaves the move slot at once, so a repeated report no longer
    // matches the running check.
    if (Fires(TutorialCheck::ConditionMove, nullptr, "TUTORIAL_STEP_MOVE_FINISH")) FinishAndShowLine(true);
}

void TutorialController::ConditionAttack() {
    if (Fires(TutorialCheck::ConditionAttack, &isConditionAttack, "TUTORIAL_STEP_ATTACK_FINISH")) FinishAndShowLine(true);
}

void TutorialController::ConditionBlock() {
    // The flag is tested after the wait: every guarded hit of the step stops the attack.
    if (Acts(TutorialCheck::ConditionBlock, nullptr)) StartCoroutine(WaitShowDefense());
}

engine::Routine TutorialController::WaitShowDefense() {
    SetShootForever(false);
    co_await engine::WaitSeconds(DefenseWait);
    // The step still runs during the wait, so several hits can each start one. With hits at 0 s
    // and 0.2 s, the first wait completes the step at 0.5 s and the second ends here at 0.7 s.
    if (!Fires(TutorialCheck::ConditionBlock, &isCompleteBlock, "TUTORIAL_STEP_HOLD_FINISH")) co_return;
    FinishAndShowLine(true);
    SetNpcTutorialFreeze(true);
}

void TutorialController::ConditionDash() {
    // The dash goes on: the player is not stopped.
    if (Fires(TutorialCheck::ConditionDash, &isCompleteDash, "TUTORIAL_STEP_DASH_FINISH")) FinishAndShowLine(false);
}

void TutorialController::ConditionPowerUp1() {
    if (Fires(TutorialCheck::ConditionPowerUp1, &isPowerUp1, "TUTORIAL_STEP_CHARGE_MANA_FINISH")) FinishAndShowLine(true);
}

void TutorialController::ConditionKiBlast() {
    if (Fires(TutorialCheck::ConditionKiBlast, &isKiblast, "TUTORIAL_STEP_SKILL1_FINISH"))
        StartCoroutine(IeWaitStep(SkillWait));
}

void TutorialController::ConditionUltimate() {
    if (Fires(TutorialCheck::ConditionUltimate, &isUltimate, "TUTORIAL_STEP_SKILL2_FINISH"))
        StartCoroutine(IeWaitStep(SkillWait));
}

void TutorialController::ConditionAnotherSkill() {
    if (Fires(TutorialCheck::ConditionAnotherSkill, &isAnotherSkill, "TUTORIAL_STEP_SKILL3_FINISH"))
        StartCoroutine(IeWaitStep(SkillWait));
}

void TutorialController::ConditionPowerMax() {
    if (!Fires(TutorialCheck::ConditionPowerMax, &isPowerUp3, "TUTORIAL_STEP_TRANSFORM_MANA_FINISH")) return;
    StopPlayer();
    Finish();
    // The slot after the full-mana step is the transformation step.
    ShowOption();
}

void TutorialController::ClickTranform() {
    // Only hides the hint. The flag stays unset, because ConditionTransition must still be able to
    // fire when the transformation is reported.
    if (Acts(TutorialCheck::ConditionTransition, &isTranform, "ClickTranform")) SetActive(At(objStep, stepTutorial), false);
}

void TutorialController::ConditionTransition() {
    if (Fires(TutorialCheck::ConditionTransition, &isTranform, "TUTORIAL_STEP_TRANSFORM"))
        StartCoroutine(IeWaitStep(TranformWait));
}

engine::Routine TutorialController::IeWaitStep(float wait) {
    StopPlayer();
    // Counts the step before the wait, so that actions reported while the special move plays find
    // no running check.
    Finish(false);
    co_await engine::WaitSeconds(wait);
    SetActive(objPanelStepOption, false);
    ShowConversation();
}

// ---- Skip and the real fight ----------------------------------------------------------------

void TutorialController::ShowPanelSkip() {
    if (cgConfirmSkip && !IsDialogueOver()) ClassStack::SetShown(cgConfirmSkip, true);
}

void TutorialController::ClickNoSkip() {
    if (!cgConfirmSkip) return;
    cgConfirmSkip->SetAlpha(0);
    cgConfirmSkip->blocksRaycasts = false;
    cgConfirmSkip->interactable = false;
}

void TutorialController::SkipAllTutorial() {
    // Once the real fight is on there is nothing left to skip.
    if (IsDialogueOver()) return;
    Event("TUTORIAL_SKIP_BUTTON");
    ENGINE_TRACE("tutorial_skip", {"slot", stepConversation}, {"step", stepTutorial});
    // Both fighters lose control before the lessons are taken down, so neither acts between the
    // skip and the real fight.
    if (PlayerController* player = PlayerController::THIS.Get()) player->isFreezeeControll = true;
    if (NPCController* npc = NPCController::THIS.Get()) npc->isFreezeeControll = true;
    // A step's pending wait would show a line in the real fight.
    StopAllCoroutines();
    engine::Tweens::Kill(TextTweenId);
    SoundStop();
    SetActive(objPanelConversation, false);
    // The skip may come during the guard step, where the opponent would otherwise go on attacking
    // by force.
    SetShootForever(false);
    if (cacheBtn && cacheParent) cacheBtn->transform().SetParent(cacheParent, false);
    cacheBtn = nullptr;
    for (engine::GameObject* hint : objStep) SetActive(hint, false);
    SetActive(objPanelStepOption, false);
    SetActive(objRange.Get(), false);
    stepConversation = DialogueOver;
    // Controls of steps not yet reached are still hidden since Awake, and the real fight needs
    // them all.
    for (engine::GameObject* control : objButtonWithStep) SetActive(control, true);
    StartRealFight();
    // It stops blocking when the real fight's start sequence calls ClickNoSkip.
    if (cgConfirmSkip) cgConfirmSkip->SetAlpha(0);
}

// The common end of the lessons, reached after the last line, after a confirmed skip, and when the
// script or a step's objects are missing.
void TutorialController::StartRealFight() {
    SetActive(objSkip, false);
    ENGINE_TRACE("tutorial_end", {"step", stepTutorial});
    if (GameManager* gm = GameManager::THIS.Get()) gm->ShowFightTutorial();
}
