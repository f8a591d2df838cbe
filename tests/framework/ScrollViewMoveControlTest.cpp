/*
 * Tests the lists that Utility builds from a hidden item template: the recycling list, which holds
 * items only for the rows near the window, and the fixed list, which makes them all at once. Show
 * starts the recycling list and records each fill; moving the content through the ScrollRect then
 * makes the control drop, pool and refill rows. The tests compare the held indices, the order of
 * the fills and the number of children to tell reused objects from new ones.
 */
#include "PanelTestSupport.h"

#include "engine/ui/ScrollRect.h"
#include "framework/ScrollViewMoveControl.h"
#include "framework/Utility.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A scroll view 350 high over its content, with a hidden item template.
constexpr const char* kScrollView = R"(<?xml version="1.0" encoding="utf-8"?>
<GameObject name="List" layer="5">
    <RectTransform sizeDelta="400,350"/>
    <RectMask/>
    <ScrollRect content="Content"/>
    <GameObject name="Content" layer="5">
        <RectTransform anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" sizeDelta="0,0"/>
        <GameObject name="Item" layer="5">
            <RectTransform anchorMin="0.5,1" anchorMax="0.5,1" sizeDelta="380,32"/>
            <Image/>
        </GameObject>
    </GameObject>
</GameObject>
)";

class ScrollViewMoveControlTest : public PanelTest
{
protected:
    ScrollViewMoveControlTest()
    {
        list = Build(kScrollView);
        scroll = list->GetComponent<ScrollRect>();
        content = list->GetTransform()->Find("Content")->GetGameObject();
        item = content->GetTransform()->Find("Item")->GetGameObject();
    }

    // Starts the list with the first row at y -20 and a step of 35 per row. Calling it again on
    // the same content restarts the list.
    ScrollViewMoveControl* Show(int count)
    {
        Utility::ShowScrowView(
            content, item, -20, 35, count,
            [this](GameObject* go, int index) {
                filled.push_back(index);
                // Entries are overwritten but not removed, so after a scroll an index that has
                // left the window still points to an object that may now show another row.
                objects[index] = go;
            },
            LuaFunction());
        return content->GetComponent<ScrollViewMoveControl>();
    }

    // The result is compared with ascending ranges, so this relies on m_dicItems being walked in
    // the order of its keys.
    static std::vector<int> Held(const ScrollViewMoveControl* control)
    {
        std::vector<int> held;
        for (const auto& [index, go] : control->m_dicItems) {
            held.push_back(index);
        }
        return held;
    }
    // Both ends are included: Range(0, 11) has twelve numbers.
    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> r;
        for (int i = from; i <= to; ++i) {
            r.push_back(i);
        }
        return r;
    }

    GameObject* list = nullptr;
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    GameObject* item = nullptr;
    std::vector<int> filled;
    std::map<int, GameObject*> objects;
};

TEST_F(ScrollViewMoveControlTest, AHundredNamesShowTwelveItemsAndAScrollTo700RecyclesThemFromThePool)
{
    ScrollViewMoveControl* control = Show(100);
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(item->IsActiveSelf());
    // The content is one step per row plus 50: 3550 for a hundred rows.
    EXPECT_FLOAT_EQ(RectOf(content)->GetSize().y, 35 * 100 + 50);
    EXPECT_EQ(control->m_indexTop, 0);
    // The window covers 350 / 35 = 10 steps, and the list holds one index beyond that.
    EXPECT_EQ(control->m_indexBottom, 11);
    EXPECT_EQ(Held(control), Range(0, 11));
    EXPECT_EQ(filled, Range(0, 11));
    for (int i = 0; i <= 11; ++i) {
        EXPECT_TRUE(objects[i]->IsActiveSelf());
        EXPECT_EQ(objects[i]->GetTransform()->GetParent(), content->GetTransform());
        EXPECT_FLOAT_EQ(AnchoredOf(objects[i]).y, -20 - 35 * i) << i;
    }
    std::set<GameObject*> first;
    for (int i = 0; i <= 11; ++i) {
        first.insert(objects[i]);
    }

    filled.clear();
    scroll->SetContentAnchoredPosition({0, 700});
    // 700 / 35 is 20, and the list keeps two rows above it, so the top is 18. The window ends at
    // 1050 / 35 = 30, and one row more makes 31.
    EXPECT_EQ(control->m_indexTop, 18);
    EXPECT_EQ(control->m_indexBottom, 31);
    EXPECT_EQ(Held(control), Range(18, 31));
    EXPECT_EQ(filled, Range(18, 31));
    // Going down, the twelve old rows leave before the fourteen new ones are added, so the pool is
    // used up and two objects have to be created.
    EXPECT_TRUE(control->m_objectPool.empty());
    // The pool gave back the twelve first items, oldest first: index 11 left first and comes back as 18.
    std::set<GameObject*> reused;
    for (int i = 18; i <= 29; ++i) {
        reused.insert(objects[i]);
    }
    EXPECT_EQ(reused, first);
    // Rows 30 and 31 are the two the pool could not supply.
    EXPECT_EQ(first.count(objects[30]), 0u);
    EXPECT_EQ(first.count(objects[31]), 0u);
    EXPECT_FLOAT_EQ(AnchoredOf(objects[18]).y, -20 - 35 * 18);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(ScrollViewMoveControlTest, ScrollingBackAndForthFillsEveryReturningIndexAgainAndReusesThePool)
{
    ScrollViewMoveControl* control = Show(100);
    scroll->SetContentAnchoredPosition({0, 700});
    // The template and the fourteen rows in the window, 15 in all.
    const int children = content->GetTransform()->GetChildCount();
    filled.clear();
    // Back to the top: the rows above are added (from the bottom of the window upward) before the rows below
    // leave, so they are new objects; the fourteen that leave wait in the pool.
    scroll->SetContentAnchoredPosition({0, 0});
    EXPECT_EQ(Held(control), Range(0, 11));
    EXPECT_EQ(filled, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // Pooled objects stay children of the content: the template, twelve shown and fourteen waiting
    // make 27.
    EXPECT_EQ(content->GetTransform()->GetChildCount(), children + 12);
    EXPECT_EQ(control->m_objectPool.size(), 14u);

    // Down again: every row comes from the pool.
    filled.clear();
    scroll->SetContentAnchoredPosition({0, 700});
    EXPECT_EQ(Held(control), Range(18, 31));
    EXPECT_EQ(filled, Range(18, 31));
    EXPECT_EQ(content->GetTransform()->GetChildCount(), children + 12);
    // Fourteen were waiting, twelve more leave and fourteen are taken, so 14 + 12 - 14 = 12 remain
    // and no object is created.
    EXPECT_EQ(control->m_objectPool.size(), 12u);
}

TEST_F(ScrollViewMoveControlTest, ShortAndEmptyListsMakeOnlyTheItemsTheyHave)
{
    struct Case
    {
        int count;
        std::vector<int> held;
    };
    const Case cases[] = {{3, {0, 1, 2}}, {0, {}}, {1, {0}}};
    for (const Case& c : cases) {
        filled.clear();
        ScrollViewMoveControl* control = Show(c.count);
        EXPECT_EQ(Held(control), c.held) << c.count;
        EXPECT_EQ(filled, c.held) << c.count;
        // An empty list ends with a bottom index of -1, so a walk from top to bottom does nothing.
        EXPECT_EQ(control->m_indexBottom, c.count - 1) << c.count;
    }
    app.RunFrame();
    // The earlier lists' items are gone: only the template and the last list's item are left.
    EXPECT_EQ(content->GetTransform()->GetChildCount(), 2);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(ScrollViewMoveControlTest, AnIndexOutsideTheListIsLoggedAndSkipped)
{
    ScrollViewMoveControl* control = Show(3);
    filled.clear();
    // Three rows have the indices 0 to 2, so 3 is the first one past the end.
    control->AddItem(3);
    control->AddItem(-1);
    EXPECT_TRUE(filled.empty());
    EXPECT_TRUE(log.Contains("Index: 3"));
    EXPECT_TRUE(log.Contains("Index: -1"));
    EXPECT_EQ(Held(control), Range(0, 2));
    control->RemoveItem(7); // nothing held: skipped
    EXPECT_EQ(Held(control), Range(0, 2));
}

TEST_F(ScrollViewMoveControlTest, ARestartedListListensToItsScrollViewOnce)
{
    int updates = 0;
    std::vector<Vector2> positions;
    for (int i = 0; i < 3; ++i) {
        Show(100);
    }
    Utility::SetScrollValueChange(
        content,
        [&](Vector2 p) {
            ++updates;
            positions.push_back(p);
        },
        LuaFunction());
    // The callback set here adds no second listener to the scroll view: it is reached through the
    // one that the list already has, however often the list was restarted.
    EXPECT_EQ(scroll->onValueChanged.GetListenerCount(), 1u);
    scroll->SetContentAnchoredPosition({0, 100});
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(positions.size(), 1u);
    // The callback gets the content's anchored position in units, not a fraction between 0 and 1.
    EXPECT_FLOAT_EQ(positions[0].y, 100);
    // The restart put the content back at the top.
    Show(100);
    EXPECT_FLOAT_EQ(AnchoredOf(content).y, 0);
}

TEST_F(ScrollViewMoveControlTest, WithoutAScrollViewOnTheParentNothingIsShown)
{
    GameObject* lone = GameObject::Create("Lone", canvas->GetTransform());
    lone->AddComponent<RectTransform>();
    Utility::ShowScrowView(
        lone, item, -20, 35, 10, [this](GameObject*, int index) { filled.push_back(index); }, LuaFunction());
    // The component is still added to the content, but without a ScrollRect on the parent it fills
    // no rows.
    ASSERT_NE(lone->GetComponent<ScrollViewMoveControl>(), nullptr);
    EXPECT_TRUE(lone->GetComponent<ScrollViewMoveControl>()->m_dicItems.empty());
    EXPECT_TRUE(filled.empty());
}

TEST_F(ScrollViewMoveControlTest, ScrollToBottomShowsTheLastItems)
{
    ScrollViewMoveControl* control = Show(100);
    Utility::ScrollToBottom(content);
    // The content's height less half the window's.
    EXPECT_FLOAT_EQ(AnchoredOf(content).y, 3550 - 175);
    // 3375 / 35 is 96 in whole steps, less two rows gives 94. The bottom would lie past the end
    // and is held at the last index, 99.
    EXPECT_EQ(control->m_indexTop, 94);
    EXPECT_EQ(control->m_indexBottom, 99);
    EXPECT_EQ(Held(control), Range(94, 99));

    GameObject* plain = GameObject::Create("Plain", canvas->GetTransform());
    plain->AddComponent<RectTransform>()->SetAnchoredPosition({0, 5});
    Utility::ScrollToBottom(plain); // no list: nothing
    EXPECT_FLOAT_EQ(AnchoredOf(plain).y, 5);
}

TEST_F(ScrollViewMoveControlTest, ALuaFillCallbackGetsTheItemAndItsIndex)
{
    Run("seen = {} function fill(go, index) seen[#seen + 1] = index end");
    Utility::ShowScrowView(content, item, -20, 35, 2, nullptr, *Lua().FindFunction("fill"));
    EXPECT_EQ(Eval("#seen").AsInt(), 2);
    // Lua counts from 1 and the list from 0, so the second entry in seen is index 1.
    EXPECT_EQ(Eval("seen[2]").AsInt(), 1);
}

// ----- the fixed list -----

TEST_F(ScrollViewMoveControlTest, ShowListPlacesEveryItemBelowTheLastAndSizesTheRoot)
{
    std::vector<std::string> seen;
    std::vector<float> ys;
    Utility::ShowList<std::string>(content, item, -50, 40, {"甲", "乙", "丙"},
                                   [&](GameObject* go, const std::string& s) {
                                       seen.push_back(s);
                                       ys.push_back(AnchoredOf(go).y);
                                       EXPECT_TRUE(go->IsActiveSelf());
                                   });
    EXPECT_EQ(seen, (std::vector<std::string>{"甲", "乙", "丙"}));
    // Each item lies one step of 40 below the last: -50, -90, -130.
    EXPECT_EQ(ys, (std::vector<float>{-50, -90, -130}));
    // Three items times 40. The start offset of -50 adds nothing to the height.
    EXPECT_FLOAT_EQ(RectOf(content)->GetSize().y, 120);
    EXPECT_FALSE(item->IsActiveSelf());

    // The short form starts at -50 too.
    ys.clear();
    Utility::ShowList<int>(content, item, 30, {7, 8},
                           [&](GameObject* go, const int&) { ys.push_back(AnchoredOf(go).y); });
    EXPECT_EQ(ys, (std::vector<float>{-50, -80}));
}

TEST_F(ScrollViewMoveControlTest, ShowListOfNothingOnlyHidesTheTemplate)
{
    item->SetActive(true);
    // No items times the step would give a height of 0, so 77 shows that an empty list leaves the
    // size alone.
    RectOf(content)->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 77);
    const int children = content->GetTransform()->GetChildCount();
    int calls = 0;
    Utility::ShowList<int>(content, item, -50, 40, {}, [&](GameObject*, const int&) { ++calls; });
    EXPECT_FALSE(item->IsActiveSelf());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(content->GetTransform()->GetChildCount(), children);
    EXPECT_FLOAT_EQ(RectOf(content)->GetSize().y, 77);
}

} // namespace
