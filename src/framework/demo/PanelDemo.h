#pragma once

#include "engine/core/Component.h"

// The panels demo ("--scene panel-demo"): with the scripts and the global config loaded, the name picker slides
// in with thirty generals and a message box asks over it; the box's OK and the picker's choice are logged.
void BuildPanelDemo();

// Steps the input dispatcher late in every frame, as the game's frame loop does.
class PanelDemoInput : public engine::Component
{
protected:
    void LateUpdate() override;
};
