/*
 * Loads the application's record from the data assets, rejects it if a field is empty, and caches
 * the outcome for the rest of the run.
 */
#include "game/menus/settings/AppInfo.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/core/DataAssets.h"

engine::ParseResult<AppInfo> AppInfo::LoadAuthored() {
    auto info = DataAssets::LoadAs<AppInfo>("AppInfo");
    if (!info) return info;
    const AppInfo& v = info.Value();
    std::vector<std::string> problems;
    // Pointers into the loaded record, valid while info lives. All fields are checked before
    // failing, so a record without version and webPage reports both at once.
    const std::pair<const char*, const std::string*> fields[] = {
        {"version", &v.version},         {"packageId", &v.packageId},     {"feedbackMail", &v.feedbackMail},
        {"socialAppPackage", &v.socialAppPackage}, {"socialAppPage", &v.socialAppPage},
        {"webPage", &v.webPage},         {"privacyPage", &v.privacyPage}};
    for (const auto& [name, value] : fields)
        if (value->empty()) problems.push_back(std::string(name) + " is empty");
    if (!problems.empty()) return engine::ParseResult<AppInfo>::Failure(DataAssets::Problems("AppInfo", problems));
    return info;
}

const AppInfo& AppInfo::Get() {
    // A function-local static runs its initializer once, on the first call. A failed load is
    // cached too: the error is logged once and later calls get the same empty record.
    static const AppInfo info = [] {
        auto loaded = LoadAuthored();
        if (!loaded) {
            engine::Log::Error("{}", loaded.Error());
            return AppInfo{};
        }
        return loaded.Value();
    }();
    return info;
}
