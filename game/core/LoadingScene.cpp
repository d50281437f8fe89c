/*
 * Covers scene changes with an overlay and prepares what the next scene needs. LoadNewScene shows
 * the overlay and starts LoadScene, which releases the old background, runs PrepareFight for the
 * fight scene, loads the scene and hides the overlay again. The instance that wakes before the
 * game state exists drives the first start: it goes to the home scene by itself and settles there
 * which overlay owns the shared slot. Later instances only take that slot or remove themselves.
 */
#include "game/core/LoadingScene.h"

#include <fmt/format.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPooling.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/PowerBoostController.h"

namespace {
constexpr int kFighterOfModeNone = 18;  // GokiSSJ3
}

void LoadingScene::Awake() {
    engine::Time::SetTargetFrameRate(60);
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
    ChooseLanguage();
    // An existing game state means the game is already running: the first overlay takes the slot
    // and survives scene changes, any further one is destroyed. Without a state, this is the first
    // start, and the slot is left alone until LoadScene has finished.
    if (ObjectPooling::THIS) {
        if (!ObjectPooling::LoadingScene) {
            ObjectPooling::LoadingScene = this;
            engine::DontDestroyOnLoad(&gameObject());
        } else {
            engine::Destroy(&gameObject());
        }
        return;
    }
    // Needed because the loading coroutine runs on this component and must outlive the scene it
    // replaces.
    engine::DontDestroyOnLoad(&gameObject());
    SetTipTerm(fmt::format("TIP{}", engine::Random::Range(0, TipCount)));
    StartCoroutine(IeWaitLoadingScene());
}

// Stored value 0 means Vietnamese and 1 English. With no stored value, every device language other
// than Vietnamese becomes English.
void LoadingScene::ChooseLanguage() {
    auto& localization = engine::Localization::Current();
    if (!engine::Prefs::HasKey("YourLanguage")) {
        const std::string device =
            deviceLanguageOverride.empty() ? engine::Localization::DeviceLanguage() : deviceLanguageOverride;
        const bool vietnamese = device == engine::Localization::Vietnamese;
        // Written with the start's other records (the game state saves them
        // when home loads), not in a write of its own: a start that stops
        // before then takes the same language from the device again.
        engine::Prefs::SetInt("YourLanguage", vietnamese ? 0 : 1);
        setLanguage = vietnamese ? engine::Localization::Vietnamese : engine::Localization::English;
        localization.SetCurrentLanguage(setLanguage);
        return;
    }
    // The stored choice is the current language at every start.
    const int stored = engine::Prefs::GetInt("YourLanguage");
    // Any other stored number leaves the current language untouched.
    if (stored == 0) setLanguage = engine::Localization::Vietnamese;
    else if (stored == 1) setLanguage = engine::Localization::English;
    else return;
    localization.SetCurrentLanguage(setLanguage);
}

void LoadingScene::SetTipTerm(std::string term) {
    lcTip = std::move(term);
    // Looks up lcTip at each call, so the same function serves for the first display and for later
    // language changes.
    auto refresh = [this] {
        if (txtTip) txtTip->SetText(engine::Localization::Current().GetTerm(lcTip));
    };
    refresh();
    languageChanged_ = engine::Localization::Current().OnLanguageChanged(refresh);
}

engine::Routine LoadingScene::IeWaitLoadingScene() {
    co_await engine::WaitSeconds(0.5f);
    LoadNewScene(HomeScene);
}

void LoadingScene::SetShown(bool shown) {
    if (!cgThis) return;
    cgThis->SetAlpha(shown ? 1.0f : 0.0f);
    cgThis->blocksRaycasts = shown;
}

bool LoadingScene::IsShown() const { return cgThis && cgThis->alpha() > 0.0f; }

float LoadingScene::Progress() const { return sliderProgress ? sliderProgress->fillAmount() : 0.0f; }

void LoadingScene::LoadNewScene(const std::string& sceneName) {
    // Emptied before the overlay appears, or the full bar of the previous load would show for a
    // moment.
    if (sliderProgress) sliderProgress->SetFillAmount(0);
    SetShown(true);
    StartCoroutine(LoadScene(sceneName));
}

// Returns the fighter selected for the current mode, or 0 when there is no usable one, which
// PrepareFight answers with a random owned fighter. The game state must exist, as it is
// dereferenced unchecked; LoadScene tests for it first.
int LoadingScene::ResolvePlayerId() {
    auto& state = *ObjectPooling::THIS.Get();
    const FightMode mode = ManagerFightMode::CurrentFightMode();
    int player = 0;
    switch (mode) {
        case FightMode::StoryMode:
            player = static_cast<int>(state.storyData.characterSelect);
            if (!state.IsOwned(player)) player = 0;
            break;
        case FightMode::VersusMode: player = state.idPlayerChoose; break;
        case FightMode::Tourament: player = static_cast<int>(state.touramentData.characterSelect); break;
        case FightMode::Training:
        case FightMode::Tutorial: player = static_cast<int>(state.UserEmpty.characterSelect); break;
        case FightMode::None: player = kFighterOfModeNone; break;
    }
    // An id that names no collection entry is drawn like an unowned one.
    if (player != 0 && !state.FindCollectionEntry(player)) player = 0;
    return player;
}

// Settles both fighters, writes the player's choice back to the mode's record, then requests their
// templates and creates the pool. It runs before the fight scene starts loading.
void LoadingScene::PrepareFight() {
    auto& state = *ObjectPooling::THIS.Get();
    auto& loader = engine::AssetLoader::Get();
    const FightMode mode = ManagerFightMode::CurrentFightMode();
    state.LoadBgInGame();

    int player = ResolvePlayerId();
    if (player == 0) player = state.RandomOwnedFighterId();
    if (state.idNpcChoose == 0) state.idNpcChoose = state.RandomOwnedFighterId(player);

    // Writing the id back makes a random replacement the mode's actual selection. Story and
    // tournament also save it at once. Tutorial and None ignore the resolved id and use the fixed
    // fighter.
    switch (mode) {
        case FightMode::StoryMode:
            state.storyData.characterSelect = static_cast<CharacterName>(player);
            state.SaveStoryData();
            break;
        case FightMode::Tourament:
            state.touramentData.characterSelect = static_cast<CharacterName>(player);
            state.SaveTouramentData();
            break;
        case FightMode::Training: state.UserEmpty.characterSelect = static_cast<CharacterName>(player); break;
        case FightMode::VersusMode: state.idPlayerChoose = player; break;
        case FightMode::Tutorial:
        case FightMode::None: player = kFighterOfModeNone; break;
    }

    int playerForm = player;
    // A fighter starts in its normal form, and the transformed one is requested too if it has its
    // own template. For example, an entry with id 5 and normal form 4 in TranformNewMode requests
    // Player/4 and Player/5, and the pool is created for 4.
    if (const ElementDataCharacter* e = state.FindCollectionEntry(player)) {
        playerForm = static_cast<int>(e->normalFormName);
        loader.LoadTemplateAsync(fmt::format("Player/{}", playerForm));
        if (e->tranformState == TranformState::TranformNewMode) loader.LoadTemplateAsync(fmt::format("Player/{}", e->Id()));
    } else {
        loader.LoadTemplateAsync(fmt::format("Player/{}", player));
    }
    int o = state.idNpcChoose;
    // Creep ids are not looked up in the collection; their template is requested under the id
    // itself. For others, o becomes the normal form while idNpcChoose keeps the chosen id.
    if (!IsCreepId(o)) {
        if (const ElementDataCharacter* f = state.FindCollectionEntry(o)) {
            if (f->tranformState == TranformState::TranformNewMode) loader.LoadTemplateAsync(fmt::format("NPC/{}", f->Id()));
            o = static_cast<int>(f->normalFormName);
        }
    }
    loader.LoadTemplateAsync(fmt::format("NPC/{}", o));
    state.CreateObjectPooling(static_cast<CharacterName>(playerForm), static_cast<CharacterName>(o));
}

engine::Routine LoadingScene::LoadScene(std::string sceneName) {
    // Gives the overlay a frame to appear before the heavier work starts.
    co_await engine::NextFrame();
    // The old background goes before PrepareFight calls LoadBgInGame, and the reference is cleared
    // so that the instance is not released twice.
    if (auto* state = ObjectPooling::THIS.Get(); state && state->objCacheBg) {
        engine::AssetLoader::Get().ReleaseInstance(state->objCacheBg.Get());
        state->objCacheBg = nullptr;
    }
    if (sceneName == GamePlay && ObjectPooling::THIS) PrepareFight();
    if (sceneName == HomeScene && ObjectPooling::THIS) {
        engine::Runtime::Current().scenes().UnloadUnusedAssets();
        if (auto* boost = ObjectPooling::PowerBoost.Get()) boost->ResetBoost();
    }

    auto load = engine::Runtime::Current().scenes().LoadSceneAsync(sceneName);
    // An unknown scene name takes the overlay away again, so the player is not left behind a
    // screen that blocks input.
    if (!load) {
        engine::Log::Error("no scene named \"{}\"", sceneName);
        SetShown(false);
        co_return;
    }
    // Activation is held back until progress reaches 0.9, and the loop then allows it and runs on
    // until the load is done.
    load->allowSceneActivation = false;
    while (!load->isDone()) {
        if (sliderProgress) sliderProgress->SetFillAmount(load->progress());
        if (load->progress() >= 0.9f) load->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
    if (sliderProgress) sliderProgress->SetFillAmount(1);

    // Runs once, after the first scene has loaded. If an overlay of that scene has already taken
    // the slot in its Awake, this one withdraws; otherwise it takes the slot itself.
    if (isFirstStartLoadingGame) {
        isFirstStartLoadingGame = false;
        if (ObjectPooling::LoadingScene && ObjectPooling::LoadingScene.Get() != this) {
            engine::Destroy(&gameObject());
            co_return;
        }
        ObjectPooling::LoadingScene = this;
        // Without the "Tutorial" key the game goes on to the tutorial, and returning early leaves
        // the overlay shown instead of revealing the home scene in between.
        if (!engine::Prefs::HasKey("Tutorial")) {
            if (auto* state = ObjectPooling::THIS.Get()) {
                state->LoadTutorial();
                co_return;
            }
        }
    }
    SetShown(false);
}
