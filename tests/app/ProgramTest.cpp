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
