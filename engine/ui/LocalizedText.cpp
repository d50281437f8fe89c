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
    auto* t = GetComponent<Text>();
    return t ? *t : *gameObject().AddComponent<Text>();
}

void LocalizedText::Refresh() {
    text().SetText(term_.empty() ? std::string() : Localization::Current().GetTerm(term_, params_));
}

void LocalizedText::Awake() {
    Weak<LocalizedText> self(this);
    subscription_ = Localization::Current().OnLanguageChanged([self] {
        if (auto* t = self.Get()) t->Refresh();
    });
    Refresh();
}

void LocalizedText::OnDestroy() { subscription_.Reset(); }

}  // namespace engine
