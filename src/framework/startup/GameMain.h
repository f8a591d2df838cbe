#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The first object of the main scene: number formatting fixed to the "C" conventions, the logger and its filter,
// the file logger and the debug overlays when logging is on, 60 frames per second, a screen that never sleeps.
// It keeps itself across scene loads; a second one does nothing at all.
class GameMain : public engine::Component
{
public:
    static constexpr const char* DebugUITemplate = "Prefabs/Common/DebugUI";
    static constexpr const char* LogViewerTemplate = "Prefabs/Common/LogViewer";

    // The first live GameMain.
    static GameMain* Instance() { return inst.Get(); }

    // Only shown in the pause log.
    bool isInit = false;

    // With logging on, the frame-rate overlay "DebugUI" and the in-game log viewer, both active.
    void ShowDebugUI();
    // Logs "OnApplicationPause:{paused},init:{isInit},time:{mm:ss fff}".
    void OnApplicationPause(bool paused);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GameMain> inst;
    int m_pauseListener = 0;
};
