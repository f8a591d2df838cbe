#pragma once

#include "framework/UIToggle.h"

// A check box: as UIToggle, but it stays clickable when on, so it can be switched off again.
class UINormalToggle : public UIToggle
{
public:
    void OnToggle(bool state) override;
};
