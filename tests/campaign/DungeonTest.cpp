/*
 * Plays a dungeon from the campaign map and back: an army attacks the dungeon's city, the player
 * confirms, a backup of the campaign is saved and the dungeon's own scenario takes over the store.
 * Winning or losing there loads the backup again, and only a win carries gains and awards across.
 * The fixture writes a tiny scenario and offers helpers to enter and win it. Since the store is
 * replaced on the way in and out, the tests look their records up afresh after each switch.
 */
#include "campaign/WorldMapFixture.h"

#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "framework/FadePanel.h"
#include "framework/GameDefine.h"

#include <algorithm>
#include <filesystem>

namespace {

// The demo's first era with a dungeon at 辽东: scenario 2, two cities, its king 张角 and a general of its own named
// 赵云, so that the campaign's 赵云 arrives as 赵云01. The player is 公孙瓒; the saves are the real ones.
class DungeonTest : public WorldMapTest
{
protected:
    DungeonTest()
    {
        // Index 2 selects the scenario tables written below and comes back as FuBenID. Strength is
        // the bonus each returning general gets, and ToCity is where the army is placed on
        // arrival.
        Write("kqmq2/Config/Extend/Fuben.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <Row City="辽东" Index="2" Thing="令牌" ToCity="广宗" Strength="5" Award="铁剑,不存在的宝物"/>
</root>
)");
        Write("kqmq2/Config/kq02/Times2_King.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <RECORD NAME="张角" FLAGNUM="3" SELECT="1" Type="1"/>
</root>
)");
        // 广宗 starts without a king, so the arriving army can be given it without displacing
        // anyone.
        Write("kqmq2/Config/kq02/Times2_City.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <RECORD NAME="巨鹿" KING="张角" MAJOR="张角" WISE="张角" POPULATION="100000" DEFENSE="100" MONEY="100" POS="400,300" FLAGPOS="400,276" RATE="1" FLAGS="0"/>
  <RECORD NAME="广宗" KING="" MAJOR="" WISE="" POPULATION="100000" DEFENSE="100" MONEY="100" POS="700,300" FLAGPOS="700,276" RATE="1" FLAGS="0"/>
</root>
)");
        Write("kqmq2/Config/kq02/Times2_General.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <RECORD NAME="张角" FACE="Face/DongZhuo" STR="60" INT="90" BaseHP="90" BaseMP="90" Loyal="90" Spirit="50" POS="巨鹿" BaseEXP="1000" CITY="巨鹿" Status="登" Weapon="" Horse="" Thing="" BattleArray="方" UseBattleArray="方" Force="步兵" UseForce="步兵" LoyalKing="张角" BLOOD="" CONSTANCY="50" TYPE="1" FLAGS="0" SKILL="1" WISESKILL="1"/>
  <RECORD NAME="赵云" FACE="Face/DongZhuo" STR="50" INT="50" BaseHP="80" BaseMP="40" Loyal="90" Spirit="50" POS="巨鹿" BaseEXP="500" CITY="巨鹿" Status="登" Weapon="" Horse="" Thing="" BattleArray="方" UseBattleArray="方" Force="步兵" UseForce="步兵" LoyalKing="张角" BLOOD="" CONSTANCY="50" TYPE="1" FLAGS="0" SKILL="1" WISESKILL="1"/>
</root>
)");
        Write("kqmq2/Config/kq02/Times2_Path.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <RECORD Start="巨鹿" End="广宗" Length="30" Point="400,300 550,300 700,300"/>
</root>
)");
        Write("kqmq2/Config/kq02/Times2_System.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <TIME>黄巾</TIME>
  <YEAR>184</YEAR>
  <TotalKing>1</TotalKing>
  <TotalGeneral>2</TotalGeneral>
  <TotalCity>2</TotalCity>
</root>
)");
        // The game's state change is replaced by a recorder, so a king's fall is noted in Calls
        // but does not end the game under the test.
        Write("gamelua/ZDungeonHooks.lua", R"(
function WorldMapState.ChangeGameState(state)
    Calls[#Calls + 1] = "ChangeGameState:" .. state
end
)");
        UseMessageBoxes();
    }

    // Runs until the state is current and the fade that leads there is over.
    void RunUntilState(const std::string& state, int frames = 600)
    {
        // The frame limit keeps a state that never comes from hanging the test. Running out of
        // frames is not reported here, so callers check the state themselves.
        for (int i = 0; i < frames && (CurrentStateName() != state || FadePanel::Instance().IsFading()); ++i) {
            app.RunFrame();
        }
    }

    // The campaign in its third month, 赵云 leading 田楷 at the dungeon's city with the token it asks for, and
    // the entry confirmed: the backup is written and the dungeon's month begins.
    void EnterDungeon()
    {
        // The king and month are set after the scenario has loaded and before the map is entered.
        StartScenario(2560);
        GamePublic& game = GamePublic::Instance();
        game.SetCurrentKing("公孙瓒");
        game.SetCurrentMonth(3);
        EnterMap();
        Store().GetGeneralInfo("赵云")->Thing = "令牌";
        // Remembered before the backup is written, so a lost dungeon can be compared with the
        // untouched campaign value.
        m_campaignStrength = Store().GetGeneralInfo("赵云")->Strength;
        // The army is created right at the dungeon's city, so no march has to be run before the
        // attack.
        auto army = ArmyControl::Create("公孙瓒", "北平", "赵云", "田楷", 0, Store().GetCityInfo("辽东")->Pos,
                                        {"赵云", "田楷"}, {});
        army->Attack("辽东", false);
        ASSERT_TRUE(Map().IsPause());
        ASSERT_EQ(Answer(true), "是否消耗一个令牌进入辽东副本？");
        RunUntilState("InternalAffairsState");
        // A failed ASSERT leaves only this helper, and the calling test still goes on with its
        // next line.
        ASSERT_EQ(CurrentStateName(), "InternalAffairsState");
    }

    // The dungeon's king and his one general are taken on the dungeon's map: the dungeon is won.
    void WinDungeon()
    {
        EnterMap();
        // Both generals are made prisoners before the check, so the king has nobody free left when
        // it runs. The check is called directly because no battle is fought here.
        Store().GetGeneralInfo("赵云")->SetPrisoner("赵云01");
        Store().GetGeneralInfo("张角")->SetPrisoner("赵云01");
        Map().CheckIsKingOver("张角");
    }

    int m_campaignStrength = 0;
};

TEST_F(DungeonTest, AnArmyAtTheDungeonsCityIsTurnedBackAndOnlyThePlayersCommanderWithTheTokenIsAskedIn)
{
    StartScenario(2560);
    GamePublic::Instance().SetCurrentKing("公孙瓒");
    EnterMap();
    struct Case
    {
        const char* king;
        const char* general;
        const char* from;
        bool cancel;
        std::string box;
    };
    // The first case has the right king but no token, the second has the token but the player
    // declines, and the third belongs to a computer king, who is turned back without a question.
    const Case cases[] = {
        {"公孙瓒", "赵云", "北平", false, "主将需要携带令牌才可以进入辽东副本！"},
        {"公孙瓒", "田楷", "北平", true, "是否消耗一个令牌进入辽东副本？"},
        {"袁绍", "颜良", "南皮", false, "(no box)"},
    };
    // Only 田楷 carries the token, which is what separates the first two cases.
    Store().GetGeneralInfo("田楷")->Thing = "令牌";
    for (const Case& c : cases) {
        auto army = ArmyControl::Create(c.king, c.from, c.general, c.general, 0, Store().GetCityInfo("辽东")->Pos,
                                        {c.general}, {});
        army->Attack("辽东", false);
        EXPECT_EQ(Map().IsPause(), c.box != "(no box)") << c.general;
        // The expected text also covers the case without a box, for which Answer gives "(no box)".
        EXPECT_EQ(Answer(!c.cancel), c.box);
        EXPECT_FALSE(Map().IsPause()) << c.general;
        // Whatever the reason for the refusal, the army ends up fleeing to the city it came from.
        EXPECT_EQ(army->ArmyInfo()->State, ArmyControlEnums::State::Escape) << c.general;
        EXPECT_EQ(army->ArmyInfo()->CityTo, c.from) << c.general;
        EXPECT_TRUE(Store().GetCityInfo("辽东")->King().empty());
    }
    EXPECT_EQ(Store().GetGeneralInfo("田楷")->Thing, "令牌") << "a refused entry keeps the token";
}

TEST_F(DungeonTest, TheArmyEntersTheDungeonWithItsGeneralsRenamedWhereTheDungeonHasTheirNames)
{
    EnterDungeon();
    GamePublic& game = GamePublic::Instance();
    EXPECT_EQ(game.FuBenID, 2);
    EXPECT_GE(game.FuBenBackupIndex, 100);
    // The list keeps the campaign's names, not 赵云01, because the gains must later find the
    // campaign's records.
    EXPECT_EQ(game.FuBenGenerals, (std::vector<std::string>{"赵云", "田楷"}));
    // The commander becomes the dungeon's king under his new name, and his companions serve him.
    EXPECT_EQ(game.CurrentKing(), "赵云01");
    auto king = Store().GetKingInfo("赵云01");
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->FlagNum, 27);
    EXPECT_EQ(Store().GetCityInfo("广宗")->King(), "赵云01");
    EXPECT_EQ(Store().GetCityInfo("广宗")->Major, "赵云01");
    EXPECT_EQ(Store().GetGeneralInfo("赵云01")->City(), "广宗");
    EXPECT_EQ(Store().GetGeneralInfo("田楷")->King(), "赵云01");
    EXPECT_EQ(Store().GetGeneralInfo("赵云")->King(), "张角") << "the dungeon's own 赵云 stays";
    EXPECT_EQ(Store().GetGeneralInfo("赵云01")->Thing, "") << "the token is used up";
}

TEST_F(DungeonTest, AWonDungeonLoadsTheCampaignOnTheNextFrameWithEachGeneralsOwnGainsAndTheAward)
{
    EnterDungeon();
    // Each general gets a different number of wins. If 赵云 came back with 9 instead of 4, the gains
    // would have been taken from the dungeon's own 赵云.
    Store().GetGeneralInfo("赵云01")->Strength = 77;
    Store().GetGeneralInfo("赵云01")->DPWin = 4;
    Store().GetGeneralInfo("田楷")->DPWin = 2;
    Store().GetGeneralInfo("赵云")->DPWin = 9;
    Store().GetKingInfo("赵云01")->ObjectsAdd("长枪", 2);

    WinDungeon();
    // Winning only schedules the return. The code that reported the fall may still be using the
    // dungeon's records, so the store must stay until a later frame.
    EXPECT_EQ(GamePublic::Instance().FuBenID, 2) << "the backup is not loaded under the fall that ended the dungeon";
    EXPECT_NE(Store().GetGeneralInfo("赵云01"), nullptr);
    RunFrames(2);

    GamePublic& game = GamePublic::Instance();
    EXPECT_EQ(game.FuBenID, 0);
    EXPECT_EQ(game.CurrentKing(), "公孙瓒");
    // The dungeon's 77 plus the row's bonus of 5 gives 82.
    EXPECT_EQ(Store().GetGeneralInfo("赵云")->Strength, 77 + 5) << "his own gains, not his namesake's";
    EXPECT_EQ(Store().GetGeneralInfo("赵云")->DPWin, 4);
    EXPECT_EQ(Store().GetGeneralInfo("田楷")->DPWin, 2);
    EXPECT_EQ(game.FuBenCompleteGenerals(), (std::vector<std::string>{"赵云", "田楷"}));
    auto king = Store().GetKingInfo("公孙瓒");
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->ObjectsDic.find("铁剑") != king->ObjectsDic.end(), true);
    ASSERT_NE(king->ObjectsDic.find("长枪"), king->ObjectsDic.end());
    // At least 2, since the campaign's king may already own some of these.
    EXPECT_GE(king->ObjectsDic.find("长枪")->second, 2);
    EXPECT_EQ(Answer(true), "恭喜您成功挑战副本!");
    RunUntilState("WorldMapState", 200);
    EXPECT_EQ(CurrentStateName(), "WorldMapState");
    EXPECT_FALSE(game.IsLoadRecord());
}

TEST_F(DungeonTest, AMissingBackupIsReportedAndTheDungeonStaysWithoutGains)
{
    EnterDungeon();
    GamePublic& game = GamePublic::Instance();
    // Read before the win, as the number is needed both to find the files and to check the
    // message.
    const int backup = game.FuBenBackupIndex;
    // The backup may exist under several extensions. Removing a file that is not there is no
    // error, so all three names can be tried.
    for (const char* extension : {".bin", ".xml", ""}) {
        std::filesystem::remove(std::filesystem::path(GameDefine::SaveDir()) /
                                ("MOD_DROLM" + std::to_string(backup) + extension));
    }
    Store().GetGeneralInfo("赵云01")->Strength = 77;

    WinDungeon();
    RunFrames(2);
    // The message has to name the backup it could not load.
    EXPECT_NE(Answer(true).find(std::to_string(backup)), std::string::npos);
    EXPECT_EQ(game.FuBenID, 2);
    EXPECT_EQ(game.CurrentKing(), "赵云01");
    EXPECT_TRUE(game.FuBenCompleteGenerals().empty());
    // Without a campaign to return to, the bonus of 5 is not added either.
    EXPECT_EQ(Store().GetGeneralInfo("赵云01")->Strength, 77);
    EXPECT_FALSE(Map().IsPause());
}

TEST_F(DungeonTest, ALostDungeonBringsTheCampaignBackAsItWas)
{
    EnterDungeon();
    EnterMap();
    Store().GetGeneralInfo("赵云01")->Strength = 77;
    // Only the commander is captured and 田楷 stays free, yet the dungeon counts as lost.
    Store().GetGeneralInfo("赵云01")->SetPrisoner("张角");
    Map().CheckIsKingOver("赵云01");
    EXPECT_EQ(Answer(true), "副本挑战失败! 胜败乃兵家常事,请大侠重新再来!");
    RunUntilState("WorldMapState", 200);
    GamePublic& game = GamePublic::Instance();
    EXPECT_EQ(game.FuBenID, 0);
    EXPECT_EQ(game.CurrentKing(), "公孙瓒");
    // The 77 set in the dungeon is discarded and no bonus is given, so the strength is the one
    // remembered before entry.
    EXPECT_EQ(Store().GetGeneralInfo("赵云")->Strength, m_campaignStrength);
    EXPECT_TRUE(game.FuBenCompleteGenerals().empty());
}

} // namespace
