#pragma once
// A choice among options. Pressing it opens (or closes) its list; Select
// picks an option and closes it. The caption text shows the chosen option.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

class Dropdown : public Cloneable<Dropdown, Selectable> {
public:
    struct Option {
        std::string text;
        std::string sprite;
    };

    UIEvent<int> onValueChanged;

    const std::vector<Option>& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<Option>& opts);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; listeners hear only a change.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    bool isExpanded() const { return expanded_; }
    void Show() { expanded_ = true; }
    void Hide() { expanded_ = false; }
    // Picks option `index` as the list would; false for an index outside the options.
    bool Select(int index);

    Text* captionText() const { return caption_.Get(); }
    void SetCaptionText(Text* t);
    void RefreshShownValue();

protected:
    void OnPress() override { expanded_ = !expanded_; }

private:
    void Set(int v, bool notify);
    std::vector<Option> options_;
    int value_ = 0;
    bool expanded_ = false;
    Weak<Text> caption_;
};

}  // namespace engine
