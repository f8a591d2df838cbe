#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Sizes a scrolling text's holder to its content once: when it first runs, the height of its object's rectangle
// becomes the text's preferred height plus 50 (the width kept).
class SetScrollTextHeight : public engine::Component
{
public:
    engine::Ref<engine::Text> m_text;

    static constexpr float kMargin = 50;

protected:
    void Start() override;
};
