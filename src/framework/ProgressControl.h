#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

// The progress bar: a view at the scene root (not below "UI Root"), whose own canvas draws it above every view.
class ProgressControl : public engine::Component
{
public:
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Text> m_progress;
    engine::Ref<engine::Text> m_message;

    // The open progress view.
    static inline engine::Ref<engine::GameObject> m_go;
    static constexpr const char* TemplatePath = "Prefabs/UI/Progress";

    // A new progress view at the scene root.
    static void Show();
    static void DestroyView();
    // progress 0..1 on the bar, its whole percent (truncated) followed by " %", and the message; the bar is shown
    // first when it is gone.
    static void ShowProgress(float progress, const std::string& message);
};
