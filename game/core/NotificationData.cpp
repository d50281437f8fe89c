/*
 * Checks the reminder schedule and loads it from its asset. LoadAuthored passes on a read error as
 * it is and turns the problems found by Validate into a failure, so a caller gets either a
 * schedule without problems or an error.
 */
#include "game/core/NotificationData.h"

#include <fmt/format.h>

#include "game/core/DataAssets.h"

std::vector<std::string> NotificationData::Validate() const {
    std::vector<std::string> errors;
    if (list_NotificationDays.empty()) errors.push_back("the schedule has no days");
    for (size_t d = 0; d < list_NotificationDays.size(); ++d) {
        const auto& day = list_NotificationDays[d];
        if (day.list_Times.empty()) errors.push_back(fmt::format("day {} has no times", d));
        for (size_t j = 0; j < day.list_Times.size(); ++j) {
            const auto& time = day.list_Times[j];
            const std::string where = fmt::format("day {} time {}", d, j);
            // Day 0 has no upper limit, because its value is a delay: 30 passes there but is
            // reported on day 1.
            if (time.timePush < 0 || (d > 0 && time.timePush > 23))
                errors.push_back(fmt::format("{}: timePush {} is out of range", where, time.timePush));
            if (time.list_StrInfor.empty()) errors.push_back(where + ": no texts");
            // Extra titles are accepted; only a shortage is a problem.
            if (time.list_Title.size() < time.list_StrInfor.size()) errors.push_back(where + ": fewer titles than texts");
        }
    }
    return errors;
}

engine::ParseResult<NotificationData> NotificationData::LoadAuthored() {
    auto data = DataAssets::LoadAs<NotificationData>("NotificationData");
    if (!data) return data;
    auto errors = data.Value().Validate();
    if (!errors.empty()) return engine::ParseResult<NotificationData>::Failure(DataAssets::Problems("NotificationData", errors));
    return data;
}
