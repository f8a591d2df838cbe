#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"

#include <functional>
#include <vector>

namespace engine {

class Canvas;

// The application's UI service, made when the first canvas is enabled: it keeps the enabled canvases, delivers
// UI events in the input phase (after input is polled), draws the canvases after the scene cameras, and lets
// InputDriver find UI objects by path.
class UISystem
{
public:
    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    static UISystem& Get();
    static UISystem* Find();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled canvases in creation order.
    const std::vector<Canvas*>& GetCanvases() const { return m_canvases; }
    // The canvases that draw as layers, back to front: lower sort order first, then creation order.
    std::vector<Canvas*> GetLayers() const;
    void UpdateLayouts();

    EventSystem& GetEventSystem() { return m_events; }

    // Appends one pass per layer to the frame.
    void DrawCanvases(const std::function<DrawPass&()>& nextPass);

private:
    std::vector<Canvas*> m_canvases;
    EventSystem m_events;
    int m_inputHook = 0;
    int m_overlay = 0;
};

} // namespace engine
