/*
 * Helpers that dress and recycle UI objects on behalf of callers that hold only a GameObject
 * pointer. Buttons and toggles are borrowed from ButtonsPool, labelled through AlignText, hung
 * under a parent, and later handed back together with the removal of their InputManager handlers.
 * The other helpers look up one component on the object and act on it. A null object is tolerated
 * there, just like an object without that component.
 */
#include "framework/UtilityWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTools.h"
#include "engine/ui/Utf8.h"
#include "framework/ButtonsPool.h"
#include "framework/InputManager.h"
#include "framework/UIButton.h"
#include "framework/UIToggle.h"
#include "framework/UtilityImages.h"
#include "framework/UtilityScene.h"

// Trimming comes before counting, so outer blanks do not affect the two-character test. Decoding
// makes the count one of code points: two characters of three UTF-8 bytes each count as 2, not 6.
// Applying this twice is harmless, since an aligned text already has six code points and passes
// through unchanged.
std::string UtilityWidgets::AlignText(std::string_view text)
{
    const std::u32string trimmed = engine::Utf8::Decode(engine::TextTools::TrimWhiteSpace(text));
    if (trimmed.size() == 2) {
        std::string aligned;
        engine::Utf8::Append(aligned, trimmed[0]);
        aligned += "    ";
        engine::Utf8::Append(aligned, trimmed[1]);
        return aligned;
    }
    return engine::Utf8::Encode(trimmed);
}

engine::GameObject* UtilityWidgets::AddChildButton(engine::GameObject* parent, const std::string& name)
{
    engine::GameObject* go = ButtonsPool::Instance().ButtonPool().GetObject();
    if (go == nullptr) {
        return nullptr;
    }
    if (auto* button = go->GetComponent<UIButton>()) {
        button->SetText(AlignText(name));
    }
    // The label is set and the parent attached before activation, so the button becomes active
    // already complete.
    UtilityScene::SetObjectChild(parent, go);
    go->SetActive(true);
    return go;
}

engine::GameObject* UtilityWidgets::AddChildToggle(engine::GameObject* parent, const std::string& name, bool isGroup)
{
    engine::GameObject* go = ButtonsPool::Instance().TogglePool().GetObject();
    if (go == nullptr) {
        return nullptr;
    }
    auto* toggle = go->GetComponent<UIToggle>();
    if (toggle != nullptr) {
        toggle->SetText(AlignText(name));
    }
    UtilityScene::SetObjectChild(parent, go);
    if (toggle != nullptr) {
        // The group is written in both cases: passing null takes a reused toggle out of whatever
        // group it was in before.
        toggle->SetGroup(isGroup ? parent : nullptr);
    }
    return go;
}

void UtilityWidgets::RemoveButton(engine::GameObject* go)
{
    if (go == nullptr) {
        return;
    }
    ButtonsPool::Instance().GiveBackButton(go);
    // Pooled objects are handed out again, so a handler left registered here would also fire for
    // the button's next user.
    InputManager::Instance().RemoveClickEvent(go);
}

void UtilityWidgets::RemoveToggle(engine::GameObject* go)
{
    if (go == nullptr) {
        return;
    }
    ButtonsPool::Instance().GiveBackToggle(go);
    InputManager::Instance().RemoveOnToggleEvent(go);
}

void UtilityWidgets::SetButtonEnable(engine::GameObject* go, bool enable)
{
    auto* button = go != nullptr ? go->GetComponent<UIButton>() : nullptr;
    if (button == nullptr) {
        // Unlike the other setters, this one reports a missing button; a null object gives the
        // same message.
        engine::Log::Error("Function:SetButtonEnable, can't find UIButton!");
        return;
    }
    button->SetEnable(enable);
}

void UtilityWidgets::SetButtonPressedSprite(engine::GameObject* button, const std::string& path)
{
    auto* uiButton = button != nullptr ? button->GetComponent<UIButton>() : nullptr;
    if (uiButton != nullptr) {
        // The sprite is looked up only once a button is known to exist.
        uiButton->SetPressedSprite(UtilityImages::GetSprite(path));
    }
}

void UtilityWidgets::SetText(engine::GameObject* go, const std::string& value)
{
    if (auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr) {
        text->SetText(value);
    }
}

std::string UtilityWidgets::GetText(engine::GameObject* go)
{
    auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
    // An empty result can mean an empty label, a missing text component or a null object; callers
    // cannot tell these apart.
    return text != nullptr ? text->GetText() : std::string();
}

void UtilityWidgets::SetTextColor(engine::GameObject* go, engine::Color color)
{
    if (auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr) {
        text->SetColor(color);
    }
}

void UtilityWidgets::SetImageColor(engine::GameObject* go, engine::Color color)
{
    if (auto* image = go != nullptr ? go->GetComponent<engine::Image>() : nullptr) {
        image->SetColor(color);
    }
}

engine::Component* UtilityWidgets::AddComponent(engine::GameObject* go, std::string_view componentName)
{
    if (go == nullptr) {
        return nullptr;
    }
    return engine::ComponentRegistry::Global().AddComponent(go, componentName);
}
