#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/lua/LuaRef.h"
#include "engine/ui/Text.h"
#include "framework/Callback.h"

#include <string>

// The confirmation box any code or script can open: a text with OK, or OK and Cancel. Every Show makes a new box
// at the scene root (its template carries its own canvas, drawn above the views), so any number can be open at
// once, each with its own callbacks; the back key does not close them. A button click destroys the box, then
// calls its native callback, then its Lua one.
class MessageBox : public engine::Component
{
public:
    engine::Ref<engine::Text> m_message;
    engine::Ref<engine::GameObject> m_buttonOK;
    engine::Ref<engine::GameObject> m_buttonCancel;
    // The box's body, whose height follows the text.
    engine::Ref<engine::GameObject> m_content;
    Callback<> m_onOK;
    Callback<> m_onCancel;
    engine::LuaFunction m_onOKLua;
    engine::LuaFunction m_onCancelLua;

    static constexpr const char* TemplatePath = "Prefabs/UI/MessageBox";

    // One button without, or with, a callback; two buttons. Each returns the new box, or null without its
    // template.
    static MessageBox* Show(const std::string& message);
    static MessageBox* Show(const std::string& message, Callback<> onOK);
    static MessageBox* Show(const std::string& message, Callback<> onOK, Callback<> onCancel);
    static MessageBox* ShowLua(const std::string& message);
    static MessageBox* ShowLua(const std::string& message, engine::LuaFunction onOK);
    static MessageBox* ShowLua(const std::string& message, engine::LuaFunction onOK, engine::LuaFunction onCancel);

    // Stores the callbacks of its form and clears the other form's, sets the text, and with one button hides
    // Cancel and puts OK at x = 0.
    void Show(const std::string& message, Callback<> onOK, Callback<> onCancel, int buttonNum);
    void ShowLua(const std::string& message, engine::LuaFunction onOK, engine::LuaFunction onCancel, int buttonNum);
    // The text, and the body's height to the text's preferred height (its width kept).
    void SetMessageText(const std::string& message);

    void OnButtonOK(engine::GameObject* go);
    void OnButtonCancel(engine::GameObject* go);

protected:
    // Registers the two buttons' click handlers.
    void Start() override;
    void OnDestroy() override;

private:
    // A new box from the template at the scene root.
    static MessageBox* Create();
    void LayOutButtons(int buttonNum);
    void Close(Callback<>& native, engine::LuaFunction& lua);
};
