/*
 * Instantiates the button pool's templates under the canvas and drives them through simulated
 * taps. It checks that the widget component on each template sets its labels, reports clicks or
 * toggles to the registered handler and plays the accept sound. Handlers are registered on the
 * object, then the tap is sent by scene path, and RunQueued comes before the results are read.
 */
#include "WidgetTestSupport.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ButtonsPool.h"
#include "framework/UIButton.h"
#include "framework/UIToggle.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The templates of the button pool carry the game's widgets.
class PooledWidgetTemplatesTest : public WidgetTest
{
protected:
    GameObject* Make(const char* path, const std::string& name)
    {
        GameObject* go = Instantiate(Resources::Get().LoadTemplate(path), canvas->GetTransform());
        go->SetName(name);
        return go;
    }
};

TEST_F(PooledWidgetTemplatesTest, APooledButtonShowsItsTextAndClicksWithItsSound)
{
    GameObject* go = Make(ButtonsPool::ButtonTemplate, "Button");
    auto* button = go->GetComponent<UIButton>();
    ASSERT_NE(button, nullptr);
    // SetText also renames the object: it was made as \"Button\", yet the tap below finds it by
    // the new text and the click handler reports that name.
    button->SetText("内政");
    EXPECT_EQ(go->GetComponent<Text>()->GetText(), "内政");
    std::vector<std::string> clicks;
    input().AddOnClickEvent(go, [&](GameObject* g) { clicks.push_back(g->GetName()); });
    driver().TapObject("UI Root/内政");
    RunQueued();
    EXPECT_EQ(clicks, (std::vector<std::string>{"内政"}));
    EXPECT_TRUE(AcceptPlays());
}

TEST_F(PooledWidgetTemplatesTest, APooledToggleLabelsBothLooksAndStaysOnOnceTapped)
{
    GameObject* go = Make(ButtonsPool::ToggleTemplate, "Toggle");
    auto* toggle = go->GetComponent<UIToggle>();
    ASSERT_NE(toggle, nullptr);
    toggle->SetText("刘备");
    // The toggle has one label for each look, and both must carry the text or it would change when
    // the state does.
    EXPECT_EQ(go->GetTransform()->Find("LabelNormal")->GetGameObject()->GetComponent<Text>()->GetText(), "刘备");
    EXPECT_EQ(go->GetTransform()->Find("LabelCheck")->GetGameObject()->GetComponent<Text>()->GetText(), "刘备");
    std::vector<bool> states;
    input().AddOnToggleEvent(go, [&](GameObject*, bool on) { states.push_back(on); });
    driver().TapObject("UI Root/刘备");
    // The first tap turned the toggle on and made it non-interactable, so the second tap raises no
    // event and cannot switch it off.
    driver().TapObject("UI Root/刘备");
    RunQueued();
    EXPECT_EQ(states, (std::vector<bool>{true}));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(go->GetComponent<Toggle>()->IsInteractable());
    EXPECT_TRUE(AcceptPlays());
}

} // namespace
