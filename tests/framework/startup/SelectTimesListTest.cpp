#include "data/DataVarnekSystem.h"
#include "data/LuaDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/FadePanel.h"
#include "framework/StartUpFixture.h"
#include "framework/UIManager.h"
#include "framework/startup/GamePublic.h"

#include <string>

using namespace engine;

namespace {

constexpr const char* kEraList = "UI Root/SelectTimesCS";
constexpr const char* kContent = "UI Root/SelectTimesCS/Frame/ScrollView/Content";

// The era list of the real template (Prefabs/UI/SelectTimesCS, SelectTimesState.lua) over an era list made here:
// the demo's one era first, then eras without tables.
class SelectTimesListTest : public RealContentTest
{
protected:
    SelectTimesListTest() { StartToTheMenu(); }

    void OpenWithEras(int count)
    {
        std::vector<std::string>& times = LuaDataManager::VarnekSystem->Times;
        times.resize(1);
        for (int i = 2; i <= count; ++i) {
            times.push_back(std::to_string(i) + ",时期" + std::to_string(i) + ",0");
        }
        GamePublic::Instance().InitTimesList();
        GamePublic::Instance().GameStatesManager()->ChangeState("SelectTimesState");
        app.RunFrames(2);
    }
    // The item that shows the text now, or null.
    static GameObject* ItemShowing(const std::string& text)
    {
        GameObject* content = GameObject::Find(kContent);
        for (int i = 0; content != nullptr && i < content->GetTransform()->GetChildCount(); ++i) {
            GameObject* item = content->GetTransform()->GetChild(i)->GetGameObject();
            if (item->IsActiveSelf() && item->GetComponent<Text>()->GetText() == text) {
                return item;
            }
        }
        return nullptr;
    }
    static bool ScrollBarShown()
    {
        GameObject* bar = GameObject::Find(std::string(kEraList) + "/Frame/ScrollBar");
        return bar != nullptr && bar->IsActiveSelf();
    }
};

TEST_F(SelectTimesListTest, TheScrollBarShowsOnlyPastFiveEras)
{
    OpenWithEras(5);
    ASSERT_NE(ItemShowing("时期5"), nullptr);
    EXPECT_FALSE(ScrollBarShown());
    GamePublic::Instance().GameStatesManager()->ChangeState("StartMenuState");
    app.RunFrames(2);
    OpenWithEras(6);
    ASSERT_NE(ItemShowing("时期6"), nullptr);
    EXPECT_TRUE(ScrollBarShown());
}

TEST_F(SelectTimesListTest, AReusedItemLoadsTheEraItShowsNow)
{
    OpenWithEras(40);
    GameObject* first = ItemShowing("群雄割据");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ItemShowing("时期40"), nullptr);
    const int items = GameObject::Find(kContent)->GetTransform()->GetChildCount();
    // To the end of the list: the items that left the window come back showing the last eras.
    GameObject::Find(std::string(kEraList) + "/Frame/ScrollView")
        ->GetComponent<ScrollRect>()
        ->SetVerticalNormalizedPosition(0);
    app.RunFrames(2);
    EXPECT_EQ(GameObject::Find(kContent)->GetTransform()->GetChildCount(), items);
    GameObject* last = ItemShowing("时期40");
    ASSERT_NE(last, nullptr);

    // Era 40 has no tables: the load says so and the list stays, with the game unchanged.
    log.Clear();
    last->SetName("LastEra");
    ASSERT_GT(Input::Driver().TapObject(std::string(kContent) + "/LastEra"), 0);
    app.RunFrames(4);
    ASSERT_EQ(log.Texts(LogType::Error).size(), 1u);
    EXPECT_EQ(log.Texts(LogType::Error).front().rfind("LoadTimesInfo: scenario 40 cannot be read", 0), 0u);
    EXPECT_EQ(CurrentState(), "SelectTimesState");
    EXPECT_EQ(GamePublic::Instance().CurrentTimes(), 0);
}

} // namespace
