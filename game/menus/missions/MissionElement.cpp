/*
 * Shows one mission as a row and acts on its button. SetData keeps a copy of the mission and
 * derives the texts, progress bar, button look and reward slots from it. Button_Claim_Go later
 * decides from that same copy whether to open the reward popup, lead the player to where the quest
 * is done, or do nothing. The row does not mark a mission as claimed itself, so it shows a new
 * state only after SetData is called again.
 */
#include "game/menus/missions/MissionElement.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/storage/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/missions/AchievementManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"

void MissionElement::SetData(const Mission& data, const SpriteButton& buttons, const SpriteReward& rewards,
                             bool isMissionAll) {
    _data = data;
    missionAll = isMissionAll;
    const MissionData& m = data.missionData;
    const float progress = data.missionProgress.progress;
    const float target = data.Target();
    const bool achievement = m.typeMission == TypeMission::Achievement;
    const std::string progressText = engine::FloatText(progress);
    const std::string targetText = engine::FloatText(target);
    if (lcContent) {
        if (achievement) {
            // The mission id is part of both names: mission 3 fills the parameter TARGETACHIEVE3
            // of the term ACHIEVEMENTINFOR3.
            lcContent->SetParameter(fmt::format("TARGETACHIEVE{}", m._idMission), targetText);
            lcContent->SetTerm(fmt::format("ACHIEVEMENTINFOR{}", m._idMission));
        } else {
            lcContent->SetTerm(fmt::format("QUESTINFOR{}", m._idMission));
        }
    }
    if (txtProgress) txtProgress->SetText("<color=#5ec277>" + progressText + "<color=#FFFFFF>/" + targetText);
    // Progress 3 of 5 fills 0.6 of the bar; 7 of 5 is capped at 1.
    if (imgProgress) imgProgress->SetFillAmount(std::min(progress / target, 1.0f));
    auto setButton = [&](const char* term, const std::string& sprite) {
        if (txtButton) txtButton->SetTerm(term);
        if (imgButton) imgButton->SetSprite(sprite);
    };
    // A complete mission replaces the coloured text set above with a plain one: progress 12 of 10
    // reads "12/10" on an achievement and "10/10" on a quest.
    if (progress >= target) {
        if (data.missionProgress.missionState == MissionState::CLAIMED) setButton("CLAIMED", buttons.sprNone);
        else setButton("CLAIM", buttons.sprClaim);
        // A complete quest shows its target on both sides.
        if (txtProgress) txtProgress->SetText((achievement ? progressText : targetText) + "/" + targetText);
    } else if (achievement || missionAll) {
        // Unfinished achievements and the all-quests mission get no GO button; they show CLAIM
        // with the inactive sprite instead.
        setButton("CLAIM", buttons.sprNone);
    } else {
        setButton("GO", buttons.sprGo);
    }
    // Writes the amount for whatever reward it is given, but changes the icon only for gold and
    // gems.
    auto fillSlot = [&](size_t slot, const RewardMission& r) {
        if (listTxtReward[slot]) listTxtReward[slot]->SetText(std::to_string(r.valueReward));
        if (!listImgIcon[slot]) return;
        if (r.typeReward == TypeReward::GOLD) listImgIcon[slot]->SetSprite(rewards.sprGold);
        else if (r.typeReward == TypeReward::GEM) listImgIcon[slot]->SetSprite(rewards.sprGem);
    };
    // The row has two reward slots. A single reward uses the first and hides the second's holder;
    // with three or more, only the first two are drawn.
    if (m.listReward.size() == 1) {
        fillSlot(0, m.listReward[0]);
        if (rewardHolder1) rewardHolder1->SetActive(false);
    } else if (m.listReward.size() >= 2) {
        if (rewardHolder1) rewardHolder1->SetActive(true);
        for (size_t i = 0; i < 2; ++i) {
            const RewardMission& r = m.listReward[i];
            if (r.typeReward == TypeReward::GOLD || r.typeReward == TypeReward::GEM) fillSlot(i, r);
        }
    }
}

void MissionElement::PlayClick() {
    if (auto* manager = AchievementManager::THIS.Get()) manager->Sound_Button_Click();
}

void MissionElement::Button_Claim_Go() {
    const MissionData& m = _data.missionData;
    const bool complete = _data.IsComplete();
    // An unfinished mission with a scene ends here, and only a quest leads anywhere. With idScene
    // 0 and unfinished, the code falls through to the claim test, which fails, so the press does
    // nothing and makes no sound.
    if (m.idScene != 0 && !complete) {
        if (m.typeMission == TypeMission::Quest) {
            GoMission(m._idMission);
            PlayClick();
        }
        return;
    }
    // The state test keeps a mission already claimed from opening the popup again.
    if (complete && _data.missionProgress.missionState != MissionState::CLAIMED) {
        PlayClick();
        if (auto* manager = AchievementManager::THIS.Get()) manager->OpenPopupReward(*this);
    }
}

// Leads the player to the screen where quest `id` is done; an unknown id does nothing. The mode is
// set before the mode screen opens, so the screen comes up with it already chosen. Each object is
// looked up when called and may be absent, in which case its step is skipped.
void MissionElement::GoMission(int id) {
    auto* menu = MainMenuCanvas::Current();
    auto* modes = ObjectPooling::ManagerFightMode.Get();
    auto* state = ObjectPooling::THIS.Get();
    auto toModes = [&](FightMode mode) {
        if (modes) modes->SetFightMode(mode);
        if (menu && menu->selectModeController) menu->selectModeController->OpenPanel(ClassStack::kFullPanel);
    };
    auto versusOn = [&](ModeNpc difficulty) {
        // In memory only.
        if (state) state->UserEmpty.versusMode = difficulty;
        toModes(FightMode::VersusMode);
    };
    switch (id) {
        // Quests 0 to 2 each ask for one difficulty: id 1 stores Medium, then selects versus mode.
        // Ids 4 and 5 also go to versus mode but keep the difficulty already set.
        case 0: versusOn(ModeNpc::Easy); break;
        case 1: versusOn(ModeNpc::Medium); break;
        case 2: versusOn(ModeNpc::Hard); break;
        case 3:
            if (menu) menu->OpenSpinPanel();
            break;
        case 4:
        case 5: toModes(FightMode::VersusMode); break;
        case 6: toModes(FightMode::Tourament); break;
        case 7:
        case 8:
            if (menu) menu->OpenCollectionPanel();
            break;
        default: break;
    }
}
