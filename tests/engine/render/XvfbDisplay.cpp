// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
#include "XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

// Handed to posix_spawn below, so the server starts with this process's own environment.
extern char** environ;

// Tries each PATH entry in order and returns the first match the process may execute. An empty
// entry leaves a bare relative name: "/a::/b" tries "/a/name", "name" and "/b/name". The loop runs
// while start <= size so that the empty entry after a trailing colon is tried too.
std::string XvfbDisplay::FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::filesystem::path p = std::filesystem::path(dirs.substr(start, end - start)) / name;
        if (access(p.c_str(), X_OK) == 0) return p.string();
        start = end + 1;
    }
    return {};
}

// A failed start is not repeated: later calls return the same object, with its reason still set.
// Being a static, it is destroyed at normal exit, which stops the server.
XvfbDisplay& XvfbDisplay::Shared() {
    static XvfbDisplay display;
    static bool tried = false;
    if (!tried) {
        tried = true;
        display.Start();
    }
    return display;
}

void XvfbDisplay::Use() const {
    if (ok()) setenv("DISPLAY", name_.c_str(), 1);
}

bool XvfbDisplay::Start() {
    std::string program = FindProgram("Xvfb");
    if (program.empty()) {
        reason_ = "Xvfb is not installed";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        reason_ = "no pipe for Xvfb";
        return false;
    }
    // Only the read end is closed on exec. The write end must stay open across the spawn, because
    // the child is given its number as the -displayfd argument.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {program, "-displayfd", fd, "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
                                     "-noreset"};
    std::vector<char*> argv;
    // The pointers refer to the strings inside args, so args must not change or go away before the
    // spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, read could never report end of file after the child
    // had gone.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        reason_ = "Xvfb could not be started";
        return false;
    }
    // Xvfb writes the display number it took once it is ready.
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Waiting in 200 ms slices lets a child that has already exited end the loop well before
        // the 15 seconds are up.
        if (poll(&p, 1, 200) <= 0) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) break;
            continue;
        }
        char buf[32];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<size_t>(n));
        // The number can arrive in pieces, so reading goes on until the newline.
        if (number.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        reason_ = "Xvfb did not start";
        return false;
    }
    // Set only on success, because ok() and the destructor both take a positive pid_ to mean a
    // server to use and stop. Output of "99\n" gives the name ":99".
    pid_ = pid;
    name_ = ":" + number;
    return true;
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

#endif  // OMBRELUX_HAS_WINDOW
