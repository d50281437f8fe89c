#pragma once
// The real home scene, built from its authored layout and data, after a
// start-up with the tutorial done; helpers to click the interface and read
// what the menus show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/core/DataMissionController.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/core/CoreFixture.h"
#include "game/menus/grid/FighterCell.h"
#include "game/menus/grid/FighterGrid.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/scenes/GameScenes.h"

class HomeFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        LoadingScene::deviceLanguageOverride = "English";
        // Input as the program feeds it: the frame's keys and pointer, then the interface's pointer.
        engine::Input::Reset();
        rt->AddHook(engine::Phase::Input, [this] { engine::Input::BeginFrame(rt->frameCount()); }, -95);
        rt->AddHook(engine::Phase::Input, [] { engine::UI::System().ApplyInputPointer(); }, -90);
        engine::Localization::Current().LoadFolder(engine::Localization::DefaultFolder());
        engine::Prefs::SetInt("Tutorial", 1);
        engine::Prefs::SetInt("FirstOpenGame", 1);
        GameScenes::RegisterGameScenes(rt->scenes());
        // The fight scene is not under test here: an empty one stands for it.
        if (!rt->scenes().HasScene(LoadingScene::GamePlay)) rt->scenes().RegisterScene(LoadingScene::GamePlay, [](engine::Scene&) {});
        rt->scenes().LoadScene(GameScenes::StartScene);
        for (int i = 0; i < 200 && !HomeShown(); ++i) Step();
        ASSERT_TRUE(HomeShown());
        menu = MainMenuCanvas::Current();
        state = ObjectPooling::THIS.Get();
    }
    void TearDown() override {
        engine::Templates::Clear();
        engine::Input::Reset();
        LoadingScene::deviceLanguageOverride.clear();
        CoreFixture::TearDown();
    }

    // Back home through the loading screen, as after a fight.
    void ReloadHome() {
        engine::GameObject::Find("LoadingScene")->GetComponent<LoadingScene>()->LoadNewScene(LoadingScene::HomeScene);
        engine::Weak<MainMenuCanvas> old(menu);
        for (int i = 0; i < 300 && !(HomeShown() && !old); ++i) Step();
        ASSERT_FALSE(old);
        menu = MainMenuCanvas::Current();
    }

    bool HomeShown() const {
        auto* scene = rt->scenes().GetActiveScene();
        auto* overlay = engine::GameObject::Find("LoadingScene");
        return scene && scene->name() == LoadingScene::HomeScene && ObjectPooling::MainMenu &&
               overlay && !overlay->GetComponent<LoadingScene>()->IsShown();
    }

    static std::string Path(const std::string& p) { return "HomeCanvas/" + p; }
    // The path of a component's object below the home canvas (for Click).
    static std::string PathOf(const engine::Component& c) {
        std::string path;
        for (const engine::Transform* t = &c.transform(); t && t->gameObject().name() != "HomeCanvas"; t = t->parent())
            path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // Also an object that is switched off.
    static engine::GameObject* Object(const std::string& p) {
        auto* canvas = engine::GameObject::Find("HomeCanvas");
        auto* t = canvas ? canvas->transform().Find(p) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    template <class T> static T* Part(const std::string& p) {
        auto* go = Object(p);
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }
    // A tap on the object's centre, as the pointer gives it, then one frame.
    engine::ClickResult Click(const std::string& p) {
        auto r = engine::UI::ClickPath(Path(p));
        Step();
        return r;
    }
    // Taps fighter `id`'s cell of a grid, scrolling its row into view first.
    void ClickFighter(FighterGrid& grid, int id) {
        const auto& ids = grid.ids();
        const int at = static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
        ASSERT_LT(at, static_cast<int>(ids.size())) << id;
        grid.JumpToRow(grid.RowOf(at));
        Step();
        FighterCell* cell = grid.CellOf(id);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(Click(PathOf(*cell)), engine::ClickResult::Clicked);
    }
    static bool Shown(const std::string& p) {
        auto* g = Part<engine::CanvasGroup>(p);
        return g && g->alpha() == 1 && g->blocksRaycasts;
    }
    static std::string TopBarTerm() { return Part<engine::LocalizedText>("TopBar/Title")->term(); }
    static bool BackButtonShown() { return Object("TopBar/BackButton")->activeSelf(); }
    static std::string TextOf(const std::string& p) { return Part<engine::Text>(p)->text(); }
    std::string TopName() const { return menu->Top() ? menu->Top()->PanelName() : ""; }
    int Depth() const { return static_cast<int>(menu->stackCanvasGroup.size()); }

    MainMenuCanvas* menu = nullptr;
    ObjectPooling* state = nullptr;
};
