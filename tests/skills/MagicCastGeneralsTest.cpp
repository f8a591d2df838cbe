#include "battle/GeneralFixture.h"
#include "skills/SkillDuelFixture.h"

namespace {

// A cast by the battle's own generals: the gauge, the weapon and the skill-hit flags.
class MagicCastGeneralsTest : public GeneralTest
{
protected:
    MagicCastGeneralsTest()
    {
        engine::ComponentRegistry::Global().Register<ProbeSkill, MagicItemBase>("skills.Probe");
        ProbeSkill::endAfter.clear();
        ProbeSkill::entries.clear();
        CopyContent("Prefabs/WarScene/GrayPanel.prefab.xml");
        Write("Army/MagicItems/Probe.prefab.xml", "<GameObject name=\"Probe\"><skills.Probe/></GameObject>");
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>(SheetText{
            "Config/kq02/Magic", R"(<root><RECORD Sequence="31" NAME="probe" MP="10" SCRIPT="Probe"/></root>)"});
    }
    ~MagicCastGeneralsTest() override { MagicControl::Instance().UnInitialize(); }
};

TEST_F(MagicCastGeneralsTest, ACastSpendsTheCastersGaugeAndItsEndShowsHisWeaponAndClearsTheSkillHitFlags)
{
    Field(1, 1, "左副", "右副");
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        BattleFightingControl_CS& hud = BattleFightingControl_CS::Instance();
        hud.m_leftGeneralSword = 100;
        hud.m_rightGeneralSword = 100;
        GeneralControl& caster = side == 1 ? Left() : Right();
        GeneralControl& enemy = side == 1 ? Right() : Left();
        ProbeSkill::endAfter["31"] = 0.2f;
        MagicControl::Instance().SetMagic("31", side);
        EXPECT_EQ(side == 1 ? hud.m_leftGeneralSword : hud.m_rightGeneralSword, 0);
        EXPECT_EQ(side == 1 ? hud.m_rightGeneralSword : hud.m_leftGeneralSword, 100);
        EXPECT_EQ(caster.GetStateName(), "StatesMagic");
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

} // namespace
