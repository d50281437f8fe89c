// The tutorial in the real fight scene with its authored script and layout:
// the script's shape and mana path, each check acting only during its own
// step, the guard step, the typing, a skip at any point, the full-mana step
// and the claims.
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/DataAssets.h"
#include "game/fight/manager/FightFixture.h"
#include "game/modes/tutorial/ControllerPhaseTutorial.h"
#include "game/modes/tutorial/TutorialController.h"
#include "game/modes/tutorial/TutorialScript.h"
#include "game/modes/tutorial/WinLoseTutorial.h"

namespace {

// Plays the tutorial in the fight scene through the calls the buttons and fighters make. Begin
// starts a fresh scene and waits for the first line, and PlayTo then walks the script slot by
// slot, continuing each line and reporting the check of each step. The tests stop at a chosen
// slot, send reports or a skip, and compare the controller, the opponent and the trace. Begin has
// to run with the "Tutorial" key absent, since a stored key means no tutorial, and it resets the
// trace so that counts belong to one scene.
constexpr TutorialCheck kChecks[] = {
    TutorialCheck::ConditionMove,      TutorialCheck::ConditionAttack,   TutorialCheck::ConditionBlock,
    TutorialCheck::ConditionDash,      TutorialCheck::ConditionPowerUp1, TutorialCheck::ConditionKiBlast,
    TutorialCheck::ConditionUltimate,  TutorialCheck::ConditionAnotherSkill, TutorialCheck::ConditionPowerMax,
    TutorialCheck::ConditionTransition,
};

// A null object counts as hidden. A check that something is hidden therefore passes when it is
// absent, while a check that it is shown also proves that it exists.
bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }

class TutorialTest : public FightFixture {
protected:
    // The key goes before Begin: with it stored the fight has no tutorial, and the wait for the
    // first line would run out.
    void SetUp() override {
        FightFixture::SetUp();
        engine::Prefs::DeleteKey("Tutorial");
        Begin();
    }

    // A new tutorial fight scene, as the loading screen gives it.
    void Begin() {
        if (gm) {
            rt->scenes().LoadScene("HomeScene");
            Frames(2);
            // Without this the first line of the previous scene would satisfy the wait below at
            // once, and the tests' counts would add up over several scenes.
            trace.clear();
        }
        StartFight(FightMode::Tutorial);
        ASSERT_TRUE(StepUntil([&] { return TraceCount("tutorial_line") > 0; }, 60));
        t = TutorialController::Current();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->script.slots.size(), static_cast<size_t>(TutorialScript::kSlots));
    }

    // The continue button, once the line is typed.
    void Continue() {
        // Typing takes about a second, so 90 steps leave some room. SkipTutorial moves on by one
        // line; leaving the whole dialogue is SkipAllTutorial.
        ASSERT_TRUE(StepUntil([&] { return t->btnNextState->interactable(); }, 90));
        t->SkipTutorial();
    }

    // What the fighters (or the move step's zone) report for a check.
    void Call(TutorialCheck c) {
        // Calls the check whether or not its step is running, so a test can also send reports at
        // the wrong time. The transition needs two calls, the button press and then the report;
        // None does nothing.
        switch (c) {
            case TutorialCheck::ConditionMove: t->ConditionMove(); break;
            case TutorialCheck::ConditionAttack: t->ConditionAttack(); break;
            case TutorialCheck::ConditionBlock: t->ConditionBlock(); break;
            case TutorialCheck::ConditionDash: t->ConditionDash(); break;
            case TutorialCheck::ConditionPowerUp1: t->ConditionPowerUp1(); break;
            case TutorialCheck::ConditionKiBlast: t->ConditionKiBlast(); break;
            case TutorialCheck::ConditionUltimate: t->ConditionUltimate(); break;
            case TutorialCheck::ConditionAnotherSkill: t->ConditionAnotherSkill(); break;
            case TutorialCheck::ConditionPowerMax: t->ConditionPowerMax(); break;
            case TutorialCheck::ConditionTransition:
                t->ClickTranform();
                t->ConditionTransition();
                break;
            case TutorialCheck::None: break;
        }
    }

    // Plays the script on, doing each step, until `slot` is current (its line
    // typing or its step open).
    void PlayTo(int slot) {
        // Moves forward only: a slot already reached returns at once. An ASSERT inside a helper
        // leaves just that helper, so the fatal-failure test is what ends the loop when the script
        // gets stuck.
        while (t->stepConversation < slot && !HasFatalFailure()) {
            const TutorialCheck c = t->RunningCheck();
            if (c == TutorialCheck::None) {
                Continue();
            } else if (c == TutorialCheck::ConditionMove) {
                // Walked into the zone at the opponent, which then goes.
                engine::Input::SetAxes(1, 0);
                // The move step is played by real input and not by Call, so the zone itself has to
                // notice the fighter.
                ASSERT_TRUE(StepUntil([&] { return t->stepConversation > TutorialScript::kMoveSlot; }, 300));
                engine::Input::SetAxes(0, 0);
                EXPECT_TRUE(StepUntil([] { return !engine::GameObject::Find("TutorialRange"); }, 2));
            } else {
                Call(c);
                Seconds(1.3f);  // the longest wait after a step
            }
        }
    }

    // Everything a running step or a line may hold, to compare.
    struct Snapshot {
        int conversation, step;
        bool panel, overlay, shootForever;
        std::vector<bool> hints;
        // The defaulted comparison covers each member, so a new one is compared without further
        // work, provided Take fills it in.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        // The values follow the order in which the members are declared. Three of them are bools
        // in a row, so a swapped pair would still compile and mislead the reader of a failure.
        Snapshot s{t->stepConversation, t->stepTutorial, Active(t->objPanelConversation), Active(t->objPanelStepOption),
                   ControllerPhaseTutorial::THIS->shootForever, {}};
        for (engine::GameObject* hint : t->objStep) s.hints.push_back(Active(hint));
        return s;
    }

    TutorialController* t = nullptr;
};

TEST_F(TutorialTest, TheAuthoredScriptHasTheFixedShapeAPayableManaPathAndEveryTerm) {
    const CharacterGeneralData& costs = pooling->dataCharacter.dataGeneral;
    auto script = TutorialScript::LoadAuthored(costs);
    ASSERT_TRUE(script) << script.Error();
    for (const char* language : {"English", "Vietnamese"}) {
        std::ifstream in(DataAssets::Root() / "locale" / (std::string(language) + ".json"));
        const auto terms = nlohmann::json::parse(in);
        for (const TutorialSlot& s : script.Value().slots)
            for (const std::string& term : {s.line, s.hint})
                if (!term.empty()) {
                    // A slot has either a line or a hint, so the empty one is passed over and the
                    // other must exist in both languages.
                    EXPECT_TRUE(terms.contains(term)) << language << " lacks " << term;
                }
    }

    // Each break of the shape or of the mana path is found.
    using Edit = void (*)(std::vector<TutorialSlot>&);
    // Each entry pairs a piece of the expected message with one edit that breaks the script.
    // Dropping the last slot, for example, leaves 21 where 22 are required.
    const std::pair<const char*, Edit> broken[] = {
        {"22 slots", [](std::vector<TutorialSlot>& s) { s.pop_back(); }},
        {"slot 3 must be ConditionMove", [](std::vector<TutorialSlot>& s) { std::swap(s[3].check, s[5].check); }},
        {"a line must follow", [](std::vector<TutorialSlot>& s) { s[2] = s[1]; s[2].check = "ConditionDash"; }},
        {"slot 21 must be line", [](std::vector<TutorialSlot>& s) { s[21] = s[19]; }},
        {"the full-mana step opens", [](std::vector<TutorialSlot>& s) { std::swap(s[19], s[20]); }},
        {"unknown check", [](std::vector<TutorialSlot>& s) { s[9].check = "ConditionJump"; }},
        {"either a line or a step", [](std::vector<TutorialSlot>& s) { s[9].line = "TUTORIAL_LINE_08"; }},
        {"its control and its hint", [](std::vector<TutorialSlot>& s) { s[14].control.clear(); }},
        // The ultimate first spends the 200 mana a fighter starts with: none is left for the dash.
        {"slot 9: ConditionDash needs 30 mana", [](std::vector<TutorialSlot>& s) { std::swap(s[1].check, s[14].check); }},
    };
    for (const auto& [problem, edit] : broken) {
        // A fresh copy for each edit, so that one break can't cause the message expected of
        // another.
        TutorialScript changed = script.Value();
        edit(changed.slots);
        const auto problems = changed.Problems(costs);
        // One edit may break several rules at once, so the messages are joined and the expected
        // piece may stand anywhere among them.
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        EXPECT_NE(all.find(problem), std::string::npos) << problem << " not in:\n" << all;
    }
}

TEST_F(TutorialTest, EachCheckActsOnlyDuringItsOwnStepAndNeverAfterTheDialogue) {
    // The loop runs one past the last slot: at kSlots the dialogue is over and the real fight is
    // on, where RunningCheck gives None and all ten checks must be ignored.
    for (int slot = 0; slot <= TutorialScript::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        PlayTo(slot);
        if (slot < TutorialScript::kSlots) {
            ASSERT_EQ(t->stepConversation, slot);
        }
        const TutorialCheck own = t->RunningCheck();
        const Snapshot before = Take();
        const int finishes = TraceCount("tutorial_finish");
        for (TutorialCheck c : kChecks)
            if (c != own) Call(c);
        // Steps advance after a wait, so the test lets the longest one pass; a wrongly accepted
        // check would otherwise show up too late to be seen.
        Seconds(1.3f);
        if (own == TutorialCheck::None && slot < TutorialScript::kSlots) {
            // A line typed meanwhile: only the continue button's state moved on.
            EXPECT_EQ(t->stepConversation, before.conversation);
            EXPECT_EQ(t->stepTutorial, before.step);
            EXPECT_TRUE(Active(t->objPanelConversation));
        } else {
            // During a step or the real fight nothing may change by itself, so the whole snapshot
            // must match.
            EXPECT_EQ(Take(), before);
        }
        EXPECT_EQ(TraceCount("tutorial_finish"), finishes);
        if (slot == TutorialScript::kSlots) {
            // The real fight: no line comes back, nothing is forced.
            EXPECT_FALSE(Active(t->objPanelConversation));
            EXPECT_FALSE(Active(t->objPanelStepOption));
        }
    }
    // The 12 lines and 10 finished steps make up the 22 slots, so none was skipped or played twice
    // in spite of the stray reports.
    EXPECT_EQ(TraceCount("tutorial_line"), 12);
    EXPECT_EQ(TraceCount("tutorial_finish"), 10);
    EXPECT_EQ(TraceCount("tutorial_end"), 1);
}

TEST_F(TutorialTest, TheGuardStepForcesTheAttackUntilTheFirstGuardedHit) {
    PlayTo(TutorialScript::kGuardSlot);
    EXPECT_TRUE(ControllerPhaseTutorial::THIS->shootForever);
    EXPECT_FALSE(Npc()->isTutorialFreezee);
    Frames(2);
    EXPECT_EQ(Npc()->currentNpcState, NPCState::AttackCombo);
    EXPECT_EQ(Npc()->nextNpcState, NPCState::AttackCombo);

    // The first guarded hit ends the forced attack at once, but the step itself closes half a
    // second later.
    t->ConditionBlock();
    EXPECT_FALSE(ControllerPhaseTutorial::THIS->shootForever);
    Seconds(0.25f);
    t->ConditionBlock();  // a further guarded hit in the half second
    EXPECT_EQ(t->stepConversation, TutorialScript::kGuardSlot);
    // At 60 frames a second, 0.25 s or about 15 frames of the wait remain. Had the second hit
    // started the wait again, 30 frames would be needed and the limit of 20 would fail.
    ASSERT_TRUE(StepUntil([&] { return t->stepConversation > TutorialScript::kGuardSlot; }, 20));
    EXPECT_TRUE(Active(t->objPanelConversation));
    EXPECT_TRUE(Npc()->isTutorialFreezee);
    // Long enough for a second advance, caused by the further hit, to show itself.
    Seconds(0.5f);
    EXPECT_EQ(t->stepConversation, TutorialScript::kGuardSlot + 1);
    // The ki blast, move and attack steps come before the guard step, which makes it the fourth to
    // finish.
    EXPECT_EQ(TraceCount("tutorial_finish"), 4);
}

TEST_F(TutorialTest, ALineTypesInOneSecondOfRealTimeBeforeItCanBeContinued) {
    // The first line has just begun.
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    EXPECT_FALSE(t->btnNextState->interactable());
    EXPECT_FALSE(Active(t->objTapToContinue));
    EXPECT_TRUE(Active(t->objTold));
    // With game time stopped, 55 frames fall just short of a second and the 8 below bring the
    // total to 63, just past it. Typing tied to the time scale would never finish here.
    Frames(55);
    EXPECT_FALSE(t->btnNextState->interactable());
    Frames(8);
    EXPECT_TRUE(t->btnNextState->interactable());
    EXPECT_TRUE(Active(t->objTapToContinue));
    EXPECT_FALSE(Active(t->objTold));
    EXPECT_EQ(t->txtConversation->text(), engine::Localization::Current().GetTerm("TUTORIAL_LINE_00"));
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
}

TEST_F(TutorialTest, ASkipAtAnyPointLeavesNothingForcedOrHiddenInTheRealFight) {
    struct Case {
        int slot;
        bool duringWait;  // skipped in the wait after the step's check
    };
    std::vector<Case> cases;
    // Skips at each of the 22 slots, then at four more points where a check has been met but its
    // step hasn't closed yet, 26 cases in all.
    for (int slot = 0; slot < TutorialScript::kSlots; ++slot) cases.push_back({slot, false});
    for (int slot : {1, TutorialScript::kGuardSlot, 14, 19}) cases.push_back({slot, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << (c.duringWait ? " in the wait" : ""));
        Begin();
        PlayTo(c.slot);
        if (c.duringWait) {
            Call(t->RunningCheck());
            Frames(3);
        }
        t->ShowPanelSkip();
        EXPECT_TRUE(t->cgConfirmSkip->blocksRaycasts);
        t->SkipAllTutorial();
        // Counted after the skip, so the comparison further down shows that no line was started
        // from here on.
        const int lines = TraceCount("tutorial_line");
        ASSERT_TRUE(StepUntil([&] { return !Player()->isFreezeeControll; }, 200));
        // Longer than the 1.3 s that the longest wait takes, so a wait left running by the skipped
        // step would have had its effect before the checks below.
        Seconds(1.5f);
        EXPECT_FALSE(ControllerPhaseTutorial::THIS->shootForever);
        EXPECT_EQ(Npc()->currentNpcState, NPCState::None) << "the opponent is not forced to attack";
        EXPECT_FALSE(Npc()->isTutorialFreezee);
        EXPECT_FALSE(Npc()->isFreezeeControll);
        for (engine::GameObject* control : t->objButtonWithStep) {
            EXPECT_TRUE(Active(control)) << control->name();
            // Being visible isn't enough: a control still under parentTranform would remain where
            // the tutorial had put it instead of returning to its place in the fight.
            EXPECT_NE(control->transform().parent(), t->parentTranform) << control->name();
        }
        for (engine::GameObject* hint : t->objStep) EXPECT_FALSE(Active(hint));
        EXPECT_FALSE(Active(t->objPanelStepOption));
        EXPECT_FALSE(Active(t->objPanelConversation));
        EXPECT_FALSE(Active(t->objSkip));
        EXPECT_FALSE(t->cgConfirmSkip->blocksRaycasts);
        EXPECT_FALSE(engine::GameObject::Find("TutorialRange") && engine::GameObject::Find("TutorialRange")->activeSelf());
        // Whatever the fighters report now changes nothing.
        for (TutorialCheck check : kChecks) Call(check);
        // A second skip must be ignored as well: the trace below may hold a single start of the
        // real fight.
        t->SkipAllTutorial();
        Seconds(1.3f);
        EXPECT_EQ(t->stepConversation, TutorialController::DialogueOver);
        EXPECT_EQ(TraceCount("tutorial_line"), lines);
        EXPECT_FALSE(Active(t->objPanelConversation));
        EXPECT_EQ(TraceCount("tutorial_fight"), 1);
    }
}

TEST_F(TutorialTest, TheFullManaStepOpenedAtFullManaIsMetAtOnce) {
    PlayTo(17);
    Player()->currentMana = Player()->MaxPower;
    Continue();
    EXPECT_EQ(t->stepConversation, 19);
    EXPECT_EQ(t->RunningCheck(), TutorialCheck::ConditionTransition);
    EXPECT_TRUE(Active(t->objPanelStepOption));
}

TEST_F(TutorialTest, EachClaimPaysOnceStoresTheKeyAndGoesHomeInStoryMode) {
    struct Case {
        bool win;
        float coins;
        int fighterAfter;
    };
    // A win pays 300 and clears the chosen fighter; a loss pays 100 and leaves kPlayer chosen.
    for (const Case& c : {Case{true, 300, 0}, Case{false, 100, kPlayer}}) {
        SCOPED_TRACE(c.win);
        // The claim of the case before stored the key, and with it Begin would find no tutorial.
        engine::Prefs::DeleteKey("Tutorial");
        Begin();
        t->SkipAllTutorial();
        ASSERT_TRUE(StepUntil([&] { return !Player()->isFreezeeControll; }, 200));
        auto* screen = dynamic_cast<WinLoseTutorial*>(GameManager::WinLoseTutorial.Get());
        ASSERT_NE(screen, nullptr);
        const float before = pooling->UserEmpty.golds;
        if (c.win) gm->GameWin();
        else gm->GameLose();
        EXPECT_EQ((c.win ? screen->cgWin : screen->cgLose)->alpha(), 1);
        // The second press must do nothing: a win adds 300 and not 600, and the trace holds one
        // claim.
        for (int press = 0; press < 2; ++press) c.win ? screen->ClickClaimWin() : screen->ClickClaimLose();
        EXPECT_FLOAT_EQ(pooling->UserEmpty.golds, before + c.coins);
        EXPECT_EQ(static_cast<int>(pooling->UserEmpty.characterSelect), c.fighterAfter);
        EXPECT_EQ(engine::Prefs::GetInt("Tutorial"), 1);
        EXPECT_EQ(mode->fightMode, FightMode::StoryMode);
        // The stored wallet is read as well, since coins added in memory alone would be lost at
        // the next start.
        const auto stored = nlohmann::json::parse(engine::Prefs::GetString("UserEmpty"));
        EXPECT_FLOAT_EQ(stored["golds"].get<float>(), before + c.coins);
        EXPECT_EQ(TraceCount("tutorial_claim"), 1);
    }
}

TEST_F(TutorialTest, WithTheKeyStoredAFightHasNoTutorial) {
    engine::Prefs::SetInt("Tutorial", 1);
    // SetUp has already opened a tutorial fight, so the scene is left and a new fight started for
    // the stored key to take effect.
    rt->scenes().LoadScene("HomeScene");
    Frames(2);
    StartAndRelease(FightMode::VersusMode);
    EXPECT_EQ(TutorialController::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TutorialRange"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TutorialController"), nullptr);
    EXPECT_EQ(GameManager::WinLoseTutorial.Get(), nullptr);
    for (const char* control : {"Joystick", "Att", "Shoot", "Dash", "Defense", "PowerUp", "Ultimate", "AnotherSkill"})
        EXPECT_TRUE(engine::GameObject::Find(std::string("FightCanvas/Controls/") + control)->activeSelf()) << control;
}

}  // namespace
