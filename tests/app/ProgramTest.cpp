#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
int RunProgram(const std::string& args) {
    std::string cmd = std::string(OMBRELUX_BINARY) + " " + args + " >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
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
