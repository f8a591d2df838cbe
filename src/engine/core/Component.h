#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace engine {

class GameObject;
class Transform;
class Routine;

// A behaviour attached to a GameObject. The frame calls its hooks in the order of the engine's frame:
// Awake when created (or when its object first becomes active), OnEnable/OnDisable as it becomes active and
// enabled or stops being so, Start just before its first Update, then Update, LateUpdate and FixedUpdate
// while it is active and enabled, and OnDestroy when it goes.
class Component : public Object
{
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a routine hosted by this component: it runs to its first wait inside this call and ends when the
    // component is destroyed. Returns an id for StopRoutine.
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

    // Creation order; the frame steps components in this order.
    uint64_t GetOrder() const { return m_order; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A transform is its object's first component and goes with it; only GameObject may destroy it.
    virtual bool IsTransform() const { return false; }

    void DestroyNow() override;
    void MarkDontDestroyOnLoad() override;

private:
    friend class GameObject;
    friend class ComponentSchedule;
    friend class AwakeBatch;

    void Attach(GameObject* owner);
    // Brings the enabled hooks in line with the current active-and-enabled state.
    void RefreshActivation();
    void CallAwake();
    void CallStart();
    // Calls the disable and destroy hooks and takes the component out of the frame, without freeing it.
    void TearDown();

    GameObject* m_gameObject = nullptr;
    uint64_t m_order = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableHookCalled = false; // OnEnable ran without a matching OnDisable
    bool m_destroying = false;
};

} // namespace engine

#include "engine/core/GameObject.h"
