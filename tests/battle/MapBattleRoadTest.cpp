#include "battle/WarControl.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "engine/render/RenderSystem.h"
#include "framework/ScreenWalk.h"
#include "framework/ShippedGameFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using namespace screen_walk;

namespace {

constexpr const char* kDialogue = "UI Root/DialogueBox/Box/";
constexpr const char* kSelect = "UI Root/BattleSelect/Body/Items";

DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

// The shipped game on the map as 袁绍: an army of his meets one of 董卓's, and the battle is fought headless by the
// game's own scripts, the player only picking on the selection screen and reading the end words.
class MapBattleRoadTest : public ShippedGameTest
{
protected:
    MapBattleRoadTest()
    {
        BeginNewGame("袁绍");
        Tap(std::string(kMonth) + "ButtonNextMonth");
        // Minutes of battle are played; nothing needs drawing.
        RenderSystem::Get().UseNone(1280, 720);
    }

    // An army of the king's first generals, out of their city towards the other king's first city.
    std::shared_ptr<ArmyInfo> March(const std::string& kingName, const std::string& towards, size_t size)
    {
        std::shared_ptr<KingInfo> king = Store().GetKingInfo(kingName);
        auto army = std::make_shared<ArmyInfo>();
        army->King = kingName;
        army->CityFrom = king->Citys.front();
        army->CityTo = Store().GetKingInfo(towards)->Citys.front();
        army->State = ArmyControlEnums::State::Running;
        std::shared_ptr<CityInfo> city = Store().GetCityInfo(army->CityFrom);
        army->Position = city->Pos;
        army->NextPosition = city->Pos;
        for (const std::string& name : std::vector(city->Generals)) {
            if (army->Generals.size() == size) {
                break;
            }
            army->Generals.push_back(name);
            std::erase(city->Generals, name);
        }
        army->FindMajorWise();
        Store().AddArmy(army);
        return army;
    }

    // One frame's part of the player: the first general offered, the first aide offered, the end words read.
    // True once the map shows the battle's outcome.
    bool PlayerPart()
    {
        const std::string dialogue = kDialogue;
        if (CurrentState() == "BattleSelectState" && !FirstItem(kSelect).empty()) {
            const std::string entry = FirstItem(kSelect);
            if (entry.find("/Button") == std::string::npos) {
                ++picks;
                Tap(entry);
            }
        } else if (CurrentState() == "WarState" && TextOf(dialogue + "ButtonOK/Label") == "继续") {
            ++endWords;
            Tap(dialogue + "ButtonOK");
        }
        return CurrentState() == "WorldMapState" && TextOf(dialogue + "Name") == "战报";
    }

    int picks = 0;
    int endWords = 0;
};

TEST_F(MapBattleRoadTest, TwoArmiesMeetTheBattleIsFoughtTheSettlementChangesTheRecordsAndTheMapResumes)
{
    std::shared_ptr<ArmyInfo> mine = March("袁绍", "董卓", 2);
    std::shared_ptr<ArmyInfo> theirs = March("董卓", "袁绍", 2);
    ASSERT_EQ(mine->Generals.size(), 2u);
    ASSERT_EQ(theirs->Generals.size(), 2u);
    const std::string theirMajor = theirs->Major;
    std::map<std::string, int> soldiersBefore;
    for (const auto& army : {mine, theirs}) {
        for (const std::string& name : army->Generals) {
            soldiersBefore[name] = Store().GetGeneralInfo(name)->SoldierCur();
        }
    }

    WorldMapControl::Instance().SetWarDialogue(theirs, mine);
    app->RunFrames(2);
    ASSERT_EQ(TextOf(std::string(kDialogue) + "ButtonOK/Label"), "迎战");
    Tap(std::string(kDialogue) + "ButtonOK");
    EXPECT_EQ(CurrentState(), "BattleSelectState");
    EXPECT_EQ(WarControl::Instance().WarType, WarControl::WarTypeEnum::ArmyEncounters);

    bool back = false;
    for (int frame = 0; frame < 60 * 60 * 12 && !back; ++frame) {
        back = PlayerPart();
        app->RunFrames(1);
    }
    ASSERT_TRUE(back) << "the battle took more than twelve minutes; state " << CurrentState();
    // Each duel's pair picked on the screen (a general, and an aide while another is left), each duel's end words
    // read.
    EXPECT_GE(endWords, 1);
    EXPECT_GE(picks, endWords);

    // The settlement: the last duel's loser's army is beaten and leaves the map, or goes back to its city.
    const bool won = WarControl::Instance().WarResult == WarControl::WarResultEnum::Win;
    const std::shared_ptr<ArmyInfo>& loser = won ? theirs : mine;
    const std::shared_ptr<ArmyInfo>& winner = won ? mine : theirs;
    const auto& armys = Store().Armys();
    EXPECT_NE(std::find(armys.begin(), armys.end(), winner), armys.end());
    const bool loserGone = std::find(armys.begin(), armys.end(), loser) == armys.end();
    EXPECT_TRUE(loserGone || loser->State == ArmyControlEnums::State::Escape);
    for (const auto& [name, soldiers] : soldiersBefore) {
        std::shared_ptr<GeneralInfo> general = Store().GetGeneralInfo(name);
        EXPECT_LE(general->SoldierCur(), soldiers) << name;
    }
    for (const auto& army : {mine, theirs}) {
        for (const std::string& name : army->Generals) {
            EXPECT_TRUE(Store().GetGeneralInfo(name)->IsActive) << name;
        }
    }
    const std::string outcome = TextOf(std::string(kDialogue) + "Words");
    EXPECT_EQ(outcome.rfind(won ? "我军击败了" + theirMajor + "军!" : "我军被" + theirMajor + "军击退了。", 0), 0u)
        << outcome;

    // The map runs again once the outcome is read.
    EXPECT_TRUE(WorldMapControl::Instance().IsPause());
    Tap(std::string(kDialogue) + "ButtonOK");
    EXPECT_FALSE(WorldMapControl::Instance().IsPause());
    EXPECT_EQ(CurrentState(), "WorldMapState");
}

} // namespace
