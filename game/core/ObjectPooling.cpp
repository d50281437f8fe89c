/*
 * Holds the game's shared state: the authored content, the player's stored records and the effect
 * instances that fights reuse. Awake loads the content, keeps copies of the initial records, then
 * reads the stored ones or writes them on a first start; the order matters because the records are
 * sized and restored from the content. CreateObjectPooling refills the pools for a pair of
 * fighters, and the take methods hand instances out in turn. Instances arrive later through
 * callbacks, which hold weak references and compare poolGeneration_, so a late one does not land
 * in newer pools.
 */
#include "game/core/ObjectPooling.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PictureCatalog.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/storage/Prefs.h"
#include "game/core/CollectionText.h"
#include "game/core/DataAssets.h"
#include "game/core/GPG_CloudSaveSystem.h"
#include "game/core/HttpDate.h"
#include "game/core/LoadingScene.h"
#include "game/core/NotificationController.h"
#include "game/core/StaticValue.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/StoredRecord.h"
#include "game/core/DataMissionController.h"
#include "game/core/slots/AchievementDots.h"

namespace {

constexpr int kPlayerOfTutorial = 18;    // GokiSSJ3
constexpr int kOpponentOfTutorial = 54;  // FizeaGoldenForm
constexpr int kTemplateOfTutorial = 15;  // Goki
constexpr int kLoginFighter = 40;        // Vell

// Turns a JSON exception into an entry of errors, so that one bad member does not keep the others
// from being read and all problems show up in one run.
template <class T>
void ReadMember(const engine::Json& json, const char* name, T& out, std::vector<std::string>& errors) {
    try {
        engine::JsonRead(json, name, out);
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(fmt::format("{}: {}", name, e.what()));
    }
}

// A data asset that comes with the menus or the modes: read and checked when
// it is authored, left empty until then.
template <class T, class Check>
void LoadIfAuthored(const char* name, T& into, Check check, const std::function<void(const std::string&)>& report) {
    if (!std::filesystem::exists(DataAssets::PathOf(name))) return;
    auto data = DataAssets::LoadAs<T>(name);
    if (!data) return report(data.Error());
    // Problems are reported, but the value is still taken over below. Only a missing or unreadable
    // asset leaves the target as it was.
    for (const std::string& problem : check(data.Value())) report(problem);
    into = std::move(data).Value();
}

// The rows of a reward asset (one per difficulty) that pay a negative amount.
template <class Row, class Amounts>
std::vector<std::string> NegativeRewards(const char* name, const std::vector<Row>& rows, Amounts amounts) {
    std::vector<std::string> problems;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The amounts function must return coins first and gems second; both callers build their
        // pair in that order.
        const auto [coins, gems] = amounts(rows[i]);
        if (coins < 0 || gems < 0) problems.push_back(fmt::format("{}: difficulty {} pays a negative amount", name, i));
    }
    return problems;
}

}  // namespace

// ---------------------------------------------------------------- creation

void ObjectPooling::Awake() {
    engine::Log::SetDebug(false);
    engine::DontDestroyOnLoad(&gameObject());
    idPlayerChoose = 0;
    idNpcChoose = 0;
    // A second instance gives way to the first before it touches content or records. destroyed_
    // makes Start return early should it still be called on this object.
    if (THIS) {
        destroyed_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    THIS = this;
    if (useAuthoredContents) LoadAuthoredContents();
    // These copies are what the Load methods fall back on when a stored record is missing or
    // unreadable. They must be taken after the authored contents are in and before
    // LoadDataFromCloud overwrites the live members.
    initialStoryData_ = storyData;
    initialTouramentData_ = touramentData;
    initialMissionStory_ = listMissionStory;
    initialCollection_ = listElementDataCharacter;
    initialUserEmpty_ = UserEmpty;
    // The records a start writes (all of them on a first start) and the
    // reminder count reach the disk in one write, when Awake ends.
    engine::PrefStore::Batch startRecords(engine::Prefs::Current());
    LoadDataFromCloud();
    // The reminders are laid out once the first-run records (and the store clear) are done.
    auto* notifications = engine::GameObject::Create("NotificationController", &transform());
    notifications->AddComponent<NotificationController>();
}

void ObjectPooling::Start() {
    if (destroyed_) return;
    SortListDataCharacter();
    FirstFrameDailyCheck();
}

void ObjectPooling::FirstFrameDailyCheck() {
    // Without a stored claim the time in m_dailyRewardData is only a default set by
    // LoadDataFromCloud, so neither the credit nor the unlock is considered.
    if (!engine::Prefs::HasKey("DailyReward")) return;
    // A last-claim stamp that does not parse skips the login credit only.
    if (auto last = DateTime::Parse(m_dailyRewardData.dayLast)) {
        if (DateTime::Now() - *last >= 86400) {
            DataMissionController::SetDataMission(TypeMission::Achievement, 0, 1);
            if (auto* achievements = AchievementDots::THIS.Get()) achievements->Check_Notification_Achievement();
        }
    }
    // The unlock needs a progress of 8 or more. The credit above comes first, so a start that
    // brings the progress from 7 to 8 can unlock the fighter at once.
    if (DataMissionController::GetMission(0, TypeMission::Achievement).progress > 7) {
        ElementDataCharacter* vell = FindCollectionEntry(kLoginFighter);
        if (vell && !vell->IsOwned()) {
            vell->unlockType = UnlockType::None;
            SaveCollectionData();
        }
    }
}

// Keeps going after a problem so that the log lists them all; the result is false as soon as one
// was reported. contentProblem keeps only the first. The order of the loads matters: the story
// needs the creeps and fighters, and the checks at the end need the level count.
bool ObjectPooling::LoadAuthoredContents() {
    bool ok = true;
    contentProblem.clear();
    auto report = [&](const std::string& message) {
        engine::Log::Error("{}", message);
        ok = false;
        if (!contentProblem.empty()) return;
        // "file: N problem(s):" and the first problem's line.
        const size_t end = message.find('\n');
        // For a message "X: 2 problem(s):" followed by the indented lines "a" and "b", this gives
        // "X: 2 problem(s): a". A message of one line is kept whole.
        contentProblem = message.substr(0, end);
        if (end != std::string::npos) {
            const size_t from = message.find_first_not_of(' ', end + 1);
            contentProblem += " " + message.substr(from, message.find('\n', from) - from);
        }
    };
    if (auto data = DataCharacter::LoadAuthored()) dataCharacter = std::move(data).Value();
    else report(data.Error());
    if (auto data = CreepData::LoadAuthored()) creepData = std::move(data).Value();
    else report(data.Error());
    // The creep pictures are drawn from their keys; the fight and the story screens load them by reference.
    for (const CreepInfor& creep : creepData.listCreep)
        if (!creep.sprCreep.empty()) engine::AssetLoader::Get().RegisterReference(engine::AssetKind::Sprite, creep.sprCreep);
    if (auto data = DataAssets::LoadAs<DailyRewardData>("DailyRewardData")) dailyRewardData = std::move(data).Value();
    else report(data.Error());
    if (auto data = DataAssets::LoadAs<std::vector<ObjectPool>>("EffectPools")) items = std::move(data).Value();
    else report(data.Error());
    // StartFill and TakePooledObject use the key's number as an index into items, so an entry out
    // of place would make a pool produce another key's effect.
    for (size_t k = 0; k < items.size(); ++k)
        if (static_cast<size_t>(items[k].tag) != k)
            report(fmt::format("EffectPools: entry {} holds the template of key {}", k, static_cast<int>(items[k].tag)));
    if (auto data = DataAssets::LoadAs<std::vector<ElementDataCharacter>>("Collection"))
        listElementDataCharacter = std::move(data).Value();
    else report(data.Error());
    // The tournament draws an owned fighter and fifteen other fighters that can be obtained.
    {
        const auto& c = listElementDataCharacter;
        // Id 0 is left out of both counts. The owned fighter is also among the eligible ones
        // unless its type is CommingSoon.
        const auto owned = std::count_if(c.begin(), c.end(), [](const ElementDataCharacter& e) { return e.Id() != 0 && e.IsOwned(); });
        const auto eligible = std::count_if(c.begin(), c.end(), [](const ElementDataCharacter& e) {
            return e.Id() != 0 && e.unlockType != UnlockType::CommingSoon;
        });
        if (owned < 1 || eligible < TouramentData::FieldSize)
            report(fmt::format("Collection: the tournament needs an owned fighter and {} fighters that can be obtained "
                               "({} owned, {} in all)", TouramentData::FieldSize, owned, eligible));
    }
    if (auto data = DataAssets::LoadAs<std::vector<ElementDataCharacter>>("CommingSoon"))
        listCharacterCommingSoon = std::move(data).Value();
    else report(data.Error());
    // The number of playable story levels is the story asset's level count.
    if (auto data = StoryData::LoadAuthored(creepData, dataCharacter)) storyDataConstance = std::move(data).Value();
    else report(data.Error());
    // Sizes the star and mission lists and limits how far the story can open, so it must be set
    // before the stored records are read.
    numberAllMap = static_cast<int>(storyDataConstance.elementStoryData.size());

    for (auto [name, shop] : {std::pair{"DataShop_Packs", &dataShop_Packs}, std::pair{"DataShop_Coins", &dataShop_Coins},
                              std::pair{"DataShop_Gems", &dataShop_Gems}, std::pair{"DataShop_Free", &dataShop_Free}})
        LoadIfAuthored(name, *shop, [name](const DataShop& d) { return d.Validate(name); }, report);
    LoadIfAuthored("TouramentReward", dataTouramentReward, [](const TouramentReward& d) {
        return NegativeRewards("TouramentReward", d.listModeTouramentReward,
                               [](const ModeTouramentReward& r) { return std::pair{r.goldReward, r.gemsReward}; });
    }, report);
    LoadIfAuthored("VersusReward", dataVersusReward, [](const VersusReward& d) {
        return NegativeRewards("VersusReward", d.listReward,
                               [](const RewardMode& r) { return std::pair{r.rewardGolds, r.rewardGems}; });
    }, report);

    // From here on come the members of this object itself. They overwrite the initial records,
    // which Awake copies once this method has returned.
    auto state = DataAssets::Document("ObjectPooling");
    if (!state) {
        report(state.Error());
        return false;
    }
    std::vector<std::string> errors;
    const engine::Json& json = *state.Value();
    ReadMember(json, "listRewardIdStory", listRewardIdStory, errors);
    ReadMember(json, "bgInGame", bgInGame, errors);
    ReadMember(json, "sprCharacterUnlocks", sprCharacterUnlocks, errors);
    ReadMember(json, "sprTypeCollection", sprTypeCollection, errors);
    ReadMember(json, "sprOnOffStars", sprOnOffStars, errors);
    ReadMember(json, "materialGray", materialGray, errors);
    ReadMember(json, "materialBlackSmooth", materialBlackSmooth, errors);
    ReadMember(json, "sprBlack", sprBlack, errors);
    ReadMember(json, "listHasNotif", listHasNotif, errors);
    ReadMember(json, "elementNPCcharacter", elementNPCcharacter, errors);
    ReadMember(json, "storyData", storyData, errors);
    ReadMember(json, "touramentData", touramentData, errors);
    ReadMember(json, "listMissionStory", listMissionStory, errors);
    ReadMember(json, "UserEmpty", UserEmpty, errors);
    // Rounds up, so a last map that is only partly filled still needs its reward: with 10 levels
    // per map, 25 levels would need 3 entries.
    const size_t maps = (static_cast<size_t>(numberAllMap) + StoryData::LevelsPerMap - 1) / StoryData::LevelsPerMap;
    if (listRewardIdStory.size() < maps)
        errors.push_back(fmt::format("listRewardIdStory has {} entries for {} story maps", listRewardIdStory.size(), maps));
    for (size_t k = 0; k < listRewardIdStory.size(); ++k)
        if (!dataCharacter.GetPrivateData(listRewardIdStory[k]) || !IsPlayableId(static_cast<int>(listRewardIdStory[k])))
            errors.push_back(fmt::format("listRewardIdStory[{}]: {} is no playable fighter", k,
                                         static_cast<int>(listRewardIdStory[k])));
    if (touramentData.isWaveWin.size() != 5 || touramentData.isRecieveReward.size() != 5)
        errors.push_back("touramentData needs five entries in isWaveWin and isRecieveReward");
    for (const auto& e : errors) report(DataAssets::PathOf("ObjectPooling").string() + ": " + e);
    DescribePortraits();
    return ok;
}

void ObjectPooling::DescribePortraits() const {
    for (const CharacterPrivateData& f : dataCharacter.listDataPrivate) {
        const int id = static_cast<int>(f.name);
        // A fighter without a picture of its own gets sprBlack from GetAvatarById. Describing that
        // shared picture would make it one fighter's portrait for everybody who falls back to it.
        if (id != 0 && GetAvatarById(id) != sprBlack) engine::PictureCatalog::Set(GetAvatarById(id), {"portrait", f.strName, id});
    }
    for (const CreepInfor& c : creepData.listCreep)
        if (!c.sprCreep.empty())
            engine::PictureCatalog::Set(c.sprCreep, {"portrait", c.creepName, static_cast<int>(c.creepEnum)});
}

// ---------------------------------------------------------------- lookups

ElementDataCharacter* ObjectPooling::GetDataCollectElementById(int id) {
    // All creeps share this one entry, so a change made through the pointer shows for each of
    // them.
    if (IsCreepId(id)) return &elementNPCcharacter;
    return FindCollectionEntry(id);
}

// The pointer leads into the list itself, so a change to the entry is a change to the collection.
// It must not be kept across a sort, a merge or a load, which move or replace the entries. Null
// when the id is not in the list.
ElementDataCharacter* ObjectPooling::FindCollectionEntry(int id) {
    for (auto& e : listElementDataCharacter)
        if (e.Id() == id) return &e;
    return nullptr;
}

int ObjectPooling::GetIndexDataCollectionById(int id) const {
    for (size_t i = 0; i < listElementDataCharacter.size(); ++i)
        if (listElementDataCharacter[i].Id() == id) return static_cast<int>(i);
    return -1;
}

const std::string& ObjectPooling::GetAvatarById(int id) const {
    // Ids from 900 up reuse the pictures from the start of the list: 905 gives index 5, as id 5
    // does. Ids from 99 to 899 come out negative and get sprBlack.
    const int index = id < 99 ? id : id - 900;
    if (index < 0 || index >= static_cast<int>(sprCharacterUnlocks.size())) return sprBlack;
    return sprCharacterUnlocks[static_cast<size_t>(index)];
}

bool ObjectPooling::IsOwned(int id) const {
    const int index = GetIndexDataCollectionById(id);
    return index >= 0 && listElementDataCharacter[static_cast<size_t>(index)].IsOwned();
}

void ObjectPooling::LoadSkeletonIdle(engine::SkeletonAnimation* skeleton, const std::string& asset) {
    if (!skeleton) return;
    // Hidden until its data has arrived, so the old or empty skeleton is not shown meanwhile. If
    // the load fails or gives no data, it stays disabled.
    skeleton->SetEnabled(false);
    auto request = engine::AssetLoader::Get().LoadReferenceAsync(engine::AssetKind::Skeleton, engine::AssetRef{asset});
    engine::Weak<engine::SkeletonAnimation> view(skeleton);
    request->OnCompleted([view](engine::AssetRequest& r) {
        engine::SkeletonAnimation* target = view.Get();
        if (!target || r.status() != engine::LoadStatus::Succeeded) return;
        std::shared_ptr<const engine::SkeletonData> data;
        // A resolver that is set takes the place of the file; its empty result is not followed by
        // an attempt to read from disk.
        if (skeletonDataResolver) {
            data = skeletonDataResolver(r.key());
        } else if (auto loaded = engine::SkeletonData::LoadFile(DataAssets::Root() / (r.key() + ".json"))) {
            data = loaded.Value();
        }
        if (!data) return;
        target->SetSkeletonData(data);
        target->SetEnabled(true);
    });
}

bool ObjectPooling::HasInternet() {
    auto* services = engine::Services::Current();
    // With no device service to ask, the answer is yes, so features that need a connection are not
    // blocked.
    if (!services || !services->Device()) return true;
    return services->Device()->IsNetworkReachable();
}

// Falls back to the device clock in three cases: no server is set, no header came back, or the
// header does not parse. The caller cannot tell which clock the result came from.
DateTime ObjectPooling::GetNistTime() {
    if (nistTimeServer.empty()) return DateTime::Now();
    auto header = HttpDate::FetchDateHeader(nistTimeServer, 2000);
    if (!header) return DateTime::Now();
    return HttpDate::ParseToLocal(*header).value_or(DateTime::Now());
}

int ObjectPooling::RandomOwnedFighterId(int excludeId) const {
    std::vector<int> owned, others;
    for (const auto& e : listElementDataCharacter) {
        const int id = e.Id();
        if (!e.IsOwned() || !IsPlayableId(id)) continue;
        owned.push_back(id);
        if (id != excludeId) others.push_back(id);
    }
    // The excluded fighter is used after all when it is the only one owned: with 5 owned and 5
    // excluded the result is 5. With nobody owned it is the tutorial's fighter.
    const auto& pool = others.empty() ? owned : others;
    if (pool.empty()) return kPlayerOfTutorial;
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

// ---------------------------------------------------------------- hand-offs

void ObjectPooling::LoadTutorial() {
    UserEmpty.characterSelect = static_cast<CharacterName>(kPlayerOfTutorial);
    idNpcChoose = kOpponentOfTutorial;
    auto& loader = engine::AssetLoader::Get();
    auto request = loader.LoadTemplateAsync(fmt::format("Player/{}", kTemplateOfTutorial));
    // A template that fails to load still hands over to the fight scene.
    request->OnCompleted([](engine::AssetRequest&) {
        // The mode is set before the scene load is asked for, so that the new scene finds it in
        // place.
        if (auto* manager = ObjectPooling::ManagerFightMode.Get()) manager->fightMode = FightMode::Tutorial;
        if (auto* overlay = ObjectPooling::LoadingScene.Get()) overlay->LoadNewScene(LoadingScene::GamePlay);
    });
    // No callback waits for this one: the change of scene depends on the first template only.
    loader.LoadTemplateAsync(fmt::format("Player/{}", kPlayerOfTutorial));
}

void ObjectPooling::LoadBgInGame() {
    int index = 0;
    // Until the Tutorial key exists the first background is used; afterwards one of the first five
    // at most, fewer if the list is shorter.
    if (engine::Prefs::HasKey("Tutorial")) index = engine::Random::Range(0, std::min<int>(5, static_cast<int>(bgInGame.size())));
    indexMap = index;
    if (index >= static_cast<int>(bgInGame.size())) return;
    auto request = engine::AssetLoader::Get().InstantiateAsync(bgInGame[static_cast<size_t>(index)], &transform());
    engine::Weak<ObjectPooling> self(this);
    request->OnCompleted([self](engine::AssetRequest& r) {
        if (auto* state = self.Get()) state->objCacheBg = r.instance();
        else if (r.instance()) engine::AssetLoader::Get().ReleaseInstance(r.instance());
    });
}

// ---------------------------------------------------------------- effect pools

const std::vector<EffectEnum>& ObjectPooling::SharedEffectKeys() {
    static const std::vector<EffectEnum> keys = {EffectEnum::ShootKiBlast, EffectEnum::ShootSkillShuriken};
    return keys;
}

// For callers that keep no PoolRef: the pool is looked up anew on each call.
engine::GameObject* ObjectPooling::GetPooledObject(std::string_view tag) {
    PoolRef ref;
    return GetPooledObject(tag, ref);
}

// Returns an instance that is inactive, so activating it starts the effect afresh even if it was
// still playing. Null when the tag has no pool or no instance in it is left alive.
engine::GameObject* ObjectPooling::GetPooledObject(std::string_view tag, PoolRef& ref) {
    engine::GameObject* head = TakePooledObject(tag, ref);
    if (head && head->activeSelf()) head->SetActive(false);  // still in use: cut short
    return head;
}

engine::GameObject* ObjectPooling::TakePooledObject(std::string_view tag, PoolRef& ref) {
    // The memo skips the lookup while owner and tag stay the same. It holds pointers into
    // objPools, which stay valid because CreateObjectPooling empties the queues but does not erase
    // the entries; erasing one would leave the memo dangling.
    if (ref.owner != serial_ || !ref.pool || *ref.key != tag) {
        auto it = objPools.find(tag);
        if (it == objPools.end()) return nullptr;
        const std::optional<EffectEnum> value = EffectEnumFromName(tag);
        ref = {serial_, &it->first, &it->second, value ? static_cast<int>(*value) : -1};
    }
    PoolQueue& queue = *ref.pool;
    // The front, past instances destroyed from outside (each read once).
    engine::GameObject* head = nullptr;
    while (!queue.empty() && !(head = queue.front().Get())) queue.pop_front();
    if (!head) return nullptr;
    // The oldest goes to the back.
    queue.Take();
    if (head->activeSelf()) {
        // Still in use: the pool may grow by one (the oldest is cut short).
        // Entry k holds key k (checked at load), so the key's value, kept in
        // the memo, finds its template.
        const size_t k = ref.value >= 0 ? static_cast<size_t>(ref.value) : items.size();
        if (k < items.size() && items[k].tag == static_cast<EffectEnum>(ref.value) && items[k].shouldExpand) {
            const ObjectPool& entry = items[k];
            // The new instance serves a later call, not this one, which still returns the busy
            // one.
            auto request = engine::AssetLoader::Get().InstantiateAsync(entry.objectToPool, &transform());
            engine::Weak<ObjectPooling> self(this);
            const int generation = poolGeneration_;
            // The tag is only a view and its text may be gone when the request completes, so the
            // callback carries its own copy.
            const std::string key(tag);
            request->OnCompleted([self, generation, key](engine::AssetRequest& r) {
                engine::GameObject* instance = r.instance();
                if (!instance) return;
                auto* state = self.Get();
                // The pools were refilled while this instance was loading, or their owner is gone.
                // Nobody else holds the instance, so it has to be released here.
                if (!state || generation != state->poolGeneration_) {
                    engine::AssetLoader::Get().ReleaseInstance(instance);
                    return;
                }
                instance->SetActive(false);
                state->objPools[key].push_back(instance);
            });
        }
    }
    return head;
}

void ObjectPooling::StartFill(EffectEnum tag) {
    const int k = static_cast<int>(tag);
    // Keys index items directly, so a key beyond the table is logged and skipped.
    if (k < 0 || k >= static_cast<int>(items.size())) {
        engine::Log::Warn("effect key {} has no pool template", k);
        return;
    }
    auto request = engine::AssetLoader::Get().InstantiateAsync(items[static_cast<size_t>(k)].objectToPool, &transform());
    engine::Weak<ObjectPooling> self(this);
    const int generation = poolGeneration_;
    request->OnCompleted([self, generation, tag](engine::AssetRequest& r) {
        engine::GameObject* instance = r.instance();
        if (!instance) return;
        auto* state = self.Get();
        // A fill that lands after the pools were emptied again is dropped.
        if (!state || generation != state->poolGeneration_) {
            engine::AssetLoader::Get().ReleaseInstance(instance);
            return;
        }
        // An active instance counts as in use when it is taken, so it has to enter the queue
        // inactive.
        instance->SetActive(false);
        instance->transform().SetParent(&state->transform(), false);
        state->objPools[std::string(EffectEnumName(tag))].push_back(instance);
    });
}

// Adds to the pools instead of setting their size. A shared key with amountToPool 3 ends up with 6
// instances once both fighters are filled. A null record adds nothing, not even the shared
// effects.
void ObjectPooling::FillPoolsOf(const CharacterPrivateData* record) {
    if (!record) return;
    std::vector<EffectEnum> keys = record->listTagEffect;
    for (EffectEnum shared : SharedEffectKeys())
        if (std::find(keys.begin(), keys.end(), shared) == keys.end()) keys.push_back(shared);
    for (EffectEnum key : keys) {
        const int k = static_cast<int>(key);
        // A key without a template gets an amount of 1, so that StartFill is called once and logs
        // its warning.
        const int amount = (k >= 0 && k < static_cast<int>(items.size())) ? items[static_cast<size_t>(k)].amountToPool : 1;
        for (int i = 0; i < amount; ++i) StartFill(key);
    }
}

void ObjectPooling::CreateObjectPooling(CharacterName player, CharacterName npc) {
    // Must come before the new fills start: they remember the new number, while requests still
    // running from the last fill carry the old one and are dropped on arrival.
    ++poolGeneration_;
    auto& loader = engine::AssetLoader::Get();
    for (auto& [key, queue] : objPools) {
        // Instances destroyed elsewhere read as null and are skipped.
        for (auto& instance : queue)
            if (instance) loader.ReleaseInstance(instance.Get());
        queue.clear();
    }
    FillPoolsOf(dataCharacter.GetPrivateData(player));
    const int o = static_cast<int>(npc);
    if (!IsCreepId(o)) {
        FillPoolsOf(dataCharacter.GetPrivateData(o));
        return;
    }
    // A story opponent's pools follow the level being played, whose effect
    // list may differ from the first level with the same opponent.
    const auto& levels = storyDataConstance.elementStoryData;
    const int level = storyData.currentMapOpen;
    const CharacterPrivateData* record = nullptr;
    if (ManagerFightMode::CurrentFightMode() == FightMode::StoryMode && level >= 0 &&
        level < static_cast<int>(levels.size()) &&
        static_cast<int>(levels[static_cast<size_t>(level)].characterStoryData.name) == o)
        record = &levels[static_cast<size_t>(level)].characterStoryData;
    // Used outside story mode, and when the current level is out of range or has another opponent.
    if (!record) record = storyDataConstance.GetPrivateData(o);
    if (!record) engine::Log::Error("story opponent {} has no level record: its effect pools stay empty", o);
    FillPoolsOf(record);
}

void ObjectPooling::AddMoreObjectPooling(EffectEnum tag) { StartFill(tag); }

void ObjectPooling::DeactiveChild() {
    // Takes in each active direct child, not just pooled effects. Nothing is released, so pooled
    // instances keep their place in the queues.
    for (engine::Transform* child : transform().children())
        if (child->gameObject().activeSelf()) child->gameObject().SetActive(false);
}

// ---------------------------------------------------------------- stored records

namespace {

// A record key through StoredRecord, with a word when it is missing.
template <class T>
bool ReadRecord(const char* key, T& out) {
    // Returns false both for a missing key and for a text that cannot be read; the callers then
    // put their initial copy in place.
    if (!engine::Prefs::HasKey(key)) {
        engine::Log::Warn("stored record \"{}\" is missing; the initial record is used", key);
        return false;
    }
    return StoredRecord::Read(key, out);
}

}  // namespace

void ObjectPooling::LoadDataFromCloud() {
    DailyRewardData fresh = dailyRewardData;
    if (fresh.dayLast.empty()) fresh.dayLast = DateTime::Now().ToString();  // a new record holds its creation time
    m_dailyRewardData = fresh;
    StoredRecord::Read("DailyReward", m_dailyRewardData);

    // The marker decides between loading and setting up. It is written after all the other
    // records, so its presence means that the set-up ran to its end.
    if (engine::Prefs::HasKey("FirstOpenGame")) {
        LoadStoryData();
        LoadTouramentData();
        LoadMissionStory();
        LoadCollectionData();
        LoadUserEmpty();
        return;
    }
    engine::Prefs::DeleteAll();
    storyData.characterSelect = CharacterName::None;
    // The lists are filled before the text is made, so the first stored record already has an
    // entry for each level.
    FillStoryLists();
    engine::Prefs::SetString(StaticValue::Story, engine::ToJsonText(storyData));
    SaveTouramentData();
    SaveMissionStory();
    // The earliest possible time, so neither record looks recently used on a first start.
    UserEmpty.dateTimeFreeSpin = DateTime::MinValue().ToString();
    UserEmpty.dateTimeTrial = DateTime::MinValue().ToString();
    engine::Prefs::SetString(StaticValue::UserEmpty, engine::ToJsonText(UserEmpty));
    SaveCollectionData();
    engine::Prefs::SetInt("FirstOpenGame", 1);
    engine::Prefs::Save();
}

void ObjectPooling::FillStoryLists() {
    const size_t n = static_cast<size_t>(std::max(numberAllMap, 0));
    // A list with at least one entry more than there are levels is left alone; a shorter one grows
    // to two more. With 100 levels, 101 entries stay and 50 become 102. The extra entry matters
    // because maxIndexOpen can reach the level count. Existing results are kept, so a longer story
    // only adds unplayed levels.
    if (storyData.listStars.size() >= n + 1) return;
    while (storyData.listStars.size() < n + 2) {
        storyData.listStars.push_back(0);
        storyData.isFirstWins.push_back(false);
    }
}

void ObjectPooling::FillMissionList() {
    const size_t n = static_cast<size_t>(std::max(numberAllMap, 0));
    // Same rule as in FillStoryLists, so the mission list covers the same levels as the stars.
    // SetWinDataStory needs an entry in both.
    if (listMissionStory.size() >= n + 1) return;
    while (listMissionStory.size() < n + 2) listMissionStory.emplace_back(std::vector<int>{0, 0, 0});
}

void ObjectPooling::LoadStoryData() {
    if (!ReadRecord(StaticValue::Story, storyData)) storyData = initialStoryData_;
    FillStoryLists();
}

void ObjectPooling::SaveStoryData() {
    engine::Prefs::SetString(StaticValue::Story, engine::ToJsonText(storyData));
    engine::Prefs::Save();
}

void ObjectPooling::LoadMissionStory() {
    if (!ReadRecord(StaticValue::MissionStory, listMissionStory)) listMissionStory = initialMissionStory_;
    FillMissionList();
}

void ObjectPooling::SaveMissionStory() {
    FillMissionList();
    engine::Prefs::SetString(StaticValue::MissionStory, MissionListJsonText(listMissionStory));
    engine::Prefs::Save();
}

void ObjectPooling::LoadTouramentData() {
    if (!ReadRecord(StaticValue::Tourament, touramentData)) touramentData = initialTouramentData_;
    // Runs on the fallback copy as well as on a stored record.
    touramentData.Normalise();
}

void ObjectPooling::SaveTouramentData() { touramentData.Save(); }

void ObjectPooling::LoadUserEmpty() {
    if (!ReadRecord(StaticValue::UserEmpty, UserEmpty)) UserEmpty = initialUserEmpty_;
}

void ObjectPooling::SaveUserEmpty() {
    engine::Prefs::SetString(StaticValue::UserEmpty, engine::ToJsonText(UserEmpty));
    engine::Prefs::Save();
}

// An empty text means the stored record, with the initial collection as fallback; otherwise the
// given text replaces the collection. False is returned only when a given text cannot be parsed,
// and then nothing has changed.
bool ObjectPooling::LoadCollectionData(std::string_view fileSave) {
    bool fromStore = fileSave.empty();
    bool fallback = false;
    if (fromStore) {
        std::vector<ElementDataCharacter> loaded;
        if (ReadRecord(StaticValue::Collection, loaded)) {
            listElementDataCharacter = std::move(loaded);
        } else {
            listElementDataCharacter = initialCollection_;
            fallback = true;
        }
    } else {
        auto parsed = engine::FromJsonText<std::vector<ElementDataCharacter>>(fileSave);
        if (!parsed) {
            engine::Log::Warn("collection text cannot be read ({}); the collection is kept", parsed.Error());
            return false;
        }
        listElementDataCharacter = std::move(parsed).Value();
    }
    // A record saved earlier may lack fighters released since, so the merge follows each load. It
    // appends at the end, hence the sort after it.
    const bool changed = MergeCommingSoon();
    SortListDataCharacter();
    // A stored text that could not be read stays as it is until the next save.
    if (changed && !fallback) SaveCollectionData();
    return true;
}

// Adds released fighters that the collection lacks and opens those it still holds as CommingSoon.
// An entry with another unlock type is left alone, so what the player has already reached is not
// reset. Running it twice changes nothing the second time.
bool ObjectPooling::MergeCommingSoon() {
    bool changed = false;
    for (const auto& s : listCharacterCommingSoon) {
        if (s.unlockType == UnlockType::CommingSoon) continue;
        ElementDataCharacter* found = FindCollectionEntry(s.Id());
        if (!found) {
            listElementDataCharacter.push_back(s);
            changed = true;
        } else if (found->unlockType == UnlockType::CommingSoon) {
            found->unlockType = s.unlockType;
            changed = true;
        }
    }
    return changed;
}

void ObjectPooling::SaveCollectionData() {
    // The merge is done here only on the first save while the flag is unset, and before the sort
    // so that added entries get their proper place.
    if (!isfirtsOpenGame) {
        MergeCommingSoon();
        isfirtsOpenGame = true;
    }
    SortListDataCharacter();
    const std::string text = CollectionJsonText(listElementDataCharacter);
    // The same text goes to the cloud and to the local store, so both hold the same order and
    // content. Without a cloud object only the local copy is written.
    if (auto* cloud = GPG_CloudSave.Get()) cloud->SaveCollection(text);
    engine::Prefs::SetString(StaticValue::Collection, text);
    engine::Prefs::Save();
}

void ObjectPooling::SortListDataCharacter() {
    auto key = [](const ElementDataCharacter& e) {
        // A fighter on trial that is not yet free sorts between the types numbered 0 and 1.
        // Entries with equal keys are ordered by id, so the order does not depend on how the list
        // was stored.
        if (e.unlockType != UnlockType::None && e.isTrialAds) return 0.5f;
        return static_cast<float>(static_cast<int>(e.unlockType));
    };
    std::stable_sort(listElementDataCharacter.begin(), listElementDataCharacter.end(),
                     [&](const ElementDataCharacter& a, const ElementDataCharacter& b) {
                         const float ka = key(a), kb = key(b);
                         if (ka != kb) return ka < kb;
                         return a.Id() < b.Id();
                     });
}

void ObjectPooling::SetWinDataStory(const std::vector<int>& listStar) {
    const int i = storyData.currentMapOpen;
    const auto index = static_cast<size_t>(i);
    // All three lists are checked first, so a win is recorded in each of them or in none.
    if (i < 0 || index >= storyData.listStars.size() || index >= storyData.isFirstWins.size() ||
        index >= listMissionStory.size()) {
        engine::Log::Warn("story level {} has no entry in the story records; the win is not recorded", i);
        return;
    }
    int stars = 0;
    // Only a value of exactly 1 in the first three entries earns a star: {1, 0, 1} gives 2.
    for (size_t k = 0; k < listStar.size() && k < 3; ++k)
        if (listStar[k] == 1) ++stars;
    storyData.listStars[index] = stars;
    storyData.isFirstWins[index] = true;
    // Only a win on the furthest open level opens the next; replaying an earlier one does not.
    // With 100 levels, winning index 99 moves it to 100, and there it stops.
    if (storyData.maxIndexOpen == i && storyData.maxIndexOpen < numberAllMap) ++storyData.maxIndexOpen;
    listMissionStory[index] = MissionStoryMap(listStar);
    SaveMissionStory();
    SaveStoryData();
}

void ObjectPooling::ResetVersusIdChar() {
    // 0 stands for no choice and is left as it is. A chosen fighter that is not owned is dropped.
    if (idPlayerChoose != 0 && !IsOwned(idPlayerChoose)) idPlayerChoose = 0;
}
