/*
 * Checks the button pool and the toggle pool that ButtonsPool keeps under one root object.
 * Initialize fills both, GetObject hands an object out, and GiveBackButton or GiveBackToggle
 * returns it to the root. The pool counts change at once, but destroyed objects leave the root's
 * children later, so the tests run a frame before counting children.
 */
#include "framework/StartUpFixture.h"

#include <stdexcept>

using namespace engine;

namespace {

// The pool over the fixture's templates (tests/fixtures/framework/startup/Prefabs/UI/ButtonExample/).
class ButtonsPoolTest : public StartUpTest
{
protected:
    // Initialize takes no argument, so the pool root has to come from the scene; it is expected to
    // be the "Pool" object made here. "Panel" stands for a place where a button is used.
    ButtonsPoolTest()
    {
        GameObject* uiRoot = GameObject::Create("UI Root");
        pool = GameObject::Create("Pool", uiRoot->GetTransform());
        other = GameObject::Create("Panel", uiRoot->GetTransform());
    }
    ButtonsPool& Buttons() { return ButtonsPool::Instance(); }

    GameObject* pool = nullptr;
    GameObject* other = nullptr;
};

TEST_F(ButtonsPoolTest, BothPoolsStartWithThirtyInactiveObjectsUnderThePoolRoot)
{
    Buttons().Initialize();
    EXPECT_EQ(Buttons().PoolRoot(), pool);
    EXPECT_EQ(Buttons().ButtonPool().PoolObjectCount(), 30);
    EXPECT_EQ(Buttons().TogglePool().PoolObjectCount(), 30);
    ASSERT_EQ(pool->GetTransform()->GetChildCount(), 60);
    // The order of the children shows that the buttons are made before the toggles.
    for (int i = 0; i < 60; ++i) {
        GameObject* child = pool->GetTransform()->GetChild(i)->GetGameObject();
        EXPECT_FALSE(child->IsActiveSelf());
        EXPECT_EQ(child->GetName(), i < 30 ? "PooledButton" : "PooledToggle");
    }
}

TEST_F(ButtonsPoolTest, AHandedOutButtonComesBackUnderThePoolRoot)
{
    Buttons().Initialize();
    GameObject* button = Buttons().ButtonPool().GetObject();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsActiveSelf());
    // Moved away first, so that the parent check below proves the give-back moves it home.
    button->GetTransform()->SetParent(other->GetTransform());
    EXPECT_EQ(Buttons().ButtonPool().CurrentUsedCount(), 1);
    Buttons().GiveBackButton(button);
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_EQ(button->GetTransform()->GetParent(), pool->GetTransform());
    EXPECT_EQ(Buttons().ButtonPool().CurrentUsedCount(), 0);

    GameObject* toggle = Buttons().TogglePool().GetObject();
    toggle->GetTransform()->SetParent(other->GetTransform());
    Buttons().GiveBackToggle(toggle);
    EXPECT_EQ(toggle->GetTransform()->GetParent(), pool->GetTransform());
    EXPECT_EQ(Buttons().TogglePool().CurrentUsedCount(), 0);
    // None: nothing.
    Buttons().GiveBackButton(nullptr);
    Buttons().GiveBackToggle(nullptr);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
}

TEST_F(ButtonsPoolTest, ButtonsMadeBeyondTheMinimumAreDestroyedWhenGivenBack)
{
    Buttons().Initialize();
    std::vector<GameObject*> taken;
    for (int i = 0; i < 31; ++i) {
        // Thirty requests use up the prepared buttons and the 31st makes the pool grow.
        taken.push_back(Buttons().ButtonPool().GetObject());
    }
    EXPECT_EQ(Buttons().ButtonPool().PoolObjectCount(), 31);
    Buttons().GiveBackButton(taken.back());
    EXPECT_EQ(Buttons().ButtonPool().PoolObjectCount(), 30);
    app.RunFrame();
    // The 30 buttons still handed out were never moved, so they count as children here: 30 + 30
    // toggles = 60.
    EXPECT_EQ(pool->GetTransform()->GetChildCount(), 60);
}

TEST_F(ButtonsPoolTest, UnInitializeDestroysEveryPooledObject)
{
    Buttons().Initialize();
    Buttons().UnInitialize();
    EXPECT_EQ(Buttons().ButtonPool().PoolObjectCount(), 0);
    EXPECT_EQ(Buttons().TogglePool().PoolObjectCount(), 0);
    app.RunFrame();
    EXPECT_EQ(pool->GetTransform()->GetChildCount(), 0);
}

TEST_F(ButtonsPoolTest, AMissingTemplateStopsTheFillingWithAnError)
{
    // Has to go before Initialize, which is where the missing toggle template is noticed.
    std::filesystem::remove(content / "Prefabs/UI/ButtonExample/FontToggleExample.prefab.xml");
    try {
        Buttons().Initialize();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ButtonsPool: cannot make Prefabs/UI/ButtonExample/FontToggleExample");
    }
    // The buttons were filled before the toggle template failed, and they stay in their pool.
    EXPECT_EQ(Buttons().ButtonPool().PoolObjectCount(), 30);
}

} // namespace
