/*
 * Checks how UIManager opens, keeps and closes views, using small prefab files that the fixture
 * writes for itself. ShowView turns a path into an object below the UI root and remembers it under
 * that path; the other calls work on this map, so the tests compare returned pointers, map
 * contents and the root's children. Several tests destroy objects behind the manager's back to
 * show that an entry whose object is gone counts as closed. Destruction may take effect only after
 * a frame, which is why some checks run one first.
 */
#include "ScriptHostFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/UIManager.h"
#include "framework/startup/GameComponents.h"

#include <string>

using namespace engine;

namespace {

// Views over a content folder of the test's own: two views under "Prefabs/UI/" (one kept inactive in its
// template) and one at the top of the folder.
class UIManagerTest : public ScriptHostTest
{
protected:
    UIManagerTest()
    {
        RegisterGameComponents(ComponentRegistry::Global());
        // Entries left from an earlier test would point to objects of another app, so the map is
        // cleared here and again in the destructor.
        UIManager::Reset();
        Write("Prefabs/UI/ScrollViewPanel.prefab.xml", View("ScrollViewPanel", true));
        Write("Prefabs/UI/Hidden.prefab.xml", View("Hidden", false));
        Write("Top.prefab.xml", View("Top", true));
        // The manager finds its parent object by this name, so it has to exist before the first
        // ShowView.
        root = GameObject::Create("UI Root");
    }
    ~UIManagerTest() override { UIManager::Reset(); }

    // Builds a template whose position and scale differ from the defaults on purpose: only then
    // does a test notice whether ShowView resets them.
    static std::string View(const std::string& name, bool active)
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GameObject name=\"" + name + "\" active=\"" +
               (active ? "true" : "false") +
               "\">\n    <Transform position=\"10,20,0\" rotation=\"0,0,0\" scale=\"2,2,1\"/>\n"
               "    <GameObject name=\"Body\"/>\n</GameObject>\n";
    }

    static UIManager& ui() { return UIManager::Instance(); }

    GameObject* root = nullptr;
};

TEST_F(UIManagerTest, AViewIsMadeBelowTheUIRootAtItsOriginNamedAfterTheLastSegment)
{
    GameObject* view = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetName(), "ScrollViewPanel");
    EXPECT_EQ(view->GetTransform()->GetParent(), root->GetTransform());
    // The template says position 10,20,0 and scale 2,2,1; both are replaced once the view is
    // placed below the root.
    EXPECT_EQ(view->GetTransform()->GetLocalPosition(), Vector3());
    EXPECT_EQ(view->GetTransform()->GetLocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(ui().UIRoot(), root);
    EXPECT_EQ(ui().GetView("Prefabs/UI/ScrollViewPanel"), view);

    // A path without a slash is its own last segment, so the whole of it becomes the name.
    GameObject* top = ui().ShowView("Top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetName(), "Top");
}

TEST_F(UIManagerTest, ShowingAViewTwiceGivesTheSameObjectAndCreatesNothing)
{
    GameObject* first = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    // Moves the view away from the origin, so that a second placement by the next ShowView would
    // be noticed.
    first->GetTransform()->SetLocalPosition({5, 5, 0});
    GameObject* second = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    EXPECT_EQ(first, second);
    EXPECT_EQ(root->GetTransform()->GetChildCount(), 1);
    // Not moved back either.
    EXPECT_EQ(second->GetTransform()->GetLocalPosition(), Vector3(5, 5, 0));
}

TEST_F(UIManagerTest, AHiddenViewComesBackWithTheNextShowAndAnInactiveTemplateIsActivated)
{
    // This template is stored with active="false", yet the view must be active as soon as it is
    // shown.
    GameObject* hidden = ui().ShowView("Prefabs/UI/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->IsActiveSelf());
    ui().HideView("Prefabs/UI/Hidden");
    EXPECT_FALSE(hidden->IsActiveSelf());
    // A hidden view keeps its entry, and for that reason the next ShowView returns the same object
    // instead of loading the template again.
    EXPECT_EQ(ui().GetView("Prefabs/UI/Hidden"), hidden);
    EXPECT_EQ(ui().ShowView("Prefabs/UI/Hidden"), hidden);
    EXPECT_TRUE(hidden->IsActiveSelf());
}

TEST_F(UIManagerTest, AViewDestroyedByNameIsMadeAnewByTheNextShow)
{
    GameObject* first = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    // Taken before the destroy. Ids tell the two objects apart even if the second one were given
    // the memory of the first.
    int firstId = first->GetInstanceID();
    ui().DestroyView("Prefabs/UI/ScrollViewPanel");
    EXPECT_EQ(ui().GetView("Prefabs/UI/ScrollViewPanel"), nullptr);
    GameObject* second = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    // Gives the requested destroy a frame to take place; after it, only the new view may be left
    // below the root.
    app.RunFrame();
    EXPECT_EQ(root->GetTransform()->GetChildCount(), 1);
}

TEST_F(UIManagerTest, AViewDestroyedElsewhereCountsAsClosed)
{
    GameObject* first = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    Object::Destroy(first);
    // The manager was not told about this destroy and no frame has run, yet the view already
    // counts as closed.
    EXPECT_EQ(ui().GetView("Prefabs/UI/ScrollViewPanel"), nullptr);
    GameObject* second = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    app.RunFrame();
    EXPECT_EQ(ui().ShowView("Prefabs/UI/ScrollViewPanel"), second);
    // The same case with a frame in between: the object held by the map is now really gone, not
    // merely marked for destruction.
    Object::Destroy(second);
    app.RunFrame();
    GameObject* third = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->IsActiveInHierarchy());
}

TEST_F(UIManagerTest, DestroyingByObjectRemovesTheEntryAndAnObjectNotHeldIsLogged)
{
    GameObject* view = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    GameObject* stranger = GameObject::Create("Stranger");
    ui().DestroyView(stranger);
    // For an object the message carries the object's name; a failed ShowView writes the same text
    // with the full path.
    EXPECT_TRUE(log.Contains("The view is not exist! name = Stranger"));
    ui().DestroyView(view);
    EXPECT_TRUE(view->IsDestroyRequested());
    EXPECT_EQ(ui().GetView("Prefabs/UI/ScrollViewPanel"), nullptr);
}

TEST_F(UIManagerTest, AMissingTemplateLogsAndGivesNull)
{
    EXPECT_EQ(ui().ShowView("Prefabs/UI/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("The view is not exist! name = Prefabs/UI/Nothing"));
    // A failed show must leave no empty entry behind, so that the map holds real views only.
    EXPECT_TRUE(ui().m_dicUIView.empty());
}

TEST_F(UIManagerTest, NamesNotOpenDoNothing)
{
    ui().HideView("Prefabs/UI/Nothing");
    ui().DestroyView("Prefabs/UI/Nothing");
    EXPECT_EQ(ui().GetView("Prefabs/UI/Nothing"), nullptr);
    // Unlike a missing template, hiding or destroying a name that is not open is no error and
    // stays silent.
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(UIManagerTest, DestroyAllViewEmptiesTheMap)
{
    GameObject* a = ui().ShowView("Prefabs/UI/ScrollViewPanel");
    GameObject* b = ui().ShowView("Top");
    ui().DestroyAllView();
    EXPECT_TRUE(ui().m_dicUIView.empty());
    // The views are marked for destruction as well as forgotten; an emptied map alone would leave
    // them on screen.
    EXPECT_TRUE(a->IsDestroyRequested());
    EXPECT_TRUE(b->IsDestroyRequested());
}

TEST_F(UIManagerTest, TheUIRootIsLookedUpAgainWhenTheOneHeldIsGone)
{
    EXPECT_EQ(ui().UIRoot(), root);
    // Destroyed at once, so that the lookup by name can find only the new root while the manager
    // still remembers the old one.
    Object::DestroyImmediate(root);
    GameObject* newRoot = GameObject::Create("UI Root");
    GameObject* view = ui().ShowView("Top");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform()->GetParent(), newRoot->GetTransform());
}

} // namespace
