/*
 * Draws the tournament bracket from the saved record and starts the player's next match. Opening
 * the panel resets the pictures, draws the next round if the record lacks it, and then marks
 * winners and losers up to the current wave, or the whole bracket after a defeat. A decided
 * tournament also gets its end header, one-time events and, for a win, the reward popup. The play
 * button either loads the fight scene or, once the tournament is finished, clears the record and
 * returns to character choice. The record in ObjectPooling is the shared state, and many steps
 * simply do nothing when it is absent.
 */
#include "game/modes/tournament/TouramentController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/core/DataMissionController.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/modes/tournament/Effect_Tourament.h"
#include "game/modes/tournament/PopupRewardTourament.h"

namespace {

void ClickSound() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}
void SetActive(engine::GameObject* go, bool on) {
    // Skips null objects and those already in the wanted state, so no needless SetActive call is
    // made.
    if (go && go->activeSelf() != on) go->SetActive(on);
}
void SetActive(engine::Component* c, bool on) {
    if (c) SetActive(&c->gameObject(), on);
}
// The bracket's difficulty name in analytics events: 0 EASY, 1 NORMAL, any other HARD.
const char* DifficultyName(ModeNpc d) {
    switch (d) {
        case ModeNpc::Easy: return "EASY";
        case ModeNpc::Medium: return "NORMAL";
        default: return "HARD";
    }
}
void Event(ModeNpc d, const char* what) {
    // The name is joined from three parts, for example TOURNAMENT_NORMAL_WIN for a won medium
    // bracket.
    if (auto* analytics = ObjectPooling::FirebaseLogEvent.Get())
        analytics->LogEventWithString(std::string("TOURNAMENT_") + DifficultyName(d) + "_" + what);
}
TouramentData* Record() {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    return state ? &state->touramentData : nullptr;
}
// Entry i of a level's list, or -1 when the list is short.
int Entry(const std::vector<int>& list, int i) { return i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : -1; }
bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
// The losers list of a level's matches.
const std::vector<int>& Losers(const TouramentData& t, int level) {
    switch (level) {
        case 0: return t.listLoseCharacterWave2_8;
        case 1: return t.listLoseCharacterWave3_4;
        case 2: return t.listLoseCharacterWave4_2;
        default: return t.listLoseCharacterWave5_1;
    }
}

}  // namespace

void TouramentController::FirstOpenPanel() {
    // The bracket is drawn before the header effect starts; SetUI can also be run alone to redraw
    // without restarting that effect.
    SetUI();
    if (effect_Tourament) effect_Tourament->Start_Effect();
}

// Fills one level's pictures from the record's field for that level. The level indexes imgLevels
// unchecked, so it must be a valid one; callers here pass 0 to 3.
void TouramentController::PutAvatars(int level) {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    const TouramentData* t = Record();
    if (!state || !t) return;
    const auto& slots = imgLevels[static_cast<size_t>(level)];
    const std::vector<int>& list = t->Field(level);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        engine::Image* img = slots[static_cast<size_t>(i)];
        if (!img) continue;
        // A list shorter than the slots yields -1, which selects a placeholder: with 8 slots, 0 to
        // 3 get the left picture and 4 to 7 the right one.
        const int id = Entry(list, i);
        // A bracket opened before any draw shows its placeholders.
        if (id >= 0) img->SetSprite(state->GetAvatarById(id));
        else img->SetSprite(i < static_cast<int>(slots.size()) / 2 ? sprAnonymousLeft : sprAnonymousRight);
    }
}

void TouramentController::SetUI() {
    TouramentData* t = Record();
    if (!t) return;
    PutAvatars(0);
    SetActive(objBtnnewTournament, true);
    // The reset has to come before any marking, because MarkLevel only shows lines and greys
    // pictures and does not undo either.
    ShowCurrentCase();
    const int w = t->wave;
    // Each wave builds the next round from the result of the match before it: at wave 2,
    // CheckIsWin(1) feeds SetWave3_4. The empty-list test keeps a round that is already drawn, so
    // reopening the panel does not draw different winners.
    switch (std::min(w, TouramentData::Finished)) {
        case 0: break;
        case 1: if (t->listWinCharacterWave2_8.empty()) t->SetWave2_8(t->CheckIsWin(0)); break;
        case 2: if (t->listWinCharacterWave3_4.empty()) t->SetWave3_4(t->CheckIsWin(1)); break;
        case 3: if (t->listWinCharacterWave4_2.empty()) t->SetWave4_2(t->CheckIsWin(2)); break;
        default: if (t->listLoseCharacterWave5_1.empty()) t->SetWave5_1(t->CheckIsWin(w - 1)); break;
    }
    ENGINE_TRACE("tournament_bracket", {"wave", w}, {"built", t->wave});
    // Wave 0 has no earlier match to look up, since its index would be -1, so the bracket stays at
    // its first level.
    if (w >= 1) SetUpUIWhenWinLose(t->CheckIsWin(std::min(w, TouramentData::Finished) - 1));
}

void TouramentController::ShowCurrentCase() {
    const TouramentData* t = Record();
    SetActive(objTxtRound, true);
    // The clamp keeps the index within 0 to 4 even if the wave lies outside that range.
    if (lcRound && t) lcRound->SetTerm(RoundTerms[static_cast<size_t>(std::clamp(t->wave, 0, 4))]);
    for (engine::Image* img : imgLevels[0])
        if (img) img->SetColor(White);
    // Starts at 1 because SetUI has already put the real portraits on level 0; later levels return
    // to placeholders until marking fills them.
    for (size_t level = 1; level < imgLevels.size(); ++level) {
        const auto& slots = imgLevels[level];
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i]) continue;
            slots[i]->SetSprite(i < slots.size() / 2 ? sprAnonymousLeft : sprAnonymousRight);
            slots[i]->SetColor(White);
        }
    }
    for (const auto& lines : objLines) {
        for (engine::Image* line : lines) SetActive(line, false);
        // Entry 0's line returns to green here because LoseTouramentUI may have turned it red on
        // an earlier drawing.
        if (!lines.empty() && lines[0]) lines[0]->SetColor(Green);
    }
}

void TouramentController::MarkLevel(int level) {
    const TouramentData* t = Record();
    if (!t) return;
    PutAvatars(level);
    const std::vector<int>& list = t->Field(level);
    const std::vector<int>& losers = Losers(*t, level);
    const auto& slots = imgLevels[static_cast<size_t>(level)];
    const auto& lines = objLines[static_cast<size_t>(level)];
    for (size_t i = 0; i < slots.size(); ++i) {
        const int id = Entry(list, static_cast<int>(i));
        if (id >= 0 && !Contains(losers, id)) {
            if (i < lines.size()) SetActive(lines[i], true);
        } else if (slots[i]) {
            slots[i]->SetColor(Grey);
        }
    }
}

// Marks the final and then takes the first of the two finalists who is not in the final's losers
// list. With finalists 7, 2 and loser 7, index 1 is chosen: its line gets the given colour and
// portrait 2 becomes the champion picture.
void TouramentController::MarkChampion(engine::Color line) {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    const TouramentData* t = Record();
    if (!state || !t) return;
    MarkLevel(3);
    const std::vector<int>& finalists = t->listWinCharacterWave4_2;
    for (int i = 0; i < static_cast<int>(finalists.size()) && i < 2; ++i) {
        if (Contains(t->listLoseCharacterWave5_1, finalists[static_cast<size_t>(i)])) continue;
        if (static_cast<size_t>(i) < objLines[3].size() && objLines[3][static_cast<size_t>(i)])
            objLines[3][static_cast<size_t>(i)]->SetColor(line);
        if (imgChampionWin) imgChampionWin->SetSprite(state->GetAvatarById(finalists[static_cast<size_t>(i)]));
        break;
    }
}

// Marks the decided levels and puts only portraits on the next one, whose matches are still open.
// At wave 2, levels 0 and 1 are marked and level 2 just shows who has reached it. A defeat skips
// this and draws the whole bracket.
void TouramentController::SetUpUIWhenWinLose(bool isWin) {
    const TouramentData* t = Record();
    if (!t) return;
    if (!isWin) {
        LoseTouramentUI();
        return;
    }
    switch (t->wave) {
        case 1: MarkLevel(0); PutAvatars(1); break;
        case 2: MarkLevel(0); MarkLevel(1); PutAvatars(2); break;
        case 3: for (int l = 0; l < 3; ++l) MarkLevel(l); PutAvatars(3); break;
        case 4:
            for (int l = 0; l < 3; ++l) MarkLevel(l);
            MarkChampion(Green);
            SetUpInforWin();
            break;
        default: break;
    }
}

void TouramentController::LoseTouramentUI() {
    const TouramentData* t = Record();
    if (!t) return;
    // This only sets the colour of entry 0's line per level, for example green, green, red, red
    // after two wins; MarkLevel decides below whether the line is visible.
    for (int k = 0; k < 4; ++k)
        if (const auto& lines = objLines[static_cast<size_t>(k)]; !lines.empty() && lines[0])
            lines[0]->SetColor(t->CheckIsWin(k) ? Green : Red);
    for (int l = 0; l < 3; ++l) MarkLevel(l);
    // Runs after the loop so that the champion's line ends up red whatever colour the loop gave
    // it.
    MarkChampion(Red);
    SetUpInforLose();
}

// The argument indexes the header pictures and selects the text: 0 for a win, 1 for a defeat.
void TouramentController::ShowEnd(int which) {
    SetActive(objTxtRound, false);
    SetActive(objBtnnewTournament, false);
    if (imgWinLose) imgWinLose->SetSprite(sprWinLose[static_cast<size_t>(which)]);
    if (lcWinLose) lcWinLose->SetTerm(which == 0 ? "YOUWIN" : "YOULOSE");
    SetActive(objWinLoseHeader, true);
    // The play button changes to Replay one frame later, so it also replaces a skin set during the
    // rest of this frame.
    StartCoroutine(WaitShowReplay());
}

void TouramentController::SetUpInforWin() {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    TouramentData& t = state->touramentData;
    // The end's one-time steps run when the bracket first shows it.
    const bool first = t.isStateTourament == 0;
    if (first) {
        Event(t.currentDifficult, "WIN");
        if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRateUs();
    }
    // Deliberately outside the first-time check: a reward left unclaimed is offered again each
    // time the won bracket is drawn, until the popup sets flag 4.
    if (!t.isRecieveReward[4] && popUpReward) popUpReward->OpenPanel();
    if (first) DataMissionController::SetDataMission(TypeMission::Achievement, 2, 1);
    t.isStateTourament = 2;
    ENGINE_TRACE("tournament_end", {"won", true}, {"first", first});
    ShowEnd(0);
    t.Save();
}

void TouramentController::SetUpInforLose() {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    TouramentData& t = state->touramentData;
    const bool first = t.isStateTourament == 0;
    if (first) DataMissionController::SetDataMission(TypeMission::Achievement, 2, 1);
    // Leaving 0 makes later drawings skip the one-time steps and makes ButtonPlay refuse another
    // match.
    t.isStateTourament = 1;
    ENGINE_TRACE("tournament_end", {"won", false}, {"first", first});
    ShowEnd(1);
    t.Save();
    if (first) Event(t.currentDifficult, "FAIL");
}

// Keeps the skin name even when there is no skeleton to show it; any name other than Fight gives
// the replay text.
void TouramentController::SetPlaySkin(const char* skin) {
    playSkin_ = skin;
    if (skeletonGraphicsBtnPlay && skeletonGraphicsBtnPlay->skeleton().skeletonData())
        skeletonGraphicsBtnPlay->skeleton().SetSkin(skin);
    if (lcBtnPlay) lcBtnPlay->SetTerm(playSkin_ == "Fight" ? "FIGHT" : "REPLAY");
}

engine::Routine TouramentController::WaitShowReplay() {
    co_await engine::NextFrame();
    SetPlaySkin("Replay");
}

// Returns the controls to their state before an end was shown: no header, the Fight button and a
// placeholder champion.
void TouramentController::ChangeDifficult() {
    ClickSound();
    SetActive(objWinLoseHeader, false);
    SetPlaySkin("Fight");
    if (imgChampionWin) imgChampionWin->SetSprite(sprAnonymousLeft);
}

void TouramentController::BackClickTourament() {
    TouramentData* t = Record();
    // Leaving an unfinished bracket keeps its record, so the tournament can be continued later.
    if (!t || t->wave != TouramentData::Finished) return;
    t->ClearTourament();
    if (chooseFightCharacter) chooseFightCharacter->OpenPanel(ClassStack::kFullPanel);
    ChangeDifficult();
}

// Has two roles: on a finished tournament it clears the record and goes back to character choice,
// otherwise it sets up the next match.
void TouramentController::ButtonPlay() {
    ClickSound();
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    TouramentData& t = state->touramentData;
    if (t.wave == TouramentData::Finished) {
        t.ClearTourament();
        if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
        if (chooseFightCharacter) chooseFightCharacter->OpenPanel(ClassStack::kFullPanel);
        ChangeDifficult();
        return;
    }
    if (t.isStateTourament != 0) return;
    // The player's opponent is entry 1 of the current field: with 4, 9, 6, 2 the fight is against
    // 9. Both ids are stored in the shared state before the fight scene is loaded.
    const std::vector<int>& field = t.Field(t.wave);
    if (field.size() < 2) return;  // nothing drawn: no match to play
    state->idPlayerChoose = static_cast<int>(t.characterSelect);
    state->idNpcChoose = field[1];
    ENGINE_TRACE("tournament_match", {"wave", t.wave}, {"player", state->idPlayerChoose}, {"npc", state->idNpcChoose});
    if (auto* loading = ObjectPooling::LoadingScene.Get()) loading->LoadNewScene(LoadingScene::GamePlay);
}

// Only opens the warning; the record is not touched here.
void TouramentController::ClickNewTourament() {
    if (cgWarningNewTournament) cgWarningNewTournament->OpenPanel(ClassStack::kPopup);
}
