#pragma once

#include "engine/base/callback.h"
#include "engine/toolkit/selectable.h"
#include "engine/toolkit/text.h"

namespace Engine {

/// A line of text that the player types while it is selected. Each character typed passes the
/// validator of `contentType`, then `onValidateInput` if set (which gives what to insert, or
/// nothing to refuse it; one that fails refuses that character), then the `characterLimit`. Enter
/// or Escape ends the edit, as does selecting something else. The caret stays at the end.
class InputField : public Selectable, public TextInputHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress
    };

    ContentType contentType = ContentType::Standard;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  ///< Shown while the text is empty.
    int characterLimit = 0;    ///< Characters; 0 is no limit.

    Callback<std::string(const std::string& text, int position, const std::string& added)>
        onValidateInput;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<std::string> onSelect;
    Event<std::string> onDeselect;

    const std::string& GetText() const { return text; }
    /// Keeps what the validator and the limit allow, as if it had been typed.
    void SetText(const std::string& value);
    bool IsFocused() const { return focused; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& typed) override;
    void OnKey(UiInput::Key key) override;

protected:
    void OnEnable() override;

private:
    /// Appends what passes of `typed`; true if anything did.
    bool Append(std::u32string_view typed);
    /// What of `added` may follow `before` in this content type; 0 refuses it.
    char32_t Validate(const std::u32string& before, char32_t added) const;
    void Show();

    std::string text;
    bool focused = false;
};

}  // namespace Engine
