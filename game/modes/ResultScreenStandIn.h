#pragma once
// Base of the mode result screens' stand-ins in the fight scene: each call
// the fight makes is recorded (and traced) until the mode screens exist.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/slots/ResultScreen.h"

class ResultScreenStandIn : public ResultScreen {
public:
    // The calls received, oldest first ("ShowWin", "ShowFirstDie", ...).
    std::vector<std::string> calls;

    int CountOf(std::string_view call) const;
    const std::string& LastCall() const;

protected:
    explicit ResultScreenStandIn(std::string_view screenName) : screenName_(screenName) {}
    void Record(std::string_view call);

private:
    std::string screenName_;
};
