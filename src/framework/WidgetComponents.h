#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the input and UI components of the framework that templates name: the widgets, the tip and progress
// views, the tweens and the screen adaptation.
void RegisterWidgetComponents(engine::ComponentRegistry& registry);
