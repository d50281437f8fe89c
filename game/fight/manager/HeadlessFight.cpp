/*
 * Starts a fight without a mode screen: it checks the request against the game state, stores the
 * choice in the fields the chosen mode uses, and asks the loading screen for the fight scene.
 * StartWhenHomeLoads keeps one process-wide request; a scene callback consumes it when the home
 * scene loads, and a throwaway component then runs the set-up in its first update. The outcome
 * stays in the same record for Started, Failed, Error and FightOver to read.
 */
#include "game/fight/manager/HeadlessFight.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/core/CharacterName.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/manager/GameManager.h"
#include "game/core/ManagerFightMode.h"

namespace {

// The single request and its outcome. It is armed until the home scene loads; started and failed
// both stay false until the set-up has run, and then exactly one of them is true.
struct Pending {
    bool armed = false;
    bool started = false;
    bool failed = false;
    std::string error;
    // GameManager's result count just before the set-up. With 3 here, FightOver turns true once
    // the count reaches 4.
    int resultsAtStart = 0;
};

// Runs its action once, in its first update.
class SetUpOnFirstUpdate : public engine::Component {
public:
    std::function<void()> run;
    void Update() override {
        // The action is moved out before it is called, so a further update before the destroy
        // takes effect finds nothing to run.
        if (auto action = std::exchange(run, {})) action();
        engine::Destroy(&gameObject());
    }
};

// The function-local static is built on first use, so callers don't depend on the initialisation
// order of globals.
Pending& State() {
    static Pending pending;
    return pending;
}

// The template a fighter of this side is created from, as the fight manager picks it.
std::string TemplateKey(ObjectPooling& state, FightMode mode, int id, bool isPlayer) {
    // Creeps and story opponents use their own id as the key. Other ids go through their
    // collection entry to the normal form: if the entry for 18 names 15, the player's key is
    // "Player/15". An id without an entry is used unchanged.
    if (!isPlayer && (IsCreepId(id) || mode == FightMode::StoryMode)) return fmt::format("NPC/{}", id);
    int form = id;
    if (const ElementDataCharacter* e = state.FindCollectionEntry(id)) form = static_cast<int>(e->normalFormName);
    return fmt::format("{}/{}", isPlayer ? "Player" : "NPC", form);
}

// The loading screen, also before the start-up's first load has handed it its slot.
LoadingScene* FindLoadingScene() {
    if (LoadingScene* loading = ObjectPooling::LoadingScene.Get()) return loading;
    engine::GameObject* go = engine::GameObject::Find("LoadingScene");
    return go ? go->GetComponent<LoadingScene>() : nullptr;
}

}  // namespace

// Compares with ModeName, so the accepted spellings are the ones the trace prints. None is not in
// the list and can't be asked for by name.
std::optional<FightMode> HeadlessFight::ParseMode(std::string_view name) {
    for (FightMode m : {FightMode::StoryMode, FightMode::VersusMode, FightMode::Tourament, FightMode::Training,
                        FightMode::Tutorial})
        if (name == ModeName(m)) return m;
    return std::nullopt;
}

// Every check comes before the first write, so a false return leaves the game state as it was.
// True means that the scene load was requested, not that the fight is running.
bool HeadlessFight::SetUpHeadlessFight(FightMode mode, int player, int opponent, std::optional<int> difficulty,
                                       std::string& error) {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    ManagerFightMode* fightMode = ObjectPooling::ManagerFightMode.Get();
    LoadingScene* loading = FindLoadingScene();
    if (!state || !fightMode || !loading) {
        error = "the game has not started far enough for a fight (no game state, fight-mode manager or loading screen)";
        return false;
    }
    if (mode == FightMode::None) {
        error = "a headless fight needs a mode: story, versus, tournament, training or tutorial";
        return false;
    }
    if (IsCreepId(player) || !state->dataCharacter.GetPrivateData(player)) {
        error = fmt::format("--player {} is not a playable fighter", player);
        return false;
    }
    // The range is checked in every mode, although only versus and tournament store the value.
    // Without a difficulty those two keep the one already stored.
    if (difficulty && (*difficulty < 0 || *difficulty > static_cast<int>(ModeNpc::Training))) {
        error = fmt::format("--difficulty {} is not one of 0 (easy) to 4 (training)", *difficulty);
        return false;
    }
    // A story fight is a story level's: its opponent and difficulty are the level's.
    int storyLevel = -1;
    if (mode == FightMode::StoryMode) {
        const auto& levels = state->storyDataConstance.elementStoryData;
        // The loop stops at the first match: if levels 2 and 5 share the opponent, level 2 is
        // played.
        for (size_t i = 0; i < levels.size() && storyLevel < 0; ++i)
            if (static_cast<int>(levels[i].characterStoryData.name) == opponent) storyLevel = static_cast<int>(i);
        if (storyLevel < 0) {
            error = fmt::format("no story level has fighter {} as its opponent (the story data has {} levels)", opponent,
                                levels.size());
            return false;
        }
        if (!state->IsOwned(player)) {
            error = fmt::format("--player {} is not owned: a story fight takes an owned fighter", player);
            return false;
        }
    } else if (opponent == 0 || IsCreepId(opponent) || !state->dataCharacter.GetPrivateData(opponent)) {
        error = fmt::format("--opponent {} is not a playable fighter (story creeps fight in story fights only)",
                            opponent);
        return false;
    }
    // Both templates are looked up before the load, so a missing one is reported as an error here
    // rather than met during fighter creation.
    for (const auto& [id, isPlayer] : {std::pair{player, true}, std::pair{opponent, false}}) {
        const std::string key = TemplateKey(*state, mode, id, isPlayer);
        if (!engine::Templates::Has(key)) {
            error = fmt::format("no fighter template \"{}\"", key);
            return false;
        }
    }

    // What the mode screen would have set.
    fightMode->fightMode = mode;
    // The opponent goes to one field in all modes, while the player's id goes to a different field
    // depending on the mode.
    state->idNpcChoose = opponent;
    switch (mode) {
        case FightMode::StoryMode:
            state->storyData.characterSelect = static_cast<CharacterName>(player);
            // This is the zero-based index into elementStoryData found above.
            state->storyData.currentMapOpen = storyLevel;
            break;
        case FightMode::VersusMode:
            state->idPlayerChoose = player;
            if (difficulty) state->UserEmpty.versusMode = static_cast<ModeNpc>(*difficulty);
            break;
        case FightMode::Tourament:
            state->touramentData.characterSelect = static_cast<CharacterName>(player);
            if (difficulty) state->touramentData.currentDifficult = static_cast<ModeNpc>(*difficulty);
            break;
        case FightMode::Training:
        case FightMode::Tutorial:
        // None was refused earlier; it is listed only to complete the switch.
        case FightMode::None: state->UserEmpty.characterSelect = static_cast<CharacterName>(player); break;
    }
    // A mode screen is reached only once the tutorial is completed.
    if (mode != FightMode::Tutorial && !engine::Prefs::HasKey("Tutorial")) engine::Prefs::SetInt("Tutorial", 1);
    // This fight takes the place of the start-up's first-run hand-off.
    if (loading->isFirstStartLoadingGame) {
        loading->isFirstStartLoadingGame = false;
        // The loading screen may have been found by name while its slot was still empty; filling
        // the slot lets later users of ObjectPooling reach it.
        if (!ObjectPooling::LoadingScene) ObjectPooling::LoadingScene = loading;
    }
    // A difficulty of -1 in the trace means none was given.
    ENGINE_TRACE("headless_fight", {"mode", ModeName(mode)}, {"player", player}, {"opponent", opponent},
                 {"difficulty", difficulty.value_or(-1)});
    // The load is requested last, so the choices are already stored when the fight scene comes up.
    loading->LoadNewScene(LoadingScene::GamePlay);
    return true;
}

void HeadlessFight::StartWhenHomeLoads(engine::SceneManager& scenes, FightMode mode, int player, int opponent,
                                       std::optional<int> difficulty) {
    Pending& p = State();
    // Replacing the whole record also clears the outcome and error text of an earlier request.
    p = Pending{};
    p.armed = true;
    scenes.sceneLoaded.push_back([mode, player, opponent, difficulty](engine::Scene& scene) {
        Pending& s = State();
        // The callback stays registered, so the armed flag is what keeps later visits to the home
        // scene from starting another fight.
        if (!s.armed || scene.name() != LoadingScene::HomeScene) return;
        s.armed = false;
        // Set up in the home scene's first update, after the main menu's first frame, as a mode screen would.
        auto* setUp = engine::GameObject::Create("HeadlessFightSetUp")->AddComponent<SetUpOnFirstUpdate>();
        setUp->run = [mode, player, opponent, difficulty] {
            Pending& p = State();
            p.resultsAtStart = GameManager::resultsDispatched;
            p.started = SetUpHeadlessFight(mode, player, opponent, difficulty, p.error);
            p.failed = !p.started;
        };
    });
}

bool HeadlessFight::Started() { return State().started; }
bool HeadlessFight::Failed() { return State().failed; }
const std::string& HeadlessFight::Error() { return State().error; }
// Without the started test, results from before the set-up would count, since resultsAtStart is 0
// until then.
bool HeadlessFight::FightOver() { return State().started && GameManager::resultsDispatched > State().resultsAtStart; }
// Also disarms a callback that is still registered: it then returns at its armed check.
void HeadlessFight::Reset() { State() = Pending{}; }
