/*
 * Runs one fight from scene start to result: builds both fighters, plays the start sequence,
 * counts the clock down and hands the outcome to the current mode's screen or record. Awake starts
 * IeStartTime, which requests the fighters and waits until objPlayer and objNPC are set;
 * StartGame, a story conversation or the tutorial then takes over. StartGameSequence sets the
 * targets and starts the clock, which stops once isEndgame is set. The stored coroutine handles
 * let a replay or a quit end what still runs, and late callbacks reach the manager through weak
 * references.
 */
#include "game/fight/manager/GameManager.h"

#include <fmt/format.h>

#include <memory>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/core/slots/StoryDialogue.h"
#include "game/core/slots/TutorialDirector.h"
#include "game/core/slots/TutorialPhase.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/manager/FightBanner.h"
#include "game/core/ManagerFightMode.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/hud/PlayerUIInfor.h"
#include "game/core/DataMissionController.h"

// The manager that woke first. It is weak, so it empties when that manager is destroyed and the
// next scene's manager can take its place.
engine::Weak<GameManager> GameManager::THIS;

namespace {

void StopMusic() {
    if (SoundManager* sound = ObjectPooling::SoundManager.Get(); sound && sound->bgSound) sound->bgSound->Stop();
}

void PlayFightMusic() {
    // Drawn before the early returns, so the shared random sequence advances equally with or
    // without sound.
    const int index = engine::Random::Range(0, 3);
    SoundManager* sound = ObjectPooling::SoundManager.Get();
    if (!sound || sound->audioBgGame.empty()) return;
    // The modulo fits the draw to a shorter list: with two tracks, an index of 2 plays track 0.
    const size_t i = static_cast<size_t>(index) % sound->audioBgGame.size();
    sound->PlaySoundBG(sound->audioBgGame[i], true);
}

BaseController* FighterOf(engine::GameObject* go) { return go ? go->GetComponent<BaseController>() : nullptr; }

void SetActive(const engine::Weak<engine::GameObject>& go, bool on) {
    // Acts only on a real change, so repeated calls do not switch an object that is already in the
    // wanted state.
    if (engine::GameObject* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

// The collection entry of a fighter id; an entry naming the id itself when
// the collection has none (the template keys then use the id).
ElementDataCharacter EntryOf(ObjectPooling* state, int id) {
    if (state)
        if (const ElementDataCharacter* e = state->GetDataCollectElementById(id)) return *e;
    // For id 7 without an entry both names become 7, which leads to the template key "Player/7".
    // The other fields keep their defaults.
    ElementDataCharacter entry;
    entry.name = static_cast<CharacterName>(id);
    entry.normalFormName = static_cast<CharacterName>(id);
    return entry;
}

void SetCinematicOn(const engine::Weak<engine::CameraCinematic>& cinematic, bool on) {
    if (engine::CameraCinematic* c = cinematic.Get(); c && c->enabled() != on) c->SetEnabled(on);
}

}  // namespace

// ---- Creation --------------------------------------------------------------------

void GameManager::Awake() {
    engine::Prefs::SetInt("FIRST_TIME_PLAY", 1);
    // One wait object serves all steps of the clock; IeShowTime awaits it again and again.
    waitOneSec = engine::WaitSeconds(ClockStep);
    stringBuilder.reserve(20);
    if (GameManager* live = THIS.Get(); live && live != this) {
        // A second manager ends here: no missions, no fighters.
        destroyedAtCreation_ = true;
        // THIS stays with the first manager, and returning here keeps the second from starting a
        // set-up that would build another pair of fighters.
        engine::Destroy(this);
        return;
    }
    THIS = this;
    // Requests the fight makes in play (its music, a creep's portrait) are made now.
    engine::AssetLoader::Get().KeepSpareRequests(4);
    if (Mode() == FightMode::VersusMode) {
        if (ObjectPooling* state = ObjectPooling::THIS.Get()) {
            const int v = static_cast<int>(state->UserEmpty.versusMode);
            // Only the values 0 to 2 have a quest of their own; the achievement below counts
            // whatever the value is.
            if (v >= 0 && v <= 2) DataMissionController::SetDataMission(TypeMission::Quest, v, 1);
            DataMissionController::SetDataMission(TypeMission::Achievement, 1, 1);
        }
    }
    // The handle is kept so that a replay can stop a set-up that is still waiting for its
    // fighters.
    setUp_ = StartCoroutine(IeStartTime());
    if (engine::CameraCinematic* cinematic = sceneCinematic.Get()) {
        // The listener belongs to the cinematic, which may outlive the manager, so it captures a
        // weak reference.
        engine::Weak<GameManager> self = this;
        cinematic->onCinematicFinished.AddListener([self] {
            if (GameManager* gm = self.Get()) gm->CinematicFinish();
        });
    }
}

FightMode GameManager::Mode() { return ManagerFightMode::CurrentFightMode(); }

// ---- Set-up --------------------------------------------------------------------------

engine::Routine GameManager::IeStartTime() {
    const FightMode mode = Mode();
    ObjectPooling* state = ObjectPooling::THIS.Get();
    // Stopping this coroutine does not cancel the template requests it made, so each run takes a
    // new number and the callbacks compare theirs with it. If a replay starts while run 1 is
    // loading, the counter becomes 2, and a fighter that arrives for run 1 is destroyed instead of
    // joining the new pair.
    const int generation = ++setUpGeneration_;
    // Cleared per run; a failure left from an earlier set-up would end the wait loop below at
    // once.
    setUpFailed = false;

    StopMusic();
    SetActive(objSkeletonTranformPlayer, false);
    SetActive(objSkeletonTranformNPC, false);
    // Stays 0 when there is no ObjectPooling, and the set-up goes on with that id.
    idPlayer = 0;
    switch (mode) {
        case FightMode::StoryMode:
            if (state) idPlayer = static_cast<int>(state->storyData.characterSelect);
            break;
        case FightMode::Tourament:
            if (state) idPlayer = static_cast<int>(state->touramentData.characterSelect);
            DataMissionController::SetDataMission(TypeMission::Quest, 6, 1);
            break;
        case FightMode::Training:
        case FightMode::Tutorial:
            if (state) idPlayer = static_cast<int>(state->UserEmpty.characterSelect);
            // These modes run without a clock, so its text is hidden.
            SetActive(txtTime.Get() ? engine::Weak<engine::GameObject>(&txtTime->gameObject()) : nullptr, false);
            break;
        case FightMode::VersusMode:
            if (state) idPlayer = state->idPlayerChoose;
            if (FirebaseLogEvent* analytics = ObjectPooling::FirebaseLogEvent.Get()) {
                // Values other than 0 and 1 are logged as hard, and a missing state as easy.
                const int v = state ? static_cast<int>(state->UserEmpty.versusMode) : 0;
                analytics->LogEventWithString(v == 0 ? "VERSUS_EASY_PLAY" : v == 1 ? "VERSUS_NORMAL_PLAY"
                                                                                  : "VERSUS_HARD_PLAY");
            }
            break;
        case FightMode::None: idPlayer = PlayerOfModeNone; break;
    }

    const int idNpc = state ? state->idNpcChoose : 0;
    elementDataPlayer = EntryOf(state, idPlayer);
    if (engine::Text* name = txtPlayerName.Get())
        if (const CharacterPrivateData* record = state ? state->dataCharacter.GetPrivateData(idPlayer) : nullptr)
            name->SetText(record->strName);
    ENGINE_TRACE("fight_setup", {"mode", ModeName(mode)}, {"player", idPlayer}, {"opponent", idNpc});

    engine::Weak<GameManager> self = this;
    // The key comes from the entry's normalFormName, not from idPlayer, so the two can differ.
    const std::string playerKey = fmt::format("Player/{}", static_cast<int>(elementDataPlayer.normalFormName));
    FightLinks::CreateTemplateLater(playerKey, [self, generation, playerKey](engine::GameObject* created) {
        GameManager* gm = self.Get();
        // A fighter nobody will use must be destroyed here, since this callback is its only
        // holder. A failed load arrives as null and needs no clean-up.
        if (!gm || generation != gm->setUpGeneration_) {
            if (created) engine::Destroy(created);
            return;
        }
        gm->OnPlayerCreated(created, playerKey);
    });

    elementDataNpc = EntryOf(state, idNpc);
    // Creeps take name and portrait from creepData; other opponents use the same character records
    // as the player.
    if (!IsCreepId(idNpc)) {
        if (engine::Text* name = txtNpcName.Get())
            if (const CharacterPrivateData* record = state ? state->dataCharacter.GetPrivateData(idNpc) : nullptr)
                name->SetText(record->strName);
        if (engine::Image* avatar = imgAvaNpc.Get(); avatar && state) avatar->SetSprite(state->GetAvatarById(idNpc));
    } else if (state) {
        const CreepInfor* creep = state->creepData.GetInforCreep(idNpc);
        if (engine::Text* name = txtNpcName.Get(); name && creep) name->SetText(creep->creepName);
        // Shown until the creep's own sprite has loaded, and kept if that load fails.
        if (engine::Image* avatar = imgAvaNpc.Get()) avatar->SetSprite(state->sprBlack);
        if (creep && !creep->sprCreep.empty()) {
            auto request = engine::AssetLoader::Get().LoadReferenceAsync(engine::AssetKind::Sprite, {creep->sprCreep});
            const std::string sprite = creep->sprCreep;
            // The request stores the callback. Capturing a shared pointer to it there would form a
            // cycle that keeps the request alive, so the callback locks a weak one to release it.
            std::weak_ptr<engine::AssetRequest> loaded = request;
            request->OnCompleted([self, sprite, loaded](engine::AssetRequest& r) {
                GameManager* gm = self.Get();
                if (gm && r.status() == engine::LoadStatus::Succeeded)
                    if (engine::Image* avatar = gm->imgAvaNpc.Get()) avatar->SetSprite(sprite);
                // Shown: the loaded sprite is let go.
                if (auto held = loaded.lock()) engine::AssetLoader::Get().Release(held);
            });
        }
    }
    if (engine::Image* avatar = imgAvaPlayer.Get(); avatar && state) avatar->SetSprite(state->GetAvatarById(idPlayer));

    if (mode == FightMode::Tutorial) {
        engine::GameObject* original = objNpcTutorial.Get();
        // The tutorial opponent is a copy of an object in the scene rather than a loaded template,
        // so it exists at once and needs no generation check.
        engine::GameObject* copy = original ? engine::Instantiate(*original) : nullptr;
        if (!copy) {
            engine::Log::Error("the fight scene holds no tutorial opponent");
            setUpFailed = true;
            ENGINE_TRACE("fight_setup_failed", {"what", "no tutorial opponent"});
            co_return;
        }
        // If the copy came without a TutorialPhase, the one on the original is asked to add its
        // own to it.
        TutorialPhase* phase = copy->GetComponent<TutorialPhase>();
        if (!phase)
            if (const TutorialPhase* own = original->GetComponent<TutorialPhase>()) phase = own->AddTo(*copy);
        controllerPhaseTutorial = phase;
        objNPC = copy;
        copy->transform().SetPosition(startTranformNpc);
        // Frozen before it is switched on, so it is already held when it first becomes active.
        if (BaseController* npc = FighterOf(copy)) npc->isFreezeeControll = true;
        copy->SetActive(true);
        FightLinks::CameraAddFollow(copy, FollowWeightNpc, FollowWeightNpc);
    } else {
        // Creeps and story opponents appear in exactly the form their id names; elsewhere the
        // opponent starts in its normal form. If id 12 is no creep and has normalFormName 10, a
        // story fight loads "NPC/12" and a versus fight "NPC/10".
        const int npcForm = (IsCreepId(idNpc) || mode == FightMode::StoryMode)
                                ? idNpc
                                : static_cast<int>(elementDataNpc.normalFormName);
        const std::string npcKey = fmt::format("NPC/{}", npcForm);
        FightLinks::CreateTemplateLater(npcKey, [self, generation, npcKey](engine::GameObject* created) {
            GameManager* gm = self.Get();
            if (!gm || generation != gm->setUpGeneration_) {
                if (created) engine::Destroy(created);
                return;
            }
            gm->OnNpcCreated(created, npcKey);
        });
    }

    // Awake starts this set-up, so a frame passes before the dialogue and the tutorial director
    // are looked up, even when both fighters are already there.
    co_await engine::NextFrame();
    // Both fighters may still be on their way: wait for them frame by frame.
    while (!objPlayer || !objNPC) {
        // A failed template leaves its pointer null for good; without this test the loop would
        // never end.
        if (setUpFailed) co_return;
        co_await engine::NextFrame();
    }

    if (mode == FightMode::Tutorial) {
        while (!TutorialDirector::THIS) co_await engine::NextFrame();
        // The tutorial does not go through StartGame: no clock starts, and the control lock stays
        // on until IeWaitShowFight lifts it.
        TutorialDirector::THIS->StartTutorial();
        SetTargets();
        SetCinematicOn(sceneCinematic, true);
        co_return;
    }

    if (elementDataPlayer.tranformState != TranformState::CanNotTranform)
        if (PlayerUIInfor* ui = playerUIInfor.Get()) ui->EnableTranformBtn();
    StoryDialogue* dialogue = StoryDialogue::THIS.Get();
    // An open conversation holds the animation back, except in versus mode, where dialogue is
    // ignored.
    if (mode == FightMode::VersusMode || !(dialogue && dialogue->isShowConversation)) ShowStartAnimation();
    // With a start conversation the fight does not begin here: targets, clock and control wait
    // until StartStoryGame or StartGame is called.
    if (mode == FightMode::StoryMode && dialogue && dialogue->IsHaveStartConversation()) dialogue->CheckStartConversation();
    else StartGame();
}

void GameManager::OnPlayerCreated(engine::GameObject* created, const std::string& key) {
    if (!created) {
        engine::Log::Error("the fight cannot start: no fighter template \"{}\"", key);
        // Only the flag is set; IeStartTime sees it on its next frame and ends there.
        setUpFailed = true;
        ENGINE_TRACE("fight_setup_failed", {"what", key});
        return;
    }
    // The set-up's wait loop watches this pointer, so assigning it is what reports the player as
    // ready.
    objPlayer = created;
    created->transform().SetPosition(startTranformPlayer);
    created->SetActive(true);
    if (BaseController* fighter = FighterOf(created)) fighter->isFreezeeControll = true;
    FightLinks::CameraAddFollow(created, FollowWeightPlayer, FollowWeightPlayer);
    // Comes after objPlayer is set, so the skill buttons are checked against a fighter that
    // exists.
    if (PlayerUIInfor* ui = playerUIInfor.Get()) ui->CheckSkillUI();
}

void GameManager::OnNpcCreated(engine::GameObject* created, const std::string& key) {
    if (!created) {
        engine::Log::Error("the fight cannot start: no fighter template \"{}\"", key);
        setUpFailed = true;
        ENGINE_TRACE("fight_setup_failed", {"what", key});
        return;
    }
    objNPC = created;
    created->transform().SetPosition(startTranformNpc);
    // Held from the moment it is switched on below, like the tutorial opponent.
    if (BaseController* fighter = FighterOf(created)) fighter->isFreezeeControll = true;
    created->SetActive(true);
    FightLinks::CameraAddFollow(created, FollowWeightNpc, FollowWeightNpc);
}

void GameManager::SetTargets() {
    // True when both fighters share a normal form, even if their current forms differ. Both sides
    // get the same flag.
    const bool show = elementDataPlayer.normalFormName == elementDataNpc.normalFormName;
    BaseController* player = FighterOf(objPlayer.Get());
    BaseController* npc = FighterOf(objNPC.Get());
    // Each fighter gets the other as its target, so this has to run after both were created; a
    // missing fighter is skipped.
    if (player) player->SetTargetTranform(objNPC.Get(), show);
    if (npc) npc->SetTargetTranform(objPlayer.Get(), show);
}

// ---- Start sequence -------------------------------------------------------------------

void GameManager::ShowStartAnimation() {
    // The set-up and the start sequence both ask for it in one frame: play it once.
    const int64_t frame = engine::Time::frameCount();
    if (frame == startAnimationFrame_) return;
    startAnimationFrame_ = frame;
    FightBanner::PlayOn(skeletonStartGame.Get());
    // Counts real plays only, since a repeat in the same frame has already returned.
    ++startAnimationPlays;
    FightLinks::PlaySoundFX(FightLinks::Clip("FightStorySound"));
}

void GameManager::HideStartAnimation() { SetActive(skeletonStartGame, false); }

void GameManager::StartGame() {
    // A second call restarts the wait instead of letting two sequences run side by side.
    if (startSequence_) StopCoroutine(startSequence_);
    startSequence_ = StartCoroutine(StartGameSequence());
}

void GameManager::StartStoryGame() {
    ShowStartAnimation();
    StartGame();
}

engine::Routine GameManager::StartGameSequence() {
    ShowStartAnimation();
    // Until this wait ends, this sequence gives the fighters no targets and leaves the control
    // lock on.
    co_await engine::WaitSeconds(StartWait);
    SetTargets();
    SetCinematicOn(sceneCinematic, true);
    PlayFightMusic();
    const FightMode mode = Mode();
    if (mode == FightMode::Training || mode == FightMode::Tutorial) {
        SetActive(txtTime.Get() ? engine::Weak<engine::GameObject>(&txtTime->gameObject()) : nullptr, false);
    } else {
        // Has to be cleared before the clock starts: a true left from an earlier round would end
        // IeShowTime after its first step.
        isEndgame = false;
        // The exact deadline, from which the story's time mission is measured; the clock text
        // keeps a count of its own.
        timeEndInRound = engine::Time::time() + FightLength;
        if (corountineTime) StopCoroutine(corountineTime);
        corountineTime = {};
        corountineTime = StartCoroutine(IeShowTime(FightLength));
    }
    // The baseline for the story's health mission, taken just before the player gets control.
    if (PlayerController* player = PlayerController::THIS.Get()) healthPlayerStart = player->currentHealth;
    HideStartAnimation();
    SetActive(objLockController, false);
    ENGINE_TRACE("fight_start", {"mode", ModeName(mode)}, {"health_player", healthPlayerStart});
}

// ---- Clock -------------------------------------------------------------------------------

std::string GameManager::ClockText(float time) {
    // The fraction is cut off, not rounded: 125.9 gives "2:05".
    const int whole = static_cast<int>(time);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void GameManager::SetClockText(float time) {
    // Clearing keeps the capacity reserved in Awake, so formatting a new text needs no allocation.
    stringBuilder.clear();
    fmt::format_to(std::back_inserter(stringBuilder), "{}:{:02}", static_cast<int>(time) / 60,
                   static_cast<int>(time) % 60);
    if (engine::Text* text = txtTime.Get()) text->SetText(stringBuilder);
    ENGINE_TRACE("clock", {"text", stringBuilder}, {"left", time});
}

// Each step waits one second of scaled time from the frame it resumed in
// (see engine/core/Routine.h), so over 210 steps the texts may trail the
// exact `timeEndInRound` by up to a frame each.
engine::Routine GameManager::IeShowTime(float time) {
    for (;;) {
        // Subtracting first means the starting value is never shown. With a step of 1, a time of 3
        // shows "0:02", "0:01" and "0:00", and the time-out comes after the third wait, so "0:00"
        // stands for a full step.
        time -= ClockStep;
        SetClockText(time);
        co_await waitOneSec;
        if (time > 0) {
            // Looked at only after a wait, so the clock may run on for up to one step after the
            // fight has ended.
            if (isEndgame) co_return;
            continue;
        }
        if (!isEndgame) {
            // Set before the hit, so that code reached from GetHit already sees the fight as over.
            isEndgame = true;
            ENGINE_TRACE("time_out", {"dmg", TimeOutDamage});
            // Running out of time is dealt as damage to the player; the opponent is left alone.
            if (PlayerController* player = PlayerController::THIS.Get())
                player->GetHit(TimeOutDamage, false, false, false, false, 0, true);
        }
        co_return;
    }
}

// ---- Result ---------------------------------------------------------------------------------

void GameManager::DispatchTrace(std::string_view result, std::string_view call) {
    // Counts outcomes handed on; QuitGame adds its own without coming through here.
    ++resultsDispatched;
    ENGINE_TRACE("fight_result", {"result", result}, {"mode", ModeName(Mode())}, {"call", call});
}

// Hands a win to whatever the current mode uses for results. The trace is written before the call,
// because the call may open a screen or leave the scene.
void GameManager::GameWin() {
    switch (Mode()) {
        case FightMode::StoryMode: {
            StoryDialogue* dialogue = StoryDialogue::THIS.Get();
            // An end conversation goes before the result screen; without one the screen opens
            // directly.
            if (dialogue && dialogue->IsHaveEndConversation()) {
                DispatchTrace("win", "CheckEndConversation");
                dialogue->CheckEndConversation();
            } else {
                DispatchTrace("win", "StoryShowEndConversation");
                StoryShowEndConversation();
            }
            break;
        }
        case FightMode::VersusMode:
            DispatchTrace("win", "SetWinVersusMode");
            if (ManagerFightMode* fightMode = ObjectPooling::ManagerFightMode.Get()) fightMode->SetWinVersusMode(true, false);
            // Stops the clock so that no further step runs while the result is handled.
            if (corountineTime) StopCoroutine(corountineTime);
            corountineTime = {};
            break;
        case FightMode::Tourament:
            DispatchTrace("win", "SetWinLose");
            if (ObjectPooling* state = ObjectPooling::THIS.Get()) state->touramentData.SetWinLose(true);
            // A tournament win has no screen here: it is recorded first, and then the home scene
            // loads.
            LoadScenePlay();
            break;
        case FightMode::Tutorial:
            DispatchTrace("win", "WinLoseTutorial.ShowWin");
            if (ResultScreen* screen = WinLoseTutorial.Get()) screen->ShowWin();
            break;
        case FightMode::Training:
        case FightMode::None: DispatchTrace("win", "none"); break;
    }
}

void GameManager::GameLose() {
    switch (Mode()) {
        case FightMode::StoryMode:
            DispatchTrace("lose", "WinLoseStory.ShowFirstDie");
            if (ResultScreen* screen = WinLoseStory.Get()) screen->ShowFirstDie();
            break;
        case FightMode::VersusMode:
            DispatchTrace("lose", "SetWinVersusMode");
            // The flag is read before SetWinVersusMode runs, so the second argument describes the
            // state before this defeat.
            if (ManagerFightMode* fightMode = ObjectPooling::ManagerFightMode.Get())
                fightMode->SetWinVersusMode(false, !fightMode->isFirstDiePlayer);
            break;
        case FightMode::Tourament:
            DispatchTrace("lose", "WinLoseTourament.ShowFirstDie");
            if (ResultScreen* screen = WinLoseTourament.Get()) screen->ShowFirstDie();
            break;
        case FightMode::Tutorial:
            DispatchTrace("lose", "WinLoseTutorial.ShowLose");
            if (ResultScreen* screen = WinLoseTutorial.Get()) screen->ShowLose();
            break;
        case FightMode::Training:
        case FightMode::None: DispatchTrace("lose", "none"); break;
    }
}

// Works out the three story stars. A star from an earlier win is kept: stored stars {1, 1, 0} and
// a slow win with enough health give {1, 1, 1}.
void GameManager::StoryShowEndConversation() {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    std::vector<int> stored(3, 0);
    if (state) {
        const int level = state->storyData.currentMapOpen;
        // A level outside the list leaves the stored stars at 0, so this fight alone decides. The
        // loop below also accepts a record with fewer or more than three stars.
        if (level >= 0 && level < static_cast<int>(state->listMissionStory.size())) {
            const auto& stars = state->listMissionStory[static_cast<size_t>(level)].saveMissionStars;
            for (size_t i = 0; i < stars.size() && i < stored.size(); ++i) stored[i] = stars[i];
        }
    }
    // Negative once the deadline has passed.
    const float left = timeEndInRound - engine::Time::time();
    const PlayerController* player = PlayerController::THIS.Get();
    const float health = player ? player->currentHealth : 0.0f;
    // Having exactly the required time left is enough, whereas the health share below must be
    // above its limit.
    const int t = (stored[1] != 0 || left >= StoryTimeMission) ? 1 : 0;
    // The test for a positive start health comes first and prevents a division by zero when no
    // start value was recorded.
    const int h = (stored[2] != 0 || (healthPlayerStart > 0 && health / healthPlayerStart > StoryHealthMission)) ? 1 : 0;
    ENGINE_TRACE("story_missions", {"time_left", left}, {"time", t}, {"health", h});
    // The first star is always 1, because this is reached only by winning; stored[0] is therefore
    // not consulted.
    if (ResultScreen* screen = WinLoseStory.Get()) screen->ShowWin({1, t, h});
}

void GameManager::LoadScenePlay() {
    if (::LoadingScene* loading = ObjectPooling::LoadingScene.Get()) {
        loading->LoadNewScene(LoadingScene::HomeScene);
        return;
    }
    engine::Log::Warn("no loading screen: loading \"{}\" directly", LoadingScene::HomeScene);
    engine::Runtime::Current().scenes().LoadScene(LoadingScene::HomeScene);
}

// ---- Story replay, tutorial fight ------------------------------------------------------------

void GameManager::ReplayStoryMode() {
    // The replayed fight has no dialogue; the level's record stays unwon.
    if (StoryDialogue* dialogue = StoryDialogue::THIS.Get()) dialogue->SetReplay();
    // The old fight's clock would hit the new fighters: it ends here.
    if (corountineTime) StopCoroutine(corountineTime);
    // An emptied handle keeps later checks from stopping a coroutine that has already ended.
    corountineTime = {};
    if (startSequence_) StopCoroutine(startSequence_);
    startSequence_ = {};
    // An old set-up still waiting would take the new fighters for its own and start the game a
    // second time.
    if (setUp_) StopCoroutine(setUp_);
    setUp_ = {};
    // The camera lets go of the fighters before they are destroyed below.
    if (engine::CameraController* camera = engine::CameraController::Main()) camera->RemoveAllCameraTargets();
    if (engine::CameraCinematic* cinematic = sceneCinematic.Get()) cinematic->Stop();
    if (engine::CameraController* camera = engine::CameraController::Main()) {
        camera->useNumericBoundaries = true;
        camera->CenterOnTargets();
    }
    // Destroyed at once rather than later, so that neither old fighter is still around when the
    // new set-up starts.
    if (engine::GameObject* player = objPlayer.Get()) engine::DestroyImmediate(player);
    if (engine::GameObject* npc = objNPC.Get()) engine::DestroyImmediate(npc);
    // The new set-up waits for these pointers to be filled, so they must be empty when it starts.
    objPlayer = nullptr;
    objNPC = nullptr;
    ENGINE_TRACE("story_replay");
    ShowStartAnimation();
    setUp_ = StartCoroutine(IeStartTime());
}

void GameManager::ShowFightTutorial() { StartCoroutine(IeWaitShowFight()); }

engine::Routine GameManager::IeWaitShowFight() {
    // Both fighters are put back to their start positions before the animation plays. They are
    // looked up again after the wait, since either may be gone by then.
    if (PlayerController* player = PlayerController::THIS.Get()) player->BeforeCompleteTut(startTranformPlayer);
    if (NPCController* npc = NPCController::THIS.Get()) npc->BeforeCompleteTut(startTranformNpc);
    ShowStartAnimation();
    co_await engine::WaitSeconds(TutorialFightWait);
    if (TutorialDirector* tutorial = TutorialDirector::THIS.Get()) tutorial->ClickNoSkip();
    if (PlayerController* player = PlayerController::THIS.Get()) player->ReStartTutorial();
    if (NPCController* npc = NPCController::THIS.Get()) npc->RestartTutorial();
    // The lessons never ran the start sequence that lifts the control lock.
    SetActive(objLockController, false);
    ENGINE_TRACE("tutorial_fight");
}

// ---- Banner, notice, quit ---------------------------------------------------------------------

void GameManager::ShowKoEffect() {
    FightLinks::PlaySoundFX(FightLinks::Clip("koSound"));
    FightBanner::PlayOn(skeletonKo_Effect.Get());
    ++koEffectPlays;
    ENGINE_TRACE("ko_effect");
}

void GameManager::ShowNotEnoughMana() {
    engine::Text* notice = txtNotEnoughMana.Get();
    // Alpha 0 means the notice is at rest. While it flashes it is opaque, so further calls return
    // without stacking a second tween or sound. This relies on startColorText having alpha 0;
    // otherwise the notice could flash only once.
    const bool flash = notice && notice->color().a == 0.0f;
    ENGINE_TRACE("not_enough_mana", {"flash", flash});
    if (!flash) return;
    // The tween starts from the current colour, so the notice has to be made visible first.
    notice->SetColor(engine::Color::white());
    FightLinks::PlaySoundFX(FightLinks::Clip("notEnoughMana"));
    engine::Weak<GameManager> self = this;
    engine::Weak<engine::Text> text = notice;
    engine::Tweens::ColorTo(notice, engine::Color::red(), NoticeFlash)
        .SetLoops(NoticeLoops, engine::LoopType::Yoyo)
        .OnComplete([self, text] {
            GameManager* gm = self.Get();
            // Back to the resting colour, which allows the next flash. If the manager is gone, a
            // transparent white hides the text instead.
            if (engine::Text* t = text.Get()) t->SetColor(gm ? gm->startColorText : engine::Color{1, 1, 1, 0});
        });
}

void GameManager::QuitGame() {
    // Also ends the tutorial wait started by ShowFightTutorial, whose handle is not stored.
    StopAllCoroutines();
    corountineTime = {};
    startSequence_ = {};
    setUp_ = {};
    for (engine::GameObject* go : {objPlayer.Get(), objNPC.Get()}) {
        BaseController* fighter = FighterOf(go);
        if (fighter) {
            // The fighters run coroutines of their own, which stopping the manager's does not
            // reach.
            fighter->StopAllCoroutines();
            fighter->isFreezeeControll = true;
        }
        // Outside the block above, so an object without a BaseController is switched off too.
        if (go) go->SetActive(false);
    }
    // Quitting counts as an outcome, although no mode's win or lose path runs.
    ++resultsDispatched;
    ENGINE_TRACE("fight_quit", {"mode", ModeName(Mode())});
}

void GameManager::CinematicFinish() {
    engine::CameraCinematic* cinematic = sceneCinematic.Get();
    // Runs when the cinematic reports its end; without targets there is nothing to stop or remove.
    if (cinematic && cinematic->TargetCount() > 0) {
        cinematic->Stop();
        cinematic->RemoveAllTargets();
    }
}
