/*
 * Fills a prompt view and closes it from one of two buttons. Show gets the view from UIManager and
 * passes its arguments to Init, which stores the callback and binds the buttons through
 * InputManager. Both ways of closing empty the stored callback before DestroyView, and OnDestroy
 * takes the click bindings off again.
 */
#include "framework/TextInputPanel.h"

#include "framework/InputManager.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"

TextInputPanel* TextInputPanel::Show(const std::string& title, const std::string& text, Callback<std::string> callback,
                                     bool isCanEmpty, int type)
{
    engine::GameObject* view = UIManager::Instance().ShowView(TemplatePath);
    TextInputPanel* panel = view != nullptr ? view->GetComponent<TextInputPanel>() : nullptr;
    if (panel != nullptr) {
        panel->Init(title, text, std::move(callback), isCanEmpty, type);
    }
    return panel;
}

void TextInputPanel::Init(const std::string& title, const std::string& text, Callback<std::string> callback,
                          bool isCanEmpty, int type)
{
    if (engine::Text* titleText = m_textTitle.Get()) {
        titleText->SetText(title);
    }
    if (engine::InputField* field = m_inputField.Get()) {
        field->SetText(text);
        field->SetContentType(type);
    }
    m_callback = std::move(callback);
    m_isCanEmpty = isCanEmpty;
    InputManager& input = InputManager::Instance();
    if (engine::GameObject* ok = m_buttonOK.Get()) {
        input.AddOnClickEvent(ok, InputManager::OnClickDelegate(this, &TextInputPanel::OnButtonOK));
    }
    if (engine::GameObject* cancel = m_buttonCancel.Get()) {
        input.AddOnClickEvent(cancel, InputManager::OnClickDelegate(this, &TextInputPanel::OnButtonCancel));
    }
}

void TextInputPanel::OnButtonOK(engine::GameObject*)
{
    engine::InputField* field = m_inputField.Get();
    // Without an input field the text counts as empty, so OK is refused unless m_isCanEmpty is
    // set.
    std::string text = field != nullptr ? field->GetText() : std::string();
    if (!m_isCanEmpty && text.empty()) {
        MessageBox::Show(EmptyInputTips);
        return;
    }
    // Taken into a local because the panel may not outlive DestroyView: from there on only locals
    // are used. A callback that opens the prompt again also keeps the new callback it stores.
    Callback<std::string> callback = std::move(m_callback);
    m_callback = nullptr;
    DestroyView();
    if (callback) {
        callback(text);
    }
}

void TextInputPanel::OnButtonCancel(engine::GameObject*)
{
    m_callback = nullptr;
    DestroyView();
}

void TextInputPanel::DestroyView()
{
    UIManager::Instance().DestroyView(TemplatePath);
}

void TextInputPanel::OnDestroy()
{
    // A button reference can be empty here, so each is tested before its binding is removed.
    for (engine::GameObject* button : {m_buttonOK.Get(), m_buttonCancel.Get()}) {
        if (button != nullptr) {
            InputManager::Instance().RemoveClickEvent(button);
        }
    }
}
