/*
 * Runs the end of a story fight. A defeat may first offer a revive for a rewarded ad, then leads
 * to the lose screen; a win is recorded and saved, may reveal a new fighter, and then shows the
 * stars and the reward. Start has to run before the first result, as it registers the ad handlers
 * and notes whether the level was won before. The reward is worked out when the win screen opens
 * but credited later, by the no-thanks button, the ad's outcome or a result button, whichever
 * comes first. These meet in PayOnce, where paid_ lets the reward through once.
 */
#include "game/modes/storyresult/WinLoseStory.h"

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/LoadingScene.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/ObjectPooling.h"
#include "game/core/PowerBoostController.h"
#include "game/core/SoundManager.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/manager/GameManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/modes/ReviveCountdown.h"
#include "game/modes/story/StoryController.h"
#include "game/modes/story/StoryRecords.h"
#include "game/modes/storyresult/ComingSoonStory.h"
#include "game/modes/storyresult/PopupUnlockInStory.h"

namespace {

using Role = GoogleMobileAdsController::HandlerRole;

void Sound(std::string_view clip) {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(clip);
}
void SetActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
void Show(engine::CanvasGroup* group, bool shown) { ClassStack::SetShown(group, shown); }
// Takes the level index from 0 and logs it from 1. The format arrives as a runtime value, so
// fmt::runtime is needed to get past the compile-time format check.
void Event(std::string_view format, int level) {
    if (auto* analytics = ObjectPooling::FirebaseLogEvent.Get())
        analytics->LogEventWithString(fmt::format(fmt::runtime(format), level + 1));
}
bool AdLoaded() {
    const auto* ads = ObjectPooling::GoogleMobileAdsController.Get();
    return ads && ads->IsRewardedAdLoaded();
}
void AskAd(TypeAds placement) {
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(placement);
}
void Load(const char* scene) {
    if (auto* loading = ObjectPooling::LoadingScene.Get()) loading->LoadNewScene(scene);
}
void ResetBoost() {
    if (auto* boost = ObjectPooling::PowerBoost.Get()) boost->ResetBoost();
}
// Skeletons without data (plain pictures in the layout) play nothing.
void Play(engine::SkeletonGraphic* g, const char* animation, bool loop) {
    if (g && g->skeleton().skeletonData()) g->skeleton().SetAnimation(0, animation, loop);
}

}  // namespace

void WinLoseStory::Start() {
    // The slot is taken only when empty, so a screen already registered there stays.
    if (!ResultScreenSlots::WinLoseStory) ResultScreenSlots::WinLoseStory = this;
    isClick = false;
    // Read now, before ShowWin records the result; asked afterwards, the level could already read
    // as won and the first-win reward would be lost.
    if (const ObjectPooling* state = ObjectPooling::THIS.Get())
        isFirstWin = !StoryRecords(*state).IsFirstWin(state->storyData.currentMapOpen);
    const auto story = FightMode::StoryMode;
    GoogleMobileAdsController::AddHandler(TypeAds::Revive, Role::Reward, this, [this] { WatchAdsRewapwnHp(); }, story);
    GoogleMobileAdsController::AddHandler(TypeAds::RewardX3WinGame, Role::Reward, this,
                                          [this] { WatchAdsIncreaseResource(); }, story);
    // The triple offer that does not pay still pays the single reward.
    for (Role role : {Role::Unavailable, Role::NotComplete})
        GoogleMobileAdsController::AddHandler(TypeAds::RewardX3WinGame, role, this, [this] {
            // An ad that failed without this screen having asked for the triple offer pays
            // nothing.
            if (tripleAsked_) PayOnce();
        }, story);
}

// The handlers capture this object, so they must be gone before it is.
void WinLoseStory::OnDestroy() { GoogleMobileAdsController::RemoveHandlersOf(this); }

// ---- Defeat ----------------------------------------------------------------------------

void WinLoseStory::ShowFirstDie() {
    const GameManager* gm = GameManager::THIS.Get();
    // The revive is offered once: after the first offer, with no ad loaded, or when the game has
    // already ended, the defeat goes straight to the lose screen.
    const bool offer = !isShowFirstDie && AdLoaded() && !(gm && gm->isEndgame);
    ENGINE_TRACE("story_first_die", {"revive", offer});
    if (!offer) {
        ShowLose();
        return;
    }
    // Reset before the countdown starts, because the countdown is given this flag and ShowAdRevive
    // refuses to act while it is set.
    isClickAdsOrNot = false;
    isShowFirstDie = true;
    Show(cgRevive, true);
    // A countdown left from before is stopped, so that two cannot both end in ClickBtnNoRevive.
    if (reviveWait_) StopCoroutine(reviveWait_);
    reviveWait_ = StartCoroutine(ReviveCountdown(isClickAdsOrNot, imgSliderRevive, ReviveTime, [this] { ClickBtnNoRevive(); }));
}


void WinLoseStory::ShowAdRevive() {
    if (isClickAdsOrNot) return;
    // Set before the ad is requested, so a second press cannot ask for another one.
    isClickAdsOrNot = true;
    AskAd(TypeAds::Revive);
}

void WinLoseStory::WatchAdsRewapwnHp() {
    Show(cgRevive, false);
    // The fraction 0.5 stands for half of the health; this runs as the reward handler of the
    // revive ad.
    if (PlayerController* player = PlayerController::THIS.Get()) player->RegenPercentHp(0.5f);
    ENGINE_TRACE("story_revive");
}

// Reached from the button and from the end of the countdown alike, so a player who does nothing
// ends on the lose screen too.
void WinLoseStory::ClickBtnNoRevive() {
    Sound("clickButtonPopup");
    isClickAdsOrNot = true;
    Show(cgRevive, false);
    ShowLose();
}

void WinLoseStory::ShowLose() {
    if (const ObjectPooling* state = ObjectPooling::THIS.Get()) Event("STORY_FAILS_LEVEL_{:03}", state->storyData.currentMapOpen);
    Sound("youLose");
    Play(skeletonLose, "Idle", true);
    Show(cgLose, true);
    ENGINE_TRACE("story_lose");
}

void WinLoseStory::ReplayClick() {
    Sound("clickButtonPopup");
    Show(cgLose, false);
    // Replays within the running scene, unlike ReplayStory, which loads the fight scene again.
    if (GameManager* gm = GameManager::THIS.Get()) gm->ReplayStoryMode();
}

void WinLoseStory::QuitVersus() {
    Sound("clickButtonPopup");
    Show(cgLose, false);
    // Leaving after a defeat writes false here, while HomeStory writes true; both do so before the
    // home scene loads.
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->isStoryLoadPanel = false;
    Load(LoadingScene::HomeScene);
}

// ---- Win ---------------------------------------------------------------------------------

void WinLoseStory::ShowWin(const std::vector<int>& flags) {
    // Kept as a member because the stars may be shown much later, after the unlock popup has been
    // confirmed.
    listMission = flags;
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    const int level = state->storyData.currentMapOpen;
    // The result goes into the state first and is saved next, so the win is stored before any
    // popup, ad or reward.
    state->SetWinDataStory(listMission);
    state->SaveStoryData();
    Event("STORY_WINS_LEVEL_{:03}", level);
    const int per = StoryController::LevelsPerMap;
    const int reward = StoryRecords(*state).RewardFighter(level / per);
    isGetNewCharacter = false;
    ENGINE_TRACE("story_win", {"level", level}, {"first_win", isFirstWin});
    // Only the last level of a map can bring a fighter: level 35 gives (35 + 1) % 18 = 0 and map
    // 35 / 18 = 1. Ownership is checked before the popup opens, since the popup unlocks the
    // fighter at once.
    if ((level + 1) % per == 0 && reward != 0 && !state->IsOwned(reward)) {
        isGetNewCharacter = true;
        indexCharacterGet = reward;
        if (popupUnlockCharacter) {
            popupUnlockCharacter->SetData(reward);
            // The win screen waits here; GetNewCharacter brings it up later. Without a popup the
            // code falls through and shows it directly.
            return;
        }
    }
    WinNotHaveCharacter();
}

void WinLoseStory::GetNewCharacter() {
    // The win screen comes up before the unlock popup is dismissed, so there is no gap between the
    // two.
    WinNotHaveCharacter();
    if (popupUnlockCharacter) popupUnlockCharacter->Button_Confirm_Stop_Particle();
}

void WinLoseStory::WinNotHaveCharacter() {
    Sound("youWin");
    // Runs before the group is shown, so the totals and the fighter row are already right when the
    // screen appears.
    CaculatorReward();
    Show(cgWin, true);
    StartCoroutine(ShowStar(listMission));
    StartCoroutine(IEWaitAds());
}

void WinLoseStory::CaculatorReward() {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    const ElementStoryData* level = state ? StoryRecords(*state).Level(state->storyData.currentMapOpen) : nullptr;
    if (level) {
        // The first win pays one pair and later wins the other. Without a level record the totals
        // keep the values they had.
        totalGold = isFirstWin ? level->rewardGoldStory : level->rewardGoldStorySecond;
        totalGems = isFirstWin ? level->rewardGemsStory : level->rewardGemsStorySecond;
    }
    // The reward-fighter row shows the fighter this win unlocked, on any win.
    SetActive(objRewardCharacter, isGetNewCharacter);
    if (isGetNewCharacter && imgRewardCharacter && state) imgRewardCharacter->SetSprite(state->GetAvatarById(indexCharacterGet));
    SetActive(objRewardGem, totalGems > 0);
    if (txtRewardGolds) txtRewardGolds->SetText(std::to_string(totalGold));
    if (txtRewardGems) txtRewardGems->SetText(std::to_string(totalGems));
}

// The flags are taken by value: the routine outlives the call, and its own copy stays valid across
// the waits.
engine::Routine WinLoseStory::ShowStar(std::vector<int> flags) {
    Play(skeletonWin, "Idle", true);
    if (parWin) parWin->Play();
    co_await engine::WaitSeconds(StarStartWait);
    int n = 0;
    for (size_t i = 0; i < flags.size() && i < imgStars.size(); ++i) {
        if (flags[i] != 1) continue;
        if (imgStars[i]) imgStars[i]->SetSprite(sprStarOn);
        ++n;
    }
    starsPlayed = 0;
    for (int j = 0; j < n; ++j) {
        Sound("stars");
        // Star animations fill from the left, whichever missions were met: flags 1, 0, 1 switch on
        // images 0 and 2 but play skeletons 0 and 1.
        if (engine::SkeletonGraphic* star = skeletonStars[static_cast<size_t>(j)]; star && star->skeleton().skeletonData()) {
            star->skeleton().SetAnimation(0, "Start", false);
            // Queued behind the Start animation, so the idle loop begins when that one ends.
            star->skeleton().AddAnimation(0, "Idle", true, 0);
        }
        ++starsPlayed;
        co_await engine::WaitSeconds(StarStep);
    }
    SetActive(objFireWork, true);
}

engine::Routine WinLoseStory::IEWaitAds() {
    SetActive(objNoThanks, false);
    if (imgSliderWaitX3) imgSliderWaitX3->SetFillAmount(1);
    float t = OfferBar;
    for (;;) {
        co_await engine::NextFrame();
        // Checked after the wait, so the last fill value stays up for a frame before the loop
        // ends.
        if (t <= 0) break;
        t -= engine::Time::fixedDeltaTime();
        if (imgSliderWaitX3) imgSliderWaitX3->SetFillAmount(t / OfferBar);
    }
    // The last step can take t below zero, so the bar is set to exactly empty.
    if (imgSliderWaitX3) imgSliderWaitX3->SetFillAmount(0);
    // Running out of time only reveals the no-thanks choice; the reward is still owed until
    // PayOnce runs.
    SetActive(objNoThanks, true);
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRateUs();
}

void WinLoseStory::ShowAdsIncreaseResource() {
    SetActive(objResultStory, true);
    // One request per screen, and none after payment. If the ad is unavailable or not completed,
    // the handlers from Start pay the single reward.
    if (paid_ || tripleAsked_) return;
    tripleAsked_ = true;
    SetActive(objWatchAdsX3Resource, false);
    AskAd(TypeAds::RewardX3WinGame);
}

void WinLoseStory::WatchAdsIncreaseResource() {
    // Without this check an ad reward arriving after payment would still triple the totals shown.
    if (paid_) return;
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->isStoryLoadPanel = true;
    // Tripled before PayOnce, which credits whatever the totals hold: 100 golds and 5 gems become
    // 300 and 15.
    totalGold *= 3;
    totalGems *= 3;
    if (txtRewardGolds) txtRewardGolds->SetText(std::to_string(totalGold));
    if (txtRewardGems) txtRewardGems->SetText(std::to_string(totalGems));
    PayOnce();
}

void WinLoseStory::ClickNothank() { PayOnce(); }

void WinLoseStory::PayOnce() {
    if (paid_) return;
    Sound("clickButtonPopup");
    ObjectPooling* state = ObjectPooling::THIS.Get();
    // Leaves before paid_ is set, so a reward that cannot be credited yet remains owed.
    if (!state) return;
    // Set ahead of the crediting, so any later call from another button or handler returns at the
    // top.
    paid_ = true;
    state->UserEmpty.golds += static_cast<float>(totalGold);
    state->UserEmpty.gems += static_cast<float>(totalGems);
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->isStoryLoadPanel = true;
    state->SaveUserEmpty();
    SetActive(objResultStory, true);
    SetActive(objWatchAdsX3Resource, false);
    ENGINE_TRACE("story_reward", {"golds", totalGold}, {"gems", totalGems});
}

// ---- Result buttons (each pays a reward still owed first) -------------------------------------

void WinLoseStory::NextStory() {
    Sound("clickButtonPopup");
    ResetBoost();
    // Next moves the stored level forward, so a double press must not get through and skip a
    // level.
    if (isClick) return;
    isClick = true;
    // Paid before the level changes or a scene loads, since the totals live only on this screen.
    PayOnce();
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    // Levels count from 0: with numberAllMap at 324, index 323 is the last and brings up the
    // end-of-campaign popup.
    if (state->storyData.currentMapOpen >= state->numberAllMap - 1) {
        if (comingSoon) comingSoon->ShowComingSoon();
        return;
    }
    const ElementStoryData* next = StoryRecords(*state).Level(state->storyData.currentMapOpen + 1);
    // The next record is looked up before anything moves, so a missing one leaves the current
    // level unchanged.
    if (!next) return;
    ++state->storyData.currentMapOpen;
    state->SaveStoryData();
    // The next fight needs its opponent in the shared state, just as the map's level popup sets
    // it; here no popup is involved.
    state->idNpcChoose = static_cast<int>(next->characterStoryData.name);
    Load(LoadingScene::GamePlay);
}

void WinLoseStory::ReplayStory() {
    ResetBoost();
    Sound("clickButtonPopup");
    // Replaying keeps currentMapOpen, so the same level loads again once the reward is paid.
    PayOnce();
    Load(LoadingScene::GamePlay);
}

void WinLoseStory::HomeStory() {
    Sound("clickButtonPopup");
    PayOnce();
    if (auto* modes = ObjectPooling::ManagerFightMode.Get()) modes->isStoryLoadPanel = true;
    Load(LoadingScene::HomeScene);
}

void WinLoseStory::NextEndMap() {
    // Both result groups are hidden because the replay stays in this scene and would otherwise run
    // beneath them.
    Show(cgLose, false);
    Show(cgWin, false);
    if (GameManager* gm = GameManager::THIS.Get()) gm->ReplayStoryMode();
}

void WinLoseStory::ClosePopup() {
    if (comingSoon) comingSoon->ClosePopup();
}
