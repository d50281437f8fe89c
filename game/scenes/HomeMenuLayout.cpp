/*
 * Builds the home screen from the HomeScene.json layout and connects its nodes to the menu
 * components. Build first creates the tree, binding the buttons' handler names to actions, then
 * adds the panel components path by path and hands them the texts, images and objects they drive.
 * The actions reach those components through a shared Refs record, which is still empty while the
 * tree is built and is therefore read at the press. Popups that several screens share are made
 * late, and the screens get their pointers afterwards. A panel that comes back null has its block
 * of wiring skipped.
 */
#include "game/scenes/HomeMenuLayout.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListView.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIParticles.h"
#include "game/core/DataAssets.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/settings/PanelQuitGame.h"
#include "game/menus/shop/ShopUIController.h"
#include "game/menus/settings/PopupLoadedGpCloudPanel.h"
#include "game/menus/settings/PopupRequestLogin.h"
#include "game/menus/settings/SavePrefLanguage.h"
#include "game/menus/settings/SettingController.h"
#include "game/menus/settings/SettingSwitch.h"
#include "game/menus/collection/CollectionController.h"
#include "game/menus/collection/ScrollController.h"
#include "game/menus/daily/DailyRewardController.h"
#include "game/menus/daily/DayEmpty.h"
#include "game/menus/spin/PopupRewardSpinController.h"
#include "game/menus/spin/SpinController.h"
#include "game/menus/missions/AchievementManager.h"
#include "game/menus/missions/AchievementQuestController.h"
#include "game/menus/gift/GiftCodeController.h"
#include "game/menus/gift/PanelGift.h"
#include "game/menus/grid/FighterGrid.h"
#include "game/menus/missions/MissionElement.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/popups/PopupConfirm.h"
#include "game/menus/popups/PopupNotEnoughMoney.h"
#include "game/menus/popups/PopupReward.h"
#include "game/menus/popups/PopupUnlockCharacter.h"
#include "game/menus/wallet/CoinGemController.h"
#include "game/menus/wallet/RoyalCollectingAnimation.h"
#include "game/menus/wallet/RoyalCollectingController.h"
#include "game/scenes/LayoutFinder.h"
#include "game/scenes/ModeScreensLayout.h"

namespace {

using engine::GameObject;
using Action = engine::UILayout::Action;

// The components the buttons reach; set once the tree is built.
struct Refs {
    // Doubles as the ready flag: the actions made by BinderFor do nothing while it is null, so it
    // has to be set for any handler of the table to run.
    MainMenuCanvas* menu = nullptr;
    AchievementQuestController* quests = nullptr;
    PopupReward* reward = nullptr;
    PopupUnlockCharacter* unlock = nullptr;
    PopupNotEnoughMoney* notEnough = nullptr;
    SettingController* setting = nullptr;
    PanelQuitGame* quit = nullptr;
    PopupRequestLogin* requestLogin = nullptr;
    PopupLoadedGpCloudPanel* cloudPrompt = nullptr;
    DailyRewardController* daily = nullptr;
    // The spin panel and its reward popup are kept apart because their buttons call different
    // objects: ClickSpinRotateFree goes to the panel, ClaimSpin to the popup.
    SpinController* spin = nullptr;
    PopupRewardSpinController* spinReward = nullptr;
    UICanvas::Collections::ScrollController* collection = nullptr;
    PanelGift* gift = nullptr;
    GiftCodeController* giftCode = nullptr;
};

// What every handler name of the layout does.
const std::map<std::string, std::function<void(Refs&)>, std::less<>>& Handlers() {
    // Built on the first call and shared by every later home. The keys must match the layout's
    // handler names letter for letter; the ":1" and ":0" endings are part of the name and are not
    // parsed. The std::less<> comparison lets find take a string_view without making a string for
    // each lookup.
    static const std::map<std::string, std::function<void(Refs&)>, std::less<>> table = {
        {"BackClick", [](Refs& r) { r.menu->BackClick(); }},
        {"OpenShopPanel", [](Refs& r) { r.menu->OpenShopPanel(); }},
        {"OpenAchievementQuestPanel:1", [](Refs& r) { r.menu->OpenAchievementQuestPanel(1); }},
        {"OpenAchievementQuestPanel:0", [](Refs& r) { r.menu->OpenAchievementQuestPanel(0); }},
        {"OpenCollectionPanel", [](Refs& r) { r.menu->OpenCollectionPanel(); }},
        {"OpenSettingPanel", [](Refs& r) { r.menu->OpenSettingPanel(); }},
        {"OpenSpinPanel", [](Refs& r) { r.menu->OpenSpinPanel(); }},
        {"OpenSelectModePanel", [](Refs& r) { r.menu->OpenSelectModePanel(); }},
        {"OpenGiftPanel", [](Refs& r) { r.menu->OpenGiftPanel(); }},
        {"ToggleQuest", [](Refs& r) { r.quests->ToggleValueChanged_Quest(*r.quests->tgQuest); }},
        {"ToggleAchievement", [](Refs& r) { r.quests->ToggleValueChanged_Achievement(*r.quests->tgAchievement); }},
        {"ShowAdsX3Daily", [](Refs& r) { r.reward->ShowAdsX3Daily(); }},
        {"ShowAdsX2Quest", [](Refs& r) { r.reward->ShowAdsX2Quest(); }},
        // The paying buttons also close the popup, as the stack's back action.
        // The daily choices also record the daily claim.
        {"Button_Daily_NoThanks", [](Refs& r) { r.daily->Button_No_Thanks(); r.menu->BackClick(); }},
        {"Button_OK_Daily_Reward", [](Refs& r) { r.daily->Button_Claim_X3(); r.menu->BackClick(); }},
        {"Button_Claim", [](Refs& r) { r.daily->Button_Claim(); }},
        {"ClickSpinRotateFree", [](Refs& r) { r.spin->ClickSpinRotateFree(); }},
        {"RollSpineByGem", [](Refs& r) { r.spin->RollSpineByGem(); }},
        {"ShowAds", [](Refs& r) { r.spin->ShowAds(); }},
        {"Roll10Time", [](Refs& r) { r.spin->Roll10Time(); }},
        {"ClickClaimCharacter", [](Refs& r) { r.spin->ClickClaimCharacter(); }},
        {"ClaimSpin", [](Refs& r) { r.spinReward->Claim(); }},
        {"WatchAdsDoubleResource", [](Refs& r) { r.spinReward->WatchAdsDoubleResource(); }},
        {"Button_Quest_No_Thank", [](Refs& r) { r.reward->Button_Quest_No_Thank(); r.menu->BackClick(); }},
        {"Button_Mission_X2_Success_OK",
         [](Refs& r) { r.reward->Button_Mission_X2_Success_OK(); r.menu->BackClick(); }},
        {"Button_Shop_OK", [](Refs& r) { r.reward->Button_Shop_OK(); r.menu->BackClick(); }},
        // The shop's tabs are wired to their pages by the shop itself.
        {"ShopTab", [](Refs&) {}},
        {"ClickWatchAdsGift", [](Refs& r) { r.gift->ClickWatchAds(); }},
        {"OpenGiftCodePanel", [](Refs& r) { r.setting->OpenGiftCodePanel(); }},
        {"ConfirmGift", [](Refs& r) { r.giftCode->ConfirmGift(); }},
        {"ClosePanelGiftCode", [](Refs& r) { r.giftCode->ClosePanel(); }},
        {"GetRewardGiftGoldGem", [](Refs& r) { r.giftCode->GetRewardGiftGoldGem(); r.menu->BackClick(); }},
        {"ButtonPrice", [](Refs& r) { r.collection->ButtonPrice(); }},
        {"ClickWatchAdsOpen", [](Refs& r) { r.collection->ClickWatchAdsOpen(); }},
        // The confirmation of every screen confirms through the collection screen.
        {"Button_Confirm", [](Refs& r) { r.collection->Button_Confirm(); }},
        {"ConfirmUnlock", [](Refs& r) { r.unlock->Button_Confirm_Stop_Particle(); r.menu->BackClick(); }},
        {"ShowAdGetResource", [](Refs& r) { r.notEnough->ShowAdGetResource(); }},
        {"Button_Shop", [](Refs& r) { r.notEnough->Button_Shop(); }},
        {"ClickMusic", [](Refs& r) { r.setting->m_musicController->ClickSound(); }},
        {"ClickSound", [](Refs& r) { r.setting->m_SoundController->ClickSound(); }},
        {"ClickVibrate", [](Refs& r) { r.setting->m_vibrateController->ClickSound(); }},
        {"LanguageVi", [](Refs& r) { r.setting->ToggleLanguage(0); }},
        {"LanguageEn", [](Refs& r) { r.setting->ToggleLanguage(1); }},
        {"Button_Feedback", [](Refs& r) { r.setting->Button_Feedback(); }},
        {"Button_OpenPopupRate", [](Refs& r) { r.setting->Button_OpenPopupRate(); }},
        {"Button_Followus", [](Refs& r) { r.setting->Button_Followus(); }},
        {"Button_Privacy", [](Refs& r) { r.setting->Button_Privacy(); }},
        {"Button_LoginGooglePlay", [](Refs& r) { r.setting->Button_LoginGooglePlay(); }},
        {"QuitGame", [](Refs& r) { r.quit->QuitGame(); }},
        {"LoginGGplay", [](Refs& r) { r.requestLogin->LoginGGplay(); }},
        {"BtnYesClick", [](Refs& r) { r.cloudPrompt->BtnYesClick(); }},
        {"BtnCancelClick", [](Refs& r) { r.cloudPrompt->BtnCancelClick(); }},
    };
    return table;
}

engine::UILayout::Binder BinderFor(const std::shared_ptr<Refs>& refs,
                                   const std::shared_ptr<ModeScreensLayout::Refs>& modes) {
    // Both records are captured as shared pointers, by the binder and again by the actions it
    // returns, so they live as long as a button can still call them, well after Build has
    // returned.
    return [refs, modes](std::string_view name) -> Action {
        auto it = Handlers().find(name);
        // This table is asked first, so a name found in both places runs the entry here;
        // everything else is left to the mode screens, which decide whether they know it.
        if (it == Handlers().end()) return ModeScreensLayout::Bind(modes, name);
        auto fn = it->second;
        // The action holds the record, not a component, because at this moment the tree is still
        // being built and the pointers are null. Binding a component directly would freeze that
        // null into the button.
        return [refs, fn] {
            if (refs->menu) fn(*refs);
        };
    };
}


// A factory building one copy of a layout node (rows, flying icons). The
// node keeps its file alive and is built in place, not from a copy of it.
std::function<GameObject*()> Maker(const engine::UILayout::File& file, const char* key,
                                   engine::UILayout::Binder binder, std::function<void(GameObject&)> finish) {
    // The node is looked up once, when the factory is made, and every copy is built from it. Each
    // copy starts without a parent, so the caller has to place it. Problems found while building a
    // copy go into a local list and are dropped, which keeps a list of many rows from repeating
    // the same message.
    return [node = file.At(key), binder, finish] {
        std::vector<std::string> ignored;
        GameObject* go = engine::UILayout::Build(node, nullptr, binder, ignored);
        // Both the build and the callback may be empty: the shop cards pass {} for finish, and
        // such a copy is returned just as it was built.
        if (go && finish) finish(*go);
        return go;
    };
}

void SetUpMissionRow(GameObject& go) {
    // Turns a freshly built "missionRow" tree into a working row. It runs once per copy, both for
    // the rows of the lists and for the single all-quests row, and adds the component itself, so
    // calling it twice on one object would give that object two of them.
    auto* row = go.AddComponent<MissionElement>();
    auto* t = &go.transform();
    // Paths are relative to the row's own root, so many copies can exist without finding each
    // other's nodes. A missing node gives null, and the checks below then leave that field as the
    // component made it.
    auto find = [t](std::string_view p) { engine::Transform* x = t->Find(p); return x ? &x->gameObject() : nullptr; };
    if (auto* c = find("Content")) row->lcContent = c->GetComponent<engine::LocalizedText>();
    if (auto* p = find("Progress")) row->txtProgress = p->GetComponent<engine::Text>();
    if (auto* f = find("Bar/Fill")) row->imgProgress = f->GetComponent<engine::Image>();
    for (int i = 0; i < 2; ++i) {
        // The slots are numbered from 0 as in the layout: for i = 1 the texts and icons come from
        // "Reward1/Value" and "Reward1/Icon" and go into index 1 of the two lists.
        const std::string slot = "Reward" + std::to_string(i);
        if (auto* v = find(slot + "/Value")) row->listTxtReward[i] = v->GetComponent<engine::Text>();
        if (auto* ic = find(slot + "/Icon")) row->listImgIcon[i] = ic->GetComponent<engine::Image>();
    }
    // The second slot is also kept as a whole object, beside its text and icon, so the row can
    // handle the slot in one piece.
    row->rewardHolder1 = find("Reward1");
    if (auto* b = find("Button")) {
        row->imgButton = b->GetComponent<engine::Image>();
        row->txtButton = b->GetComponentInChildren<engine::LocalizedText>();
        // The layout's own handler for this button is an empty action, since a name cannot tell
        // which row was pressed; this listener supplies the row. It holds a weak handle and checks
        // it, so a press after the row has gone does nothing instead of using a dead pointer.
        engine::Weak<MissionElement> self(row);
        b->GetComponent<engine::Button>()->onClick.AddListener([self] {
            if (auto* r = self.Get()) r->Button_Claim_Go();
        });
    }
}

// The idle keys of the fighter records (a record without one has none).
struct IdleKey {
    // The optional separates a record without the key from one whose key holds an empty string:
    // the first is left out of the reference list, the second is kept.
    std::optional<std::string> assetReferenceIdle;
};
bool read_json(engine::JsonCursor& in, IdleKey& value, std::type_identity<IdleKey>) {
    static constexpr std::string_view names[] = {"assetReferenceIdle"};
    // The index given to the callback is unused because names has a single entry. emplace first
    // puts an empty string into the optional and the value is then read straight into it, without
    // a temporary.
    return engine::ReadJsonRecord(in, names, [&](std::size_t) {
        return engine::ReadJsonValue(in, value.assetReferenceIdle.emplace());
    });
}
struct IdleKeys {
    // Has the same name as the list's key in the data, which is also the key that the document
    // path in RegisterIdlePreviews looks up; the two must change together.
    std::vector<IdleKey> listDataPrivate;
};
OMBRELUX_JSON_READER(IdleKeys, listDataPrivate)

// The fighters' idle previews: every fighter's idle reference exists, and all
// of them show the generic fighter skeleton.
void RegisterIdlePreviews() {
    // Loaded once for the whole run. A failed load is remembered as null as well: the static is
    // initialised by then, so later homes do not try the file again.
    static const auto generic = [] {
        auto data = engine::SkeletonData::LoadFile(DataAssets::Root() / "skeleton" / "Fighter.json");
        return data ? std::shared_ptr<const engine::SkeletonData>(data.Value()) : nullptr;
    }();
    // A resolver set earlier is left in place. The one installed here ignores the key it is asked
    // for and returns the same shared skeleton each time; the lambda needs no capture because the
    // pointer is a static.
    if (!ObjectPooling::skeletonDataResolver)
        ObjectPooling::skeletonDataResolver = [](const std::string&) { return generic; };
    // Only the records' idle keys are read, straight from the text (the rest
    // of each record passed over): converting every fighter's whole record
    // here cost more than the rest of the home's wiring (the game state
    // converts them once on its own). A text that does not read so goes
    // through the document, which skips records and keys of the wrong type.
    static const auto references = [] {
        // The list is gathered on the first call and reused by later homes, so a change of the
        // data during the run does not reach it.
        std::vector<std::string> keys;
        if (auto text = DataAssets::Text("DataCharacter"))
            if (auto idle = engine::ReadJsonText<IdleKeys>(*text)) {
                // The records are temporary, so their strings are moved out instead of copied.
                for (auto& record : idle->listDataPrivate)
                    if (record.assetReferenceIdle) keys.push_back(std::move(*record.assetReferenceIdle));
                // Returns even when the list is empty: a text that reads properly but holds no
                // idle key is a valid result and does not go on to the slower document path. That
                // path is reached when there is no text or when reading it failed.
                return keys;
            }
        auto doc = DataAssets::Document("DataCharacter");
        if (!doc) return keys;
        auto list = doc.Value()->find("listDataPrivate");
        // Without the list, or with something other than an array under its key, there are no
        // references to register and the empty result is kept.
        if (list == doc.Value()->end() || !list->is_array()) return keys;
        for (const engine::Json& record : *list) {
            // One bad record costs only itself: a record that is not an object, or whose key is
            // missing or not a string, is passed over and the rest are still read.
            if (!record.is_object()) continue;
            auto key = record.find("assetReferenceIdle");
            if (key != record.end() && key->is_string()) keys.push_back(key->get<std::string>());
        }
        return keys;
    }();
    auto& loader = engine::AssetLoader::Get();
    // Only the gathering of the keys is done once; the registration itself is repeated for every
    // home that is built.
    for (const auto& key : references) loader.RegisterReference(engine::AssetKind::Skeleton, key);
}

}  // namespace

std::string HomeMenuLayout::LayoutPath() { return (DataAssets::Root() / "layout" / "HomeScene.json").string(); }

// Returns the canvas, or null when the layout cannot be read, with the reason added to problems.
// The order inside matters: the record and the binder come first because the tree needs them, the
// tree comes before the finder that searches it, and shared popups come after the panels that
// receive them.
GameObject* HomeMenuLayout::Build(std::vector<std::string>& problems) {
    // Read into compact nodes (no document) and kept for the next start of
    // the home: it is the largest file a start reads.
    auto layout = engine::UILayout::ReadNodes(LayoutPath());
    if (!layout) {
        // Nothing has been created at this point, so there is no half-built canvas to remove.
        problems.push_back(layout.Error());
        return nullptr;
    }
    const engine::UILayout::File& file = *layout.Value();
    // Handed to the binder empty and filled further down, as each component is added. Replacing
    // the pointer later, instead of filling the record it points to, would leave the buttons with
    // the old empty one.
    auto refs = std::make_shared<Refs>();
    auto modes = ModeScreensLayout::NewRefs();
    auto binder = BinderFor(refs, modes);
    // The row's own button is bound to its row once built.
    auto rowBinder = [](std::string_view name) -> Action {
        // Two different answers: an action that does nothing accepts the name, while an empty
        // Action says that the name has no handler here. The real listener is added by
        // SetUpMissionRow.
        return name == "Button_Claim_Go" ? Action([] {}) : Action{};
    };

    GameObject* canvas = GameObject::Create("HomeCanvas");
    // Laid out now rather than at its deferred wake-up: the tree is then
    // built in place instead of moved again, object by object, afterwards.
    canvas->AddComponent<engine::Canvas>()->SetReferenceResolution(engine::Canvas::kReferenceResolution);
    // Only the children of "home" are built, directly under the canvas; the canvas takes the place
    // of the "home" node itself. That is why the paths below start with names such as "TopBar/"
    // and not with "home/".
    file.At("home").ForEachChild([&](const engine::UILayout::NodeRef& child) {
        engine::UILayout::Build(child, &canvas->transform(), binder, problems);
    });
    // Three uses return from here on: at(path) gives the object, at.Get a component that the
    // layout already put there, and at.Add puts a new component on the object. All three can come
    // back null, so a result is checked before it is dereferenced, while a plain pointer field
    // simply takes the null.
    LayoutFinder at(canvas, problems, "home");

    auto* menu = at.Add<MainMenuCanvas>("MainMenuCanvas");
    // Without the menu there is nothing to attach the panels to. The canvas is returned as it was
    // built, and because refs->menu stays null the actions of the table stay idle.
    if (!menu) return canvas;
    // From here on the actions pass their check, although the pointers of the panels wired below
    // are still null until their own lines have run.
    refs->menu = menu;
    auto* shop = at.Add<ShopUIController>("ShopPanel", "SHOP");
    // Stored before the check, so the menu holds null when the panel is missing; the other panels
    // follow the same pattern.
    menu->shopController = shop;
    if (shop) {
        // The two lists run in parallel and their order is the tab index: i = 1 joins TabCoins and
        // its dot with PageCoins and the card holder in PageCoins/Cards. Both need at least
        // ShopUIController::kTabs entries, or the loop would read past their end.
        const char* tabs[] = {"TabPacks", "TabCoins", "TabGems", "TabFree"};
        const char* pages[] = {"PagePacks", "PageCoins", "PageGems", "PageFree"};
        for (size_t i = 0; i < ShopUIController::kTabs; ++i) {
            shop->toggleShops[i] = at.Get<engine::Toggle>(std::string("ShopPanel/") + tabs[i]);
            shop->listNotifs[i] = at(std::string("ShopPanel/") + tabs[i] + "/Dot");
            shop->cgShops[i] = at.Get<engine::CanvasGroup>(std::string("ShopPanel/") + pages[i]);
            shop->cardHolders[i] = at(std::string("ShopPanel/") + pages[i] + "/Cards");
        }
        shop->txtTimeCountDown = at.Get<engine::Text>("ShopPanel/Countdown");
        // This dot sits on the shop button of the main menu, outside the shop panel, so it can be
        // seen while the shop is closed.
        shop->notification_main_shop = at("MainMenuCanvas/ButtonShop/Dot");
        // The cards bind their own buttons once wired.
        shop->cardPrefab = Maker(file, "shopCard", [](std::string_view name) -> Action {
            // The two names are accepted with an empty action so that the build does not take them
            // for unknown; any other name on a card gets no handler.
            return name == "ShopCardClaim" || name == "ShopCardFree" ? Action([] {}) : Action{};
        }, {});
    }
    auto* collectionPanel = at.Add<CollectionController>("CollectionPanel", "COLLECTION");
    menu->collectionController = collectionPanel;
    // The second component on the same object: CollectionController is what the menu holds, while
    // this one runs the grid and the fighter's details and is what the buttons call through refs.
    // It gets the first as its panel.
    auto* collection = refs->collection = at.Add<UICanvas::Collections::ScrollController>("CollectionPanel");
    if (collection) {
        const std::string p = "CollectionPanel/";
        collection->panel = collectionPanel;
        // The grid goes onto the node that already carries the scroll list, hence the same path
        // for both. It receives its cell factory before the list, so it is already able to make
        // cells when the list arrives.
        if (auto* grid = collection->grid = at.Add<FighterGrid>(p + "Grid")) {
            grid->cellPrefab = FighterGrid::CellMaker(file.At("fighterCell"));
            grid->SetList(at.Get<engine::ScrollListView>(p + "Grid"));
        }
        collection->txtNumUnlock = at.Get<engine::LocalizedText>(p + "Count");
        const std::string d = p + "Detail/";
        collection->txtNameCharacter = at.Get<engine::LocalizedText>(d + "Name");
        collection->txtHP = at.Get<engine::LocalizedText>(d + "HP");
        collection->txtPower = at.Get<engine::LocalizedText>(d + "MP");
        collection->txtATK = at.Get<engine::LocalizedText>(d + "ATK");
        collection->txtCrit = at.Get<engine::LocalizedText>(d + "CRIT");
        collection->skeletonPlayer = at.Get<engine::SkeletonGraphic>(d + "Skeleton");
        at.WirePrices(collection->prices, d + "Prices/");
    }
    // The chained assignment keeps the pointer in two places: in refs for the button actions and
    // in a local for the wiring, which comes back to it when the shared popups exist.
    auto* spin = refs->spin = at.Add<SpinController>("LuckySpinPanel", "LUCKYSPIN");
    menu->spinController = spin;
    if (spin) {
        const std::string p = "LuckySpinPanel/";
        if (GameObject* wheel = at(p + "Wheel")) spin->rectRotate = &wheel->transform();
        spin->objClaim = at(p + "ButtonClaimFighter");
        spin->objClaimed = at(p + "ClaimedFighter");
        spin->txtCounter = at.Get<engine::Text>(p + "Counter");
        // The same node is used twice, as an object and, on the next line, as its text.
        spin->objTimeToFreeRoll = at(p + "TimeToFree");
        spin->txtTimeToFree = at.Get<engine::Text>(p + "TimeToFree");
        spin->objNotificationRotateFree = at(p + "ButtonFree/FreeDot");
        spin->imgLockSpin = at(p + "Lock");
        spin->imgCharacter = at.Get<engine::Image>(p + "Ladder");
        spin->txtGem = at.Get<engine::Text>(p + "Ladder/Gem");
        // The reward popup lies inside the spin panel's tree. The assignment stores it for the
        // spin controller and for the button actions at once, and the block is entered only if it
        // was found.
        if (auto* popup = spin->popupRewardSpinController = refs->spinReward =
                at.Add<PopupRewardSpinController>(p + "PopupRewardSpin")) {
            const std::string r = p + "PopupRewardSpin/";
            // The link goes both ways, so neither side has to search for the other.
            popup->spinController = spin;
            popup->imgReward = at.Get<engine::Image>(r + "One/Icon");
            popup->txtNumberReward = at.Get<engine::Text>(r + "One/Value");
            popup->objRewardOneObject = at(r + "One");
            popup->objReward10Object = at(r + "Ten");
            for (int i = 0; i < PopupRewardSpinController::kTen; ++i) {
                // The items count from 0 like the array: i = 3 reads "Ten/Item3/Value" and
                // "Ten/Item3/Icon". The braces fill the entry by position, the text first and then
                // the image.
                const std::string item = r + "Ten/Item" + std::to_string(i) + "/";
                popup->listItemRewardObject[static_cast<size_t>(i)] = {at.Get<engine::Text>(item + "Value"),
                                                                        at.Get<engine::Image>(item + "Icon")};
            }
            popup->skeletonOpenItem = at.Get<engine::SkeletonGraphic>(r + "Ten/Reveal");
            popup->objWatchAds = at(r + "ButtonAds");
            popup->imgEffectDelay = at.Get<engine::Image>(r + "ButtonAds/Bar");
            popup->objBtnNoThanks = at(r + "NoThanks");
            popup->objClaim = at(r + "ButtonClaim");
        }
    }
    // The mode screens lie in the same tree and use the same finder, but keep their pointers in
    // their own record, the one that the binder hands to ModeScreensLayout::Bind. The shared
    // popups do not exist yet, so they follow in WireUnlockPopups near the end.
    ModeScreensLayout::Wire(*modes, at, *menu, file, problems);
    // The setting object carries a plain PanelBase beside its controller. It is added first, so it
    // is already there when the controller joins the object.
    at.Add<PanelBase>("SettingPanel");
    auto* setting = refs->setting = at.Add<SettingController>("SettingPanel");
    menu->settingController = setting;
    if (setting) {
        const std::string box = "SettingPanel/Box/";
        // The three switch rows have the same layout and differ only in their SwitchRow. A missing
        // row gives a null switch, and the caller stores that null.
        auto makeSwitch = [&](const char* name, const SwitchRow& row) {
            auto* sw = at.Add<SettingSwitch>(box + name);
            if (!sw) return sw;
            // Keeps the address, not a copy, so the row given must outlive the switch; the callers
            // pass the constants of SettingSwitch.
            sw->row = &row;
            // Both kinds of status text sit at the same path, and the row's flag tells which
            // component to expect there. Only the matching field is filled, the other stays as it
            // was.
            if (row.localizedStatus) sw->txtStatus = at.Get<engine::LocalizedText>(box + name + "/Switch/Status");
            else sw->txtPlainStatus = at.Get<engine::Text>(box + name + "/Switch/Status");
            return sw;
        };
        setting->m_musicController = makeSwitch("MusicController", SettingSwitch::kMusic);
        setting->m_SoundController = makeSwitch("SoundController", SettingSwitch::kSound);
        setting->m_vibrateController = makeSwitch("VibrateController", SettingSwitch::kVibrate);
        if (setting->m_vibrateController) setting->m_vibrateController->LoadSound();
        setting->txtVersion = at.Get<engine::LocalizedText>(box + "Version");
        setting->objLogin = at(box + "ButtonLogin");
        // The order is the language index used by the handlers: entry 0 belongs to LanguageVi,
        // which calls ToggleLanguage(0), and entry 1 to LanguageEn with ToggleLanguage(1).
        // Swapping the names would make the marks disagree with the buttons.
        const char* toggles[] = {"ToggleVi", "ToggleEn"};
        for (size_t i = 0; i < 2; ++i) {
            auto* toggle = setting->toggleLanguage[i] = at.Get<engine::Toggle>(box + toggles[i]);
            if (toggle) toggle->SetGraphic(at.Get<engine::Image>(box + toggles[i] + "/Mark"));
        }
    }
    auto* gift = refs->gift = at.Add<PanelGift>("PanelGift");
    menu->panelGift = gift;
    if (gift) {
        const std::string b = "PanelGift/Box/";
        gift->btnGift = at.Get<engine::Button>(b + "ButtonWatch");
        gift->objNotificationGift = at(b + "ButtonWatch/Dot");
        gift->objNoGift = at(b + "NoGift");
        // The box has two alternative contents, a fighter with its stats and an amount of gold or
        // gems. Each is kept as a whole object as well as by its parts, and both are found under
        // the same Box.
        gift->objPanelCharacterGift = at(b + "Character");
        gift->txtname = at.Get<engine::Text>(b + "Character/Name");
        gift->txtHp = at.Get<engine::Text>(b + "Character/HP");
        gift->txtMp = at.Get<engine::Text>(b + "Character/MP");
        gift->txtAtk = at.Get<engine::Text>(b + "Character/ATK");
        gift->txtCrit = at.Get<engine::Text>(b + "Character/CRIT");
        gift->skeletonCharacter = at.Get<engine::SkeletonGraphic>(b + "Character/Skeleton");
        gift->objPanelGoldGem = at(b + "GoldGem");
        gift->imgGoldGem = at.Get<engine::Image>(b + "GoldGem/Icon");
        gift->txtGoldGemValue = at.Get<engine::Text>(b + "GoldGem/Value");
    }
    auto* giftCode = refs->giftCode = at.Add<GiftCodeController>("GiftCodePanel", "GIFTCODE");
    if (giftCode) {
        giftCode->TMPInputField = at.Get<engine::InputField>("GiftCodePanel/Code");
        giftCode->txtInfor = at.Get<engine::LocalizedText>("GiftCodePanel/Infor");
        // The gold and gem popup is a node of its own beside the code panel, not inside it, so it
        // can be shown as a separate panel. A plain PanelBase is enough because its button calls
        // the gift code controller and then goes back.
        giftCode->giftGoldGem = at.Add<PanelBase>("PopupGiftGoldGem");
        giftCode->txtGold = at.Get<engine::Text>("PopupGiftGoldGem/Box/Gold/Value");
        giftCode->txtGem = at.Get<engine::Text>("PopupGiftGoldGem/Box/Gem/Value");
    }
    // Linked outside the setting block because the gift code panel is made after it; the setting
    // screen's OpenGiftCodePanel button is the way to this panel.
    if (setting) setting->panelGiftCode = giftCode;
    menu->panelQuitGame = refs->quit = at.Add<PanelQuitGame>("PanelQuitGame");
    auto* daily = refs->daily = at.Add<DailyRewardController>("DailyRewardPanel", "DAILYREWARD");
    menu->dailyRewardController = daily;
    if (daily) {
        daily->btnClaim = at("DailyRewardPanel/ButtonClaim");
        daily->btnClaim_Day1 = at("DailyRewardPanel/ButtonClaimDay1");
        daily->btnClaim_Day7 = at("DailyRewardPanel/ButtonClaimDay7");
        for (int i = 0; i < DailyRewardController::kDays; ++i) {
            // The nodes count from 1 and the array from 0, so i = 0 reads "Days/Day1/" and fills
            // listDay[0].
            const std::string day = "DailyRewardPanel/Days/Day" + std::to_string(i + 1) + "/";
            // The component sits on the Face node, while the texts and covers it drives are
            // siblings of that node under the same day. This is why they are found from the day's
            // path and not from the view.
            auto* view = daily->listDay[static_cast<size_t>(i)] = at.Add<DayEmpty>(day + "Face");
            // A day without its face is left as null in the list, and the remaining days are still
            // wired.
            if (!view) continue;
            view->txtDay = at.Get<engine::Text>(day + "Day");
            // A fighter day shows the fighter's stats, not its id.
            if (i + 1 < DailyRewardController::kDays) view->txtValue = at.Get<engine::Text>(day + "Value");
            view->objClaim = at(day + "Claimed");
            view->m_effect_Avaiable = at(day + "Highlight");
            view->objNotAvalid = at(day + "Cover");
            // True only in the last round, where i is kDays - 1. That day has the four stat texts
            // in place of the value text, so the fields of the other kind are left unset on every
            // day.
            if (i + 1 == DailyRewardController::kDays) {
                view->txtATK = at.Get<engine::Text>(day + "ATK");
                view->txtHP = at.Get<engine::Text>(day + "HP");
                view->txtPower = at.Get<engine::Text>(day + "MP");
                view->txtCrit = at.Get<engine::Text>(day + "CRIT");
            }
        }
    }
    menu->popupRequestLogin = refs->requestLogin = at.Add<PopupRequestLogin>("PopupRequestLogin");
    // As with the setting panel, the object gets its plain PanelBase before the component that
    // handles the two answers.
    at.Add<PanelBase>("PopupLoadedGpCloudPanel");
    auto* cloudPrompt = refs->cloudPrompt = at.Add<PopupLoadedGpCloudPanel>("PopupLoadedGpCloudPanel");
    menu->popupLoadedGpCloudPanel = cloudPrompt;
    // The cancel popup is a separate node and is known only to the cloud prompt, so no entry in
    // refs is needed.
    if (cloudPrompt) cloudPrompt->popupCancelLoginGG = at.Add<PanelBase>("PopupCancelLoginGG");
    menu->btnGift = at.Get<engine::Button>("MainMenuCanvas/ButtonGift");
    menu->objNotifiGift = at("MainMenuCanvas/ButtonGift/objNotifiGift");
    // The back button and the title belong to the top bar, which is a neighbour of the menu's own
    // node and not part of it.
    menu->objBackClick = at("TopBar/BackButton");
    menu->txtTitleTopPanel = at.Get<engine::LocalizedText>("TopBar/Title");
    menu->skeletonGraphic_Effect_Touch = at.Get<engine::SkeletonGraphic>("TouchEffect");

    // Quests and achievements.
    auto* quests = refs->quests = at.Add<AchievementQuestController>("AchievementQuestPanel", "MISSION");
    menu->achievementQuestController = quests;
    // Added to the menu's own object instead of the mission panel. That object was checked above,
    // so the manager can be wired without a check even if the mission panel is missing.
    auto* manager = menu->gameObject().AddComponent<AchievementManager>();
    manager->notif_Quest = at("AchievementQuestPanel/TabQuest/notif_Quest");
    manager->notif_Achievement = at("AchievementQuestPanel/TabAchievement/notif_Achievement");
    // The first two marks are on the tabs inside the mission panel, these two on the buttons of
    // the main menu; the manager holds both pairs so the inner and outer marks can follow the same
    // state.
    manager->notif_Quest_Main = at("MainMenuCanvas/ButtonQuest/notif_Quest_Main");
    manager->notif_Achievement_Main = at("MainMenuCanvas/ButtonAchievement/notif_Achievement_Main");
    if (quests) {
        quests->tgQuest = at.Get<engine::Toggle>("AchievementQuestPanel/TabQuest");
        quests->tgAchievement = at.Get<engine::Toggle>("AchievementQuestPanel/TabAchievement");
        quests->canvasGroup_Quest = at.Get<engine::CanvasGroup>("AchievementQuestPanel/PageQuest");
        quests->canvasGroup_Achievement = at.Get<engine::CanvasGroup>("AchievementQuestPanel/PageAchievement");
        quests->scroller_Quest = at.Get<engine::ScrollListView>("AchievementQuestPanel/PageQuest/ListQuest");
        quests->scroller_Achievement =
            at.Get<engine::ScrollListView>("AchievementQuestPanel/PageAchievement/ListAchievement");
        const engine::UILayout::NodeRef rowNode = file.At("missionRow");
        // The height comes from the layout node, so the list knows its row size before a single
        // row has been built.
        quests->cellSize = rowNode.Height();
        // The factory serves both lists. Each new row goes through SetUpMissionRow, which finds
        // the parts inside that copy and connects its button.
        quests->cellViewPrefab =
            Maker(file, "missionRow", rowBinder, [](GameObject& go) { SetUpMissionRow(go); });
        // The all-quests row uses the same layout node as the list rows but is built once,
        // directly under its holder, and therefore does not pass through the factory.
        if (GameObject* holder = at("AchievementQuestPanel/PageQuest/QuestAllHolder")) {
            std::vector<std::string> rowProblems;
            GameObject* all = engine::UILayout::Build(rowNode, &holder->transform(), rowBinder, rowProblems);
            // The factory drops what it finds wrong in a row, so this one build is what brings the
            // problems of the row layout into the common list.
            problems.insert(problems.end(), rowProblems.begin(), rowProblems.end());
            if (all) {
                SetUpMissionRow(*all);
                quests->missionElement_Quest_All = all->GetComponent<MissionElement>();
            }
        }
    }

    // The reward popup.
    auto* reward = refs->reward = at.Add<PopupReward>("PopupReward");
    // Set outside the block, so the manager gets null when the popup is missing. The popup in turn
    // gets the quest controller, which may be null as well.
    manager->popupReward = reward;
    if (reward) {
        reward->achievementQuestController = quests;
        const std::string box = "PopupReward/Box/";
        reward->obj_Gold = at(box + "Gold");
        reward->txtValueGold = at.Get<engine::Text>(box + "Gold/Value");
        reward->obj_Gem = at(box + "Gem");
        reward->txtValueGem = at.Get<engine::Text>(box + "Gem/Value");
        // The box holds three sets of buttons, for the daily reward, for missions and for the
        // shop. They share the gold and gem fields above, which is why one popup can serve all
        // three.
        reward->objButtonDailyX3 = at(box + "DailyButtons/ButtonDailyX3");
        reward->obj_Button_X3_Reward_Success = at(box + "DailyButtons/ButtonX3Success");
        reward->imgEffect_X3_Daily = at.Get<engine::Image>(box + "DailyButtons/ButtonDailyX3/BarDaily");
        // The refusal button and the bar are children of the x3 button in the layout, hence the
        // longer path; the mission set below is nested in the same way.
        reward->btnNoThanks_Daily = at(box + "DailyButtons/ButtonDailyX3/NoThanksDaily");
        reward->obj_button_quest_achievement = at(box + "MissionButtons");
        reward->objButtonDailyX2 = at(box + "MissionButtons/ButtonMissionX2");
        reward->obj_Button_Mission_OK = at(box + "MissionButtons/ButtonMissionOK");
        reward->imgEffect_X2_Mission = at.Get<engine::Image>(box + "MissionButtons/ButtonMissionX2/BarMission");
        reward->btnNoThank_Mission = at(box + "MissionButtons/ButtonMissionX2/NoThanksMission");
        reward->obj_button_Shop = at(box + "ButtonShop");
    }

    // The fighter reveal, the unlock confirmation and the not-enough-money offer.
    RegisterIdlePreviews();
    auto* unlock = refs->unlock = at.Add<PopupUnlockCharacter>("PopupUnlockCharacter", "UNLOCKCHARACTER");
    if (unlock) {
        // The backdrop, the skeleton and the white image are separate from the Appear group, which
        // has its own canvas group and holds the name, so its alpha can change without touching
        // the others.
        unlock->imgPanel = at.Get<engine::Image>("PopupUnlockCharacter/Backdrop");
        unlock->m_skeletonGraphic = at.Get<engine::SkeletonGraphic>("PopupUnlockCharacter/Skeleton");
        unlock->imgWhite = at.Get<engine::Image>("PopupUnlockCharacter/White");
        unlock->canvasGroup_Group_Appear = at.Get<engine::CanvasGroup>("PopupUnlockCharacter/Appear");
        unlock->txtNameCharacter = at.Get<engine::LocalizedText>("PopupUnlockCharacter/Appear/Name");
        unlock->particleSystem_Effect_Buy_Hero = at.Get<engine::ParticleSystem>("PopupUnlockCharacter/BuyHero");
        unlock->particleSystem_Effect_FireWork = at.Get<engine::ParticleSystem>("PopupUnlockCharacter/FireWork");
    }
    // One reveal popup is shared by all the screens that can hand out a fighter. They were wired
    // before it existed, so they receive it here, each after a check that the screen itself was
    // found.
    if (spin) spin->m_PopupUnlockCharacter = unlock;
    if (gift) gift->panelUnlockCharacter = unlock;
    if (giftCode) giftCode->panelUnlockCharacter = unlock;
    if (daily) {
        // The daily screen is given two popups: the common reward popup and the fighter reveal.
        daily->popupClaim = reward;
        daily->popupUnlockCharacter = unlock;
    }
    auto* confirm = at.Add<PopupConfirm>("PopupConfirm");
    if (confirm) {
        confirm->txtInfor = at.Get<engine::LocalizedText>("PopupConfirm/Box/Infor");
        confirm->txtButton_Confirm = at.Get<engine::LocalizedText>("PopupConfirm/Box/ButtonConfirm");
    }
    // Kept in refs as well, because the popup's own buttons call it and the lines below pass it on
    // to the mode screens, the shop and the collection.
    if (auto* notEnough = refs->notEnough = at.Add<PopupNotEnoughMoney>("PopupNotEnoughMoney")) {
        notEnough->txtNotif = at.Get<engine::LocalizedText>("PopupNotEnoughMoney/Box/Notif");
        notEnough->txtWatchAdsBonus = at.Get<engine::Text>("PopupNotEnoughMoney/Box/ButtonAds/Bonus");
        if (spin) spin->m_PopupNotEnoughMoney = notEnough;
    }
    // Must come after the three popups have been made, since it hands over the pointers as they
    // are at this moment, null ones included.
    ModeScreensLayout::WireUnlockPopups(*modes, confirm, refs->notEnough, unlock, menu->panelGift);
    if (shop) {
        shop->popupReward = reward;
        shop->popupNotEnoughMoney = refs->notEnough;
    }
    if (collection) {
        collection->m_PopupConfirm = confirm;
        collection->m_PopupNotEnoughMoney = refs->notEnough;
        collection->m_PopupUnlockCharacter = unlock;
        collection->panelGift = menu->panelGift;
    }

    // The wallet and its two icon bursts.
    auto* wallet = menu->gameObject().AddComponent<CoinGemController>();
    // The wallet component lives on the menu's object, but what it shows is in the top bar, so
    // every path here starts from the canvas.
    wallet->txt_Golds = at.Get<engine::Text>("TopBar/Coins/Value");
    wallet->txt_Gems = at.Get<engine::Text>("TopBar/Gems/Value");
    wallet->imgCoin = at.Get<engine::Image>("TopBar/Coins/Icon");
    wallet->imgGem = at.Get<engine::Image>("TopBar/Gems/Icon");
    // The flying pictures have their own Fly branch, apart from the icons in the bar, so they can
    // move without disturbing the bar's layout.
    wallet->img_Gold_Fake_Single = at("Fly/img_Gold_Fake_Single");
    wallet->img_Gold_Fake = at("Fly/img_Gold_Fake");
    wallet->img_Gem_Fake = at("Fly/img_Gem_Fake");
    wallet->objDay1_Fake = at("Fly/objDay1_Fake");
    // Wires one burst and returns its controller, or null when the path is missing. The coin
    // burst, for example, takes its own place at Fly/CoinBurst as popPosition and the icon at
    // TopBar/Coins/Icon as itemDisplayer. The target may be missing, and then that field is left
    // alone.
    auto burst = [&](const char* path, const char* iconKey, const char* target) {
        auto* controller = at.Add<RoyalCollectingController>(path);
        if (!controller) return controller;
        controller->popPosition = &controller->transform();
        if (GameObject* t = at(target)) controller->itemDisplayer = &t->transform();
        // The icons have no buttons, so the binder is empty. The animation component is added to
        // each copy after it is built, and takes the Image from the root of that same copy.
        controller->itemPrefab = Maker(file, iconKey, {}, [](GameObject& go) {
            auto* icon = go.AddComponent<RoyalCollectingAnimation>();
            icon->_image = go.GetComponent<engine::Image>();
        });
        return controller;
    };
    wallet->royalCollectingController_Coin = burst("Fly/CoinBurst", "coinIcon", "TopBar/Coins/Icon");
    wallet->royalCollectingController_Gem = burst("Fly/GemBurst", "gemIcon", "TopBar/Gems/Icon");
    // Logged once, after all the wiring, so the messages cover the tree, the finder and the mode
    // screens together. The list is not cleared: the caller can still read it, and entries it held
    // before the call are logged too.
    for (const auto& p : problems) engine::Log::Error("{}", p);
    return canvas;
}
