#pragma once
// A private X server (Xvfb) for the window tests: one per test program,
// started on first use on a free display number and stopped at exit.
#include <string>
#include <sys/types.h>

class XvfbDisplay {
public:
    // The shared server; check ok() and skip the test with reason() when it is not.
    static XvfbDisplay& Shared();

    bool ok() const { return pid_ > 0; }
    const std::string& reason() const { return reason_; }
    // ":N"
    const std::string& name() const { return name_; }
    // The path of a program on PATH; empty when it is not installed.
    static std::string FindProgram(const char* name);
    // Sets DISPLAY for this process (SDL reads it when video starts).
    void Use() const;

    ~XvfbDisplay();

private:
    XvfbDisplay() = default;
    bool Start();
    pid_t pid_ = -1;
    std::string name_;
    std::string reason_;
};
