/*
 * Fits the rectangle to the text at start: a preferred height of 120 gives a height of 170.
 */
#include "framework/SetScrollTextHeight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void SetScrollTextHeight::Start()
{
    engine::Text* text = m_text.Get();
    auto* rect = dynamic_cast<engine::RectTransform*>(GetGameObject()->GetTransform());
    // The cast gives null when the object's transform is not a RectTransform.
    if (text == nullptr || rect == nullptr) {
        return;
    }
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, text->GetPreferredHeight() + kMargin);
}
