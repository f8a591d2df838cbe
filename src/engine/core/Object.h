#pragma once

#include <memory>
#include <string>

namespace engine {

// Base of everything the engine can destroy: scene objects, components and assets.
// Destroy is deferred to the end of the frame; Ref<T> handles read as null once the object is gone.
class Object
{
public:
    struct Handle
    {
        Object* object = nullptr;
    };

    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    int GetInstanceID() const { return m_instanceId; }
    const std::shared_ptr<Handle>& GetHandle() const { return m_handle; }
    // A shared owner that keeps the object alive while a holder (a script's handle) keeps it; empty for objects
    // that die only by Destroy.
    virtual std::shared_ptr<const void> KeepAlive() const { return {}; }

    // True once Destroy was asked for, while the object is still usable until the end of the frame.
    bool IsDestroyRequested() const { return m_destroyRequested; }

    // Deferred: the object goes at the end of the current frame (or at the next flush when no frame runs).
    static void Destroy(Object* object);
    // Deferred by `delay` seconds of game time: the time scale stretches the wait and a pause (scale 0) holds
    // it; the object then goes at the end of the frame in which the delay ran out. A delay of 0 or less is Destroy.
    static void Destroy(Object* object, float delay);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);
    // Destroys everything whose Destroy was asked for; the frame calls this once per frame.
    static void FlushPendingDestroys();

protected:
    // Does the real destruction: detaches from the owner, which deletes the object, or releases an asset's data.
    virtual void DestroyNow() = 0;
    virtual void MarkDontDestroyOnLoad() {}
    // Makes every Ref to this object read as null.
    void InvalidateHandle() { m_handle->object = nullptr; }

private:
    std::string m_name;
    int m_instanceId;
    bool m_destroyRequested = false;
    std::shared_ptr<Handle> m_handle;
};

// A weak handle to an engine object owned elsewhere; reads as null once the object has been destroyed.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object != nullptr) {
            m_handle = static_cast<const Object*>(object)->GetHandle();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const
    {
        return m_handle && m_handle->object ? static_cast<T*>(static_cast<Object*>(m_handle->object)) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { m_handle.reset(); }

    // Identity: two refs are equal when they were made from the same object, even after it is gone.
    bool operator==(const Ref& o) const { return m_handle == o.m_handle; }
    bool operator==(const T* o) const { return Get() == o; }
    const void* Identity() const { return m_handle.get(); }

private:
    std::shared_ptr<Object::Handle> m_handle;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r)
{
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>>
{
    size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.Identity()); }
};
