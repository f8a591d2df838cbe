/*
 * Opens boxes from a prefab and routes each button click to the stored callback. The static Show
 * and ShowLua forms create a box and pass on to the member forms, which store the callbacks, set
 * the text and lay out the buttons; Start registers the click handlers with InputManager. Either
 * click ends in Close, which asks for the box's destruction and then runs what was stored for that
 * button.
 */
#include "framework/MessageBox.h"

#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/InputManager.h"
#include "framework/ResourcesManager.h"

MessageBox* MessageBox::Create()
{
    std::shared_ptr<engine::Template> prefab = ResourcesManager::Instance().Load<engine::Template>(TemplatePath);
    if (prefab == nullptr) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab, nullptr);
    return go != nullptr ? go->GetComponent<MessageBox>() : nullptr;
}

MessageBox* MessageBox::Show(const std::string& message)
{
    // An empty callback makes OK simply close the box, since Close calls only what is set.
    return Show(message, Callback<>());
}

MessageBox* MessageBox::Show(const std::string& message, Callback<> onOK)
{
    MessageBox* box = Create();
    if (box != nullptr) {
        box->Show(message, std::move(onOK), Callback<>(), 1);
    }
    return box;
}

MessageBox* MessageBox::Show(const std::string& message, Callback<> onOK, Callback<> onCancel)
{
    MessageBox* box = Create();
    if (box != nullptr) {
        box->Show(message, std::move(onOK), std::move(onCancel), 2);
    }
    return box;
}

MessageBox* MessageBox::ShowLua(const std::string& message)
{
    return ShowLua(message, engine::LuaFunction());
}

MessageBox* MessageBox::ShowLua(const std::string& message, engine::LuaFunction onOK)
{
    MessageBox* box = Create();
    if (box != nullptr) {
        box->ShowLua(message, std::move(onOK), engine::LuaFunction(), 1);
    }
    return box;
}

MessageBox* MessageBox::ShowLua(const std::string& message, engine::LuaFunction onOK, engine::LuaFunction onCancel)
{
    MessageBox* box = Create();
    if (box != nullptr) {
        box->ShowLua(message, std::move(onOK), std::move(onCancel), 2);
    }
    return box;
}

void MessageBox::Show(const std::string& message, Callback<> onOK, Callback<> onCancel, int buttonNum)
{
    m_onOK = std::move(onOK);
    m_onCancel = std::move(onCancel);
    // Close runs the native and the Lua callback if both are set, so a Lua pair left from an
    // earlier call on this box would run beside the new native one.
    m_onOKLua = engine::LuaFunction();
    m_onCancelLua = engine::LuaFunction();
    SetMessageText(message);
    LayOutButtons(buttonNum);
}

void MessageBox::ShowLua(const std::string& message, engine::LuaFunction onOK, engine::LuaFunction onCancel,
                         int buttonNum)
{
    m_onOKLua = std::move(onOK);
    m_onCancelLua = std::move(onCancel);
    m_onOK = nullptr;
    m_onCancel = nullptr;
    SetMessageText(message);
    LayOutButtons(buttonNum);
}

void MessageBox::SetMessageText(const std::string& message)
{
    engine::Text* text = m_message.Get();
    if (text == nullptr) {
        return;
    }
    // The text goes in before the height is read, because the preferred height depends on it; the
    // other way round the body would be sized for the previous message.
    text->SetText(message);
    engine::GameObject* content = m_content.Get();
    auto* rect = content != nullptr ? dynamic_cast<engine::RectTransform*>(content->GetTransform()) : nullptr;
    if (rect != nullptr) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, text->GetPreferredHeight());
    }
}

void MessageBox::LayOutButtons(int buttonNum)
{
    // Any count but 1 keeps the layout as it is, so the template must already be arranged for two
    // buttons.
    if (buttonNum != 1) {
        return;
    }
    if (engine::GameObject* cancel = m_buttonCancel.Get()) {
        cancel->SetActive(false);
    }
    if (engine::GameObject* ok = m_buttonOK.Get()) {
        engine::Transform* transform = ok->GetTransform();
        // Only y survives: a button at (120, -80, 0) moves to (0, -80, 0).
        transform->SetLocalPosition({0, transform->GetLocalPosition().y, 0});
    }
}

void MessageBox::Start()
{
    // Handlers are registered per button object and bound to this box, so OnDestroy has to remove
    // them through the same objects.
    InputManager& input = InputManager::Instance();
    if (engine::GameObject* ok = m_buttonOK.Get()) {
        input.AddOnClickEvent(ok, InputManager::OnClickDelegate(this, &MessageBox::OnButtonOK));
    }
    if (engine::GameObject* cancel = m_buttonCancel.Get()) {
        input.AddOnClickEvent(cancel, InputManager::OnClickDelegate(this, &MessageBox::OnButtonCancel));
    }
}

void MessageBox::OnDestroy()
{
    // The handlers name this box; they go with it.
    for (engine::GameObject* button : {m_buttonOK.Get(), m_buttonCancel.Get()}) {
        if (button != nullptr) {
            InputManager::Instance().RemoveClickEvent(button);
        }
    }
}

void MessageBox::Close(Callback<>& native, engine::LuaFunction& lua)
{
    // Both parameters refer to this box's own fields, so they are moved into locals first;
    // clearing the fields before that would wipe the very callback about to run.
    Callback<> call = std::move(native);
    engine::LuaFunction callLua = std::move(lua);
    // The other button's callbacks go too, so a further click before the box is gone finds nothing
    // to call.
    m_onOK = nullptr;
    m_onCancel = nullptr;
    m_onOKLua = engine::LuaFunction();
    m_onCancelLua = engine::LuaFunction();
    // Destruction is requested before the callbacks, so the box still closes if one of them
    // throws. From here on only the locals are used, not the box's fields.
    engine::Object::Destroy(GetGameObject());
    if (call) {
        call();
    }
    if (callLua) {
        callLua.Call();
    }
}

void MessageBox::OnButtonOK(engine::GameObject*)
{
    Close(m_onOK, m_onOKLua);
}

void MessageBox::OnButtonCancel(engine::GameObject*)
{
    Close(m_onCancel, m_onCancelLua);
}
