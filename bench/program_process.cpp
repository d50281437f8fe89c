// The program as whole processes, timed from fork to exit (start-up, loading
// and shutdown included):
//   - a first start (empty data folder) up to the first frame of the first
//     scene a new player meets, the tutorial fight (frame 47). Goal: <= 50 ms;
//   - a later start (a data folder that holds a finished first run: the
//     tutorial played through by its scripted prompts) up to the first frame
//     of the home scene (frame 38). Goal: <= 20 ms;
//   - a 210-second training fight (the player's side on the random pilot
//     against the computer; nobody is knocked out in training, so it runs the
//     whole time). Goal: >= 5,000 times real time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// The first frame of the tutorial fight on a first start, and of the home
// scene on a later one.
constexpr int kFirstStartFrames = 47;
constexpr int kLaterStartFrames = 38;

// Runs the program with `args`; returns the wall seconds, or -1 when it failed.
double RunProgram(const std::vector<std::string>& args) {
    std::vector<std::string> all{OMBRELUX_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

fs::path Folder() {
    return fs::temp_directory_path() / ("ombrelux_bench_process_" + std::to_string(::getpid()));
}

// A data folder after a whole first run (the tutorial played and claimed),
// made once per benchmark program and removed at its exit; empty when that run
// did not end with the tutorial stored.
fs::path FinishedFirstRun() {
    struct Folder {
        fs::path dir = fs::temp_directory_path() / ("ombrelux_bench_first_run_" + std::to_string(::getpid()));
        fs::path data;
        Folder() {
            fs::remove_all(dir);
            fs::create_directories(dir);
            const auto run = freshrun::ProgramRun::Play(dir, freshrun::TutorialPrompts(), 2620);
            if (run.status == 0 && run.entries.contains("Tutorial")) data = dir / "data";
        }
        ~Folder() { fs::remove_all(dir); }
    };
    static const Folder folder;
    return folder.data;
}

void BM_ProcessStartToHome(benchmark::State& state) {
    const bool later = state.range(0) == 1;
    const auto dir = Folder();
    const fs::path finished = later ? FinishedFirstRun() : fs::path();
    if (later && finished.empty()) {
        state.SkipWithError("the scripted first run did not finish the tutorial");
        return;
    }
    const int frames = later ? kLaterStartFrames : kFirstStartFrames;
    const std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--data-dir", dir.string()};
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        if (later) fs::copy(finished, dir, fs::copy_options::recursive);  // every later start finds the same records
        state.ResumeTiming();
        const double s = RunProgram(args);
        if (s < 0) state.SkipWithError("the program failed");
        total += s;
        ++runs;
    }
    fs::remove_all(dir);
    state.counters["wall_ms"] = runs ? 1000 * total / runs : 0;
    state.SetLabel(later ? "goal: later start <= 20 ms" : "goal: first start <= 50 ms");
}
BENCHMARK(BM_ProcessStartToHome)->Arg(0)->Arg(1)->ArgNames({"later"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessTrainingFight210s(benchmark::State& state) {
    const auto dir = Folder();
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
        const double s = RunProgram({"--headless", "--fight", "training", "--player", "15", "--opponent", "23",
                                     "--pilot", "random", "--seed", "5", "--seconds", "210", "--data-dir",
                                     dir.string()});
        if (s < 0) state.SkipWithError("the program failed");
        total += s;
        ++runs;
    }
    fs::remove_all(dir);
    state.counters["times_real_time"] = total > 0 ? 210.0 * runs / total : 0;
    state.SetLabel("goal: >= 5000 times real time");
}
BENCHMARK(BM_ProcessTrainingFight210s)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
