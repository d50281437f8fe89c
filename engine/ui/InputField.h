#pragma once
// A one-line text entry. A press focuses it (one field at a time); while it
// is focused and interactable, the text typed in each frame (Input::TypedText)
// is added, up to `characterLimit` characters (0: no limit); a backspace
// removes the last character, the enter key submits (onSubmit) and ends the
// editing, and a pointer press elsewhere ends it too. The shown text is
// `textComponent` (with a caret while focused); `placeholder` shows while the
// text is empty.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class Text;

class InputField : public Cloneable<InputField, Selectable> {
public:
    Text* textComponent = nullptr;
    GameObject* placeholder = nullptr;
    int characterLimit = 0;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onSubmit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) without telling the listeners.
    void SetTextWithoutNotify(std::string_view text);
    void SetText(std::string_view text);
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // The focused field, or null.
    static InputField* Focused();

    void Update() override;
    void OnDisable() override;

protected:
    void OnPress() override;

private:
    void Show();
    void Edit(std::string_view typed);

    std::string text_;
    int64_t focusedFrame_ = -1;
    bool caretShown_ = false;
};

}  // namespace engine
