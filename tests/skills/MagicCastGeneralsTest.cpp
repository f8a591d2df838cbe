/*
 * Casts skills through MagicControl in a field of the battle's own generals and checks what is
 * left on those generals when the skills end. The skill tables are shared statics of
 * LuaDataManager, so they are filled from text before a cast, and the second test replaces the
 * constructor's table with its own. Field comes before SetMagic, and then frames are stepped until
 * RunningCount falls to zero. The frame limits turn a skill that never ends into a failed check
 * instead of an endless loop.
 */
#include "battle/GeneralFixture.h"
#include "skills/SkillDuelFixture.h"
#include "data/XMLReadThingsMagic.h"

namespace {

// A cast by the battle's own generals: the gauge, the weapon and the skill-hit flags.
class MagicCastGeneralsTest : public GeneralTest
{
protected:
    MagicCastGeneralsTest()
    {
        engine::ComponentRegistry::Global().Register<ProbeSkill, MagicItemBase>("skills.Probe");
        // Both containers are static and outlive a test, so entries left by an earlier one would
        // show up here.
        ProbeSkill::endAfter.clear();
        ProbeSkill::entries.clear();
        CopyContent("Prefabs/WarScene/GrayPanel.prefab.xml");
        Write("Army/MagicItems/Probe.prefab.xml", "<GameObject name=\"Probe\"><skills.Probe/></GameObject>");
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>(SheetText{
            "Config/kq02/Magic", R"(<root><RECORD Sequence="31" NAME="probe" MP="10" SCRIPT="Probe"/></root>)"});
    }
    // The controller is a singleton, so its casts are dropped here, before the base fixture is
    // destroyed.
    ~MagicCastGeneralsTest() override { MagicControl::Instance().UnInitialize(); }
};

TEST_F(MagicCastGeneralsTest, ACastSpendsTheCastersGaugeAndItsEndShowsHisWeaponAndClearsTheSkillHitFlags)
{
    Field(1, 1, "左副", "右副");
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        BattleFightingControl_CS& hud = BattleFightingControl_CS::Instance();
        // Both gauges are refilled for each side, because the first pass spends the left one. The
        // other gauge staying at 100 shows that only the caster pays.
        hud.m_leftGeneralSword = 100;
        hud.m_rightGeneralSword = 100;
        GeneralControl& caster = side == 1 ? Left() : Right();
        GeneralControl& enemy = side == 1 ? Right() : Left();
        ProbeSkill::endAfter["31"] = 0.2f;
        MagicControl::Instance().SetMagic("31", side);
        EXPECT_EQ(side == 1 ? hud.m_leftGeneralSword : hud.m_rightGeneralSword, 0);
        EXPECT_EQ(side == 1 ? hud.m_rightGeneralSword : hud.m_leftGeneralSword, 100);
        EXPECT_EQ(caster.GetStateName(), "StatesMagic");
        // The weapon is hidden and the flags are raised by hand, so the checks after the loop pass
        // only if something during the cast or at its end puts them back.
        caster.m_weapon->SetActive(false);
        enemy.m_isHitByMagic = true;
        General(War().m_aideLeft).m_isHitByMagic = true;
        General(War().m_aideRight).m_isHitByMagic = true;
        for (int frame = 0; frame < 120 && MagicControl::Instance().RunningCount() > 0; ++frame) {
            Step();
        }
        EXPECT_EQ(MagicControl::Instance().RunningCount(), 0u);
        EXPECT_NE(caster.GetStateName(), "StatesMagic");
        EXPECT_TRUE(caster.m_weapon->IsActiveSelf());
        EXPECT_FALSE(enemy.m_isHitByMagic);
        EXPECT_FALSE(General(War().m_aideLeft).m_isHitByMagic);
        EXPECT_FALSE(General(War().m_aideRight).m_isHitByMagic);
        for (int frame = 0; frame < 60; ++frame) {
            Step();
        }
    }
}

// Skills that strike the enemy general more than once clear his skill-hit flag before each further blow, so every
// blow lands on the battle's own general.
TEST_F(MagicCastGeneralsTest, EveryBlowOfALightOnTheEnemyGeneralLands)
{
    CopyContent("Prefabs/Magic/MagicAnimation.prefab.xml");
    Write("Army/MagicItems/Magic537.prefab.xml", "<GameObject name=\"Magic537\"><Magic537/></GameObject>");
    Write("Army/MagicItems/Magic543.prefab.xml", "<GameObject name=\"Magic543\"><Magic543/></GameObject>");
    LuaDataManager::Magic = std::make_shared<XMLReadMagic>(
        SheetText{"Config/kq02/Magic", R"(<root><RECORD Sequence="37" MP="0" ATTACK="40" SCRIPT="Magic537"/>)"
                                       R"(<RECORD Sequence="43" MP="0" ATTACK="48" SCRIPT="Magic543"/></root>)"});
    std::string effects = "<root>";
    for (const char* id : {"15008", "42001", "42002", "42003", "42004"}) {
        effects += std::string("<RECORD Sequence=\"") + id + "\" Directory=\"Magic/Test\" Wait=\"x0,x1\"/>";
    }
    LuaDataManager::ThingsMagic =
        std::make_shared<XMLReadThingsMagic>(SheetText{"Config/kq02/Things_Magic", effects + "</root>"});
    // Two halves of 40, then a sixth and ten twelfths of 48.
    for (const auto& [id, lost] : {std::pair{"37", 40}, std::pair{"43", 48 / 6 + 10 * (48 / 12)}}) {
        SCOPED_TRACE(id);
        // A new field for each skill keeps the first one's losses out of the second one's sum.
        Field();
        MagicControl::Instance().SetMagic(id, 1);
        for (int frame = 0; frame < 600 && MagicControl::Instance().RunningCount() > 0; ++frame) {
            Step();
        }
        EXPECT_EQ(MagicControl::Instance().RunningCount(), 0u);
        // Skill 37 must leave 60. Skill 43 takes 8 and then ten times 4, which leaves 52; a single
        // lost twelfth would leave 56.
        EXPECT_EQ(right->CurHP(), 100 - lost);
        War().UnInitialize();
    }
}

} // namespace
