/*
 * Checks which skill a general or his aide casts by himself when the gauge is full. The fixture
 * replaces the skill and aide-group tables, Full() fills the Left gauge, and
 * CheckLeftGeneralMagicRelease() makes the choice and starts the cast in MagicControl. TakeCast()
 * then reads the chosen skill and undoes the cast. The battle, the gauges and the cast live in
 * singletons, so what one check leaves behind would decide the next unless it is reset.
 */
#include "battle/GeneralFixture.h"
#include "skills/MagicControl.h"
#include "skills/WiseControl.h"

namespace {

// Skills of 10, 30, 60 and 90 MP, and aide-group skill 509 of 80 MP.
const char* const kMagic = R"(<root>
    <RECORD Sequence="501" NAME="火计" MP="10"/>
    <RECORD Sequence="502" NAME="落石" MP="30"/>
    <RECORD Sequence="503" NAME="天雷" MP="60"/>
    <RECORD Sequence="504" NAME="神火" MP="90"/>
    <RECORD Sequence="509" NAME="合击" MP="80"/>
</root>)";

class GeneralMagicReleaseTest : public GeneralTest
{
protected:
    GeneralMagicReleaseTest()
    {
        // The tables are static members of LuaDataManager, and the skills are looked up there by
        // id. They are set before a test calls Field(), so the field is built with them in place.
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>(SheetText{"Config/kq02/Magic", kMagic});
        LuaDataManager::AideGroup = std::make_shared<XMLDataAideGroup::Dictionary>();
        auto group = std::make_shared<XMLDataAideGroup>();
        group->Major = "左将";
        group->Aide = "左副";
        group->Skill = std::vector<int>{509};
        LuaDataManager::AideGroup->emplace(1, group);
        for (const auto& g : {left, leftAide}) {
            g->Skill = {501, 502, 503};
            g->SkillLevel = {0, 0, 0};
        }
    }

    // The first skill of the running cast ("" when none runs); the cast and its camera flight are then ended for the
    // next check.
    std::string TakeCast()
    {
        // The id has to be read before UnInitialize() and the clearing of m_magicInfo. The running
        // count is asked as well, so a row left over from an earlier cast is not taken for a new
        // one.
        MagicControl& magic = MagicControl::Instance();
        std::string id = magic.RunningCount() > 0 && magic.m_magicInfo != nullptr ? magic.m_magicInfo->Sequence : "";
        magic.UnInitialize();
        magic.m_magicInfo = nullptr;
        // A cast moves the battle to WarStatesMagic. Without the return to running and the cleared
        // camera flag, the next check would be refused whatever the MP.
        War().m_statesManager->ChangeState("WarStatesRunning");
        War().m_isCameraMoving = false;
        return id;
    }

    void Full()
    {
        // 100 is the value needed for a cast; 99.9 is already too little. A cast sets it back to
        // 0, so it must be filled before each check.
        BattleFightingControl_CS::Instance().m_leftGeneralSword = 100;
        log.Clear();
    }
};

TEST_F(GeneralMagicReleaseTest, TheAideGroupSkillGoesFirstThenHisOwnFromTheLastTestedAgainstFullMp)
{
    struct Case
    {
        int mp;
        const char* aide;
        const char* cast; // empty: nothing
    } cases[] = {
        {100, "左副", "509"}, {79, "左副", "503"}, {59, "左副", "502"}, {100, "", "503"}, {9, "", ""},
    };
    // With 100 MP the group skill at 80 is affordable and goes first. With 79 it is not, and the
    // walk from the end of his list finds 503 at 60. With 59 that fails too and 502 at 30 is
    // taken. Without the aide the group does not apply, so 100 MP gives 503, and 9 MP is below
    // even the cheapest at 10.
    for (const Case& c : cases) {
        Field(1, 1, c.aide);
        MagicControl::Reset();
        left->SetCurMP(c.mp);
        // The aide has no MP here and 509 is still cast in the first case, so the general's MP
        // alone decides.
        leftAide->SetCurMP(0);
        Full();
        Left().CheckLeftGeneralMagicRelease();
        const bool casting = MagicControl::Instance().RunningCount() > 0;
        if (casting) {
            EXPECT_EQ(MagicControl::Instance().m_side, 1);
            EXPECT_EQ(War().state(), "WarStatesMagic");
            EXPECT_EQ(BattleFightingControl_CS::Instance().m_leftGeneralSword, 0);
            EXPECT_EQ(MagicControl::Instance().RunningCount(), 1u);
        }
        EXPECT_EQ(TakeCast(), c.cast) << c.mp << " " << c.aide;
        War().UnInitialize();
    }
}

TEST_F(GeneralMagicReleaseTest, TheAideCastsOnlyInAFrameInWhichHisGeneralFoundNothing)
{
    Field(1, 1, "左副");
    left->SetCurMP(100);
    leftAide->SetCurMP(100);
    Full();
    Left().CheckLeftGeneralMagicRelease();
    // The general's cast has just emptied the gauge, so the aide's check in the same frame finds
    // it short and the count stays at 1.
    General(War().m_aideLeft).CheckLeftGeneralMagicRelease();
    EXPECT_EQ(MagicControl::Instance().RunningCount(), 1u);
    EXPECT_EQ(MagicControl::Instance().m_script, "");
    EXPECT_EQ(TakeCast(), "509");

    // With 0 MP the general finds nothing and leaves the gauge full. The aide then gets his turn
    // and pays for the group skill from his own 100 MP.
    left->SetCurMP(0);
    Full();
    Left().CheckLeftGeneralMagicRelease();
    General(War().m_aideLeft).CheckLeftGeneralMagicRelease();
    EXPECT_EQ(TakeCast(), "509");
}

TEST_F(GeneralMagicReleaseTest, NobodyCastsWhileThePlayersGeneralKillsOrTheGaugeIsShortOrTheCameraMoves)
{
    Field();
    left->SetCurMP(100);
    struct Case
    {
        const char* why;
        std::function<void()> set;
        std::function<void()> unset;
    } cases[] = {
        {"special kill", [&] { Right().ChangeState("StatesMagicExtend"); }, [&] { Right().ChangeState("StatesIdle"); }},
        {"gauge", [] { BattleFightingControl_CS::Instance().m_leftGeneralSword = 99.9f; }, [] {}},
        {"camera", [] { WarControl::Instance().m_isCameraMoving = true; },
         [] { WarControl::Instance().m_isCameraMoving = false; }},
        {"sealed", [] { WiseControl::Instance().IsSealMagicLeft = true; },
         [] { WiseControl::Instance().IsSealMagicLeft = false; }},
        {"fleeing", [&] { Left().isEscape = true; }, [&] { Left().isEscape = false; }},
        {"menu", [] { WarControl::Instance().m_statesManager->ChangeState("WarStatesMenu"); },
         [] { WarControl::Instance().m_statesManager->ChangeState("WarStatesRunning"); }},
    };
    // Each case sets one obstacle and removes it again, so a refusal can only come from the case
    // named in the message. Full() runs before set() because the gauge case lowers the value it
    // fills.
    for (const Case& c : cases) {
        Full();
        c.set();
        Left().CheckLeftGeneralMagicRelease();
        EXPECT_EQ(MagicControl::Instance().RunningCount(), 0u) << c.why;
        c.unset();
    }
    // The Right general never casts by himself.
    Full();
    // His gauge is full and he has a skill of only 10 MP, so neither of these is what holds him
    // back.
    BattleFightingControl_CS::Instance().m_rightGeneralSword = 100;
    right->Skill = {501};
    right->SkillLevel = {0};
    Right().CheckLeftGeneralMagicRelease();
    EXPECT_EQ(MagicControl::Instance().RunningCount(), 0u);
}

TEST_F(GeneralMagicReleaseTest, ACandidateWithoutARowIsLoggedAndSkipped)
{
    Field();
    // The list is walked from its end, so the id without a row is met first and the walk must go
    // on to reach 501.
    left->Skill = {501, 777};
    left->SkillLevel = {0, 0};
    Full();
    Left().CheckLeftGeneralMagicRelease();
    EXPECT_TRUE(log.Contains("武将技ID不存在! key: 777"));
    EXPECT_EQ(TakeCast(), "501");
}

TEST_F(GeneralMagicReleaseTest, AnEmptyOrUnknownIdCastsNothing)
{
    Field();
    for (const char* id : {"", "777"}) {
        // SetMagic is called directly here, past the choosing of a candidate. An id without a row
        // leaves no skill set, writes no log line and does not spend the gauge, which stays at 50.
        MagicControl::Instance().SetMagic(id, 2);
        EXPECT_EQ(MagicControl::Instance().m_magicInfo, nullptr) << id;
    }
    EXPECT_EQ(Lines("武将技ID不存在"), 0u);
    EXPECT_EQ(BattleFightingControl_CS::Instance().m_rightGeneralSword, 50);
}

} // namespace
