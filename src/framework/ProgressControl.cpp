/*
 * Static functions drive one shared view held in m_go, while the component found on that view
 * supplies the slider and texts to fill.
 */
#include "framework/ProgressControl.h"

#include "engine/lua/Value.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

#include <string>

void ProgressControl::Show()
{
    m_go = engine::Instantiate(engine::Resources::Get().LoadTemplate(TemplatePath), nullptr);
}

void ProgressControl::DestroyView()
{
    // The reference is not cleared here, so ShowProgress has to ask whether destruction was
    // requested.
    if (engine::GameObject* go = m_go.Get()) {
        engine::Object::Destroy(go);
    }
}

void ProgressControl::ShowProgress(float progress, const std::string& message)
{
    // An object can still be reachable after its destruction was requested; the second test opens
    // a new view in that case.
    if (m_go.Get() == nullptr || m_go.Get()->IsDestroyRequested()) {
        Show();
    }
    engine::GameObject* go = m_go.Get();
    ProgressControl* control = go != nullptr ? go->GetComponent<ProgressControl>() : nullptr;
    if (control == nullptr) {
        return;
    }
    if (engine::Slider* slider = control->m_slider.Get()) {
        slider->SetValue(progress);
    }
    if (engine::Text* text = control->m_progress.Get()) {
        // Truncated toward zero; out-of-range values saturate instead of overflowing.
        const int percent = engine::LuaToInteger<int>(static_cast<double>(progress * 100.0f));
        // A progress of 0.567 becomes 56.7 and shows as "56 %".
        text->SetText(std::to_string(percent) + " %");
    }
    if (engine::Text* text = control->m_message.Get()) {
        text->SetText(message);
    }
}
