// The headless fight entry: setting a fight up as a mode screen would, its
// checks, and whole fights run by the program with a trace.
#include "FightFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "game/core/LoadingScene.h"
#include "game/fight/manager/HeadlessFight.h"

namespace {

// Adds what a headless start needs beyond the fixture: the fight scene registered with the scene
// manager, and a loading screen, because this entry loads the scene instead of building it in
// place.
class HeadlessFightTest : public FightFixture {
protected:
    void SetUp() override {
        // Has to come first: the lines below use the runtime it creates.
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
    // Checks that ModeName and ParseMode undo each other for the five playable modes. None is
    // refused although the enum has it, and names must match in case, so "Versus" fails.
    for (FightMode m : {FightMode::StoryMode, FightMode::VersusMode, FightMode::Tourament, FightMode::Training,
                        FightMode::Tutorial})
        EXPECT_EQ(HeadlessFight::ParseMode(ModeName(m)), m);
    EXPECT_FALSE(HeadlessFight::ParseMode("none"));
    EXPECT_FALSE(HeadlessFight::ParseMode("Versus"));
}

TEST_F(HeadlessFightTest, BadRequestsAreRefusedWithAReason) {
    struct Case { FightMode mode; int player, opponent; std::optional<int> difficulty; const char* says; };
    // Each row spoils one thing and keeps the rest valid, so the message has to come from the
    // check meant. The story row fails because the fixture puts no level into the story data.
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
    // Makes certain that 27 has no template, so that row gets past the id check and fails at the
    // template one.
    engine::Templates::Unregister("NPC/27");
    for (const Case& c : cases) {
        // New for each row, so an earlier message cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(HeadlessFight::SetUpHeadlessFight(c.mode, c.player, c.opponent, c.difficulty, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // Both fields still hold what they had before the calls, so a request is checked in full
    // before anything is written.
    EXPECT_EQ(pooling->idNpcChoose, 0);  // nothing was set
    EXPECT_EQ(mode->fightMode, FightMode::StoryMode);
}

TEST_F(HeadlessFightTest, SetsTheFightUpAsAModeScreenWouldAndLoadsIt) {
    // SetUp wrote this key; with it deleted, finding it again below shows that the headless entry
    // set it.
    engine::Prefs::DeleteKey("Tutorial");
    std::string error;
    ASSERT_TRUE(HeadlessFight::SetUpHeadlessFight(FightMode::VersusMode, kPlayer, kNpc, 2, error)) << error;
    EXPECT_EQ(mode->fightMode, FightMode::VersusMode);
    EXPECT_EQ(pooling->idPlayerChoose, kPlayer);
    EXPECT_EQ(pooling->idNpcChoose, kNpc);
    // The number 2 given above is stored as the enum value Hard.
    EXPECT_EQ(pooling->UserEmpty.versusMode, ModeNpc::Hard);
    EXPECT_TRUE(engine::Prefs::HasKey("Tutorial"));  // a mode screen comes after the tutorial
    EXPECT_EQ(ObjectPooling::LoadingScene.Get(), loading);
    // The scene comes in through the loading screen, so the fighters need some frames to appear.
    ASSERT_TRUE(StepUntil([&] { return Player() && Npc(); }, 120));
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), "GamePlay");
    EXPECT_EQ(Player()->characterName, static_cast<CharacterName>(kPlayer));
    EXPECT_EQ(Npc()->characterName, static_cast<CharacterName>(kNpc));
    EXPECT_TRUE(Player()->isCompleteTutorial);
}

// ---- The program ------------------------------------------------------------------------

struct ProgramRun {
    // What std::system returned. It is not always the plain exit code, so the tests only compare
    // it with 0; -1 stands until the program has run.
    int status = -1;
    std::vector<nlohmann::json> trace;
    std::string err;
};

// Runs the real binary through the shell, waits for it to end, and reads its trace and error
// output into memory before removing its folder.
ProgramRun RunProgram(const std::string& args, const std::string& name) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side apart, and the name does the same
    // for several runs within one of them.
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_fight_" + std::to_string(::getpid()) + "_" + name);
    // Clears anything left under the same name, so an old trace cannot be read as this run's.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path traceFile = dir / "trace.jsonl";
    const fs::path errFile = dir / "stderr.txt";
    const std::string command = std::string(OMBRELUX_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                                " --trace " + traceFile.string() + " " + args + " 2> " + errFile.string();
    ProgramRun run;
    run.status = std::system(command.c_str());
    // If the program stopped before writing a trace, the file does not open and the list simply
    // stays empty.
    std::ifstream in(traceFile);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line));
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    // Must stay after both reads, since it deletes the files they come from.
    fs::remove_all(dir);
    return run;
}

std::vector<nlohmann::json> Events(const ProgramRun& run, const std::string& ev) {
    std::vector<nlohmann::json> out;
    for (const auto& line : run.trace)
        if (line.value("ev", "") == ev) out.push_back(line);
    return out;
}

// Plays one whole fight and checks the trace from set-up to result, then plays it again with the
// same seed and expects the same lines.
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
    // The start animation counts down to the release; the knock-out shows its banner.
    std::vector<std::string> start, ko;
    for (const auto& b : Events(run, "banner")) (b["name"] == "StartGame" ? start : ko).push_back(b["text"]);
    // Three texts in this order; the empty one clears the banner.
    EXPECT_EQ(start, (std::vector<std::string>{"READY", "FIGHT!", ""}));
    // Index 2 is that empty text, which must come no later than the release of the fighters.
    EXPECT_LE(Events(run, "banner")[2]["f"], Events(run, "fight_start")[0]["f"]);
    ASSERT_FALSE(ko.empty());
    EXPECT_EQ(ko[0], "K.O.");
    // The start sequence takes the first three banners, so index 3 is the first knock-out one, due
    // on the same frame as its effect.
    EXPECT_EQ(Events(run, "banner")[3]["f"], Events(run, "ko_effect")[0]["f"]);
    const double end = Events(run, "run_end")[0]["t"].get<double>();
    // Allows one second more than the planned one between the result and the end of the run.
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
    // Lines are compared whole, times and frame numbers included, so a difference of a single
    // frame anywhere fails.
    EXPECT_EQ(fight(again), fight(run));
}

// From the lethal hit on, the winner starts no move and spends no mana: a
// move it asked for just before may end, then it goes to its win pose.
// The seeds give winners on both sides, some of them mid-combo at the hit.
TEST(HeadlessFightProgram, TheWinnerNeverMovesAfterTheKnockOut) {
    struct Case { int seed, difficulty; };
    const Case cases[] = {{1, 2}, {1, 3}, {4, 3}, {5, 2}, {5, 3}, {6, 2}, {6, 3}};
    // Gathered over all cases, so the check at the end fails if one side never wins and its half
    // of the rule goes unseen.
    bool playerWon = false, npcWon = false;
    for (const Case& c : cases) {
        const std::string args = "--fight versus --player 15 --opponent 23 --difficulty " +
                                 std::to_string(c.difficulty) + " --pilot random --seed " + std::to_string(c.seed);
        const ProgramRun run = RunProgram(args, "winner" + std::to_string(c.seed) + std::to_string(c.difficulty));
        ASSERT_EQ(run.status, 0) << run.err;
        // Stays null when no hit has the reaction "ko", which the assertion below catches before
        // its fields are read.
        nlohmann::json ko;
        for (const auto& hit : Events(run, "hit"))
            if (hit["reaction"] == "ko") ko = hit;
        ASSERT_FALSE(ko.is_null()) << args;
        // The "side" of a hit is the side that was struck, so "npc" there means the player won;
        // the attacker's number identifies the winner's own lines.
        const int winner = ko["attacker"];
        const int koFrame = ko["f"];
        (ko["side"] == "npc" ? playerWon : npcWon) = true;
        std::vector<std::string> after;
        for (const auto& line : run.trace) {
            // Keeps the winner's lines from the knock-out frame on, that frame included. Lines
            // without a fighter count as 0.
            if (line["f"].get<int>() < koFrame || line.value("fighter", 0) != winner) continue;
            // States and mana spending go into one list in trace order. "spend" is not among the
            // names allowed below, so a single one fails the test.
            if (line["ev"] == "state_enter") after.push_back(line["state"]);
            if (line["ev"] == "mana" && line["why"] == "spend") after.push_back("spend");
        }
        ASSERT_FALSE(after.empty()) << args;
        // Idle states may come on the way, but the last state entered must be the win pose.
        EXPECT_EQ(after.back(), "Win") << args;
        for (const std::string& what : after)
            EXPECT_TRUE(what == "Win" || what == "Idle" || what == "IdleAir") << args << ": the winner " << what;
    }
    EXPECT_TRUE(playerWon && npcWon);
}

// A combo swing hits a fighter once, however the pushed or knocked-back
// fighter moves through the hit box while the swing lasts.
TEST(HeadlessFightProgram, EachComboSwingHitsOnce) {
    for (int seed : {1, 4, 6}) {
        const std::string args = "--fight versus --player 15 --opponent 23 --difficulty 3 --pilot random --seed " +
                                 std::to_string(seed);
        const ProgramRun run = RunProgram(args, "swing" + std::to_string(seed));
        ASSERT_EQ(run.status, 0) << run.err;
        std::map<int, std::pair<std::string, int>> swing;  // fighter -> its state, hits dealt in it
        // Counts attack states that landed at least one hit, not those that missed.
        int swings = 0;
        for (const auto& line : run.trace) {
            if (line["ev"] == "state_enter") {
                // Each state entry starts a new count, so two attacks in a row may each hit once,
                // even when both have the same name.
                swing[line["fighter"].get<int>()] = {line["state"], 0};
            } else if (line["ev"] == "hit") {
                auto it = swing.find(line["attacker"].get<int>());
                // rfind with position 0 is a test for the prefix "Attack". Hits dealt while the
                // attacker is in any other state are skipped, as the rule is about combo swings
                // only.
                if (it == swing.end() || it->second.first.rfind("Attack", 0) != 0) continue;
                // Adds one only for a swing's first hit, and so must run before the count goes up
                // on the next line.
                swings += it->second.second == 0;
                EXPECT_EQ(++it->second.second, 1) << args << ": " << it->second.first << " at frame " << line["f"];
            }
        }
        // Without enough swings that hit, the check above would pass with nothing to look at.
        EXPECT_GT(swings, 10) << args;
    }
}

// The same kind of refusals seen from outside: the program must end with a non-zero status and
// name the faulty option or value in its error output. The three runs cover an opponent that is
// refused, an option left out and an unknown mode.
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
