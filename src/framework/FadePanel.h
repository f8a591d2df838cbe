#pragma once

#include "engine/core/Color.h"
#include "engine/lua/LuaRef.h"
#include "engine/tween/Ease.h"
#include "framework/Callback.h"
#include "framework/Singleton.h"

#include <memory>
#include <string>

// The screen fade: one at a time, over the view "Prefabs/UI/FadePanel", in real time. A fade asked for while one
// runs is dropped, and its callback is never called. At the end the overlay is destroyed, also after a fade to
// black, so the callback must change the scene at once (usually followed by a fade in).
class FadePanel : public Singleton<FadePanel>, public std::enable_shared_from_this<FadePanel>
{
public:
    FadePanel() = default;

    // Black to clear, easing in-quart.
    void FadeIn(float time, Callback<> callback);
    void FadeInLua(float time, engine::LuaFunction callback);
    // Clear to black, easing out-quart.
    void FadeOut(float time, Callback<> callback);
    void FadeOutLua(float time, engine::LuaFunction callback);

    void Fade(float time, Callback<> callback, engine::Color startColor, engine::Color endColor, engine::Ease ease);
    void Fade(float time, engine::LuaFunction callback, engine::Color startColor, engine::Color endColor,
              engine::Ease ease);

    bool IsFading() const { return m_isFading; }
    const std::string& FadePanelPath() const { return m_fadePanelPath; }

private:
    void Begin(float time, engine::Color startColor, engine::Color endColor, engine::Ease ease);
    // The overlay goes, then the native callback, then the Lua one; each is cleared before it runs, so a fade
    // started from a callback keeps its own.
    void OnFadeComplete();

    bool m_isFading = false;
    Callback<> m_callback;
    engine::LuaFunction m_callbackLua;
    std::string m_fadePanelPath = "Prefabs/UI/FadePanel";
};
