#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Callback.h"

#include <string>

// The one-line text prompt, a view of UIManager: OK hands the text to the callback after the view is gone (an
// empty text is refused with a tip box unless empty is allowed); Cancel closes it without a callback.
class TextInputPanel : public engine::Component
{
public:
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::InputField> m_inputField;
    engine::Ref<engine::GameObject> m_buttonOK;
    engine::Ref<engine::GameObject> m_buttonCancel;
    bool m_isCanEmpty = false;
    Callback<std::string> m_callback;

    static constexpr const char* TemplatePath = "Prefabs/UI/TextInputPanel";
    static constexpr const char* EmptyInputTips = "输入不能为空!";

    // Opens (or re-uses) the view and runs Init on it; the panel, or null without its template. type: the input
    // field's content type code (engine/ui/InputContentType.h).
    static TextInputPanel* Show(const std::string& title, const std::string& text, Callback<std::string> callback,
                                bool isCanEmpty, int type);

    void Init(const std::string& title, const std::string& text, Callback<std::string> callback, bool isCanEmpty,
              int type);
    void OnButtonOK(engine::GameObject* go);
    void OnButtonCancel(engine::GameObject* go);
    // Destroys the view through UIManager.
    void DestroyView();

protected:
    void OnDestroy() override;
};
