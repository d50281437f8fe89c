#pragma once
// A text whose words come from a localisation term: the Text on the same
// object shows the term in the current language with its parameters, and
// follows every change of language. An empty term shows nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/locale/Localization.h"

namespace engine {

class Text;

class LocalizedText : public Component {
public:
    const std::string& term() const { return term_; }
    void SetTerm(std::string_view term);
    // Sets one named parameter ("{NAME}" in the term) and shows the result.
    void SetParameter(const std::string& name, std::string value);
    const TermParams& parameters() const { return params_; }

    // The Text shown (added to the object when missing).
    Text& text();
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    std::string term_;
    TermParams params_;
    Localization::Subscription subscription_;
    // The Text found last, good while the object's components stay as they
    // were then (a text is refreshed at its term, at its wake and at every
    // change of language: each a lookup by type otherwise).
    Text* text_ = nullptr;
    uint32_t textVersion_ = 0;
};

}  // namespace engine
