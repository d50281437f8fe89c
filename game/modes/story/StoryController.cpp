/*
 * Shows one story map at a time and lets the player move between maps. Opening the screen derives
 * the furthest open map from the stored frontier level, shows that map, unlocks the map list up to
 * it and scrolls there a frame later. Each map change goes through ClickBigMap, which moves the
 * list's selection marker, sets the locked or open look, starts loading the background and has
 * SetMapButtons refill the same level buttons for the new map. The stored records are only read
 * here; the one thing written is the key that marks the hints as seen.
 */
#include "game/modes/story/StoryController.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/modes/story/BossStoryClickPopup.h"
#include "game/modes/story/ElementStory.h"
#include "game/modes/story/StoryRecords.h"
#include "game/modes/story/StorySprite.h"

namespace {
// Accepts a null object and skips the call when the object is already in the wanted state.
void SetActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void StoryController::OnAwake() {
    THIS = this;
    InitStart();
}

void StoryController::OnDestroy() {
    // Clears the shared handle only while it still points here, so a newer controller that has
    // already taken it over keeps it.
    if (THIS.Get() == this) THIS = nullptr;
}

void StoryController::InitStart() {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    const int frontier = state ? state->storyData.maxIndexOpen : 0;
    // Frontier 40 gives map 40 / 18 = 2. A frontier of 324 or more, past the last of the 18 * 18
    // levels, is held at map 17, and a negative one at map 0.
    maxBigMapOpen = frontier < MapCount * LevelsPerMap ? std::max(frontier, 0) / LevelsPerMap : MapCount - 1;
    // ClickBigMap ignores the map already shown; -1 matches none, so the first call always builds
    // the screen.
    indexBigMap = -1;
    ClickBigMap(maxBigMapOpen);
    SetLock_UnlockScroll();
    StartCoroutine(IeWaitScroll());
}

engine::Routine StoryController::IeWaitScroll() {
    co_await engine::NextFrame();
    // The target is three pages before the furthest open map, so map 5 asks for page 2.
    if (scrollSnap) scrollSnap->GoToPage(maxBigMapOpen - 3);
}

void StoryController::SetLock_UnlockScroll() {
    for (size_t i = 0; i < objLockScrollMaps.size(); ++i) {
        const bool open = static_cast<int>(i) <= maxBigMapOpen;
        // Only open maps have their material cleared; locked entries keep the one they came with.
        if (open && i < imgScrollBgs.size() && imgScrollBgs[i]) imgScrollBgs[i]->SetMaterial("");
        SetActive(objLockScrollMaps[i], !open);
    }
}

void StoryController::Lock_UnlockMap(bool unlocked, int map) {
    SetActive(objLockMap, !unlocked);
    // The name is written only for a locked map; an index beyond the list leaves the previous text
    // in place.
    if (!unlocked && txtMapName && map >= 0 && map < static_cast<int>(stringMapNames.size()))
        txtMapName->SetTerm(stringMapNames[static_cast<size_t>(map)]);
}

engine::Vector3 StoryController::GetPosPoint(int map, int place) const {
    // A map or place without an anchor yields the origin, so short lists put the button at 0, 0
    // instead of reading past the end.
    if (map < 0 || map >= static_cast<int>(listPos.size())) return {};
    const auto& anchors = listPos[static_cast<size_t>(map)];
    if (place < 0 || place >= static_cast<int>(anchors.size())) return {};
    const engine::Vector2 p = anchors[static_cast<size_t>(place)];
    return {p.x, p.y, 0};
}

void StoryController::ClickBigMap(int k) {
    if (k == indexBigMap || k < 0 || k >= MapCount) return;
    indexBigMap = k;
    if (trnChooseList && k < static_cast<int>(listTrnParent.size()) && listTrnParent[static_cast<size_t>(k)]) {
        // The false flag and the zeroed anchored position make the marker sit exactly on its new
        // parent rather than keep its old place on screen.
        trnChooseList->SetParent(listTrnParent[static_cast<size_t>(k)], false);
        if (auto* rect = trnChooseList->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, 0});
    }
    if (k != maxBigMapOpen) SetActive(objArrow, false);
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    // Compares with the stored frontier, not the capped maxBigMapOpen: frontier 40 opens maps 0 to
    // 2 and locks 3. Without the game state the map counts as locked, but gets no dark material.
    const bool locked = !state || state->storyData.maxIndexOpen / LevelsPerMap < k;
    const std::string material = locked && state ? state->materialBlackSmooth : std::string();
    for (engine::Image* img : {imgBgMap, imgWater})
        if (img) img->SetMaterial(material);
    Lock_UnlockMap(!locked, k);
    if (k < static_cast<int>(listImageAssetReference.size()))
        story::LoadSpriteInto(imgBgMap, listImageAssetReference[static_cast<size_t>(k)]);
    SetMapButtons(k);
}

void StoryController::SetMapButtons(int k) {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    const StoryRecords records(*state);
    const int frontier = state->storyData.maxIndexOpen;
    // The arrow starts hidden and comes back only if the loop meets the frontier level, so it
    // never lingers from the map shown before.
    SetActive(objArrow, false);
    for (int p = 0; p < LevelsPerMap && p < static_cast<int>(listElements.size()); ++p) {
        const int level = k * LevelsPerMap + p;
        // Place 4 on map 2 is level 2 * 18 + 4 = 40. At most one place can match the frontier, and
        // it must also be playable.
        const bool isFrontier = level == frontier && records.IsPlayable(level);
        const engine::Vector3 at = GetPosPoint(k, p);
        if (isFrontier && objArrow) {
            SetActive(objArrow, true);
            // The arrow floats 90 units above the button's anchor.
            if (auto* rect = objArrow->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({at.x, at.y + 90});
        }
        Story::ElementStory* button = listElements[static_cast<size_t>(p)];
        if (!button) continue;
        // Levels without a level record stay locked.
        button->SetInforElement(records.IsPlayable(level) ? records.Stars(level) : 0, isFrontier, level);
        if (auto* rect = button->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({at.x, at.y});
    }
    auto boss = [this](size_t i) { return i < sprBossAvatar.size() ? sprBossAvatar[i] : std::string(); };
    // Each map owns two neighbouring avatars: map 3 uses entries 6 and 7. Entries beyond the list
    // give an empty sprite name.
    if (imgBoss1) imgBoss1->SetSprite(boss(2 * static_cast<size_t>(k)));
    if (imgBoss2) imgBoss2->SetSprite(boss(2 * static_cast<size_t>(k) + 1));
    const int rewardId = records.RewardFighter(k);
    const bool badge = !records.IsFirstWin(k * LevelsPerMap + LevelsPerMap) && rewardId != 0 && !state->IsOwned(rewardId);
    if (badge) idCharacterNotification = rewardId;
    SetActive(objNotification, badge);
}

void StoryController::FirstOpenPanel() {
    if (engine::Prefs::HasKey(HintKey)) {
        for (engine::GameObject* hint : {objTut1, objTut2})
            if (hint) engine::Destroy(hint);
        // Clearing both pointers keeps later calls from touching the destroyed hints.
        objTut1 = objTut2 = nullptr;
    } else {
        SetActive(objTut1, true);
        SetActive(objTut2, true);
    }
}

void StoryController::TabToEndTut() {
    for (engine::GameObject* hint : {objTut1, objTut2})
        if (hint) engine::Destroy(hint);
    objTut1 = objTut2 = nullptr;
    // This key is what FirstOpenPanel looks for; until it is written, the hints are shown again on
    // each first opening.
    engine::Prefs::SetInt(HintKey, 1);
    engine::Prefs::Save();
}

void StoryController::ClickNotification() {
    if (bossClickBossPopup) bossClickBossPopup->SetData(indexBigMap);
}

void StoryController::ChangeCharacterStory() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
    if (chooseFightCharacterPanel) chooseFightCharacterPanel->OpenPanel(ClassStack::kFullPanel);
}
