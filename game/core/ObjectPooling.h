#pragma once
// The game-state object: the single instance that lives for the whole run. It
// holds the data assets, the in-memory records and their save store, the two
// chosen fighter ids, the effect pools and the registry slots of the
// long-lived managers and services.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/CharacterName.h"
#include "game/core/CreepData.h"
#include "game/core/DailyRewardData.h"
#include "game/core/DataCharacter.h"
#include "game/core/DataShop.h"
#include "game/core/DateTime.h"
#include "game/core/ElementDataCharacter.h"
#include "game/core/MissionStoryMap.h"
#include "game/core/ObjectPool.h"
#include "game/core/PoolQueue.h"
#include "game/core/StoryData.h"
#include "game/core/StoryDataSave.h"
#include "game/core/TouramentData.h"
#include "game/core/TouramentReward.h"
#include "game/core/UserEmpty.h"
#include "game/core/VersusReward.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine
class MainMenuPanels;
class PowerBoostController;
class ManagerFightMode;
class LoadingScene;
class SoundManager;
class FirebaseLogEvent;
class MyFireBaseRemoteConfig;
class GPG_CloudSaveSystem;
class GoogleMobileAdsController;

class ObjectPooling : public engine::Component {
public:
    static inline engine::Weak<ObjectPooling> THIS;

    // Effect pools: the templates by effect key value, and the queues by key
    // name (each in hand-out order: the front is handed out next).
    std::vector<ObjectPool> items;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, PoolQueue, KeyHash, std::equal_to<>> objPools;

    // Data assets.
    DataCharacter dataCharacter;
    StoryData storyDataConstance;
    DailyRewardData dailyRewardData;
    CreepData creepData;
    std::vector<bool> listHasNotif = std::vector<bool>(4, false);
    DataShop dataShop_Packs;
    DataShop dataShop_Coins;
    DataShop dataShop_Gems;
    DataShop dataShop_Free;
    TouramentReward dataTouramentReward;
    VersusReward dataVersusReward;
    // The shop offer being claimed: set by the shop's cards, read when its advertisement pays.
    static inline PackageEmpty packageEmpty;

    // Records (their authored contents are the first-run records).
    int numberAllMap = 0;  // the story levels that can be played: the story asset's level count
    StoryDataSave storyData;
    TouramentData touramentData;
    std::vector<MissionStoryMap> listMissionStory;
    std::vector<CharacterName> listRewardIdStory;
    std::vector<ElementDataCharacter> listElementDataCharacter;
    std::vector<ElementDataCharacter> listCharacterCommingSoon;
    ElementDataCharacter elementNPCcharacter;
    ::UserEmpty UserEmpty;
    DailyRewardData m_dailyRewardData;

    // Pictures and materials for the menus and modes (asset references and material names).
    std::string materialGray;
    std::string materialBlackSmooth;
    std::vector<std::string> sprCharacterUnlocks;
    std::vector<std::string> sprTypeCollection;  // one badge per unlock type
    std::vector<std::string> sprOnOffStars;      // 0 unlit, 1 lit
    std::string sprBlack;

    // Interface skeleton data in the two languages (same index, same artwork).
    std::vector<std::shared_ptr<const engine::SkeletonData>> skeletonDataSpineVi;
    std::vector<std::shared_ptr<const engine::SkeletonData>> skeletonDataSpineEng;

    // Fight backgrounds.
    std::vector<std::string> bgInGame;
    engine::Weak<engine::GameObject> objCacheBg;
    int indexMap = 0;

    // The next fight's fighters; 0 means drawn when the fight scene loads.
    int idPlayerChoose = 0;
    int idNpcChoose = 0;

    bool isLoadedFirebaseRemote = false;

    // Registry slots.
    static inline engine::Weak<::MainMenuPanels> MainMenu;
    static inline engine::Weak<::PowerBoostController> PowerBoost;
    static inline engine::Weak<::ManagerFightMode> ManagerFightMode;
    static inline engine::Weak<::LoadingScene> LoadingScene;
    static inline engine::Weak<::SoundManager> SoundManager;
    static inline engine::Weak<::FirebaseLogEvent> FirebaseLogEvent;
    static inline engine::Weak<::MyFireBaseRemoteConfig> FirebaseRemote;
    static inline engine::Weak<::GPG_CloudSaveSystem> GPG_CloudSave;
    static inline engine::Weak<::GoogleMobileAdsController> GoogleMobileAdsController;

    // The coming-soon merge of this run is done.
    bool isfirtsOpenGame = false;

    // Fill the contents above from the authored data at creation (tests that
    // set them themselves switch it off before the component wakes).
    bool useAuthoredContents = true;
    // The web server GetNistTime asks (empty: no request).
    static inline std::string nistTimeServer;

    void Awake() override;
    void Start() override;

    // Reads the authored contents (data assets and first-run records); false
    // and the problems in the log when a data asset fails its checks.
    bool LoadAuthoredContents();
    // The first of those problems on one line, naming its file (empty when
    // the contents loaded): the program stops on it.
    std::string contentProblem;

    // Lookups.
    // For ids 99 to 999 the shared creep entry; otherwise the collection entry, or null.
    ElementDataCharacter* GetDataCollectElementById(int id);
    // The collection entry only (never the creep entry), or null.
    ElementDataCharacter* FindCollectionEntry(int id);
    int GetIndexDataCollectionById(int id) const;
    // The avatar sprite of a fighter; sprBlack for an id without one.
    const std::string& GetAvatarById(int id) const;
    // Tells the picture catalog whose portrait each avatar and creep sprite is.
    void DescribePortraits() const;
    bool IsOwned(int id) const;
    // Shows a fighter's idle animation on a skeleton view once its data has loaded.
    void LoadSkeletonIdle(engine::SkeletonAnimation* skeleton, const std::string& asset);
    // How a skeleton data reference becomes data (default: <assets>/<reference>.json).
    static inline std::function<std::shared_ptr<const engine::SkeletonData>(const std::string&)> skeletonDataResolver;
    static bool HasInternet();
    // The time a web server reports, or the local time when that fails.
    static DateTime GetNistTime();

    // A uniformly drawn owned playable fighter other than `excludeId`; when
    // there is none, any owned one; when there is none at all, 18.
    int RandomOwnedFighterId(int excludeId = -1) const;

    // Start-up and fight hand-offs.
    void LoadTutorial();
    void LoadBgInGame();

    // Effect pools.
    engine::GameObject* GetPooledObject(std::string_view tag);
    // The same, with the pool found through `ref` while it still names this
    // key of this object (and `ref` pointed at it otherwise).
    engine::GameObject* GetPooledObject(std::string_view tag, PoolRef& ref);
    // That hand-out but for its last step: an object still in use is left
    // on, for the caller to switch off (or to restart in a way that comes to
    // the same, see DisableWithTime::Restartable) before it shows it again.
    engine::GameObject* TakePooledObject(std::string_view tag, PoolRef& ref);
    void CreateObjectPooling(CharacterName player, CharacterName npc);
    void AddMoreObjectPooling(EffectEnum tag);
    void DeactiveChild();
    // Keys every fighter's pools include besides its own list.
    static const std::vector<EffectEnum>& SharedEffectKeys();

    // Stored records.
    void LoadDataFromCloud();
    void LoadStoryData();
    void SaveStoryData();
    void LoadMissionStory();
    void SaveMissionStory();
    void LoadTouramentData();
    void SaveTouramentData();
    // Reads the collection from fileSave, or from the store when it is empty;
    // false (and nothing changed) when the text given does not parse.
    bool LoadCollectionData(std::string_view fileSave = {});
    void SaveCollectionData();
    void LoadUserEmpty();
    void SaveUserEmpty();
    void SortListDataCharacter();
    void SetWinDataStory(const std::vector<int>& listStar);
    void ResetVersusIdChar();

private:
    void FillStoryLists();
    void FillMissionList();
    bool MergeCommingSoon();
    void StartFill(EffectEnum tag);
    void FillPoolsOf(const CharacterPrivateData* record);
    void FirstFrameDailyCheck();

    // Initial records, kept for loads that fall back to them.
    StoryDataSave initialStoryData_;
    TouramentData initialTouramentData_;
    std::vector<MissionStoryMap> initialMissionStory_;
    std::vector<ElementDataCharacter> initialCollection_;
    ::UserEmpty initialUserEmpty_;
    int poolGeneration_ = 0;
    // Tells pooling objects apart for PoolRef (an address may be reused).
    static inline uint64_t serials_ = 0;
    uint64_t serial_ = ++serials_;
    bool destroyed_ = false;
};
