#pragma once
// Finds the objects of a built layout by path below its root and puts
// components on them; every missing object or part is reported.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/LocalizedText.h"
#include "game/menus/collection/PriceButtons.h"
#include "game/menus/panels/PanelBase.h"

class LayoutFinder {
public:
    LayoutFinder(engine::GameObject* root, std::vector<std::string>& problems, std::string what)
        : root_(root), problems_(problems), what_(std::move(what)) {}
    engine::GameObject* operator()(std::string_view path) const {
        engine::Transform* t = root_->transform().Find(path);
        if (!t) problems_.push_back("the " + what_ + " layout has no '" + std::string(path) + "'");
        return t ? &t->gameObject() : nullptr;
    }
    template <class T> T* Get(std::string_view path) const {
        engine::GameObject* go = (*this)(path);
        T* c = go ? go->GetComponentInChildren<T>(true) : nullptr;
        if (go && !c) problems_.push_back("'" + std::string(path) + "' lacks a part the " + what_ + " needs");
        return c;
    }
    template <class T> T* Add(std::string_view path, const std::string& title = {}) const {
        engine::GameObject* go = (*this)(path);
        if (!go) return nullptr;
        T* c = go->AddComponent<T>();
        if constexpr (std::is_base_of_v<PanelBase, T>) c->strTitle = title;
        return c;
    }

    // The unlock buttons below `prefix`, one per unlock type ("PriceCoin", ...).
    void WirePrices(PriceButtons& prices, const std::string& prefix) const {
        const std::pair<UnlockType, const char*> buttons[] = {
            {UnlockType::None, "PriceNone"},          {UnlockType::UnlockCoin, "PriceCoin"},
            {UnlockType::UnlockGems, "PriceGems"},    {UnlockType::UnlockAds, "PriceAds"},
            {UnlockType::UnlockBySpin, "PriceSpin"},  {UnlockType::UnlockByDailyReward, "PriceDaily"},
            {UnlockType::CommingSoon, "PriceComingSoon"}, {UnlockType::Gift, "PriceGift"},
        };
        for (const auto& [type, name] : buttons) {
            ButtonPrice& b = prices.buttonPrice[static_cast<size_t>(type)];
            b.objParent = (*this)(prefix + name);
            b.txtPrice = Get<engine::LocalizedText>(prefix + name);
        }
    }

private:
    engine::GameObject* root_;
    std::vector<std::string>& problems_;
    std::string what_;
};

// A layout's button handlers by name, each acting on the screens' parts.
template <class Refs>
using HandlerTable = std::map<std::string, std::function<void(Refs&)>, std::less<>>;

// The binder of a handler table: a name's action runs only once `ready`
// says every part it may reach is wired; an unknown name gets none.
template <class Refs, class Ready>
engine::UILayout::Binder TableBinder(std::shared_ptr<Refs> refs, const HandlerTable<Refs>& table, Ready ready) {
    return [refs, &table, ready](std::string_view name) -> engine::UILayout::Action {
        auto it = table.find(name);
        if (it == table.end()) return {};
        auto fn = it->second;
        return [refs, fn, ready] {
            if (ready(*refs)) fn(*refs);
        };
    };
}
