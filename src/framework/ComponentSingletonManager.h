#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The base of a scene component that exists once: GetInstance finds it in the loaded scenes and remembers it
// until it is destroyed.
template <class T> class ComponentSingletonManager : public engine::Component
{
public:
    static T* GetInstance()
    {
        if (T* live = instance.Get()) {
            return live;
        }
        instance = FindLive();
        return instance.Get();
    }

protected:
    // The destroy hook: forgets the remembered instance when it is this one. Overrides call it first.
    void OnDestroy() override
    {
        if (instance.Get() == static_cast<T*>(this)) {
            instance.Reset();
        }
    }

private:
    // The first component of type T on an active object of the loaded scenes, or none.
    static T* FindLive()
    {
        engine::Application* app = engine::Application::Current();
        if (app == nullptr) {
            return nullptr;
        }
        for (engine::Scene* scene : app->Scenes().GetLoadedScenes()) {
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                if (T* found = root->GetComponentInChildren<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    static inline engine::Ref<T> instance;
};
