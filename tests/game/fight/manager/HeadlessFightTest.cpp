// The headless fight entry: setting a fight up as a mode screen would, its
// checks, and whole fights run by the program with a trace.
#include "FightFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/core/LoadingScene.h"
#include "game/fight/manager/HeadlessFight.h"

namespace {

class HeadlessFightTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        GamePlayScene::Register(rt->scenes());
        rt->BeginConstruction();
        auto* go = engine::GameObject::Create("LoadingScene");
        loading = go->AddComponent<LoadingScene>();
        rt->EndConstruction();
    }
    LoadingScene* loading = nullptr;
};

TEST_F(HeadlessFightTest, ModeNames) {
    for (FightMode m : {FightMode::StoryMode, FightMode::VersusMode, FightMode::Tourament, FightMode::Training,
                        FightMode::Tutorial})
        EXPECT_EQ(HeadlessFight::ParseMode(HeadlessFight::ModeName(m)), m);
    EXPECT_FALSE(HeadlessFight::ParseMode("none"));
    EXPECT_FALSE(HeadlessFight::ParseMode("Versus"));
}

TEST_F(HeadlessFightTest, BadRequestsAreRefusedWithAReason) {
    struct Case { FightMode mode; int player, opponent; std::optional<int> difficulty; const char* says; };
    const Case cases[] = {
        {FightMode::VersusMode, 150, kNpc, {}, "--player 150"},
        {FightMode::VersusMode, 999, kNpc, {}, "--player 999"},
        {FightMode::VersusMode, kPlayer, 120, {}, "--opponent 120"},
        {FightMode::VersusMode, kPlayer, 0, {}, "--opponent 0"},
        {FightMode::VersusMode, kPlayer, kNpc, 7, "--difficulty 7"},
        {FightMode::StoryMode, kPlayer, kNpc, {}, "no story level"},
        {FightMode::VersusMode, kPlayer, 27, {}, "no fighter template \"NPC/27\""},
        {FightMode::None, kPlayer, kNpc, {}, "needs a mode"},
    };
    engine::Templates::Unregister("NPC/27");
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(HeadlessFight::SetUpHeadlessFight(c.mode, c.player, c.opponent, c.difficulty, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_EQ(pooling->idNpcChoose, 0);  // nothing was set
    EXPECT_EQ(mode->fightMode, FightMode::StoryMode);
}

TEST_F(HeadlessFightTest, SetsTheFightUpAsAModeScreenWouldAndLoadsIt) {
    engine::Prefs::DeleteKey("Tutorial");
    std::string error;
    ASSERT_TRUE(HeadlessFight::SetUpHeadlessFight(FightMode::VersusMode, kPlayer, kNpc, 2, error)) << error;
    EXPECT_EQ(mode->fightMode, FightMode::VersusMode);
    EXPECT_EQ(pooling->idPlayerChoose, kPlayer);
    EXPECT_EQ(pooling->idNpcChoose, kNpc);
    EXPECT_EQ(pooling->UserEmpty.versusMode, ModeNpc::Hard);
    EXPECT_TRUE(engine::Prefs::HasKey("Tutorial"));  // a mode screen comes after the tutorial
    EXPECT_EQ(ObjectPooling::LoadingScene.Get(), loading);
    ASSERT_TRUE(StepUntil([&] { return Player() && Npc(); }, 120));
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), "GamePlay");
    EXPECT_EQ(Player()->characterName, static_cast<CharacterName>(kPlayer));
    EXPECT_EQ(Npc()->characterName, static_cast<CharacterName>(kNpc));
    EXPECT_TRUE(Player()->isCompleteTutorial);
}

// ---- The program ------------------------------------------------------------------------

struct ProgramRun {
    int status = -1;
    std::vector<nlohmann::json> trace;
    std::string err;
};

ProgramRun RunProgram(const std::string& args, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_fight_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path traceFile = dir / "trace.jsonl";
    const fs::path errFile = dir / "stderr.txt";
    const std::string command = std::string(OMBRELUX_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                                " --trace " + traceFile.string() + " " + args + " 2> " + errFile.string();
    ProgramRun run;
    run.status = std::system(command.c_str());
    std::ifstream in(traceFile);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line));
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    fs::remove_all(dir);
    return run;
}

std::vector<nlohmann::json> Events(const ProgramRun& run, const std::string& ev) {
    std::vector<nlohmann::json> out;
    for (const auto& line : run.trace)
        if (line.value("ev", "") == ev) out.push_back(line);
    return out;
}

TEST(HeadlessFightProgram, AVersusFightPlaysToItsResultWithATrace) {
    const ProgramRun run = RunProgram("--fight versus --player 15 --opponent 23 --difficulty 0 --pilot random --seed 9", "versus");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Events(run, "fight_setup").size(), 1u);
    EXPECT_EQ(Events(run, "fight_setup")[0]["player"], 15);
    EXPECT_EQ(Events(run, "fight_setup")[0]["opponent"], 23);
    ASSERT_EQ(Events(run, "fight_start").size(), 1u);
    const auto clock = Events(run, "clock");
    ASSERT_FALSE(clock.empty());
    EXPECT_EQ(clock[0]["text"], "3:29");
    EXPECT_FALSE(Events(run, "hit").empty());
    EXPECT_FALSE(Events(run, "health").empty());
    EXPECT_FALSE(Events(run, "mana").empty());
    // A knock-out ramps the time scale; the run ends a second after the result.
    const auto result = Events(run, "fight_result");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0]["mode"], "versus");
    EXPECT_FALSE(Events(run, "time_scale_claim").empty());
    const double end = Events(run, "run_end")[0]["t"].get<double>();
    EXPECT_LT(end - result[0]["t"].get<double>(), 2.0);

    // The same seed plays the same fight (analytics waits on the remote
    // configuration's worker thread, so its events are left out).
    const ProgramRun again = RunProgram("--fight versus --player 15 --opponent 23 --difficulty 0 --pilot random --seed 9", "again");
    auto fight = [](const ProgramRun& r) {
        std::vector<nlohmann::json> out;
        for (const auto& line : r.trace)
            if (line.value("ev", "") != "analytics") out.push_back(line);
        return out;
    };
    EXPECT_EQ(fight(again), fight(run));
}

TEST(HeadlessFightProgram, BadFightRequestsExitWithAReason) {
    const ProgramRun creep = RunProgram("--fight versus --player 15 --opponent 120", "creep");
    EXPECT_NE(creep.status, 0);
    EXPECT_NE(creep.err.find("--opponent 120"), std::string::npos) << creep.err;
    const ProgramRun missing = RunProgram("--fight versus --player 15", "missing");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("--opponent"), std::string::npos) << missing.err;
    const ProgramRun mode = RunProgram("--fight arcade --player 15 --opponent 23", "mode");
    EXPECT_NE(mode.status, 0);
    EXPECT_NE(mode.err.find("arcade"), std::string::npos) << mode.err;
}

}  // namespace
