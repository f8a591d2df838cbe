#pragma once

#include "engine/core/GameObject.h"
#include "framework/ObjectPool.h"
#include "framework/Singleton.h"

#include <string>

// The pooled buttons and toggles of every menu: made from their templates at start-up, inactive under the UI
// root's "Pool", handed out by the utility functions and the scripts and given back there.
class ButtonsPool : public Singleton<ButtonsPool>
{
public:
    static constexpr const char* ButtonTemplate = "Prefabs/UI/ButtonExample/FontButtonExample";
    static constexpr const char* ToggleTemplate = "Prefabs/UI/ButtonExample/FontToggleExample";

    using Singleton<ButtonsPool>::Initialize;
    // Finds the pool root and fills both pools with their minimum of objects.
    void Initialize() override;
    // Destroys every pooled object of both pools.
    void UnInitialize() override;

    // Nothing for none; otherwise the object goes back to its pool and under the pool root again.
    void GiveBackButton(engine::GameObject* go);
    void GiveBackToggle(engine::GameObject* go);

    ObjectPool& ButtonPool() { return m_poolButton; }
    ObjectPool& TogglePool() { return m_poolToggle; }
    engine::GameObject* PoolRoot() const { return m_poolRoot.Get(); }

private:
    // Makes objects from the template under the pool root. A template that cannot be made is an error that ends
    // the pool's filling.
    CreateObjectDelegate Creator(const char* templatePath) const;
    void GiveBack(ObjectPool& pool, engine::GameObject* go);

    std::string m_poolRootName = "UI Root/Pool";
    engine::Ref<engine::GameObject> m_poolRoot;
    ObjectPool m_poolButton;
    int m_poolButtonSize = 30;
    ObjectPool m_poolToggle;
    int m_poolToggleSize = 30;
    // Both pools create new objects only below this count.
    static constexpr int kMaxObjects = 1000;
};
