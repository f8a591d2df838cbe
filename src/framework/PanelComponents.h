#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the common panels and lists that templates name: the message box, the text prompt, the name picker,
// the recycling list and the scrolling text's sizer.
void RegisterPanelComponents(engine::ComponentRegistry& registry);
