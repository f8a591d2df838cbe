#include "skills/WiseFixture.h"

namespace {

using WiseHiddenSkillsTest = WiseTest;

// The scan order: the general's own row, his weapon, horse and thing, then his title at 50 %; a success ends its
// row only, and each message names the general or the item with the side's prefix.
TEST_F(WiseHiddenSkillsTest, HiddenSkillsAreScannedInOrderWithTheirMessages)
{
    struct Case
    {
        int side;
        std::string general, weapon, horse, thing, title;
    };
    const Case cases[] = {
        {2, "我方武将 右将", "我方物品 青釭剑", "我方物品 的卢", "我方物品 兵书", "我方武将 右将"},
        {1, "敌方武将 左将", "敌方物品 青釭剑", "敌方物品 的卢", "敌方物品 兵书", "敌方武将 左将"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        GeneralInfo& general = c.side == 1 ? *left : *right;
        const std::string name = general.Name;
        general.Weapon = "青釭剑";
        general.Horse = "的卢";
        general.Thing = "兵书";
        general.Title = "偏将军";
        // Skills 7, 8, 9, 16 and 17 change per-side values only; 7's row also holds 8, which its success skips.
        WriteGeneralHidden({{name, {"", "7", "8"}, {100, 100, 100}}});
        WriteObjectHidden({{"青釭剑", {"8"}, {100}}, {"的卢", {"9"}, {100}}, {"兵书", {"16"}, {100}}});
        WriteTitles({{"偏将军", {"17"}, {}}});
        // Four rolls that always pass, then the title's at 49 (it passes up to 49).
        ScriptDraws([](engine::RandomGenerator& g) {
            for (int i = 0; i < 4; ++i) {
                g.Range(0, 100);
            }
            return g.Range(0, 100) == 49;
        });
        Initialize();
        const std::vector<std::string> words = {
            c.general + " 触发隐藏技能 技7, 说明7", c.weapon + " 触发隐藏技能 技8, 说明8",
            c.horse + " 触发隐藏技能 技9, 说明9",   c.thing + " 触发隐藏技能 技16, 说明16",
            c.title + " 触发隐藏技能 技17, 说明17",
        };
        EXPECT_EQ(Wise().m_HiddenAttributesWords, words);
        EXPECT_EQ(Wise().m_HiddenAttributesGeneralName, std::vector<std::string>(5, name));
        EXPECT_EQ((c.side == 1 ? Wise().m_wiseItemLeft : Wise().m_wiseItemRight).size(), 5u);
        general.Weapon = general.Horse = general.Thing = general.Title = "";
    }
}

// A title's roll above 49 fires nothing; a chance of 0 never fires and the scan goes on.
TEST_F(WiseHiddenSkillsTest, ATitleRollAbove49AndAChanceOf0FireNothing)
{
    right->Title = "偏将军";
    WriteGeneralHidden({{kRight, {"7", "8"}, {0, 100}}});
    WriteTitles({{"偏将军", {"17"}, {}}});
    ScriptRolls({Below(100), Below(100), AtLeast(50)});
    Initialize();
    ASSERT_EQ(Wise().m_HiddenAttributesWords.size(), 1u);
    EXPECT_EQ(Wise().m_HiddenAttributesWords.front(), "我方武将 右将 触发隐藏技能 技8, 说明8");
    EXPECT_EQ(Wise().ReduceSwordLeft, 0) << "skill 7 did not fire";
    EXPECT_EQ(Wise().AddSoldierStrengthRight, 0) << "the title did not fire";
}

// A hidden skill whose item fails queues nothing and the row goes on.
TEST_F(WiseHiddenSkillsTest, AHiddenSkillWhoseItemFailsQueuesNothing)
{
    WriteGeneralHidden({{kRight, {"23", "7"}, {100, 100}}});
    ScriptRolls({Below(100), Below(50), Below(100)}); // 23's item rolls below 50: it fails
    Initialize();
    EXPECT_FALSE(Wise().IsBiJinDiJunRight);
    EXPECT_EQ(Wise().m_HiddenAttributesWords, std::vector<std::string>{"我方武将 右将 触发隐藏技能 技7, 说明7"});
}

// A hidden "24" rolls the strategists' own skill 24 again, whichever strategist holds it, and counts for the side
// of the general who carries it; its message comes only with that success, and it applies no item.
TEST_F(WiseHiddenSkillsTest, AHiddenDissolvingRollsTheStrategistsSkillForTheCarriersSide)
{
    struct Case
    {
        const char* name;
        int leftSkill;
        std::vector<std::function<bool(int)>> rolls;
        bool rightDissolves;
    };
    const Case cases[] = {
        // The Left strategist's own test fails, the Right general's hidden "24" rolls it again and passes: the Left
        // side, whose strategist holds the skill, loses its skills.
        {"the other side's strategist", 24, {AtLeast(80), Below(80)}, true},
        {"both rolls fail", 24, {AtLeast(80), AtLeast(80)}, false},
        {"no strategist holds it", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leftWise->UseWiseSkill = c.leftSkill;
        WriteGeneralHidden({{kRight, {"24"}, {100}}, {kLeft, {"1"}, {100}}});
        const uint32_t seed = ScriptRolls(c.rolls);
        left->SetMorale(50);
        Initialize();
        EXPECT_EQ(Wise().IsHuajieSuccessRight, c.rightDissolves);
        EXPECT_FALSE(Wise().IsHuajieSuccessLeft);
        // A strategist's own skill 24 counts as his skill: it failed unless his side dissolved.
        EXPECT_EQ(Wise().IsWiseSkillSuccessLeft, c.leftSkill != 24);
        EXPECT_EQ(left->Morale(), c.rightDissolves ? 50 : 65) << "the Left general's hidden skill";
        EXPECT_TRUE(Wise().m_wiseItemRight.empty()) << "a hidden 24 applies no item";
        const std::vector<std::string> rightWords =
            c.rightDissolves ? std::vector<std::string>{"我方武将 右将 触发隐藏技能 技24, 说明24"}
                             : std::vector<std::string>{};
        std::vector<std::string> words = Wise().m_HiddenAttributesWords;
        if (!c.rightDissolves) {
            ASSERT_EQ(words.size(), 1u);
            EXPECT_EQ(words.front(), "敌方武将 左将 触发隐藏技能 技1, 说明1");
            words.clear();
        }
        EXPECT_EQ(words, rightWords);
        if (c.rolls.empty()) {
            engine::RandomGenerator probe(seed);
            probe.Range(0, 100); // the Left general's hidden skill
            EXPECT_EQ(engine::Random::Range(0, 100), probe.Range(0, 100)) << "no dissolving test drew";
        }
    }
}

// Rows that break their own shape: an id without its row is skipped without a roll, and the entries past the end
// of a short chance list are skipped with one line naming the row.
TEST_F(WiseHiddenSkillsTest, EntriesWithoutARowOrAChanceAreSkippedWithALogLine)
{
    WriteWise({7, 8, 9});
    WriteGeneralHidden({{kRight, {"7", "99", "8", "9"}, {0, 100}}});
    const uint32_t seed = ScriptRolls({});
    log.Clear();
    Initialize();
    EXPECT_TRUE(Wise().m_HiddenAttributesWords.empty());
    EXPECT_TRUE(Wise().m_wiseItemRight.empty());
    const auto warnings = log.Texts(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("99"), std::string::npos);
    EXPECT_EQ(warnings[0].find(kRight + std::string(" have")), std::string::npos);
    EXPECT_NE(warnings[1].find(kRight), std::string::npos);
    engine::RandomGenerator probe(seed);
    probe.Range(0, 100); // 7's roll against its chance of 0
    EXPECT_EQ(engine::Random::Range(0, 100), probe.Range(0, 100)) << "only the entry with a chance rolled";
}

// The Left strategist may choose the order of his side's duels with skill 3: his own, or a hidden one he carries
// himself or through his weapon, horse or thing; not through his title.
TEST_F(WiseHiddenSkillsTest, TheLeftStrategistChoosesTheOrderWithSkill3OwnOrCarried)
{
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        bool chooses;
    };
    const Case cases[] = {
        {"his own skill", [this] { leftWise->UseWiseSkill = 3; }, true},
        {"his own row", [this] { WriteGeneralHidden({{kLeftWise, {"9", "3"}, {0, 0}}}); }, true},
        {"his weapon", [this] { leftWise->Weapon = "青釭剑"; }, true},
        {"his thing", [this] { leftWise->Thing = "青釭剑"; }, true},
        {"his title", [this] { leftWise->Title = "偏将军"; }, false},
        {"the Right strategist's", [this] { rightWise->UseWiseSkill = 3; }, false},
        {"no strategist", [this] { leftWise->UseWiseSkill = 3, War().LeftArmy->Wise.clear(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leftWise->UseWiseSkill = rightWise->UseWiseSkill = 0;
        leftWise->Weapon = leftWise->Thing = leftWise->Title = "";
        War().LeftArmy->Wise = kLeftWise;
        WriteGeneralHidden({});
        WriteObjectHidden({{"青釭剑", {"3"}, {0}}});
        WriteTitles({{"偏将军", {"3"}, {}}});
        c.prepare();
        Wise().IsHouXuanChuZhen = !c.chooses;
        Wise().CheckHouXuanChuZhen();
        EXPECT_EQ(Wise().IsHouXuanChuZhen, c.chooses);
    }
}

} // namespace
