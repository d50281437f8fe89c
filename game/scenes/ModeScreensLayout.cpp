/*
 * Turns a built home layout into working mode screens: story map, fighter chooser, versus,
 * tournament bracket and mode selection. Bind resolves button names into actions that share one
 * Refs; Wire adds the components, stores them in that Refs and links the panels to each other. An
 * action does nothing until Ready finds each part set, so binding may come before wiring.
 * WireUnlockPopups has to follow Wire, since it only hands popups to parts already in Refs. A
 * missing object becomes a problem entry and a null field, and the rest is still wired where
 * possible.
 */
#include "game/scenes/ModeScreensLayout.h"

#include <charconv>
#include <functional>
#include <map>

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/CreepId.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "engine/ui/ScrollListView.h"
#include "game/menus/grid/FighterGrid.h"
#include "game/fight/hud/PowerBoostUI.h"
#include "game/modes/chooser/ScrollController.h"
#include "game/modes/versus/PopupTrialUnlockVersus.h"
#include "game/modes/versus/ScrollController.h"
#include "game/modes/select/PopupWarningChangeDifficult.h"
#include "game/modes/select/SelectModeController.h"
#include "game/modes/story/BossStoryClickPopup.h"
#include "game/modes/story/ElementStory.h"
#include "game/modes/story/PanelStoryInforElement.h"
#include "game/modes/story/StoryController.h"
#include "game/modes/tournament/Effect_Tourament.h"
#include "game/modes/tournament/PopupNewTournament.h"
#include "game/modes/tournament/PopupRewardTourament.h"
#include "game/modes/tournament/TouramentController.h"
#include "game/scenes/LayoutFinder.h"

// The parts that button actions reach, as plain pointers that own nothing. A null means that Wire
// has not run, did not get that far or did not find the panel's object. The boss popup is not kept
// here because no handler calls it.
struct ModeScreensLayout::Refs {
    SelectModeController* select = nullptr;
    PopupWarningChangeDifficult* warning = nullptr;
    StoryController* map = nullptr;
    PanelStoryInforElement* info = nullptr;
    TouramentController* bracket = nullptr;
    PopupNewTournament* newTournament = nullptr;
    PopupRewardTourament* champion = nullptr;
    UICanvas::ChooseFighter::ScrollController* chooser = nullptr;
    UICanvas::ScrollVesus::ScrollController* versus = nullptr;
    PopupTrialUnlockVersus* trial = nullptr;
    PowerBoostUI* boost = nullptr;
};

namespace {

using Refs = ModeScreensLayout::Refs;
using Action = engine::UILayout::Action;

// Names matched as a whole. The two empty actions make their names resolve like the others,
// whereas a name absent from both tables gets an empty Action from Bind. The transparent
// std::less<> lets find take a string_view without building a string. A new entry that uses
// another part needs that part in Refs and in Ready.
const std::map<std::string, std::function<void(Refs&)>, std::less<>>& Handlers() {
    static const std::map<std::string, std::function<void(Refs&)>, std::less<>> table = {
        // Toggles and level buttons get their listeners from their components.
        {"SelectModeToggle", [](Refs&) {}},
        {"LevelButton", [](Refs&) {}},
        {"ButtonGo", [](Refs& r) { r.select->ButtonGo(); }},
        {"ClickYesDifficult", [](Refs& r) { r.warning->ClickYes(); }},
        {"ClickNoDifficult", [](Refs& r) { r.warning->ClickNo(); }},
        {"ClickNotification", [](Refs& r) { r.map->ClickNotification(); }},
        {"ChangeCharacterStory", [](Refs& r) { r.map->ChangeCharacterStory(); }},
        {"TabToEndTut", [](Refs& r) { r.map->TabToEndTut(); }},
        {"FightStory", [](Refs& r) { r.info->FightStory(); }},
        {"VersusClickPick", [](Refs& r) { r.versus->ClickPick(); }},
        {"VersusButtonFight", [](Refs& r) { r.versus->ButtonFight(); }},
        {"TrialButtonPrice", [](Refs& r) { r.trial->ButtonPrice(); }},
        {"TrialClickWatchAdsOpen", [](Refs& r) { r.trial->ClickWatchAdsOpen(); }},
        {"TrialClickTrialBtn", [](Refs& r) { r.trial->ClickTrialBtn(); }},
        {"PowerBoostFight", [](Refs& r) { r.boost->Fight(); }},
        {"ChooserButtonGo", [](Refs& r) { r.chooser->ButtonGo(); }},
        {"ChooserClickNotFight", [](Refs& r) { r.chooser->ClickNotFight(); }},
        {"ChooserButtonPrice", [](Refs& r) { r.chooser->ButtonPrice(); }},
        {"ChooserClickWatchAdsOpen", [](Refs& r) { r.chooser->ClickWatchAdsOpen(); }},
        {"TournamentButtonPlay", [](Refs& r) { r.bracket->ButtonPlay(); }},
        {"ClickNewTourament", [](Refs& r) { r.bracket->ClickNewTourament(); }},
        {"ClickYesNewTournament", [](Refs& r) { r.newTournament->ClickYes(); }},
        {"ClickNoNewTournament", [](Refs& r) { r.newTournament->ClickNo(); }},
        {"TournamentShowAds", [](Refs& r) { r.champion->ShowAds(); }},
        {"TournamentClosePanel", [](Refs& r) { r.champion->ClosePanel(); }},
    };
    return table;
}

// Handlers that take a number after ':'.
const std::map<std::string, std::function<void(Refs&, int)>, std::less<>>& NumberHandlers() {
    // Bind supplies the parsed number, so "ClickBigMap:3" ends in map->ClickBigMap(3). The
    // difficulty entry tests the drop-down itself because Ready covers only the panels, and the
    // drop-down stays unset when the layout has no "Difficulty" object.
    static const std::map<std::string, std::function<void(Refs&, int)>, std::less<>> table = {
        {"SelectDifficulty", [](Refs& r, int i) { if (r.select->dropDownDifficult) r.select->dropDownDifficult->Select(i); }},
        {"ClickBigMap", [](Refs& r, int k) { r.map->ClickBigMap(k); }},
        {"ShowAdPowerBoost", [](Refs& r, int i) { r.boost->ShowAdPowerBoost(i); }},
    };
    return table;
}

// One test for all actions: a single missing panel silences every button bound here, even those
// that would not touch it. In return no table entry has to check its own panel pointer.
bool Ready(const Refs& r) { return r.select && r.warning && r.map && r.info && r.bracket && r.newTournament && r.champion && r.chooser &&
           r.versus && r.trial && r.boost;
}

// The avatar of a level's opponent: a playable fighter's avatar, or the creep's picture.
std::string OpponentAvatar(const ObjectPooling& state, int level) {
    const auto& levels = state.storyDataConstance.elementStoryData;
    // Levels are counted through all maps in one list, so the index can run past the data; a
    // negative or too large one gets the black picture.
    if (level < 0 || level >= static_cast<int>(levels.size())) return state.sprBlack;
    const int id = static_cast<int>(levels[static_cast<size_t>(level)].characterStoryData.name);
    // The character's enum value doubles as the id. Creep ids are looked up in the creep data,
    // where a missing record or an empty picture name also falls back to the black picture.
    if (!IsCreepId(id)) return state.GetAvatarById(id);
    const CreepInfor* creep = state.creepData.GetInforCreep(id);
    return creep && !creep->sprCreep.empty() ? creep->sprCreep : state.sprBlack;
}

// A fighter's info block below `at_` ("Name", "HP", "MP", "ATK", "CRIT", "Skeleton").
FighterInfoBlock InfoBlock(const LayoutFinder& at, const std::string& at_) {
    // The braces fill the block by position, so this order has to match FighterInfoBlock's fields.
    // The prefix must bring its own trailing slash: "VersusPanel/NpcInfo/" gives
    // "VersusPanel/NpcInfo/HP". A missing part leaves null in its place.
    return {at.Get<engine::LocalizedText>(at_ + "Name"), at.Get<engine::LocalizedText>(at_ + "HP"),
            at.Get<engine::LocalizedText>(at_ + "MP"),   at.Get<engine::LocalizedText>(at_ + "ATK"),
            at.Get<engine::LocalizedText>(at_ + "CRIT"), at.Get<engine::SkeletonGraphic>(at_ + "Skeleton")};
}

// The fighter chooser with its grid.
UICanvas::ChooseFighter::ScrollController* WireChooser(Refs& refs, const LayoutFinder& at, const engine::UILayout::File& file) {
    // The result goes into refs before the null check, so a missing panel is recorded there as
    // null and Ready stays false. The same pointer is returned for the panels that open the
    // chooser.
    auto* chooser = refs.chooser = at.Add<UICanvas::ChooseFighter::ScrollController>("ChooseFighterPanel", "CHOOSEFIGHTER");
    if (!chooser) return nullptr;
    const std::string p = "ChooseFighterPanel/";
    // The grid component is added to the same object that carries the scroll list. Its cells come
    // from the file's "fighterCell" node, which the versus grid uses too, so a change to that node
    // shows in both.
    if (auto* grid = chooser->grid = at.Add<FighterGrid>(p + "Grid")) {
        grid->cellPrefab = FighterGrid::CellMaker(file.At("fighterCell"));
        grid->SetList(at.Get<engine::ScrollListView>(p + "Grid"));
    }
    const std::string d = p + "Detail/";
    chooser->info = InfoBlock(at, d);
    at.WirePrices(chooser->prices, p + "Prices/");
    chooser->btnFight = at.Get<engine::Button>(p + "Go");
    chooser->objBtnNotFight = at(p + "NotFight");
    chooser->txtNotUnlock = at.Get<engine::Text>(p + "NotUnlock");
    return chooser;
}

// The versus chooser with its lock popup and the pre-fight boost popup.
UICanvas::ScrollVesus::ScrollController* WireVersus(Refs& refs, const LayoutFinder& at, const engine::UILayout::File& file) {
    // The boost and trial popups are separate objects beside the versus panel. They are wired
    // first, so they are in refs even if the versus panel is missing, and the trial popup can be
    // passed on to the versus controller below.
    if (auto* boost = refs.boost = at.Add<PowerBoostUI>("PowerBoostPopup")) {
        for (size_t i = 0; i < PowerBoostUI::BoostCount; ++i) {
            const std::string b = "PowerBoostPopup/Boost" + std::to_string(i) + "/";
            boost->objWatchs[i] = at(b + "Watch");
            boost->objUseds[i] = at(b + "Used");
        }
    }
    auto* trial = refs.trial = at.Add<PopupTrialUnlockVersus>("PopupTrialUnlockVersus");
    if (trial) {
        const std::string t = "PopupTrialUnlockVersus/";
        trial->skeleton = at.Get<engine::SkeletonGraphic>(t + "Skeleton");
        trial->txtName = at.Get<engine::Text>(t + "Name");
        trial->lcHp = at.Get<engine::LocalizedText>(t + "HP");
        trial->lcMp = at.Get<engine::LocalizedText>(t + "MP");
        trial->lcAtk = at.Get<engine::LocalizedText>(t + "ATK");
        trial->lcCrit = at.Get<engine::LocalizedText>(t + "CRIT");
        // Index 0 has no button in this popup, so the loop starts at 1 and n names the object
        // directly: n = 2 looks up "PopupTrialUnlockVersus/Prices/Price2".
        for (size_t n = 1; n < trial->btnPrices.size(); ++n) {
            const std::string b = t + "Prices/Price" + std::to_string(n);
            trial->btnPrices[n] = at(b);
            // The trial button shows no price; asking for its text here would add a false problem
            // to the list.
            if (n != PopupTrialUnlockVersus::TrialButton) trial->txtPrices[n] = at.Get<engine::Text>(b);
        }
    }
    auto* versus = refs.versus = at.Add<UICanvas::ScrollVesus::ScrollController>("VersusPanel", "VERSUS");
    if (!versus) return nullptr;
    const std::string p = "VersusPanel/";
    if (auto* grid = versus->grid = at.Add<FighterGrid>(p + "Grid")) {
        grid->cellPrefab = FighterGrid::CellMaker(file.At("fighterCell"));
        grid->SetList(at.Get<engine::ScrollListView>(p + "Grid"));
    }
    versus->playerInfo = InfoBlock(at, p + "PlayerInfo/");
    versus->npcInfo = InfoBlock(at, p + "NpcInfo/");
    versus->popupTrialUnlockVersus = trial;
    // This text lies inside the trial popup but is held by the versus controller, so its path does
    // not start with the panel's prefix.
    versus->lcInfor = at.Get<engine::LocalizedText>("PopupTrialUnlockVersus/Infor");
    versus->objTrial = at(p + "Trial");
    versus->txtTrialInfor = at.Get<engine::Text>(p + "Trial/Time");
    versus->objFight = at(p + "Fight");
    versus->skeletonPick_Repick = at.Get<engine::SkeletonGraphic>(p + "Pick/Skin");
    versus->lcPick_Repick = at.Get<engine::LocalizedText>(p + "Pick/Label");
    versus->cgPowerBoost = at.Get<engine::CanvasGroup>("PowerBoostPopup");
    versus->objChoosePlayer = at(p + "ChoosePlayer");
    versus->objChooseNpc = at(p + "ChooseNpc");
    return versus;
}

// The bracket with its popups and header.
TouramentController* WireTournament(Refs& refs, const LayoutFinder& at, PanelBase* chooser) {
    // The panel's name comes from MainMenuCanvas, so the object in the layout must carry exactly
    // that name for this and the paths below to match.
    const std::string b = std::string(MainMenuCanvas::kTouramentPanelName) + "/";
    auto* bracket = refs.bracket = at.Add<TouramentController>(MainMenuCanvas::kTouramentPanelName, "TOURNAMENT");
    auto* popup = refs.newTournament = at.Add<PopupNewTournament>("PopupNewTournament");
    auto* champion = refs.champion = at.Add<PopupRewardTourament>("PopupRewardTourament");
    if (champion) {
        const std::string c = "PopupRewardTourament/";
        champion->cgThis = at.Get<engine::CanvasGroup>("PopupRewardTourament");
        champion->txtRewards = {at.Get<engine::Text>(c + "Gold/Value"), at.Get<engine::Text>(c + "Gem/Value")};
        champion->objNothanks = at(c + "NoThanks");
        champion->objClaim = at(c + "Claim");
        champion->objWatchAd = at(c + "WatchAd");
        champion->imgSlider = at.Get<engine::Image>(c + "Bar");
    }
    if (!bracket) return nullptr;
    // LevelSlots gives the number of slots in each level, and each slot has one line. For level 0
    // and i = 1 the paths end in "Level0/Slot1" and "Lines0/Line1". A missing image is pushed as
    // null, which keeps the slot and line at index i paired.
    for (size_t level = 0; level < TouramentController::LevelSlots.size(); ++level)
        for (int i = 0; i < TouramentController::LevelSlots[level]; ++i) {
            const std::string n = std::to_string(level) + "/";
            bracket->imgLevels[level].push_back(at.Get<engine::Image>(b + "Level" + n + "Slot" + std::to_string(i)));
            bracket->objLines[level].push_back(at.Get<engine::Image>(b + "Lines" + n + "Line" + std::to_string(i)));
        }
    bracket->sprAnonymousLeft = "Avatar/0";
    bracket->sprAnonymousRight = "Avatar/0";
    bracket->sprWinLose = {"TournamentWin", "TournamentLose"};
    bracket->objWinLoseHeader = at(b + "WinLoseHeader");
    bracket->imgWinLose = at.Get<engine::Image>(b + "WinLoseHeader");
    bracket->lcWinLose = at.Get<engine::LocalizedText>(b + "WinLoseHeader/Text");
    bracket->objTxtRound = at(b + "Round");
    bracket->lcRound = at.Get<engine::LocalizedText>(b + "Round");
    bracket->objBtnnewTournament = at(b + "NewTournament");
    bracket->imgChampionWin = at.Get<engine::Image>(b + "Champion");
    bracket->popUpReward = champion;
    // May be null when the chooser panel is missing; the bracket is wired all the same.
    bracket->chooseFightCharacter = chooser;
    bracket->skeletonGraphicsBtnPlay = at.Get<engine::SkeletonGraphic>(b + "Play/Skin");
    bracket->lcBtnPlay = at.Get<engine::LocalizedText>(b + "Play/Label");
    bracket->cgWarningNewTournament = popup;
    // The effect component is put on the layout's object here, so its parts can be filled only if
    // that object exists. Otherwise the bracket's effect pointer is left as it was.
    if (engine::GameObject* header = at(b + "Effect")) {
        auto* effect = bracket->effect_Tourament = header->AddComponent<Effect_Tourament>();
        effect->skeletonGraphic = at.Get<engine::SkeletonGraphic>(b + "Effect");
        effect->particleSystem_Win = at.Get<engine::ParticleSystem>(b + "Effect/Particles");
    }
    return bracket;
}

}  // namespace

// Starts with all pointers null. The same instance must go to Bind and to Wire, or the buttons
// will watch a Refs that is never filled.
std::shared_ptr<ModeScreensLayout::Refs> ModeScreensLayout::NewRefs() { return std::make_shared<Refs>(); }

// Turns a handler name from the layout into an action. The action holds the shared Refs, which
// keeps it alive as long as a button does, and reads the pointers on each press, not at binding
// time. An empty Action means that the name is unknown or its number cannot be read.
Action ModeScreensLayout::Bind(const std::shared_ptr<Refs>& refs, std::string_view name) {
    if (auto it = Handlers().find(name); it != Handlers().end()) {
        auto fn = it->second;
        return [refs, fn] {
            if (Ready(*refs)) fn(*refs);
        };
    }
    // Only names without an exact match get here. "SelectDifficulty:2" splits into the key
    // "SelectDifficulty" and the digits "2"; without a colon there is nothing left to try.
    const size_t colon = name.find(':');
    if (colon == std::string_view::npos) return {};
    auto it = NumberHandlers().find(name.substr(0, colon));
    int n = 0;
    const std::string_view digits = name.substr(colon + 1);
    // The handler must exist and the number must parse. from_chars reports an error for an empty
    // text, as in "ClickBigMap:", for a leading plus sign and for a value too large for int, and
    // each of these yields no action.
    if (it == NumberHandlers().end() ||
        std::from_chars(digits.data(), digits.data() + digits.size(), n).ec != std::errc{})
        return {};
    auto fn = it->second;
    // The number is captured by value, since name is only a view that may be gone by the time of
    // the press.
    return [refs, fn, n] {
        if (Ready(*refs)) fn(*refs, n);
    };
}

// Needs a layout that is already built, because `at` searches its objects. The order follows the
// links: the chooser comes first since the bracket, map and mode selection point to it, and the
// mode selection comes last since it points to all the others.
void ModeScreensLayout::Wire(Refs& refs, const LayoutFinder& at, MainMenuCanvas& menu, const engine::UILayout::File& file,
                             std::vector<std::string>& problems) {
    // May be null; only the boss avatars depend on it, and their list then stays empty.
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    auto* chooser = WireChooser(refs, at, file);
    menu.touramentController = WireTournament(refs, at, chooser);

    // The story map.
    auto* map = refs.map = at.Add<StoryController>(PanelBase::kStoryPanelName, "STORYMAP");
    auto* info = refs.info = at.Add<PanelStoryInforElement>("PanelStoryInfor");
    auto* boss = at.Add<BossStoryClickPopup>("BossStoryClickPopup");
    if (map) {
        const std::string m = std::string(PanelBase::kStoryPanelName) + "/";
        // These three may be null if their own objects were not found. The map keeps whatever it
        // is given, and the missing object has already been reported.
        map->chooseFightCharacterPanel = chooser;
        map->panelStoryInfor = info;
        map->bossClickBossPopup = boss;
        map->imgBgMap = at.Get<engine::Image>(m + "MapPicture");
        map->objArrow = at(m + "Arrow");
        map->objLockMap = at(m + "Lock");
        map->txtMapName = at.Get<engine::LocalizedText>(m + "Lock/MapName");
        map->objNotification = at(m + "Badge");
        map->objTut1 = at(m + "Hint1");
        map->objTut2 = at(m + "Hint2");
        // The choose frame is looked for under the first map's entry. The test also guards the
        // second lookup against a null object.
        map->trnChooseList = at(m + "MapList/Map0/ChooseFrame") ? &at(m + "MapList/Map0/ChooseFrame")->transform() : nullptr;
        // Each list gets one entry per map, null where the object is missing, so index k means the
        // same map in all of them. For k = 2 these are "MapList/Map2", its "Lock", "StoryMap/2"
        // and "STORY_MAP_2".
        for (int k = 0; k < StoryController::MapCount; ++k) {
            const std::string entry = m + "MapList/Map" + std::to_string(k);
            engine::GameObject* go = at(entry);
            map->listTrnParent.push_back(go ? &go->transform() : nullptr);
            map->imgScrollBgs.push_back(go ? go->GetComponent<engine::Image>() : nullptr);
            map->objLockScrollMaps.push_back(at(entry + "/Lock"));
            map->listImageAssetReference.push_back("StoryMap/" + std::to_string(k));
            map->stringMapNames.push_back("STORY_MAP_" + std::to_string(k));
            if (state) {
                // Each map adds two avatars, for its places 8 and 17, which are also the places of
                // the two boss images set below. Map k therefore owns entries 2k and 2k + 1: map 1
                // fills entries 2 and 3.
                map->sprBossAvatar.push_back(OpponentAvatar(*state, k * StoryController::LevelsPerMap + 8));
                map->sprBossAvatar.push_back(OpponentAvatar(*state, k * StoryController::LevelsPerMap + 17));
            }
        }
        // The JSON library throws on a missing key, a point with fewer than two values or a value
        // that is not a number. Catching it here turns bad data into a problem entry and lets the
        // remaining wiring go on.
        try {
            for (const engine::Json& anchors : file.Data().at("storyAnchors")) {
                auto& list = map->listPos.emplace_back();
                for (const engine::Json& p : anchors) list.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
            }
        } catch (const nlohmann::json::exception& e) {
            problems.push_back(std::string("the home layout's storyAnchors: ") + e.what());
        }
        // Checked after a failed read as well, so one broken anchor list can produce two messages.
        if (map->listPos.size() != StoryController::MapCount)
            problems.push_back("the home layout needs storyAnchors for " + std::to_string(StoryController::MapCount) + " maps");
        for (int p = 0; p < StoryController::LevelsPerMap; ++p) {
            const std::string path = m + "Levels/Level" + std::to_string(p);
            engine::GameObject* go = at(path);
            if (!go) {
                // The null keeps later levels at their own index: without it, Level5 would land at
                // index 4 if Level4 were missing.
                map->listElements.push_back(nullptr);
                continue;
            }
            auto* level = go->AddComponent<Story::ElementStory>();
            // An "Avatar" child is what marks a boss place. It is searched with Find and not with
            // `at`, because normal levels lack it and would each be reported as a problem.
            const bool bossPlace = go->transform().Find("Avatar") != nullptr;
            level->typeElement = bossPlace ? Story::TypeElementStory::Boss : Story::TypeElementStory::Normal;
            for (int i = 0; i < 3; ++i) level->listImgStar.push_back(at.Get<engine::Image>(path + "/Stars/Star" + std::to_string(i)));
            map->listElements.push_back(level);
        }
        // The size test must come first, as it guards the two index reads. Both boss places have
        // to exist, otherwise neither image is set.
        if (map->listElements.size() > 17 && map->listElements[8] && map->listElements[17]) {
            map->imgBoss1 = at.Get<engine::Image>(m + "Levels/Level8/Avatar");
            map->imgBoss2 = at.Get<engine::Image>(m + "Levels/Level17/Avatar");
        }
        // Registers the names collected per map above as sprite references, so this has to run
        // after that loop has filled the list.
        for (const std::string& reference : map->listImageAssetReference)
            engine::AssetLoader::Get().RegisterReference(engine::AssetKind::Sprite, reference);
    }
    if (info) {
        const std::string i = "PanelStoryInfor/";
        info->cgThis = at.Get<engine::CanvasGroup>("PanelStoryInfor");
        info->txtCharacterName = at.Get<engine::Text>(i + "Name");
        info->imgCharacter = at.Get<engine::Image>(i + "Avatar");
        info->txtGold = at.Get<engine::Text>(i + "Reward/Gold/Value");
        info->txtGems = at.Get<engine::Text>(i + "Reward/Gem/Value");
        info->txtHp = at.Get<engine::LocalizedText>(i + "Hp");
        info->txtMp = at.Get<engine::LocalizedText>(i + "Mp");
        info->txtAtk = at.Get<engine::LocalizedText>(i + "Atk");
        info->txtCrit = at.Get<engine::LocalizedText>(i + "Crit");
        // The array's size sets how many stars the layout must have, counted from "Stars/Star0".
        for (size_t s = 0; s < info->imgStars.size(); ++s)
            info->imgStars[s] = at.Get<engine::Image>(i + "Stars/Star" + std::to_string(s));
    }
    if (boss) {
        boss->objReward = at("BossStoryClickPopup/Reward");
        boss->imgRewardCharacter = at.Get<engine::Image>("BossStoryClickPopup/Reward/Avatar");
        boss->txtRewardGold = at.Get<engine::Text>("BossStoryClickPopup/Reward/Gold/Value");
        boss->txtRewardGem = at.Get<engine::Text>("BossStoryClickPopup/Reward/Gem/Value");
    }

    // The chooser was wired before the bracket and the map existed, so its links back to them can
    // only be set now.
    if (chooser) {
        chooser->touramentPanel = refs.bracket;
        chooser->panelStoryMap = map;
    }

    // The mode selection.
    auto* select = refs.select = at.Add<SelectModeController>("SelectModePanel", "SELECTMODE");
    auto* warning = refs.warning = at.Add<PopupWarningChangeDifficult>("PopupWarningChangeDifficult");
    menu.selectModeController = select;
    // Without this panel the function ends before WireVersus, so the versus, trial and boost
    // pointers stay null. Ready then stays false and no button bound through Bind acts, although
    // the story map and bracket are wired.
    if (!select) return;
    const std::string s = "SelectModePanel/";
    // Toggle i and picture "Mode/i" belong to the same mode, so the two loops must count alike.
    for (int i = 0; i < SelectModeController::ModeCount; ++i)
        select->toggleModeGames[static_cast<size_t>(i)] = at.Get<engine::Toggle>(s + "Toggles/Toggle" + std::to_string(i));
    select->lcModeName = at.Get<engine::LocalizedText>(s + "Title");
    select->lcInforMode = at.Get<engine::LocalizedText>(s + "Infor");
    select->imgMode = at.Get<engine::Image>(s + "Picture");
    for (int i = 0; i < SelectModeController::ModeCount; ++i) select->sprMode.push_back("Mode/" + std::to_string(i));
    if (engine::GameObject* difficulty = at(s + "Difficulty")) {
        auto* dropDown = select->dropDownDifficult = difficulty->AddComponent<engine::Dropdown>();
        std::vector<std::string> options;
        // The terms are translated once, here, into plain strings. The options keep the order of
        // DifficultyTerms, so reordering that list changes which difficulty an option index stands
        // for.
        for (const char* term : SelectModeController::DifficultyTerms)
            options.push_back(engine::Localization::Current().GetTerm(term));
        dropDown->AddOptions(options);
    }
    select->storyMapPanel = map;
    select->chooseFightCharacterPanel = chooser;
    // The versus screens are wired only at this point, and a missing versus panel gives null here.
    select->versusModeController = WireVersus(refs, at, file);
    select->touramentPanel = menu.touramentController;
    select->objReward = at(s + "Reward");
    select->objGemReward = at(s + "Reward/Gem");
    select->objRewardCharacter = at(s + "Reward/RewardCharacter");
    select->txtGoldReward = at.Get<engine::Text>(s + "Reward/Gold/Value");
    select->txtGemReward = at.Get<engine::Text>(s + "Reward/Gem/Value");
    select->popupChangeDifficult = warning;
    // The warning popup works on the same drop-down as the mode selection and points back to it,
    // so it is filled only after the drop-down has been created above.
    if (warning) {
        warning->dropDownDifficult = select->dropDownDifficult;
        warning->touramentController = refs.bracket;
        warning->selectmode = select;
    }
}

// Hands over popups that are built elsewhere. It must run after Wire: parts that are still null
// are skipped silently, with no problem entry. The pointers are stored as they come, so the popups
// have to outlive the panels' use of them.
void ModeScreensLayout::WireUnlockPopups(Refs& refs, PopupConfirm* confirm, PopupNotEnoughMoney* notEnough,
                                         PopupUnlockCharacter* reveal, PanelBase* gift) {
    if (auto* versus = refs.versus) {
        versus->popupUnlockCharacter = reveal;
        versus->panelGift = gift;
    }
    if (auto* trial = refs.trial) {
        trial->m_PopupConfirm = confirm;
        trial->m_PopupNotEnoughMoney = notEnough;
    }
    // The chooser gets all four, while the versus controller and its trial popup share them: the
    // reveal and gift panels go to the controller, the confirm and money popups to the trial
    // popup.
    if (auto* chooser = refs.chooser) {
        chooser->m_PopupConfirm = confirm;
        chooser->m_PopupNotEnoughMoney = notEnough;
        chooser->popupUnlockCharacter = reveal;
        chooser->panelGift = gift;
    }
}
