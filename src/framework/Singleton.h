#pragma once

#include "engine/lua/Value.h"

#include <memory>
#include <mutex>

// The base of the plain shared objects: T's one instance, made by its default constructor on first use and kept
// for the whole run.
template <class T> class Singleton
{
public:
    virtual ~Singleton() = default;

    static T& Instance() { return *SharedInstance(); }
    // The instance as the bindings hand it to Lua: shared, so a script's reference keeps it valid.
    static const std::shared_ptr<T>& SharedInstance()
    {
        std::lock_guard<std::mutex> lock(ms_padlock);
        if (ms_instance == nullptr) {
            ms_instance = std::make_shared<T>();
        }
        return ms_instance;
    }
    // Drops the instance; the next use makes a new one. The battle starts its per-duel controllers afresh this
    // way, and tests start each from a fresh one; the rest of the game keeps its instances for the whole run.
    static void Reset()
    {
        std::shared_ptr<T> old;
        {
            std::lock_guard<std::mutex> lock(ms_padlock);
            old = std::move(ms_instance);
        }
    }

    virtual void Initialize() {}
    virtual void Initialize(const engine::Value& owner) { (void)owner; }
    virtual void UnInitialize() {}

protected:
    Singleton() = default;

private:
    static inline std::mutex ms_padlock;
    static inline std::shared_ptr<T> ms_instance;
};
