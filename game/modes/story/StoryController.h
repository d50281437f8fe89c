#pragma once
// The story map: one of the 18 maps of 18 levels at a time, its level
// buttons placed at the map's anchors, the frontier marker, the map list
// with its locks, the boss avatars, the reward badge and the first-visit
// hints. Built once per home scene from the stored records.
//
// Lists of the records shorter than a viewed map's levels read as 0 / false;
// a frontier at the campaign's end (maxIndexOpen == numberAllMap) or on a
// level without a level record gets no frontier button.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class LocalizedText;
class PageScroller;
class Transform;
}  // namespace engine
namespace Story {
class ElementStory;
}
class BossStoryClickPopup;
class PanelStoryInforElement;

class StoryController : public PanelBase {
public:
    static constexpr int MapCount = 18;
    static constexpr int LevelsPerMap = 18;
    static constexpr const char* HintKey = "TutorialTourament";

    static inline engine::Weak<StoryController> THIS;

    int indexBigMap = -1;
    int maxBigMapOpen = 0;
    // Per map, its 18 anchors (listPos1 to listPos18).
    std::vector<std::vector<engine::Vector2>> listPos;
    std::vector<Story::ElementStory*> listElements;
    std::vector<std::string> listImageAssetReference;
    std::vector<std::string> stringMapNames;  // terms
    engine::Image* imgBgMap = nullptr;
    engine::Image* imgWater = nullptr;
    engine::GameObject* objArrow = nullptr;
    engine::GameObject* objLockMap = nullptr;
    engine::LocalizedText* txtMapName = nullptr;
    engine::Transform* trnChooseList = nullptr;
    std::vector<engine::Transform*> listTrnParent;
    std::vector<engine::Image*> imgScrollBgs;
    std::vector<engine::GameObject*> objLockScrollMaps;
    engine::PageScroller* scrollSnap = nullptr;
    engine::Image* imgBoss1 = nullptr;
    engine::Image* imgBoss2 = nullptr;
    std::vector<std::string> sprBossAvatar;
    PanelBase* chooseFightCharacterPanel = nullptr;
    PanelStoryInforElement* panelStoryInfor = nullptr;
    BossStoryClickPopup* bossClickBossPopup = nullptr;
    engine::GameObject* objTut1 = nullptr;
    engine::GameObject* objTut2 = nullptr;
    engine::GameObject* objNotification = nullptr;
    int idCharacterNotification = 0;

    void OnAwake() override;
    void OnDestroy() override;
    void InitStart();
    void ClickBigMap(int k);
    void SetLock_UnlockScroll();
    void FirstOpenPanel() override;
    void TabToEndTut();
    void ClickNotification();
    engine::Vector3 GetPosPoint(int map, int place) const;
    void Lock_UnlockMap(bool unlocked, int map);
    void ChangeCharacterStory();

private:
    engine::Routine IeWaitScroll();
    void SetMapButtons(int k);
};
