/*
 * Checks that SetScrollTextHeight resizes its own object to the preferred height of the text it
 * refers to plus 50, on the first frame and not while it is built, leaving the width alone.
 */
#include "PanelTestSupport.h"

#include "engine/ui/Text.h"
#include "framework/SetScrollTextHeight.h"

using namespace engine;

namespace {

constexpr const char* kScrollText = R"(<?xml version="1.0" encoding="utf-8"?>
<GameObject name="Holder" layer="5">
    <RectTransform sizeDelta="300,10"/>
    <SetScrollTextHeight m_text="Text"/>
    <GameObject name="Text" layer="5">
        <RectTransform anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" sizeDelta="0,30"/>
        <Text text="建安十三年，曹操率大军南下，孙刘联军于赤壁以火攻大破之。" fontSize="24"/>
    </GameObject>
</GameObject>
)";

using SetScrollTextHeightTest = PanelTest;

TEST_F(SetScrollTextHeightTest, TheHolderTakesTheTextsHeightPlusFiftyWhenItFirstRuns)
{
    GameObject* holder = Build(kScrollText);
    Text* text = holder->GetComponentInChildren<Text>();
    EXPECT_FLOAT_EQ(RectOf(holder)->GetSize().y, 10);
    app.RunFrame();
    // The text has to wrap at the holder's width of 300; with a single line the test could not
    // tell the full height from one line's.
    EXPECT_GT(text->GetPreferredHeight(), text->GetLineHeight());
    EXPECT_FLOAT_EQ(RectOf(holder)->GetSize().y, text->GetPreferredHeight() + 50);
    EXPECT_FLOAT_EQ(RectOf(holder)->GetSize().x, 300);
}

} // namespace
