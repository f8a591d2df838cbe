/*
 * Holds the text as UTF-8 and the caret as a count of code points, so edits decode the text,
 * change it and encode it back. Selection leads to ActivateInputField, which claims the keyboard;
 * from then on Update passes typed characters through Insert and handles the editing keys until
 * DeactivateInputField lets go. ShowText copies the state to the text and placeholder and finishes
 * with ShowCaret, so a text change refreshes the caret too.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/Utf8.h"

#include <SDL.h>
#include <cmath>

namespace engine {

namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1.0; // seconds of real time: shown the first half

} // namespace

InputField::InputField() = default;
InputField::~InputField() = default;

void InputField::Start()
{
    ShowText();
}

void InputField::OnDisable()
{
    // Ends a running edit first, so the keyboard is released and onEndEdit raised even when the
    // field is disabled midway.
    if (m_focused) {
        DeactivateInputField();
    }
    Selectable::OnDisable();
}

void InputField::SetTextComponent(Ref<Text> text)
{
    m_textComponent = text;
    ShowText();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder)
{
    m_placeholder = placeholder;
    ShowText();
}

void InputField::SetText(std::string text)
{
    // Setting the same text returns before the caret is touched, so it stays where it is.
    if (text == m_text) {
        return;
    }
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Invoke(m_text);
}

void InputField::SetTextWithoutNotify(std::string text)
{
    m_text = std::move(text);
    m_caret = Utf8::CountCodePoints(m_text);
    ShowText();
}

void InputField::SetCaretPosition(size_t position)
{
    m_caret = std::min(position, Utf8::CountCodePoints(m_text));
    ShowCaret();
}

void InputField::OnSelect(PointerEventData* data)
{
    Selectable::OnSelect(data);
    if (IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::OnDeselect(PointerEventData* data)
{
    Selectable::OnDeselect(data);
    DeactivateInputField();
}

void InputField::ActivateInputField()
{
    // Activating a focused field again changes nothing: the caret and the blink phase are kept.
    if (m_focused || !IsActiveAndEnabled()) {
        return;
    }
    m_focused = true;
    m_caret = Utf8::CountCodePoints(m_text);
    m_focusTime = Time::unscaledTime();
    EventSystem::current().SetKeyboardOwner(this);
    // Without SDL video the field still takes focus; only the SDL calls are skipped.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_StartTextInput();
        if (RectTransform* rt = dynamic_cast<RectTransform*>(GetTransform())) {
            // Where an input method may show its window: at the field, in window units from the top.
            Vector2 c = UIGeometry::ScreenCenter(*rt);
            int h = 0;
            if (SDL_Window* w = SDL_GetKeyboardFocus()) {
                SDL_GetWindowSize(w, nullptr, &h);
            }
            // Flips y, which SDL counts downwards: in a window 600 high, a centre at y 100 becomes
            // 500.
            SDL_Rect rect{static_cast<int>(c.x), h - static_cast<int>(c.y), 1, 1};
            SDL_SetTextInputRect(&rect);
        }
    }
    ShowText();
}

void InputField::DeactivateInputField()
{
    if (!m_focused) {
        return;
    }
    // Cleared before anything is called, so a handler that leads back here returns at the check
    // above and onEndEdit is raised once per edit.
    m_focused = false;
    EventSystem::current().ReleaseKeyboard(this);
    ShowText();
    onEndEdit.Invoke(m_text);
}

void InputField::OnKeyboard(InputState& state)
{
    if (!m_focused || !IsInteractable()) {
        return;
    }
    bool ends = false;
    // Both keys are looked at before the edit ends, so if both go down in one frame both are used
    // up.
    for (KeyCode key : {KeyCode::Return, KeyCode::Escape}) {
        if (state.GetKeyDown(key)) {
            state.UseKey(key);
            ends = true;
        }
    }
    if (ends) {
        EndEditByKey();
    }
}

void InputField::EndEditByKey()
{
    // Deselecting ends the edit.
    EventSystem::current().SetSelectedGameObject(nullptr);
    // Still focused when deselecting did not reach OnDeselect, as when the field was activated
    // directly and was never the selected object.
    if (m_focused) {
        DeactivateInputField();
    }
}

void InputField::Changed()
{
    // The components are updated before listeners run, so a listener sees the new text on screen
    // objects too.
    ShowText();
    onValueChanged.Invoke(m_text);
}

void InputField::Insert(char32_t c)
{
    std::u32string text = Utf8::Decode(m_text);
    if (m_characterLimit > 0 && text.size() >= static_cast<size_t>(m_characterLimit)) {
        return;
    }
    // Keeps the caret within the text, which both AcceptsCharacter and the insert iterator below
    // require.
    m_caret = std::min(m_caret, text.size());
    if (!AcceptsCharacter(m_contentType, text, m_caret, c)) {
        return;
    }
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(m_caret), c);
    ++m_caret;
    m_text = Utf8::Encode(text);
    Changed();
}

void InputField::Update()
{
    if (!m_focused) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // A line break ends the edit at once, and whatever follows it in this frame's input is
    // dropped.
    for (char32_t c : Utf8::Decode(Input::inputString())) {
        if (c == U'\n' || c == U'\r') {
            EventSystem::current().SetSelectedGameObject(nullptr);
            return;
        }
        Insert(c);
    }
    // Decoded afresh, because Insert, or a listener it called, may have changed the text and left
    // the caret past its end.
    std::u32string text = Utf8::Decode(m_text);
    m_caret = std::min(m_caret, text.size());
    // Removes the code point before the caret, so the caret steps back; Delete removes the one
    // after it and leaves the caret alone. When both keys go down in one frame only Backspace
    // acts.
    if (Input::GetKeyDown(KeyCode::Backspace) && m_caret > 0) {
        text.erase(m_caret - 1, 1);
        --m_caret;
        m_text = Utf8::Encode(text);
        Changed();
    } else if (Input::GetKeyDown(KeyCode::Delete) && m_caret < text.size()) {
        text.erase(m_caret, 1);
        m_text = Utf8::Encode(text);
        Changed();
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow) && m_caret > 0) {
        --m_caret;
        // Restarts the blink, so the caret is visible right after it moves.
        m_focusTime = Time::unscaledTime();
    }
    // Counts m_text instead of the local copy, since a listener called by Changed may have
    // replaced it.
    if (Input::GetKeyDown(KeyCode::RightArrow) && m_caret < Utf8::CountCodePoints(m_text)) {
        ++m_caret;
        m_focusTime = Time::unscaledTime();
    }
    if (Input::GetKeyDown(KeyCode::Home)) {
        m_caret = 0;
    }
    if (Input::GetKeyDown(KeyCode::End)) {
        m_caret = Utf8::CountCodePoints(m_text);
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        EndEditByKey();
        return;
    }
    ShowCaret();
}

void InputField::ShowText()
{
    if (Text* t = m_textComponent.Get()) {
        // One '*' per code point, not per byte: a two-byte "é" shows one, so caret positions match
        // the masked text.
        std::string shown = IsMasked(m_contentType) ? std::string(Utf8::CountCodePoints(m_text), '*') : m_text;
        if (shown != t->GetText()) {
            t->SetText(std::move(shown));
        }
    }
    if (Graphic* p = m_placeholder.Get()) {
        p->SetEnabled(m_text.empty());
    }
    ShowCaret();
}

Image* InputField::CaretImage()
{
    if (Image* image = m_caretImage.Get()) {
        return image;
    }
    Text* text = m_textComponent.Get();
    if (text == nullptr) {
        return nullptr;
    }
    GameObject* caret = nullptr;
    // A "Caret" child that already exists is reused, so a second one is not added beside it.
    if (Transform* found = text->GetTransform()->Find("Caret")) {
        caret = found->GetGameObject();
    } else {
        caret = GameObject::Create("Caret", text->GetTransform());
        caret->SetLayer(text->GetGameObject()->GetLayer());
    }
    auto* rt = caret->GetComponent<RectTransform>();
    if (rt == nullptr) {
        rt = caret->AddComponent<RectTransform>();
    }
    // With the pivot at the corner, the position ShowCaret sets is the caret's lower left corner.
    rt->SetPivot({0, 0});
    Image* image = caret->GetOrAddComponent<Image>();
    image->SetRaycastTarget(false);
    m_caretImage = image;
    return image;
}

void InputField::ShowCaret()
{
    // At 0.3 s after m_focusTime the caret is on, at 0.7 s off, and at 1.2 s on again (1.2 modulo
    // 1.0 is 0.2).
    bool blinkOn = m_focused && std::fmod(Time::unscaledTime() - m_focusTime, kBlinkPeriod) < kBlinkPeriod / 2;
    // A field that was never focused gets no caret object; one that has a caret goes on so that it
    // is hidden.
    if (!m_focused && !m_caretImage) {
        return;
    }
    Image* image = CaretImage();
    Text* text = m_textComponent.Get();
    if (image == nullptr || text == nullptr) {
        return;
    }
    image->SetEnabled(blinkOn);
    if (!blinkOn) {
        return;
    }
    image->SetColor(m_caretColor);
    float lineHeight = 0;
    Vector2 at = text->CaretPosition(m_caret, lineHeight);
    auto* rt = dynamic_cast<RectTransform*>(image->GetTransform());
    // Falls back to the font size when the text reports no line height, so the caret does not
    // collapse to nothing.
    rt->SetSizeDelta({kCaretWidth, lineHeight > 0 ? lineHeight : static_cast<float>(text->GetFontSize())});
    rt->SetLocalPosition({at.x, at.y, 0});
}

} // namespace engine
