#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

// The floating tip: a view whose background slides down from y 280 to 180 with the text, and back up and away
// on Hide. At most one tip is open; a second Show while it is open replays the slide with the new text.
class FloatTipsControl : public engine::Component
{
public:
    engine::Ref<engine::GameObject> m_BG;
    engine::Ref<engine::Text> m_text;

    // The open tip's component.
    static inline engine::Ref<FloatTipsControl> Instance;
    // The text to show.
    static inline std::string m_tips;
    static constexpr const char* TemplatePath = "Prefabs/UI/FloatTips";

    static void Show(const std::string& tips);
    // Slides the open tip away and then destroys it; nothing without an open tip.
    static void Hide();
    static void DestroyView();

    static constexpr float kSlideTime = 0.5f;
    static constexpr float kShownY = 180;
    static constexpr float kHiddenY = 280;

protected:
    void Start() override;

private:
    void ShowText();
    void Slide(float fromY, float toY, bool thenDestroy);
};
