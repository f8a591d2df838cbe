/*
 * Keeps the list of root tweens and steps it once per frame from a hook on the application's
 * Tweens phase. New tweens are appended, while a detached or killed one leaves a null or dead slot
 * that the loops skip. Purge erases those slots only when no walk is running, so indices stay
 * valid during callbacks. KillTarget and KillAll gather raw pointers first and act on them
 * afterwards, because completion callbacks may add to the list.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

TweenManager::TweenManager()
{
    m_hookId = Application::Get().AddPhaseHook(Application::Phase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager()
{
    // The application may already be gone when this service is destroyed; then there is no hook to
    // remove.
    if (Application* app = Application::Current()) {
        app->RemovePhaseHook(m_hookId);
    }
}

TweenManager& TweenManager::Instance()
{
    return Application::Get().Service<TweenManager>();
}

void TweenManager::Init()
{
    m_defaultEase = kDefaultEase;
    m_defaultTimeMode = kDefaultTimeMode;
}

void TweenManager::AddTween(std::unique_ptr<Tween> tween)
{
    tween->m_manager = this;
    tween->ApplyDefaults(m_defaultEase, m_defaultTimeMode);
    m_tweens.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenManager::Detach(Tween* tween)
{
    auto it = std::find_if(m_tweens.begin(), m_tweens.end(), [tween](auto& t) { return t.get() == tween; });
    if (it == m_tweens.end()) {
        return nullptr;
    }
    // The slot stays (null) so a walk in progress keeps its indices.
    return std::move(*it);
}

void TweenManager::Update()
{
    double scaled = Time::deltaTime();
    double real = Time::unscaledDeltaTime();
    // Only the outermost walk may purge: an Update called from inside a callback would otherwise
    // shift the slots under the loop that is still running.
    if (m_walking == 0) {
        Purge();
    }
    ++m_walking;
    // Tweens added during the walk wait for the next frame. Nothing is freed during the walk, so a callback may
    // kill any tween, its own included.
    size_t count = m_tweens.size();
    // Each slot is looked up by index because a callback that adds a tween can reallocate the
    // vector.
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = m_tweens[i].get();
        if (tween == nullptr || tween->IsKilled()) {
            continue;
        }
        // One tween's exception is logged here so that the rest still advance this frame and the
        // walk count is still lowered.
        try {
            tween->Step(tween->GetTimeMode() == TimeMode::Real ? real : scaled);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    --m_walking;
    if (m_walking == 0) {
        Purge();
    }
}

void TweenManager::Purge()
{
    std::erase_if(m_tweens, [](const std::unique_ptr<Tween>& t) { return t == nullptr || t->IsKilled(); });
}

std::vector<Tween*> TweenManager::Collect(const Object* target) const
{
    std::vector<Tween*> out;
    if (target == nullptr) {
        return out;
    }
    for (auto& t : m_tweens) {
        if (t != nullptr && !t->IsKilled()) {
            t->CollectByTarget(target, out);
        }
    }
    return out;
}

int TweenManager::KillTarget(const Object* target, bool complete)
{
    // Parents come before their children: a sequence killed with completion finishes its children itself, and
    // killing it kills them too.
    std::vector<Tween*> found = Collect(target);
    for (Tween* t : found) {
        t->Kill(complete);
    }
    // Counts what was found, so a sequence and two children that share the target give 3, even
    // when killing the sequence already ended the children.
    return static_cast<int>(found.size());
}

int TweenManager::KillAll(bool complete)
{
    std::vector<Tween*> roots;
    for (auto& t : m_tweens) {
        if (t != nullptr && !t->IsKilled()) {
            roots.push_back(t.get());
        }
    }
    int killed = 0;
    for (Tween* t : roots) {
        // An earlier tween's completion callback may have killed this one, which is then not
        // counted.
        if (!t->IsKilled()) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const
{
    return !Collect(target).empty();
}

int TweenManager::ActiveCount() const
{
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(),
                                          [](const std::unique_ptr<Tween>& t) { return t && !t->IsKilled(); }));
}

} // namespace engine
