/*
 * Looks up the term with its parameters and writes the result into the Text beside it, on each
 * setter call, at Awake and on language changes.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetTerm(std::string_view term) {
    term_.assign(term);
    Refresh();
}

void LocalizedText::SetParameter(const std::string& name, std::string value) {
    params_[name] = std::move(value);
    Refresh();
}

Text& LocalizedText::text() {
    if (text_ && textVersion_ == gameObject().componentsVersion()) return *text_;
    auto* t = GetComponent<Text>();
    if (!t) t = gameObject().AddComponent<Text>();
    text_ = t;
    // Read after AddComponent, so that a version changed by the addition does not spoil the cache
    // at once.
    textVersion_ = gameObject().componentsVersion();
    return *t;
}

void LocalizedText::Refresh() {
    text().SetText(term_.empty() ? std::string() : Localization::Current().GetTerm(term_, params_));
}

void LocalizedText::Awake() {
    // The callback holds a weak handle, so it does nothing once the component is gone.
    Weak<LocalizedText> self(this);
    subscription_ = Localization::Current().OnLanguageChanged([self] {
        if (auto* t = self.Get()) t->Refresh();
    });
    Refresh();
}

void LocalizedText::OnDestroy() { subscription_.Reset(); }

}  // namespace engine
