/*
 * Runs the built program as a child process and checks it from outside: exit status, printed text,
 * trace and the files it leaves in its data folder. Two helpers build a shell command and turn its
 * wait status into an exit code, and the fixtures give a test a fresh temporary folder for its
 * inputs and results. The expected codes are 0 for a completed run, 2 for bad options, inputs or
 * assets, and 3 when the data could not be saved. Repeatability is tested by comparing whole trace
 * files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
// Gives an empty string for a file that cannot be opened, so a comparison of two files also needs
// a check that there was something to compare.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
// Runs the program through the shell and returns its exit code. `prefix` is put directly before
// the binary's path, so it must end in a space. Standard output is dropped, and errors go to
// `errFile`.
int RunProgram(const std::string& args, const std::string& prefix = "", const std::string& errFile = "/dev/null") {
    std::string cmd = prefix + std::string(OMBRELUX_BINARY) + " " + args + " >/dev/null 2>" + errFile;
    int rc = std::system(cmd.c_str());
    // A process ended by a signal has no exit code; -1 keeps a crash from matching any expected
    // status.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A run of `program` with what it printed.
struct Ran {
    int rc = -1;
    std::string out, err;
};
// Like RunProgram, but keeps both outputs. `env` is passed to the env command, so it can hold
// NAME=value pairs or options such as -u and -C. The two output files in `dir` are overwritten by
// the next call, which is why their text is read before returning.
Ran RunCapturing(const std::filesystem::path& dir, const std::string& env, const std::string& args,
                 const std::string& program = OMBRELUX_BINARY) {
    const auto out = dir / "stdout.txt", err = dir / "stderr.txt";
    std::string cmd = "env " + env + " " + program + " " + args + " >" + out.string() + " 2>" + err.string();
    int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, Slurp(out), Slurp(err)};
}

// Gives a test an empty folder named after the test and the process id, so tests running in
// parallel do not share files.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("ombrelux_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        // A process id can come round again, so a folder left by an earlier run is cleared first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form does not throw, so a failed clean-up does not fail the test.
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

// Splits text without counting the final newline as a further line: "a\nb\n" gives two entries.
// The one-line check on error output relies on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The same kind of folder for tests that damage the data folder itself, including its permissions.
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
        // A test may leave the folder without write permission, and its entries could not be
        // deleted until the owner's rights are back.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

// The fighters, the pilot and the seed are all fixed, so runs with these options can be compared
// with one another.
constexpr const char* kFight = "--headless --fight versus --player 15 --opponent 23 --pilot random --seed 4";
}  // namespace

TEST(ProgramTest, HeadlessRunsAreRepeatableAndBadOptionsFail) {
    auto dir = std::filesystem::temp_directory_path() / ("ombrelux_prog_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "input.txt") << "# press and release\n5 press Att\n6 release Att\n";
    // Each run gets its own data folder. With a shared one the second run would start from the
    // first one's saved records, and the traces would no longer come from equal starting points.
    auto run = [&](const std::string& name) {
        std::string data = (dir / (name + "_data")).string();
        std::string trace = (dir / (name + ".jsonl")).string();
        EXPECT_EQ(RunProgram("--headless --frames 120 --seed 9 --input " + (dir / "input.txt").string() +
                             " --data-dir " + data + " --trace " + trace),
                  0);
        return Slurp(trace);
    };
    std::string a = run("a"), b = run("b");
    // Two traces that were not written would both read as empty and compare equal, so this check
    // gives the next one its meaning.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(RunProgram("--headless --frames nope"), 2);
    EXPECT_EQ(RunProgram("--headless --bogus"), 2);
    EXPECT_EQ(RunProgram("--headless --frames 1 --input " + (dir / "missing.txt").string()), 2);
    // The shell turns the quotes into an empty argument, so the option does have a value, but an
    // empty one.
    EXPECT_EQ(RunProgram("--headless --frames 1 --data-dir ''"), 2);
    // A time without a date is refused; the next line has a full date and time, but with month 13.
    EXPECT_EQ(RunProgram("--headless --frames 1 --now 12:00"), 2);
    EXPECT_EQ(RunProgram("--headless --frames 1 --now 2026-13-01T00:00"), 2);
    std::filesystem::remove_all(dir);
}

// Runs twice on one data folder with the same options. The first run must create the records, and
// the second must leave the notification schedule byte for byte as it was.
TEST(ProgramTest, FirstRunLeavesItsRecordsAndTheSecondRunFindsThem) {
    auto dir = std::filesystem::temp_directory_path() / ("ombrelux_first_" + std::to_string(::getpid()));
    // The first run has to start without records, so the folder is removed and the program is left
    // to create it.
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

// Checks that bad options, bad inputs and broken assets end the same way: status 2, the cause
// named in the error output, and no usage text. Each broken asset set is a full copy with one file
// changed, so the error can only come from that file and the build's own assets stay untouched.
TEST_F(ProgramFolderTest, EveryFailureEndsWithExitTwoAndOneLine) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(OMBRELUX_BUILD_DIR) / "assets";
    // Copies of the assets, each with one required file broken.
    fs::copy(assets, dir_ / "no_data", fs::copy_options::recursive);
    fs::remove(dir_ / "no_data" / "data" / "DataCharacter.json");
    fs::copy(assets, dir_ / "bad_locale", fs::copy_options::recursive);
    // Opening the copy for writing empties it, leaving just this cut-off object.
    std::ofstream(dir_ / "bad_locale" / "locale" / "English.json") << "{ \"broken\": ";
    fs::copy(assets, dir_ / "bad_fighter", fs::copy_options::recursive);
    {
        const fs::path data = dir_ / "bad_fighter" / "data" / "DataCharacter.json";
        std::string text = Slurp(data);
        const size_t at = text.find("\"maxHp\": ");
        ASSERT_NE(at, std::string::npos);
        // The searched text is 9 characters long, so at + 9 is where the number begins. A value of
        // 100 would become -100: still valid JSON, but refused as fighter data, so this case tests
        // the value checks and not the parser.
        text.insert(at + 9, "-");
        fs::remove(data);
        std::ofstream(data) << text;
    }
    // A folder in place of a file; a layout missing; a document broken.
    fs::copy(assets, dir_ / "folder_asset", fs::copy_options::recursive);
    fs::remove(dir_ / "folder_asset" / "skeleton" / "Fighter.json");
    // The path exists but is a folder, which a mere existence test would let through.
    fs::create_directories(dir_ / "folder_asset" / "skeleton" / "Fighter.json");
    fs::copy(assets, dir_ / "no_layout", fs::copy_options::recursive);
    fs::remove(dir_ / "no_layout" / "layout" / "HomeScene.json");
    fs::copy(assets, dir_ / "bad_templates", fs::copy_options::recursive);
    fs::remove(dir_ / "bad_templates" / "data" / "FighterTemplates.json");
    std::ofstream(dir_ / "bad_templates" / "data" / "FighterTemplates.json") << "{ \"defaults\": [";
    fs::create_directories(dir_ / "folder");
    const std::string d = dir_.string();
    // `env` selects the asset folder, `args` are the options added to the common ones, and `says`
    // is text the error output must contain.
    struct Case {
        std::string env, args, says;
        bool detailed = false;  // the problems are logged first; the last line sums up
    } cases[] = {
        {"", "--frames nope", "--frames"},
        {"", "--frames -1", "--frames"},
        {"", "--seconds nan", "--seconds"},
        {"", "--seconds inf", "--seconds"},
        {"", "--seconds 1e300", "--seconds"},
        {"", "--seconds=-2", "--seconds"},
        {"", "--bogus", "unknown option '--bogus'"},
        {"", "--headless=yes", "--headless takes no value"},
        {"", "--trace", "--trace needs a value"},
        {"", "--data-dir=", "--data-dir needs a folder"},
        {"", "--input " + d + "/missing.txt", "cannot read input file"},
        {"", "--input " + d + "/folder", "is a folder"},
        {"", "--screenshot 10:" + d + "/nowhere/x.png", "no folder"},
        {"", "--frames 5 --screenshot 10:" + d + "/x.png", "after the run's last frame"},
        {"", "--screenshot 0:" + d + "/x.png", "frame from 1"},
        {"", "--screenshot 1:" + d + "/x.png", "needs the window"},
        {"OMBRELUX_ASSETS=" + d + "/none", "", d + "/none"},
        {"OMBRELUX_ASSETS=" + d + "/no_data", "", "no_data/data/DataCharacter.json"},
        {"OMBRELUX_ASSETS=" + d + "/bad_locale", "", "bad_locale/locale/English.json' is not valid JSON"},
        {"OMBRELUX_ASSETS=" + d + "/folder_asset", "", "cannot read the asset '" + d + "/folder_asset/skeleton/Fighter.json'"},
        {"OMBRELUX_ASSETS=" + d + "/no_layout", "", "cannot read the asset '" + d + "/no_layout/layout/HomeScene.json'"},
        {"OMBRELUX_ASSETS=" + d + "/bad_templates", "", "bad_templates/data/FighterTemplates.json' is not valid JSON"},
        {"OMBRELUX_ASSETS=" + d + "/none", "--list-fighters", d + "/none"},
        {"OMBRELUX_ASSETS=" + d + "/bad_fighter", "--frames 60",
         "bad_fighter/data/DataCharacter.json: 1 problem(s): listDataPrivate", true},
        {"OMBRELUX_ASSETS=" + d + "/bad_fighter", "--frames 600 --fight versus --player 15 --opponent 23",
         "DataCharacter.json", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env + " " + c.args);
        Ran r = RunCapturing(dir_, c.env, "--headless --frames 2 --data-dir " + d + "/data " + c.args);
        EXPECT_EQ(r.rc, 2);
        // Takes the last line by searching for a newline from just before the final one. For
        // "a\nb\n" the search starts at index 2 and finds index 1, giving "b\n". With a single
        // line nothing is found, and npos + 1 wraps to 0, which gives the whole text.
        const std::string last = r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1);
        EXPECT_NE((c.detailed ? last : r.err).find(c.says), std::string::npos) << r.err;
        if (!c.detailed) {
            // Counting newlines proves both that the message is one line and that it is ended.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
        EXPECT_EQ(r.err.find("usage"), std::string::npos) << r.err;
    }
}

TEST_F(ProgramFolderTest, InformationOptionsAndNameEqualsValue) {
    Ran version = RunCapturing(dir_, "", "--version");
    EXPECT_EQ(version.rc, 0);
    // The whole output is compared, so any extra text would fail.
    EXPECT_EQ(version.out, std::string("ombrelux ") + OMBRELUX_PROJECT_VERSION + "\n");

    Ran fighters = RunCapturing(dir_, "", "--list-fighters");
    EXPECT_EQ(fighters.rc, 0) << fighters.err;
    // The number is right-aligned in five columns and followed by two spaces. The search for entry
    // 0 below uses the same format, so a change in the padding must be made there too, or that
    // check would pass without testing anything.
    EXPECT_NE(fighters.out.find("   15  Goki\n"), std::string::npos) << fighters.out;
    EXPECT_NE(fighters.out.find("   23  Tasuke\n"), std::string::npos) << fighters.out;
    EXPECT_EQ(fighters.out.find("    0  "), std::string::npos) << "the random entry is no fighter";

    Ran help = RunCapturing(dir_, "", "--help");
    EXPECT_EQ(help.rc, 0);
    EXPECT_NE(help.out.find("stops after 10 s"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--list-fighters"), std::string::npos);

    const auto trace = dir_ / "t.jsonl";
    // Uses the --name=value form throughout; the seed and frame count found in the trace show that
    // the values were really taken over.
    Ran run = RunCapturing(dir_, "", "--headless --frames=42 --seed=7 --data-dir=" + (dir_ / "data").string() +
                                         " --trace=" + trace.string());
    ASSERT_EQ(run.rc, 0) << run.err;
    const std::string t = Slurp(trace);
    EXPECT_NE(t.find("\"seed\":7"), std::string::npos);
    // On failure the end of the trace is printed, at most 200 characters; the min keeps the
    // subtraction from wrapping on a shorter trace.
    EXPECT_NE(t.find("\"ev\":\"run_end\",\"frames\":42"), std::string::npos) << t.substr(t.size() - std::min<size_t>(t.size(), 200));
}

TEST_F(ProgramFolderTest, HeadlessRunsLoadNoWindowLibraries) {
    for (const std::string& args : {std::string("--help"), "--headless --frames 5 --data-dir " + (dir_ / "data").string()}) {
        SCOPED_TRACE(args);
        // LD_DEBUG=libs makes the dynamic loader log the libraries it searches for and initialises
        // on standard error.
        Ran r = RunCapturing(dir_, "LD_DEBUG=libs", args);
        EXPECT_EQ(r.rc, 0);
        // The checks below look for names that must be absent, which would prove nothing if the
        // loader had written no log.
        ASSERT_NE(r.err.find("calling init"), std::string::npos) << "LD_DEBUG gave no library log";
        EXPECT_EQ(r.err.find("libSDL2"), std::string::npos);
        EXPECT_EQ(r.err.find("ombrelux_window"), std::string::npos);
    }
}

// Installs the build under a temporary prefix and runs the copy from there. It takes two runs: one
// that must succeed, and one after an installed asset is deleted, which must fail and name the
// installed path.
TEST_F(ProgramFolderTest, AnInstalledProgramFindsItsAssetsUnderItsPrefix) {
    namespace fs = std::filesystem;
    const fs::path prefix = dir_ / "prefix";
    const std::string install = "cmake --install " + std::string(OMBRELUX_BUILD_DIR) + " --prefix " + prefix.string() +
                                " >" + (dir_ / "install.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << Slurp(dir_ / "install.txt");
    const fs::path program = prefix / "bin" / "ombrelux";
    ASSERT_TRUE(fs::exists(program));
    ASSERT_TRUE(fs::exists(prefix / "share" / "ombrelux" / "assets" / "data" / "DataCharacter.json"));
    // The window module is not part of every build, so it is expected in the installation only if
    // it lies beside the built program.
    if (fs::exists(fs::path(OMBRELUX_BINARY).parent_path() / "ombrelux_window.so")) {
        EXPECT_TRUE(fs::exists(prefix / "lib" / "ombrelux" / "ombrelux_window.so"));
    }

    // Run from elsewhere, with no hint of the source or build tree.
    const std::string args = "--headless --fight versus --player 15 --opponent 23 --frames 400 --data-dir " +
                             (dir_ / "data").string() + " --trace " + (dir_ / "t.jsonl").string();
    // Here env unsets the asset variable and changes to the root folder, so neither the
    // environment nor the working folder can lead to the assets. The other paths in the command
    // are absolute and still work.
    Ran r = RunCapturing(dir_, "-u OMBRELUX_ASSETS -C /", args, program.string());
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_NE(Slurp(dir_ / "t.jsonl").find("\"ev\":\"headless_fight\""), std::string::npos);
    // And it is the installed copy it reads.
    fs::remove(prefix / "share" / "ombrelux" / "assets" / "data" / "DataCharacter.json");
    // Had the first run read its assets from the build tree, this one would succeed as well.
    r = RunCapturing(dir_, "-u OMBRELUX_ASSETS -C /", args, program.string());
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find((prefix / "share" / "ombrelux" / "assets" / "data" / "DataCharacter.json").string()),
              std::string::npos)
        << r.err;
}

// Plays one short fight per on-screen control and looks in the trace for the state the player
// enters. This covers the whole path from a canvas position through the control to the fighter.
TEST_F(ProgramFolderTest, PointerPressesOnTheOnScreenControlsPlayTheFighter) {
    // Canvas pixels (1920 x 1080, origin bottom left) where the fight scene puts
    // each control; frame 200 is soon after the release, before the computer's
    // first move.
    struct Case {
        const char* what;
        const char* script;
        // The search pattern below has no closing quote after this text, so a longer state name
        // that begins with it matches too.
        const char* state;  // the player's state the presses lead to (a prefix)
    } cases[] = {
        {"attack", "200 pointer 1760 160 down\n201 pointer 1760 160 up\n", "Attack1"},
        {"shot", "200 click 1560 160\n", "Shoot"},
        {"dash", "200 click 1380 160\n", "Dash"},
        {"guard held", "200 pointer 1760 360 down\n240 pointer 1760 360 up\n", "Defense"},
        {"charge held", "200 pointer 1200 160 down\n240 pointer 1200 160 up\n", "PowerUp"},
        {"joystick dragged right",
         "200 pointer 260 220 down\n201 pointer 300 220 move\n202 pointer 390 230 move\n240 pointer 390 230 up\n",
         "MoveForward"},
        {"joystick dragged up", "200 pointer 260 220 down\n201 pointer 260 300 move\n202 pointer 260 350 move\n",
         "MoveVertical"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir_ / "input.txt") << c.script;
        const auto trace = dir_ / "t.jsonl";
        Ran r = RunCapturing(dir_, "",
                             "--headless --fight versus --player 15 --opponent 23 --frames 280 --input " +
                                 (dir_ / "input.txt").string() + " --data-dir " + (dir_ / "data").string() +
                                 " --trace " + trace.string());
        ASSERT_EQ(r.rc, 0) << r.err;
        std::istringstream lines(Slurp(trace));
        std::string line;
        // Stays -1 if no line matches, which then fails the lower bound of 200 below.
        long first = -1;
        while (std::getline(lines, line) && first < 0) {
            // A line counts only if it is a state change, belongs to the player and names the
            // wanted state, so the same move by the opponent is passed over.
            if (line.find("\"ev\":\"state_enter\"") == std::string::npos ||
                line.find("\"side\":\"player\"") == std::string::npos ||
                line.find(std::string("\"state\":\"") + c.state) == std::string::npos)
                continue;
            // Skips the four characters of the "f": key; strtol then reads the frame number and
            // stops at the first character that is not a digit.
            first = std::strtol(line.c_str() + line.find("\"f\":") + 4, nullptr, 10);
        }
        EXPECT_GE(first, 200) << "the pointer presses made no " << c.state;
        // The state must follow within ten frames of the first press at frame 200. The held
        // controls are released at 240, so they must react to the press and not to the release.
        EXPECT_LE(first, 210);
    }
}

// The store's and the records' hostile contents never stop a start: the bad
// part is kept aside, the rest of the data stays.
TEST_F(ProgramDataTest, HostileDataFolderFilesNeverStopTheStart) {
    const std::filesystem::path prefs = dir / "prefs.json";
    // Writes a store with two good entries and puts `extra` after them. `extra` must start with a
    // comma and leave the closing braces to this function.
    auto store = [&](const std::string& extra) {
        std::ofstream(prefs) << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},)"
                             << R"("Tutorial":{"int":2})" << extra << "}}";
    };
    // The brackets balance, so the text is well-formed and its depth is the only thing wrong with
    // it. A parser that calls itself for each level could run out of stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* what;
        std::function<void()> plant;
        const char* keptAs;     // a file, or a store key when it starts with '"'
        bool tutorialKept;      // the good key survived
    };
    // The cases differ in how much can be rescued: a bad entry costs just itself, while an
    // unreadable store loses "Tutorial" as well. 2147483648 is one above the largest 32-bit signed
    // integer. A FIFO without a writer blocks a plain open for reading, and /dev/zero has no end,
    // so reading either like an ordinary file would hang the start.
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
        // Clears what the previous case left, including its set-aside file, which would otherwise
        // satisfy this case's check.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
        c.plant();
        ASSERT_EQ(RunProgram("--headless --frames 300 --data-dir " + dir.string()), 0);
        engine::PrefStore after(prefs);
        // Opening the store again must not set anything aside: the run has to leave a readable
        // store behind, not just get past the bad one.
        EXPECT_FALSE(after.SetAsideFile().has_value()) << after.LastError();
        // The planted value is 2; a store that began afresh gives 0 for the missing key.
        EXPECT_EQ(after.GetInt("Tutorial"), c.tutorialKept ? 2 : 0);
        if (c.keptAs[0] == '"') {
            // Drops the quote at each end: "UserEmpty.corrupt" in quotes becomes the bare key. The
            // text under that key must still hold the damaged record's content.
            const std::string key = std::string(c.keptAs + 1, std::strlen(c.keptAs) - 2);
            EXPECT_NE(after.GetString(key).find("golds"), std::string::npos) << key;
        } else {
            // symlink_status looks at the entry itself and does not follow it, so the link to
            // /dev/zero is checked as a link.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / c.keptAs))) << c.keptAs;
        }
    }
}

// Plays a complete fight in a folder that cannot be written to and expects status 3, which sets a
// failed save apart from the bad options and assets that give 2.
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
        // The previous case may have taken the write permission away, and without it the folder
        // could not be emptied for this one.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
        c.block();
        if (::getuid() == 0 && std::string(c.what) == "folder without write permission") continue;  // root writes anyway
        // The error file lies outside the data folder because the shell has to create it, which it
        // could not do in a folder without write permission.
        const std::string err = (std::filesystem::temp_directory_path() / ("ombrelux_err_" + std::to_string(::getpid()))).string();
        EXPECT_EQ(RunProgram(std::string(kFight) + " --data-dir " + dir.string(), "", err), 3);
        const std::string errText = Slurp(err);
        std::filesystem::remove(err);
        const auto lines = Lines(errText);
        // Stops the test here if the count is wrong, since the next line reads lines[0].
        ASSERT_EQ(lines.size(), 1u) << errText;
        EXPECT_NE(lines[0].find("could not be saved"), std::string::npos) << lines[0];
    }
}

TEST_F(ProgramDataTest, TheSameFightAtThreeInTheMorningAndAtNoonGivesTheSameTrace) {
    std::vector<std::string> traces;
    for (const char* at : {"2026-12-26T03:00", "2026-12-26T12:00"}) {
        // Separate data folders let both runs start without records, leaving the time of day as
        // the one difference that could affect the fight.
        const std::filesystem::path data = dir / (std::string("data_") + at);
        const std::filesystem::path trace = dir / (std::string(at) + ".jsonl");
        ASSERT_EQ(RunProgram(std::string(kFight) + " --now " + at + " --data-dir " + data.string() + " --trace " +
                             trace.string()),
                  0);
        traces.push_back(Slurp(trace));
    }
    // Makes sure the fight reached its result, so the comparison covers a whole fight and not two
    // traces that broke off early.
    EXPECT_NE(traces[0].find("fight_result"), std::string::npos);
    EXPECT_EQ(traces[0], traces[1]);
}

// Checks that a termination signal leads to a normal exit: status 0, a trace that ends with its
// closing event and a store on disk.
TEST_F(ProgramDataTest, SigtermQuitsInOrderSavingTheStoreAndEndingTheTrace) {
    const std::filesystem::path trace = dir / "trace.jsonl";
    const std::filesystem::path data = dir / "data";
    // The frame count is far too high to be reached in two seconds, so it is the signal that ends
    // the run. --preserve-status makes timeout return the program's own status; otherwise it would
    // report 124 for a run it had to stop.
    EXPECT_EQ(RunProgram("--headless --frames 100000000 --data-dir " + data.string() + " --trace " + trace.string(),
                         "timeout --preserve-status -s TERM 2 "),
              0);
    const auto lines = Lines(Slurp(trace));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("\"run_end\""), std::string::npos) << lines.back();
    // Opens the store from disk after the process has gone, so the value must really have been
    // written.
    EXPECT_EQ(engine::PrefStore(data / "prefs.json").GetInt("FirstOpenGame"), 1);
}
