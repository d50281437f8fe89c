/*
 * Appends each reported call to a growing list of names, from which the queries tell how often a
 * name came and which came last.
 */
#include "game/modes/ResultScreenStandIn.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

int ResultScreenStandIn::CountOf(std::string_view call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

const std::string& ResultScreenStandIn::LastCall() const {
    // The method returns a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    return calls.empty() ? none : calls.back();
}

void ResultScreenStandIn::Record(std::string_view call) {
    calls.emplace_back(call);
    engine::Log::Debug("{}.{}", screenName_, call);
    ENGINE_TRACE("result_screen", {"screen", screenName_}, {"call", call});
}
