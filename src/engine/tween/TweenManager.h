#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

// The engine service that owns every tween and advances each once per frame, in the frame's tween step
// (after routines, before LateUpdate), in creation order, by scaled or real time as each tween says.
// A tween made before that step advances in the same frame; one made during it (from a callback) waits for
// the next frame. Reach it with Application::Get().Service<TweenManager>() or TweenManager::Instance().
class TweenManager
{
public:
    // The defaults Init restores: OutQuad, as tweening libraries commonly use, and game (scaled) time.
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    static constexpr TimeMode kDefaultTimeMode = TimeMode::Scaled;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Instance();

    // Restores the default settings new tweens take (the game calls this at start-up). Running tweens keep theirs.
    void Init();
    Ease GetDefaultEase() const { return m_defaultEase; }
    void SetDefaultEase(Ease ease) { m_defaultEase = ease == Ease::Default ? kDefaultEase : ease; }
    TimeMode GetDefaultTimeMode() const { return m_defaultTimeMode; }
    void SetDefaultTimeMode(TimeMode mode) { m_defaultTimeMode = mode; }

    // Takes a new tween, gives it the defaults and starts it. Adapters call this.
    template <class T> Ref<T> Add(std::unique_ptr<T> tween)
    {
        T* raw = tween.get();
        AddTween(std::move(tween));
        return Ref<T>(raw);
    }

    // Advances every tween by one frame (the frame's tween step calls this).
    void Update();

    // Kills every tween, nested ones included, whose target is `target`; with complete they first jump to their
    // ends and call their completion. Returns how many were killed.
    int KillTarget(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    // Whether a live tween (nested ones included) works on `target`.
    bool IsTweening(const Object* target) const;
    // Live tweens the manager advances itself (sequences count once, with their children).
    int ActiveCount() const;

private:
    friend class Sequence;

    void AddTween(std::unique_ptr<Tween> tween);
    // Hands a tween over to a sequence; null when the manager does not hold it.
    std::unique_ptr<Tween> Detach(Tween* tween);
    std::vector<Tween*> Collect(const Object* target) const;
    void Purge();

    std::vector<std::unique_ptr<Tween>> m_tweens; // creation order; null where a sequence took one
    Ease m_defaultEase = kDefaultEase;
    TimeMode m_defaultTimeMode = kDefaultTimeMode;
    int m_hookId = 0;
    int m_walking = 0;
};

} // namespace engine
