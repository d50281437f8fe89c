/*
 * Feeds arbitrary bytes to the readers of the engine and the game under named targets, where a
 * crash or an abort marks a bad input. Some readers take the bytes from memory; those that want a
 * file get one through Plant, SavedGame or Table, all writing below the single Scratch folder.
 * Targets lists the functions, and Find picks one by name. Results are mostly thrown away, but
 * RoundTrip also demands that accepted records survive being written and read again. The scratch
 * files, the current Prefs store and the DataAssets root are shared by the process, so targets
 * must run one at a time.
 */
#include "FuzzTargets.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetFolder.h"
#include "engine/animation/ClipSet.h"
#include "engine/animation/SkeletonData.h"
#include "engine/camera/CameraShakePresets.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/locale/Localization.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalDevice.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/storage/Json.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "game/core/CreepData.h"
#include "game/core/DailyRewardData.h"
#include "game/core/DataAssets.h"
#include "game/core/DataCharacter.h"
#include "game/core/ElementDataCharacter.h"
#include "game/core/MissionProgress.h"
#include "game/core/MissionStoryMap.h"
#include "game/core/NotificationData.h"
#include "game/core/ObjectPool.h"
#include "game/core/StoredRecord.h"
#include "game/core/StoryData.h"
#include "game/core/StoryDataSave.h"
#include "game/core/TouramentData.h"
#include "game/core/UserEmpty.h"
#include "game/fight/effects/EffectTemplates.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// A private folder for the files the targets read, made once per process and
// removed at its exit.
const fs::path& Scratch() {
    struct Owned {
        fs::path folder;
        Owned() {
            std::string pattern = (fs::temp_directory_path() / "ombrelux-fuzz-XXXXXX").string();
            // mkdtemp replaces the X's in place, so `pattern` holds the real folder name
            // afterwards. Without a folder no file target could work, hence the abort.
            if (!mkdtemp(pattern.data())) std::abort();
            folder = pattern;
            // Done here because the first request for the folder comes once per process; rejected
            // inputs would otherwise fill the log.
            engine::Log::SetQuiet(true);
        }
        ~Owned() {
            // The overload with an error code is used so that a failed removal does not throw out
            // of a destructor, which would end the program.
            std::error_code ec;
            fs::remove_all(folder, ec);
        }
    };
    // Built on the first call and destroyed at a normal exit; an abort skips the destructor and
    // leaves the folder behind.
    static const Owned owned;
    return owned.folder;
}

// Writes `bytes` to a scratch file (emptying the folder of what the last run
// left there) and gives its path.
fs::path Plant(const char* name, std::string_view bytes) {
    const fs::path folder = Scratch() / "data";
    // Also clears whatever a reader wrote beside its file, so one input cannot influence the next.
    // For the same reason a target can hold only one planted file at a time.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / name;
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before the path is returned. Binary mode keeps them unaltered.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

// A record that reads must write as text that reads again.
template <class T>
void RoundTrip(std::string_view bytes) {
    auto parsed = engine::FromJsonText<T>(bytes);
    // Refusing the input is a normal outcome; only text that was accepted has to pass the second
    // read. That read is checked for success, not for equal values.
    if (!parsed) return;
    const std::string text = engine::ToJsonText(parsed.Value());
    auto again = engine::FromJsonText<T>(text);
    if (!again) {
        std::fprintf(stderr, "fuzz: a record read from the input does not read back: %s\n%s\n", again.Error().c_str(),
                     text.c_str());
        std::abort();
    }
}

void Records(std::string_view bytes) {
    // The same bytes are tried as each record type, so one corpus serves them all, and most inputs
    // are expected to fail most of these reads.
    RoundTrip<StoryDataSave>(bytes);
    RoundTrip<TouramentData>(bytes);
    RoundTrip<std::vector<MissionStoryMap>>(bytes);
    RoundTrip<std::vector<ElementDataCharacter>>(bytes);
    RoundTrip<::UserEmpty>(bytes);
    RoundTrip<DailyRewardData>(bytes);
    RoundTrip<MissionProgress>(bytes);
    // Through the store, as a start reads them: an unreadable text is kept aside.
    engine::PrefStore store;
    // Prefs now points at a local store. It is reset to null below, before the store goes out of
    // scope, so that later targets do not reach a dead object.
    engine::Prefs::Use(&store);
    store.SetString("UserEmpty", bytes);
    ::UserEmpty user;
    StoredRecord::Read("UserEmpty", user);
    engine::Prefs::Use(nullptr);
}

void Store(std::string_view bytes) {
    const fs::path file = Plant(engine::PrefStore::FileName, bytes);
    engine::PrefStore store(file);
    // One value of each kind is requested, so that a loaded store also goes through its typed
    // getters.
    store.GetInt("Tutorial");
    store.GetFloat("volume");
    store.GetString("Collection");
}

void Notifications(std::string_view bytes) {
    engine::LocalNotifications notifications(Plant("notifications.json", bytes));
    notifications.Scheduled();
}

void Analytics(std::string_view bytes) {
    engine::LocalAnalytics analytics(Plant("analytics.jsonl", bytes));
    analytics.LastSequence();
}

void DeviceId(std::string_view bytes) {
    engine::LocalDevice device(Plant("device_id", bytes));
    device.UniqueIdentifier();
}

void SavedGame(std::string_view bytes) {
    const fs::path root = Scratch() / "games";
    // Plant is not used here because the service takes a root folder and the bytes must lie in its
    // cache subfolder, under the name of the slot opened below.
    fs::remove_all(root);
    fs::create_directories(root / "cache");
    std::ofstream(root / "cache" / "slot.save", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    engine::LocalGamesService games(root);
    games.SignInInteractive([](bool) {});
    games.Update();
    // The open request follows the sign-in and its Update, and gets an Update of its own. The
    // callbacks ignore what they are told, as only the reading matters.
    games.OpenSavedGame("slot", engine::SavedGameDataSource::ReadCacheOrNetwork, engine::SavedGameConflictRule::LongestPlaytime,
               [](engine::SavedGameStatus, const engine::SavedGameMetadata&) {});
    games.Update();
}

void RemoteConfig(std::string_view bytes) {
    engine::LocalRemoteConfig config({true, Plant("remote_config.json", bytes)});
    config.Fetch([](engine::FetchStatus) {});
    // The fetch is waited for before Activate, so the getters below do not race with it.
    config.WaitIdle();
    config.Activate();
    // Each key goes through all three getters whatever type the input gave it, which tries the
    // conversions as well as the parsing. Short names are easy for a mutated input to hit.
    for (const char* key : {"a", "b", "c", "d"}) {
        config.GetLong(key);
        config.GetDouble(key);
        config.GetBool(key);
    }
}

void Input(std::string_view bytes) {
    engine::ScriptedInput script;
    std::string error;
    script.Parse(bytes, "fuzz", error);
}

void Locale(std::string_view bytes) {
    engine::Localization localization;
    localization.LoadTerms("English", bytes);
}

void Animator(std::string_view bytes) { engine::AnimatorController::FromJsonText(bytes); }
void Clips(std::string_view bytes) { engine::ClipSet::FromJsonText(bytes); }
void Skeleton(std::string_view bytes) { engine::SkeletonData::FromJsonText(bytes); }

void CameraShakes(std::string_view bytes) {
    engine::CameraShakePresets presets;
    presets.LoadFile(Plant("shakes.json", bytes).string());
}

// An authored table of assets/data: the bytes stand in for the file while
// the game's own loader reads it; the other tables are the authored ones.
template <auto Load>
void Table(const char* name, std::string_view bytes) {
    // A static of the template, so there is one for each Load: the copy runs once per table target
    // used, not once per process. overwrite_existing is needed because a second table target finds
    // the files already there, and the copy would otherwise throw.
    static const bool once = [] {
        const fs::path root = Scratch() / "assets";
        fs::create_directories(root);
        fs::copy(engine::AssetFolder::PathOf("data"), root / "data",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        DataAssets::SetRoot(root);
        return true;
    }();
    (void)once;
    // Asked for only after SetRoot above, so the path lies in the scratch copy and the authored
    // file is not overwritten.
    const fs::path file = DataAssets::PathOf(name);
    const fs::path authored = engine::AssetFolder::PathOf("data") / file.filename();
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Load();
    // Puts the authored table back, so that the next table target again finds its neighbours
    // intact.
    fs::copy_file(authored, file, fs::copy_options::overwrite_existing);
}

// The story table is checked against the authored fighters and creeps.
void StoryTable() {
    // Both are loaded once, on the first run, after Table has set the root. Only the story file is
    // replaced at that moment, so these two come from authored data; should either fail to load,
    // an empty one takes its place.
    static const CreepData creeps = CreepData::LoadAuthored().ValueOr(CreepData{});
    static const DataCharacter fighters = DataCharacter::LoadAuthored().ValueOr(DataCharacter{});
    StoryData::LoadAuthored(creeps, fighters);
}

// Drops the loader's result, which lets the table entries below wrap it as a plain call without
// arguments.
template <class T>
void LoadAs(const char* name) {
    DataAssets::LoadAs<T>(name);
}

}  // namespace

const std::vector<Target>& Targets() {
    // A third string names the authored asset of that format, relative to the assets folder. In
    // the table entries the name given to Table selects the file to replace and must be the one
    // the loader reads; otherwise the bytes are never looked at. DataCharacter::LoadAuthored
    // serves two entries, each replacing a different file.
    static const std::vector<Target> targets = {
        {"store", Store},
        {"records", Records},
        {"notifications", Notifications},
        {"analytics", Analytics},
        {"device_id", DeviceId},
        {"saved_game", SavedGame},
        {"remote_config", RemoteConfig},
        {"input", Input},
        {"locale", Locale, "locale/English.json"},
        {"animator", Animator, "animation/PlayerFighter.controller.json"},
        {"clips", Clips, "animation/clips/Goki.json"},
        {"skeleton", Skeleton, "skeleton/Fighter.json"},
        {"camera_shakes", CameraShakes, "camera/shakes.json"},
        {"effect_templates", [](std::string_view b) { Table<[] { EffectTemplates::LoadAuthored(); }>("EffectTemplates", b); },
         "data/EffectTemplates.json"},
        {"notification_data", [](std::string_view b) { Table<[] { NotificationData::LoadAuthored(); }>("NotificationData", b); },
         "data/NotificationData.json"},
        {"data_character", [](std::string_view b) { Table<[] { DataCharacter::LoadAuthored(); }>("DataCharacter", b); },
         "data/DataCharacter.json"},
        {"data_mode_npc", [](std::string_view b) { Table<[] { DataCharacter::LoadAuthored(); }>("DataModeNpc", b); },
         "data/DataModeNpc.json"},
        {"creep_data", [](std::string_view b) { Table<[] { CreepData::LoadAuthored(); }>("CreepData", b); },
         "data/CreepData.json"},
        {"daily_reward_data", [](std::string_view b) { Table<[] { LoadAs<DailyRewardData>("DailyRewardData"); }>("DailyRewardData", b); },
         "data/DailyRewardData.json"},
        {"effect_pools", [](std::string_view b) { Table<[] { LoadAs<std::vector<ObjectPool>>("EffectPools"); }>("EffectPools", b); },
         "data/EffectPools.json"},
        {"collection", [](std::string_view b) { Table<[] { LoadAs<std::vector<ElementDataCharacter>>("Collection"); }>("Collection", b); },
         "data/Collection.json"},
        {"story_data", [](std::string_view b) { Table<StoryTable>("StoryData", b); },
         "data/StoryData.json"},
    };
    return targets;
}

// Null for an unknown name. The pointer leads into the static list, so it stays valid while the
// program runs.
const Target* Find(std::string_view name) {
    for (const Target& t : Targets())
        if (name == t.name) return &t;
    return nullptr;
}

// Only joins the path: the name is not checked against Targets, and the folder is not created.
fs::path CorpusFolder(std::string_view name) { return fs::path(OMBRELUX_FUZZ_CORPUS) / std::string(name); }

}  // namespace fuzz
