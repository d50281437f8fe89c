#pragma once
// The versus chooser of the home scene ("VersusPanel"): both fighters of a
// versus fight picked from one grid of the collection, first the player's
// side, then the opponent's (either may stay random); an info block per
// side. A tap on a locked fighter opens its lock popup; a trial fighter can
// be tried on the player's side for one fight after one advertisement,
// after which no trial is offered until 899 s have passed (a countdown,
// resumed at every home scene from the stored time). Fight uses up a
// granted trial and opens the pre-fight boost popup.
//
// A locked fighter is never the player's fighter at Fight without a
// granted trial: the trial is used by the Fight press, and a locked fighter
// left on the player's side without one goes back to random.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/menus/panels/PanelBase.h"
#include "game/modes/chooser/FighterInfoBlock.h"

namespace engine {
class CanvasGroup;
class GameObject;
class LocalizedText;
class SkeletonGraphic;
class Text;
}  // namespace engine
struct ElementDataCharacter;
class FighterCell;
class FighterGrid;
class PopupTrialUnlockVersus;
class PopupUnlockCharacter;

namespace UICanvas::ScrollVesus {

class ScrollController : public PanelBase {
public:
    static inline engine::Weak<ScrollController> THIS;
    static constexpr float kRowHeight = 156;
    static constexpr int TrialCoolDown = 899;

    int numberOfCellsPerRow = 9;
    bool isChoosePlayer = true;
    FighterGrid* grid = nullptr;
    // The info blocks of the player's and the opponent's side.
    FighterInfoBlock playerInfo;
    FighterInfoBlock npcInfo;
    PopupTrialUnlockVersus* popupTrialUnlockVersus = nullptr;
    engine::LocalizedText* lcInfor = nullptr;
    PopupUnlockCharacter* popupUnlockCharacter = nullptr;
    PanelBase* panelGift = nullptr;
    engine::GameObject* objTrial = nullptr;
    engine::Text* txtTrialInfor = nullptr;
    bool isWatchAdsTrial = false;
    engine::GameObject* objFight = nullptr;
    bool isFirstClickNPC = false;
    engine::SkeletonGraphic* skeletonPick_Repick = nullptr;
    engine::LocalizedText* lcPick_Repick = nullptr;  // the pick button's label, named as its skin
    engine::CanvasGroup* cgPowerBoost = nullptr;
    engine::GameObject* objChoosePlayer = nullptr;
    engine::GameObject* objChooseNpc = nullptr;

    // The record of the last locked fighter whose lock handling ran, or null.
    ElementDataCharacter* cacheElement() const;

    void FirstOpenPanel() override;
    void Reload();
    void OnButtonClick(int id);
    void SetupInforChar(bool isPlayer);
    void CLickWhenBuy(int id);
    void UnlockNewCharacter();
    void ClickPick();
    void ButtonFight();
    void OnSelectChar(int id);

    // Lock handling and trial.
    void ShowPanelCharacterLock(int id);
    void ClickFightVersus();
    void CheckTimeTrial();
    void ShowTimeTrial();
    void ResetTrial();
    void WatchAdsTrialCharacter();
    void WatchAdsUnlock();
    // The countdown's seconds left (0 when none runs).
    int TrialSecondsLeft() const { return trialLeft_; }

    void Start() override;
    void OnDestroy() override;

private:
    void DressCell(FighterCell& cell);
    void Selected(FighterCell& cell, int id);
    engine::Routine IeShowTime(int time);

    int cacheId_ = -1;
    bool cellTapped_ = false;
    int trialLeft_ = 0;
    engine::RoutineHandle countdown_;
};

}  // namespace UICanvas::ScrollVesus
