/*
 * Drives the text prompt through its real view: Show opens it, clicks go through the input
 * service, and the callback given by Open collects the accepted texts in `answers`. The tests
 * check that OK refuses an empty text when one is required, that the view goes away before the
 * text is handed over, and that Cancel hands over nothing.
 */
#include "PanelTestSupport.h"

#include "engine/ui/InputContentType.h"
#include "engine/ui/Text.h"
#include "framework/MessageBox.h"
#include "framework/TextInputPanel.h"

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TextInputPanelTest : public PanelTest
{
protected:
    TextInputPanel* Open(const std::string& text, bool isCanEmpty)
    {
        return TextInputPanel::Show(
            "主公大名", text, [this](const std::string& s) { answers.push_back(s); }, isCanEmpty,
            static_cast<int>(InputContentType::Name));
    }
    static GameObject* View() { return UIManager::Instance().GetView(TextInputPanel::TemplatePath); }
    static std::vector<MessageBox*> Boxes()
    {
        std::vector<MessageBox*> boxes;
        // Find gives at most one object, so the result holds zero or one box, never a count of
        // several. A box already waiting for its destruction is left out.
        for (GameObject* go : {GameObject::Find("MessageBox")}) {
            if (go != nullptr && !go->IsDestroyRequested()) {
                boxes.push_back(go->GetComponent<MessageBox>());
            }
        }
        return boxes;
    }

    std::vector<std::string> answers;
};

TEST_F(TextInputPanelTest, ThePromptShowsItsTitleTextAndContentType)
{
    TextInputPanel* panel = Open("刘备", false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetGameObject(), View());
    EXPECT_EQ(panel->m_textTitle.Get()->GetText(), "主公大名");
    EXPECT_EQ(panel->m_inputField.Get()->GetText(), "刘备");
    EXPECT_EQ(panel->m_inputField.Get()->GetContentTypeValue(), InputContentType::Name);
    EXPECT_FALSE(panel->m_isCanEmpty);
    // A second Show re-uses the open view.
    EXPECT_EQ(Open("曹操", true), panel);
    // The second Show also overwrites the flag of the panel that was already open.
    EXPECT_TRUE(panel->m_isCanEmpty);
}

TEST_F(TextInputPanelTest, AnEmptyRequiredInputIsRefusedWithATipBoxAndThePanelStays)
{
    TextInputPanel* panel = Open("", false);
    app.RunFrame();
    input().OnClick(panel->m_buttonOK.Get());
    app.RunFrame();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Alive(View()));
    std::vector<MessageBox*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->m_message.Get()->GetText(), "输入不能为空!");
    // The tip can only be confirmed, so its cancel button is hidden.
    EXPECT_FALSE(boxes[0]->m_buttonCancel.Get()->IsActiveSelf());
}

TEST_F(TextInputPanelTest, OKDestroysTheViewAndThenHandsOverTheText)
{
    TextInputPanel* panel = Open("", false);
    app.RunFrame();
    panel->m_inputField.Get()->SetText("孙权");
    bool viewGoneFirst = false;
    // Replaces the callback from Open, to record at the moment of the call whether the view can
    // still be found. A check after the click could not show the order.
    panel->m_callback = [&](const std::string& s) {
        viewGoneFirst = View() == nullptr;
        answers.push_back(s);
    };
    input().OnClick(panel->m_buttonOK.Get());
    EXPECT_TRUE(viewGoneFirst);
    EXPECT_EQ(answers, std::vector<std::string>{"孙权"});
    app.RunFrame();
    EXPECT_EQ(View(), nullptr);
}

TEST_F(TextInputPanelTest, AnEmptyInputIsAcceptedWhenAllowed)
{
    TextInputPanel* panel = Open("", true);
    app.RunFrame();
    input().OnClick(panel->m_buttonOK.Get());
    // One empty string means that the callback ran with an empty text; an empty list would mean
    // that it never ran.
    EXPECT_EQ(answers, std::vector<std::string>{""});
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TextInputPanelTest, CancelClosesWithoutACallback)
{
    TextInputPanel* panel = Open("张飞", false);
    app.RunFrame();
    input().OnClick(panel->m_buttonCancel.Get());
    app.RunFrame();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(View(), nullptr);
}

} // namespace
