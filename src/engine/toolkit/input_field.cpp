/*
 * Edits a line of text at its end only, filtering each character on its way in. SetText and
 * OnTextInput both go through Append, which asks Validate and then the user's validator. After a
 * change, Show updates the visible components before onValueChanged is emitted, so handlers find
 * them current. The `focused` flag gates typing and keys, and makes the end of an edit report
 * once.
 */
#include "engine/toolkit/input_field.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/toolkit/event_system.h"

namespace Engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

/// Letters of any script count as letters; only ASCII marks, digits and controls do not.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0x80;
}

}  // namespace

char32_t InputField::Validate(const std::u32string& before, char32_t c) const {
    const bool first = before.empty();
    const char32_t last = first ? 0 : before.back();
    switch (contentType) {
        case ContentType::Standard: return c >= 0x20 ? c : 0;
        // A minus sign is accepted only as the first character, here and for decimals.
        case ContentType::IntegerNumber: return IsDigit(c) || (c == U'-' && first) ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c) || (c == U'-' && first)) return c;
            return c == U'.' && before.find(U'.') == std::u32string::npos ? c : 0;
        case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
        case ContentType::Name:
            // Words of letters, one space or apostrophe between them, each word capitalised.
            if (IsLetter(c)) {
                const bool startsWord = first || last == U' ';
                // Only ASCII letters are capitalised, by the fixed distance of 32 from 'a' (97) to
                // 'A' (65). An apostrophe starts no new word, so "o'neil" becomes "O'neil".
                return startsWord && c >= U'a' && c <= U'z' ? c - 32 : c;
            }
            // The character before must be a letter, which rules out a leading or doubled space.
            return (c == U' ' || c == U'\'') && !first && IsLetter(last) ? c : 0;
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return c;
            if (c == U'@') return before.find(U'@') == std::u32string::npos && !first ? c : 0;
            if (c == U'.') return !first && last != U'.' && last != U'@' ? c : 0;
            constexpr std::u32string_view marks = U"!#$%&'*+-/=?^_`{|}~";
            return marks.find(c) != std::u32string_view::npos ? c : 0;
        }
    }
    return 0;
}

bool InputField::Append(std::u32string_view typed) {
    // Work is done in code points, so the limit counts characters and not UTF-8 bytes.
    std::u32string current = ToUtf32(text);
    bool changed = false;
    for (const char32_t c : typed) {
        // The limit is tested before the validators, so they don't run once the text is full: with
        // a limit of 3, "ab" plus "cd" gives "abc".
        if (characterLimit > 0 && current.size() >= std::size_t(characterLimit)) break;
        // Characters accepted earlier in the same call count as `before`, so a decimal field turns
        // "1.2.3" into "1.23".
        char32_t added = Validate(current, c);
        if (!added) continue;
        if (onValidateInput) {
            // A validator that fails refuses that character only, and the error is logged.
            std::u32string taken;
            Guard([&] {
                taken = ToUtf32(onValidateInput(ToUtf8(current), int(current.size()),
                                                ToUtf8(std::u32string(1, added))));
            });
            if (taken.empty() || taken.front() == 0) continue;
            // Only the first character of the answer is inserted, and it isn't passed through
            // Validate again.
            added = taken.front();
        }
        current.push_back(added);
        changed = true;
    }
    if (changed) text = ToUtf8(current);
    return changed;
}

void InputField::SetText(const std::string& value) {
    const std::string before = text;
    // Append writes `text` only if something passed, so without this a wholly refused value would
    // leave the old text in place.
    text.clear();
    Append(ToUtf32(value));
    Show();
    if (text != before) onValueChanged.Emit(text);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    // A field that isn't interactable never gains focus here, so its deselection emits no end of
    // edit.
    if (!IsInteractable()) return;
    focused = true;
    onSelect.Emit(text);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // Focus is cleared before the events go out, so a second call, even from a handler, emits
    // nothing.
    if (!std::exchange(focused, false)) return;
    onEndEdit.Emit(text);
    onDeselect.Emit(text);
}

void InputField::OnTextInput(const std::string& typed) {
    if (!focused || !IsInteractable()) return;
    if (!Append(ToUtf32(typed))) return;
    Show();
    onValueChanged.Emit(text);
}

void InputField::OnKey(UiInput::Key key) {
    if (!focused) return;
    switch (key) {
        case UiInput::Key::Backspace: {
            std::u32string current = ToUtf32(text);
            if (current.empty()) return;
            // Removes a whole code point, however many bytes it takes in `text`. The validators
            // aren't consulted for a deletion.
            current.pop_back();
            text = ToUtf8(current);
            Show();
            onValueChanged.Emit(text);
            break;
        }
        case UiInput::Key::Enter:
        case UiInput::Key::Escape:
            // If this field is the selection, the selection is cleared too. Otherwise the edit
            // ends directly.
            if (EventSystem::Get().Selected() == &Owner()) {
                EventSystem::Get().SetSelected(nullptr);
            } else {
                OnDeselect();
            }
            break;
        default: break;
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

// Either component may be unset. The placeholder is enabled exactly while the text is empty.
void InputField::Show() {
    if (textComponent) textComponent->SetText(text);
    if (placeholder) placeholder->SetEnabled(text.empty());
}

}  // namespace Engine
