/*
 * Drives one duel from Lua scripts while C++ reads the same driver instance, so a value written on
 * either side has to show on the other. The script defines Seen first and C++ calls it later,
 * after the effect row it looks up is written. Then one skill is ended by script and a second is
 * torn down.
 */
#include "skills/SkillDuelFixture.h"

#include "framework/LuaFunctionHelper.h"

namespace {

// The scripts reach the driver through its library: its fields, a start, a group row and an end.
TEST_F(SkillDuelTest, ScriptsStartReadAndEndSkillsThroughTheDriversLibrary)
{
    StartDuel({{"31", "10"}, {"41", "6", "MagicGroup"}}, "<Row Sequence=\"41\" Name=\"one\"><Group>31</Group></Row>");
    // With -1 the probe does not end by itself, so the script's OnMagicOver is what stops it.
    ProbeSkill::endAfter["31"] = -1;
    Run(R"(
import("MagicControl")
local magic = MagicControl.Instance
magic:LoadConfig()
magic:SetMagic("31", 1)
function Seen()
    return table.concat({magic.m_side, magic.m_script, magic.m_magicInfo.MP, tostring(magic.m_isCheckGeneral),
                         magic.m_maxSoldier, magic:GetEnemySide(1) .. magic:GetEnemySide(2) .. magic:GetEnemySide(7),
                         tostring(magic:GetIsNoCameraFollow("31")), magic:GetMagicGroupInfo("41").Group[0],
                         magic:GetThingsMagicInfo("70001").Directory}, "|")
end
magic.m_hitSoldier = 2
)");
    WriteEffects({"70001"});
    auto seen = LuaFunctionHelper::CallFunction("Seen");
    ASSERT_TRUE(seen && !seen->empty());
    EXPECT_EQ(seen->front().AsText(), "1|Probe|10|false|3|211|false|31|Magic/Test");
    EXPECT_EQ(Magic().m_hitSoldier, 2);
    RunFor(0.5);
    Run(R"(
import("MagicControl")
MagicControl.Instance:OnMagicOver("31")
)");
    EXPECT_EQ(Magic().RunningCount(), 0u);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    // The second UnInitialize must cope with finding nothing left to undo.
    Run(R"(
import("MagicControl")
MagicControl.Instance:SetMagic("31", 2)
MagicControl.Instance:UnInitialize()
MagicControl.Instance:UnInitialize()
)");
    EXPECT_EQ(Magic().RunningCount(), 0u);
    EXPECT_EQ(GrayAlpha(), -1);
}

} // namespace
