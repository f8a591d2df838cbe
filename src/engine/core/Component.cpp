/*
 * Takes a component through its life: attached, woken, enabled and disabled, started and torn
 * down. RefreshActivation compares the wanted state with the hooks already called, so a call
 * without a change does nothing. While a batch is open it queues the component instead, and the
 * last batch to close works through the queue. Exceptions from the hooks are logged here, except
 * those of Start, which pass to the schedule's step.
 */
#include "engine/core/Component.h"

#include "engine/core/Application.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

namespace {
int g_batchDepth = 0;
std::vector<Ref<Component>>& Deferred()
{
    static std::vector<Ref<Component>> deferred;
    return deferred;
}

// Keeps one failing hook from stopping its caller. Only exceptions derived from std::exception are
// caught.
template <class Fn>
void Guarded(Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}
} // namespace

AwakeBatch::AwakeBatch()
{
    ++g_batchDepth;
}

AwakeBatch::~AwakeBatch()
{
    if (--g_batchDepth > 0) {
        return;
    }
    // The queue is swapped out first, because a waking component may open and close another batch,
    // which would change the list during the walk.
    std::vector<Ref<Component>> pending;
    pending.swap(Deferred());
    for (auto& ref : pending) {
        if (Component* c = ref.Get()) {
            c->RefreshActivation();
        }
    }
}

bool AwakeBatch::IsOpen()
{
    return g_batchDepth > 0;
}

void AwakeBatch::Defer(Component* component)
{
    Deferred().emplace_back(component);
}

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const
{
    return m_gameObject != nullptr ? m_gameObject->GetTransform() : nullptr;
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    RefreshActivation();
}

// m_awoken is set just before Awake runs, so this can already be true inside Awake, before
// OnEnable.
bool Component::IsActiveAndEnabled() const
{
    return m_enabled && m_awoken && !m_destroying && m_gameObject != nullptr && m_gameObject->IsActiveInHierarchy();
}

void Component::Attach(GameObject* owner)
{
    m_gameObject = owner;
    // Transforms stay out of the schedule and so get no frame steps.
    if (!IsTransform()) {
        m_order = Application::Get().Schedule().Add(this);
    }
}

void Component::RefreshActivation()
{
    if (m_destroying || m_gameObject == nullptr) {
        return;
    }
    // Only the component is queued, not its state: one disabled before the batch ends still gets
    // Awake, but no OnEnable.
    if (AwakeBatch::IsOpen()) {
        AwakeBatch::Defer(this);
        return;
    }
    bool active = m_gameObject->IsActiveInHierarchy();
    if (active && !m_awoken) {
        CallAwake();
    }
    // Worked out after Awake, which may have disabled or destroyed the component.
    bool shouldBeEnabled = m_awoken && m_enabled && active && !m_destroying;
    if (shouldBeEnabled && !m_enableHookCalled) {
        // Set before the hook, so SetEnabled(false) inside OnEnable finds it set and, with no
        // batch open, runs OnDisable at once.
        m_enableHookCalled = true;
        Guarded([this] { OnEnable(); });
    } else if (!shouldBeEnabled && m_enableHookCalled) {
        m_enableHookCalled = false;
        Guarded([this] { OnDisable(); });
    }
}

void Component::CallAwake()
{
    // Set first, so a refresh from inside Awake cannot call it again and an Awake that throws is
    // not retried.
    m_awoken = true;
    Guarded([this] { Awake(); });
}

void Component::CallStart()
{
    m_started = true;
    Start();
}

uint64_t Component::StartRoutine(Routine routine)
{
    return Application::Get().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(uint64_t id)
{
    if (Application* app = Application::Current()) {
        app->Routines().Stop(id);
    }
}

void Component::StopAllRoutines()
{
    if (Application* app = Application::Current()) {
        app->Routines().StopAll(this);
    }
}

void Component::TearDown()
{
    if (m_destroying) {
        return;
    }
    // Set before the hooks, so a hook that destroys the component again returns at once and
    // RefreshActivation no longer acts.
    m_destroying = true;
    if (m_enableHookCalled) {
        m_enableHookCalled = false;
        Guarded([this] { OnDisable(); });
    }
    // A component that never woke gets no OnDestroy.
    if (m_awoken) {
        Guarded([this] { OnDestroy(); });
    }
    if (Application* app = Application::Current()) {
        if (!IsTransform()) {
            app->Schedule().Remove(this);
        }
        app->Routines().StopAll(this);
    }
    InvalidateHandle();
}

void Component::MarkDontDestroyOnLoad()
{
    // Keeping a component keeps its object's whole root.
    Object::DontDestroyOnLoad(m_gameObject);
}

void Component::DestroyNow()
{
    if (IsTransform()) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject instead");
        return;
    }
    if (m_destroying || m_gameObject == nullptr) {
        return;
    }
    // The hooks run while the component is still attached, so they can reach its object.
    TearDown();
    m_gameObject->RemoveComponent(this);
}

} // namespace engine
