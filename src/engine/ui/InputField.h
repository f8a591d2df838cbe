#pragma once

#include "engine/core/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputContentType.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine {

// A one-line text box. Selecting it (pressing it) starts editing: SDL text input is switched on, typed text
// (what Input::inputString gives, filtered by the content type and the character limit) goes in at the caret,
// Backspace and Delete remove, the arrows, Home and End move the caret. Return or Escape, or selecting something
// else, ends the edit and raises onEndEdit with the text (kept either way); every change raises onValueChanged.
// While editing the field owns the keyboard: the Return or Escape that ends the edit is taken before any
// Update runs, so a screen's own Escape (quit, close, back) does not also act on it that frame. The text shows in
// its text component (masked for passwords and pins), the placeholder while the text is empty, and a blinking
// caret (a "Caret" image below the text component) while editing.
class InputField : public Selectable, public IKeyboardOwner
{
public:
    InputField();
    ~InputField() override;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return m_text; }
    // Sets the text as given (no filtering), the caret at its end; raises onValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // The content type by its published code (InputContentType.h).
    int GetContentType() const { return static_cast<int>(m_contentType); }
    void SetContentType(int code) { m_contentType = InputContentTypeFromCode(code); }
    InputContentType GetContentTypeValue() const { return m_contentType; }
    // Code points; 0 for no limit.
    int GetCharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit) { m_characterLimit = limit < 0 ? 0 : limit; }
    Ref<Text> GetTextComponent() const { return m_textComponent; }
    void SetTextComponent(Ref<Text> text);
    Ref<Graphic> GetPlaceholder() const { return m_placeholder; }
    void SetPlaceholder(Ref<Graphic> placeholder);
    Color GetCaretColor() const { return m_caretColor; }
    void SetCaretColor(Color color) { m_caretColor = color; }

    bool IsFocused() const { return m_focused; }
    // The caret in code points from the start.
    size_t GetCaretPosition() const { return m_caret; }
    void SetCaretPosition(size_t position);
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(PointerEventData* data) override;
    void OnDeselect(PointerEventData* data) override;
    void OnKeyboard(InputState& state) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void EndEditByKey();
    void Insert(char32_t c);
    void Changed();
    void ShowText();
    void ShowCaret();
    Image* CaretImage();

    std::string m_text;
    InputContentType m_contentType = InputContentType::Standard;
    int m_characterLimit = 0;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    Color m_caretColor{0.2f, 0.2f, 0.2f, 1};
    bool m_focused = false;
    size_t m_caret = 0;
    double m_focusTime = 0;
    Ref<Image> m_caretImage;
};

} // namespace engine
