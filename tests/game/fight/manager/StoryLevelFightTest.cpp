// Story fights of the authored levels: the computer fighter takes its stats,
// mana and difficulty from the level being played, and every level fights
// for 30 s in the program without an error.
#include "FightFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "game/core/CreepData.h"
#include "game/core/LoadingScene.h"
#include "game/core/StoryData.h"
#include "game/fight/manager/HeadlessFight.h"
#include "game/fight/decision/NpcDecisionEngine.h"

namespace {

// Fighters and creeps are loaded first because the levels are built from both. If one of the loads
// fails, an empty story comes back, so callers must be ready for a story without levels.
StoryData AuthoredStory() {
    auto fighters = DataCharacter::LoadAuthored();
    auto creeps = CreepData::LoadAuthored();
    if (!fighters || !creeps) return {};
    auto story = StoryData::LoadAuthored(creeps.Value(), fighters.Value());
    // The message is built only when the check fails, so Error() is not called on a good result.
    EXPECT_TRUE(story.Ok()) << story.Error();
    return story ? story.Value() : StoryData{};
}

// Adds to the fight fixture what a story fight needs: the fight scene, a loader for going back
// home, and the authored levels in the pooling object.
class StoryLevelFight : public FightFixture {
protected:
    void SetUp() override {
        // The base runs first because it provides rt and pooling, which the lines below use.
        FightFixture::SetUp();
        GamePlayScene::Register(rt->scenes());
        rt->BeginConstruction();
        loading = engine::GameObject::Create("LoadingScene")->AddComponent<LoadingScene>();
        rt->EndConstruction();
        pooling->storyDataConstance = AuthoredStory();
        // The count comes from the levels just loaded and sizes the list of first wins below, so
        // these three lines depend on their order.
        pooling->numberAllMap = static_cast<int>(pooling->storyDataConstance.elementStoryData.size());
        pooling->storyData.isFirstWins.assign(pooling->numberAllMap + 2, true);  // no dialogue
    }
    // The opponent's template, as the fighter kit will register it.
    void RegisterOpponent(int id) {
        // The id is captured by value because the factory runs later, after this method has
        // returned.
        engine::Templates::Register("NPC/" + std::to_string(id), [id] { return MakeFighter<InertNpc>(false, id); });
    }
    LoadingScene* loading = nullptr;
};

TEST_F(StoryLevelFight, TheOpponentTakesStatsManaAndDifficultyFromTheLevelPlayed) {
    // A creep, an elite, a guest boss below 99 and a map boss from 1000 up.
    for (int level : {0, 2, 8, 150, 323}) {
        SCOPED_TRACE(level);
        // An index beyond the levels throws here and fails the test, where the plain operator
        // would read outside the list.
        const ElementStoryData& record = pooling->storyDataConstance.elementStoryData.at(static_cast<size_t>(level));
        const int id = static_cast<int>(record.characterStoryData.name);
        RegisterOpponent(id);
        // Setup events of the level before are dropped, so the last npc_setup read below belongs
        // to this one.
        trace.clear();
        std::string error;
        ASSERT_TRUE(HeadlessFight::SetUpHeadlessFight(FightMode::StoryMode, kPlayer, id, std::nullopt, error)) << error;
        // The level is not among the arguments and is not set here, so the setup has to find it
        // from the opponent.
        EXPECT_EQ(pooling->storyData.currentMapOpen, level);
        // The name is compared as well as the pointer, so that another fighter is not taken for
        // this level's opponent.
        ASSERT_TRUE(StepUntil([&] { return Npc() && Npc()->characterName == record.characterStoryData.name; }, 120));
        const NPCController* npc = Npc();
        EXPECT_FLOAT_EQ(npc->privateData.atk, record.characterStoryData.atk);
        EXPECT_FLOAT_EQ(npc->privateData.crit, record.characterStoryData.crit);
        EXPECT_FLOAT_EQ(npc->maxHealth, record.characterStoryData.maxHp);
        EXPECT_FLOAT_EQ(npc->currentHealth, record.characterStoryData.maxHp);
        EXPECT_FLOAT_EQ(npc->privateData.maxPower, record.characterStoryData.maxPower);
        // The fight opens with half of the level's maximum power as mana.
        EXPECT_FLOAT_EQ(npc->currentMana, record.characterStoryData.maxPower * 0.5f);
        EXPECT_EQ(npc->paramForModeNpc.modeNpc, record.modeNPC);
        // The difficulty also sets the damage factor, so it must arrive together with the level's
        // stats.
        EXPECT_FLOAT_EQ(npc->inCreasedmgAtk, NpcDecisionEngine::DamageFactorOf(record.modeNPC));
        const auto setup = TraceOf("npc_setup");
        ASSERT_FALSE(setup.empty());
        EXPECT_EQ(setup.back()["difficulty"], static_cast<int>(record.modeNPC));
        // Going home ends this fight, and the wait makes sure that the next level is set up from
        // the home scene.
        loading->LoadNewScene(LoadingScene::HomeScene);
        ASSERT_TRUE(StepUntil([&] { return rt->scenes().GetActiveScene()->name() == "HomeScene"; }, 120));
    }
}

TEST_F(StoryLevelFight, AnOpponentOfTwoLevelsFightsWithTheStatsOfTheOnePlayed) {
    constexpr int creep = 101;
    ElementStoryData first, second;
    // Both levels get the same opponent, so its id alone cannot tell them apart and only the open
    // level can.
    for (auto* level : {&first, &second}) {
        level->characterStoryData.name = static_cast<CharacterName>(creep);
        level->characterStoryData.strName = "Captain";
    }
    first.characterStoryData.atk = 60;
    first.characterStoryData.maxHp = 1000;
    first.characterStoryData.maxPower = 300;
    first.modeNPC = ModeNpc::Easy;
    second.characterStoryData.atk = 90;
    second.characterStoryData.maxHp = 2500;
    second.characterStoryData.maxPower = 500;
    second.modeNPC = ModeNpc::Hard;
    // The authored levels are replaced, which makes the index set below 0 for the first and 1 for
    // the second.
    pooling->storyDataConstance.elementStoryData = {first, second};
    RegisterOpponent(creep);
    pooling->storyData.currentMapOpen = 1;  // as the story map sets it
    StartFight(FightMode::StoryMode, kPlayer, creep);
    ASSERT_TRUE(StepUntil([&] { return Npc() != nullptr; }, 30));
    // The second level's values must show: 90 attack, 2500 health and half of 500 as mana. Taking
    // the first level for this opponent would give 60, 1000 and 150.
    EXPECT_FLOAT_EQ(Npc()->privateData.atk, 90);
    EXPECT_FLOAT_EQ(Npc()->maxHealth, 2500);
    EXPECT_FLOAT_EQ(Npc()->currentMana, 250);
    EXPECT_EQ(Npc()->paramForModeNpc.modeNpc, ModeNpc::Hard);
}

// ---- Every level in the program ---------------------------------------------------------

struct LevelRun {
    // Stays -1 until the program has been run, so an unused record does not pass for a success.
    int status = -1;
    std::string err;
    std::vector<nlohmann::json> trace;
};

// Runs the program as a process of its own and collects its exit status, error output and trace.
// The directory belongs to this call: it is emptied before the run and removed after it.
LevelRun RunLevel(int opponent, const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    // Files left by an earlier run must go, or an old trace could be read as the result of this
    // one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A level never won opens with its dialogue: its Skip button is tapped until the fight starts.
    {
        // The stream lives in its own block so that the file is written and closed before the
        // program opens it. The taps fall on frames 20, 30 and so on up to 590.
        std::ofstream input(dir / "input.txt");
        for (int frame = 20; frame < 600; frame += 10) input << frame << " click 1720 870\n";
    }
    // The seed is fixed so that the random pilot starts alike each time. The shell sends the error
    // output to a file, which is how it can be compared with an empty text later.
    const std::string command = fmt::format(
        "{} --headless --data-dir {} --trace {} --fight story --player 15 --opponent {} --pilot random --seed 3 "
        "--seconds 30 --input {} 2> {}",
        OMBRELUX_BINARY, (dir / "data").string(), (dir / "trace.jsonl").string(), opponent,
        (dir / "input.txt").string(), (dir / "err.txt").string());
    LevelRun run;
    run.status = std::system(command.c_str());
    std::ifstream in(dir / "trace.jsonl");
    // A trace that could not be opened gives no lines, and a line that is not valid JSON throws.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line));
    std::ifstream err(dir / "err.txt");
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    fs::remove_all(dir);
    return run;
}

// The parameter is the index of a map, so each map is a test of its own and can be run or fail
// separately.
class StoryMapInProgram : public ::testing::TestWithParam<int> {};

TEST_P(StoryMapInProgram, EachLevelFightsThirtySecondsWithTheLevelsOpponent) {
    const StoryData story = AuthoredStory();
    const int map = GetParam();
    // The process id and the map are part of the name, so maps tested at the same time in several
    // processes do not share files.
    const auto dir = std::filesystem::temp_directory_path() / fmt::format("ombrelux_story_{}_{}", ::getpid(), map);
    for (int place = 0; place < StoryData::LevelsPerMap; ++place) {
        // Levels are numbered through all maps: place 3 of map 2 is level 2 * LevelsPerMap + 3.
        const size_t level = static_cast<size_t>(map * StoryData::LevelsPerMap + place);
        // The last levels need not fill a whole map, so the loop ends where the list does.
        if (level >= story.elementStoryData.size()) break;
        const ElementStoryData& record = story.elementStoryData[level];
        const int id = static_cast<int>(record.characterStoryData.name);
        SCOPED_TRACE(fmt::format("level {} (opponent {})", level, id));
        const LevelRun run = RunLevel(id, dir);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");  // no warning or error on the way
        bool started = false, setUp = false, manaSet = false;
        // A negative value means that no health event of the opponent has been seen yet, so only
        // the first one is kept.
        float firstHitHealth = -1;
        for (const auto& line : run.trace) {
            // The lines are const, where operator[] needs a key that exists. value() supplies a
            // default instead, and the keys of one event are read only once its kind is known.
            const std::string ev = line.value("ev", "");
            ASSERT_NE(ev, "sequence_error") << line.dump();
            ASSERT_NE(ev, "fight_setup_failed") << line.dump();
            if (ev == "fight_setup") {
                setUp = true;
                EXPECT_EQ(line["opponent"], id);
            } else if (ev == "fight_start") {
                started = true;
            } else if (ev == "npc_setup") {
                EXPECT_EQ(line["difficulty"], static_cast<int>(record.modeNPC));
            } else if (line.value("side", "") == "npc" && ev == "mana" && line["why"] == "start") {
                manaSet = true;
                EXPECT_FLOAT_EQ(line["mana"].get<float>(), record.characterStoryData.maxPower * 0.5f);
            } else if (line.value("side", "") == "npc" && ev == "health" && firstHitHealth < 0) {
                // The event holds the health after the change, so taking the change away gives the
                // health before it: 940 after a change of -60 means 1000.
                firstHitHealth = line["health"].get<float>() - line["change"].get<float>();
            }
        }
        EXPECT_TRUE(setUp && started && manaSet);
        // The first hit on the opponent starts from its full health.
        if (firstHitHealth >= 0) {
            // An opponent that was not hit in the 30 s leaves the value negative and is not
            // checked here.
            EXPECT_NEAR(firstHitHealth, record.characterStoryData.maxHp, 0.05f);
        }
    }
}

// The end of the range is not included, so the maps run from 0 to MapCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryMap, StoryMapInProgram, ::testing::Range(0, StoryData::MapCount));

}  // namespace
