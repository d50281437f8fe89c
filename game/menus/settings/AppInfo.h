#pragma once
// The application's identity and the makers' links (assets/data/AppInfo.json):
// version, store identifier, feedback address, the social app's package and
// page, the web page and the privacy page. Every field must be non-empty.
#include <string>

#include "engine/storage/Json.h"

struct AppInfo {
    std::string version;
    std::string packageId;
    std::string feedbackMail;
    std::string socialAppPackage;
    std::string socialAppPage;
    std::string webPage;
    std::string privacyPage;

    // The authored record, or an error naming the empty fields.
    static engine::ParseResult<AppInfo> LoadAuthored();
    // The authored record, read once; empty fields when it cannot be read.
    static const AppInfo& Get();
};
OMBRELUX_JSON_RECORD(AppInfo, version, packageId, feedbackMail, socialAppPackage, socialAppPage, webPage, privacyPage)
