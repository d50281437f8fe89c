/*
 * Edits one line of UTF-8 text for the field that holds a single focus slot shared by all fields.
 * Update takes the frame's typed text, Edit filters and applies it, and Show brings the text
 * component and placeholder in line. Listeners are called by SetText and Update, never by Edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Weak<InputField>& FocusSlot() {
    static Weak<InputField> focused;
    return focused;
}

// Characters of a UTF-8 text (continuation bytes are not counted).
int Characters(std::string_view s) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte letter counts once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Drops bytes from the end up to and including a lead byte, so no half character stays behind;
// empty text is left as it is.
void PopCharacter(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

InputField* InputField::Focused() { return FocusSlot().Get(); }

bool InputField::isFocused() const { return Focused() == this; }

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_.clear();
    Edit(text);
}

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    FocusSlot() = this;
    // Remembered so that the press that gave the focus is not taken by Update, in the same frame,
    // for a press elsewhere.
    focusedFrame_ = Input::Frame();
    Show();
}

void InputField::DeactivateInputField() {
    // Another field may hold the focus by now, so the slot is cleared only if it is this one's.
    if (isFocused()) FocusSlot() = nullptr;
    Show();
}

void InputField::OnPress() { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Edit(std::string_view typed) {
    for (size_t i = 0; i < typed.size(); ++i) {
        const auto c = static_cast<unsigned char>(typed[i]);
        if (c == '\b') {
            PopCharacter(text_);
        } else if (c >= 0x20 && c != 0x7F) {
            // A character whole (its continuation bytes with it) or not at all.
            size_t len = 1;
            while (i + len < typed.size() && (static_cast<unsigned char>(typed[i + len]) & 0xC0) == 0x80) ++len;
            // The limit is tested per character, so a backspace earlier in the same input makes
            // room for a later one.
            if (characterLimit <= 0 || Characters(text_) < characterLimit) text_.append(typed.substr(i, len));
            // The loop's own ++i covers the last byte.
            i += len - 1;
        }
    }
    Show();
}

void InputField::Update() {
    if (!isFocused()) {
        // Focus may have moved to another field without a call on this one, so a leftover caret is
        // wiped here.
        if (caretShown_) Show();
        return;
    }
    // A press elsewhere ends the editing.
    if (Input::GetPointerDown() && focusedFrame_ != Input::Frame()) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = Input::TypedText();
    if (!typed.empty() && IsInteractable()) {
        const size_t enter = typed.find('\n');
        const std::string before = text_;
        // Without an enter key `enter` is npos and substr takes everything; text typed after an
        // enter is dropped.
        Edit(std::string_view(typed).substr(0, enter));
        if (text_ != before) onValueChanged.Invoke(text_);
        if (enter != std::string::npos) {
            // The focus goes first, so an onSubmit listener can activate a field again without it
            // being undone here.
            DeactivateInputField();
            onSubmit.Invoke(text_);
            return;
        }
    }
    // The caret blinks twice a second.
    const bool caret = static_cast<int>(Time::realtimeSinceStartup() * 2) % 2 == 0;
    if (caret != caretShown_) Show();
}

void InputField::Show() {
    // At 3.2 s the product is 6, even, so the caret shows; at 3.7 s it is 7 and hidden.
    caretShown_ = isFocused() && static_cast<int>(Time::realtimeSinceStartup() * 2) % 2 == 0;
    if (textComponent) textComponent->SetText(caretShown_ ? text_ + "|" : text_);
    if (placeholder) {
        const bool shown = text_.empty() && !isFocused();
        if (placeholder->activeSelf() != shown) placeholder->SetActive(shown);
    }
}

}  // namespace engine
