#pragma once

#include "engine/core/Component.h"

// Stretches its object's x scale by the screen's aspect over 16:9 when the object is created.
class ScreenAdaptive2 : public engine::Component
{
public:
    static constexpr float kWideAspect = 1.7777778f;

protected:
    void Awake() override;
};
