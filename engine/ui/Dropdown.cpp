/*
 * Keeps the option list, the chosen index and the caption in step: whatever changes the options or
 * the index ends in RefreshShownValue.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Text.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Option>& opts) {
    options_.insert(options_.end(), opts.begin(), opts.end());
    RefreshShownValue();
}

// Resets the choice to 0 without telling the listeners.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    int n = static_cast<int>(options_.size());
    if (v >= n) v = n - 1;
    // Must follow the upper clamp: with no options that gives -1, which becomes 0 here.
    if (v < 0) v = 0;
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

bool Dropdown::Select(int index) {
    if (!IsInteractable() || index < 0 || index >= static_cast<int>(options_.size())) return false;
    // Closed before SetValue, so listeners already see the list collapsed. Picking the current
    // option closes it and returns true, but notifies nobody.
    expanded_ = false;
    SetValue(index);
    return true;
}

void Dropdown::SetCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* t = caption_.Get();
    if (!t) return;
    if (value_ >= 0 && value_ < static_cast<int>(options_.size())) t->SetText(options_[value_].text);
    else t->SetText("");
}

}  // namespace engine
