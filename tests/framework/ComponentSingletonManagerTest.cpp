/*
 * Checks the lookup that finds a component of one type in the loaded scenes and remembers it.
 * GetInstance searches when it has no live instance, so destroying the remembered one leads to a
 * new search.
 */
#include "framework/ComponentSingletonManager.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// Passing itself as the template argument lets GetInstance return a LoneService without a cast.
struct LoneService : ComponentSingletonManager<LoneService>
{
};

using ComponentSingletonManagerTest = EngineTest;

TEST_F(ComponentSingletonManagerTest, NoComponentInTheScenesGivesNone)
{
    EXPECT_EQ(LoneService::GetInstance(), nullptr);
}

TEST_F(ComponentSingletonManagerTest, TheFirstLiveComponentIsFoundAndRemembered)
{
    engine::GameObject* parent = engine::GameObject::Create("parent");
    auto* first = engine::GameObject::Create("child", parent->GetTransform())->AddComponent<LoneService>();
    EXPECT_EQ(LoneService::GetInstance(), first);
    auto* second = engine::GameObject::Create("other")->AddComponent<LoneService>();
    // A second component does not replace the remembered one while that one lives.
    EXPECT_EQ(LoneService::GetInstance(), first);

    // Takes effect at once, so no frame is needed before the next lookup.
    engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(LoneService::GetInstance(), second);
}

TEST_F(ComponentSingletonManagerTest, InactiveObjectsAreNotSearched)
{
    engine::GameObject* off = engine::GameObject::Create("off");
    off->AddComponent<LoneService>();
    // Switched off before the first lookup, so nothing has been remembered yet.
    off->SetActive(false);
    EXPECT_EQ(LoneService::GetInstance(), nullptr);
}

TEST_F(ComponentSingletonManagerTest, ASurvivorIsFoundAfterASceneLoad)
{
    engine::GameObject* keeper = engine::GameObject::Create("keeper");
    auto* service = keeper->AddComponent<LoneService>();
    engine::Object::DontDestroyOnLoad(keeper);
    app.Scenes().RegisterScene("Other", [] {});
    app.Scenes().LoadScene("Other");
    // The requested scene load is carried out during the frame.
    app.RunFrame();
    EXPECT_EQ(LoneService::GetInstance(), service);
}

TEST_F(ComponentSingletonManagerTest, TheRememberedInstanceIsForgottenWhenItIsDestroyed)
{
    auto* service = engine::GameObject::Create("service")->AddComponent<LoneService>();
    EXPECT_EQ(LoneService::GetInstance(), service);
    // Destroys the component alone; its object stays, and must not count as an instance.
    engine::Object::Destroy(service);
    app.RunFrame();
    EXPECT_EQ(LoneService::GetInstance(), nullptr);
}

} // namespace
