#pragma once

#include "engine/core/Component.h"

// Fits its object to the screen's shape when the object is created, by the ratios of ScreenControl.
class ScreenAdaptive : public engine::Component
{
public:
    enum class Type
    {
        // x scale times ScaleRatio: a background stretched to the screen's width.
        Background = 0,
        // x and y scale times FunctionRatio: a panel shrunk to fit a screen narrower than the design.
        Function = 1,
        // x and y scale divided by FunctionRatio: undoes the shrink for a child of such a panel.
        Recover = 2,
    };

    Type m_type = Type::Background;

protected:
    void Awake() override;
};
