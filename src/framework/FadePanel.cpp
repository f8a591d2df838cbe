/*
 * Fades the screen by tweening the colour of an overlay's image. The public calls choose colours
 * and easing, a Fade overload stores the callback, Begin opens the overlay and starts the tween,
 * and OnFadeComplete closes it and reports back. m_isFading spans the run from Begin until just
 * before the callbacks.
 */
#include "framework/FadePanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/UIManager.h"

#include <memory>

namespace {

// The two differ in alpha alone, so a blend of them, such as alpha 0.5, stays black.
const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kClear{0, 0, 0, 0};

} // namespace

void FadePanel::FadeIn(float time, Callback<> callback)
{
    Fade(time, std::move(callback), kBlack, kClear, engine::Ease::InQuart);
}

void FadePanel::FadeInLua(float time, engine::LuaFunction callback)
{
    Fade(time, std::move(callback), kBlack, kClear, engine::Ease::InQuart);
}

void FadePanel::FadeOut(float time, Callback<> callback)
{
    Fade(time, std::move(callback), kClear, kBlack, engine::Ease::OutQuart);
}

void FadePanel::FadeOutLua(float time, engine::LuaFunction callback)
{
    Fade(time, std::move(callback), kClear, kBlack, engine::Ease::OutQuart);
}

void FadePanel::Fade(float time, Callback<> callback, engine::Color startColor, engine::Color endColor,
                     engine::Ease ease)
{
    // Tested before the callback is stored, so a dropped request cannot replace the callback of
    // the running fade.
    if (m_isFading) {
        return;
    }
    m_callback = std::move(callback);
    Begin(time, startColor, endColor, ease);
}

void FadePanel::Fade(float time, engine::LuaFunction callback, engine::Color startColor, engine::Color endColor,
                     engine::Ease ease)
{
    if (m_isFading) {
        return;
    }
    m_callbackLua = std::move(callback);
    Begin(time, startColor, endColor, ease);
}

void FadePanel::Begin(float time, engine::Color startColor, engine::Color endColor, engine::Ease ease)
{
    m_isFading = true;
    engine::GameObject* view = UIManager::Instance().ShowView(m_fadePanelPath);
    engine::Image* image = view != nullptr ? view->GetComponentInChildren<engine::Image>() : nullptr;
    if (image == nullptr) {
        // Without its overlay the fade ends at once; otherwise every later fade would be dropped.
        OnFadeComplete();
        return;
    }
    // The tween is given only an end colour, so the start has to be on the image first.
    image->SetColor(startColor);
    // Keeps a late completion from touching a panel that is gone. The panel must be held by a
    // shared pointer: otherwise this link is empty and m_isFading would stay set.
    std::weak_ptr<FadePanel> self = weak_from_this();
    engine::TweenColor(image, endColor, time)->SetEase(ease).SetTimeMode(engine::TimeMode::Real).OnComplete([self] {
        if (auto panel = self.lock()) {
            panel->OnFadeComplete();
        }
    });
}

void FadePanel::OnFadeComplete()
{
    // Cleared before the callbacks run, since Fade would drop a request made inside one.
    m_isFading = false;
    UIManager::Instance().DestroyView(m_fadePanelPath);
    Callback<> native = std::move(m_callback);
    // Emptied by hand: a later fade with a Lua callback does not touch m_callback, and a leftover
    // would run again at its end.
    m_callback = nullptr;
    engine::LuaFunction lua = std::move(m_callbackLua);
    m_callbackLua = engine::LuaFunction();
    if (native) {
        native();
    }
    if (lua) {
        lua.Call();
    }
}
