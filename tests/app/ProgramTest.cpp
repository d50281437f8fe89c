#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"

namespace {
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
int RunProgram(const std::string& args, const std::string& prefix = "", const std::string& errFile = "/dev/null") {
    std::string cmd = prefix + std::string(OMBRELUX_BINARY) + " " + args + " >/dev/null 2>" + errFile;
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ProgramDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("ombrelux_data_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

constexpr const char* kFight = "--headless --fight versus --player 15 --opponent 23 --pilot random --seed 4";
}  // namespace

TEST(ProgramTest, HeadlessRunsAreRepeatableAndBadOptionsFail) {
    auto dir = std::filesystem::temp_directory_path() / ("ombrelux_prog_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "input.txt") << "# press and release\n5 press Att\n6 release Att\n";
    auto run = [&](const std::string& name) {
        std::string data = (dir / (name + "_data")).string();
        std::string trace = (dir / (name + ".jsonl")).string();
        EXPECT_EQ(RunProgram("--headless --frames 120 --seed 9 --input " + (dir / "input.txt").string() +
                             " --data-dir " + data + " --trace " + trace),
                  0);
        return Slurp(trace);
    };
    std::string a = run("a"), b = run("b");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(RunProgram("--headless --frames nope"), 2);
    EXPECT_EQ(RunProgram("--headless --bogus"), 2);
    EXPECT_EQ(RunProgram("--headless --frames 1 --input " + (dir / "missing.txt").string()), 2);
    EXPECT_EQ(RunProgram("--headless --frames 1 --data-dir ''"), 2);
    EXPECT_EQ(RunProgram("--headless --frames 1 --now 12:00"), 2);
    EXPECT_EQ(RunProgram("--headless --frames 1 --now 2026-13-01T00:00"), 2);
    std::filesystem::remove_all(dir);
}

TEST(ProgramTest, FirstRunLeavesItsRecordsAndTheSecondRunFindsThem) {
    auto dir = std::filesystem::temp_directory_path() / ("ombrelux_first_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string args = "--headless --seconds 5 --data-dir " + dir.string();
    ASSERT_EQ(RunProgram(args), 0);
    const std::string prefs = Slurp(dir / "prefs.json");
    EXPECT_NE(prefs.find("\"FirstOpenGame\""), std::string::npos);
    EXPECT_NE(prefs.find("\"Collection\""), std::string::npos);
    EXPECT_NE(Slurp(dir / "analytics.jsonl").find("\"TUTORIAL_START\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json"));
    const std::string notifications = Slurp(dir / "notifications.json");

    ASSERT_EQ(RunProgram(args), 0);
    // Same day: the schedule stays; the records are found, not written afresh.
    EXPECT_EQ(Slurp(dir / "notifications.json"), notifications);
    EXPECT_NE(Slurp(dir / "prefs.json").find("\"FirstOpenGame\""), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The store's and the records' hostile contents never stop a start: the bad
// part is kept aside, the rest of the data stays.
TEST_F(ProgramDataTest, HostileDataFolderFilesNeverStopTheStart) {
    const std::filesystem::path prefs = dir / "prefs.json";
    auto store = [&](const std::string& extra) {
        std::ofstream(prefs) << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},)"
                             << R"("Tutorial":{"int":2})" << extra << "}}";
    };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* what;
        std::function<void()> plant;
        const char* keptAs;     // a file, or a store key when it starts with '"'
        bool tutorialKept;      // the good key survived
    };
    const Case cases[] = {
        {"format of the wrong type", [&] { std::ofstream(prefs) << R"({"format":7})"; }, "prefs.json.corrupt", false},
        {"store nested 100,000 deep", [&] { store(R"(,"x":)" + deep); }, "prefs.json.corrupt", false},
        {"record nested 100,000 deep",
         [&] { store(R"(,"UserEmpty":{"string":"{\"golds\":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,\"gems\":1}"})"); },
         "\"UserEmpty.corrupt\"", true},
        {"integer entry 1.5", [&] { store(R"(,"Quest1":{"int":1.5})"); }, "prefs.json.corrupt", true},
        {"integer entry 2^31", [&] { store(R"(,"Quest1":{"int":2147483648})"); }, "prefs.json.corrupt", true},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(prefs.c_str(), 0600), 0); }, "prefs.json.corrupt", false},
        {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", prefs); }, "prefs.json.corrupt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
        c.plant();
        ASSERT_EQ(RunProgram("--headless --frames 300 --data-dir " + dir.string()), 0);
        engine::PrefStore after(prefs);
        EXPECT_FALSE(after.SetAsideFile().has_value()) << after.LastError();
        EXPECT_EQ(after.GetInt("Tutorial"), c.tutorialKept ? 2 : 0);
        if (c.keptAs[0] == '"') {
            const std::string key = std::string(c.keptAs + 1, std::strlen(c.keptAs) - 2);
            EXPECT_NE(after.GetString(key).find("golds"), std::string::npos) << key;
        } else {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / c.keptAs))) << c.keptAs;
        }
    }
}

TEST_F(ProgramDataTest, AnUnwritableDataFolderExitsNonZeroWithOneClearLine) {
    struct Case {
        const char* what;
        std::function<void()> block;
    };
    const Case cases[] = {
        // Stops even a root user: the temporary file's name is taken by a folder.
        {"temporary name taken", [&] { std::filesystem::create_directories(dir / "prefs.json.tmp" / "x"); }},
        {"folder without write permission", [&] { ::chmod(dir.c_str(), 0500); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
        c.block();
        if (::getuid() == 0 && std::string(c.what) == "folder without write permission") continue;  // root writes anyway
        const std::string err = (std::filesystem::temp_directory_path() / ("ombrelux_err_" + std::to_string(::getpid()))).string();
        EXPECT_EQ(RunProgram(std::string(kFight) + " --data-dir " + dir.string(), "", err), 3);
        const std::string errText = Slurp(err);
        std::filesystem::remove(err);
        const auto lines = Lines(errText);
        ASSERT_EQ(lines.size(), 1u) << errText;
        EXPECT_NE(lines[0].find("could not be saved"), std::string::npos) << lines[0];
    }
}

TEST_F(ProgramDataTest, TheSameFightAtThreeInTheMorningAndAtNoonGivesTheSameTrace) {
    std::vector<std::string> traces;
    for (const char* at : {"2026-12-26T03:00", "2026-12-26T12:00"}) {
        const std::filesystem::path data = dir / (std::string("data_") + at);
        const std::filesystem::path trace = dir / (std::string(at) + ".jsonl");
        ASSERT_EQ(RunProgram(std::string(kFight) + " --now " + at + " --data-dir " + data.string() + " --trace " +
                             trace.string()),
                  0);
        traces.push_back(Slurp(trace));
    }
    EXPECT_NE(traces[0].find("fight_result"), std::string::npos);
    EXPECT_EQ(traces[0], traces[1]);
}

TEST_F(ProgramDataTest, SigtermQuitsInOrderSavingTheStoreAndEndingTheTrace) {
    const std::filesystem::path trace = dir / "trace.jsonl";
    const std::filesystem::path data = dir / "data";
    EXPECT_EQ(RunProgram("--headless --frames 100000000 --data-dir " + data.string() + " --trace " + trace.string(),
                         "timeout --preserve-status -s TERM 2 "),
              0);
    const auto lines = Lines(Slurp(trace));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("\"run_end\""), std::string::npos) << lines.back();
    EXPECT_EQ(engine::PrefStore(data / "prefs.json").GetInt("FirstOpenGame"), 1);
}
