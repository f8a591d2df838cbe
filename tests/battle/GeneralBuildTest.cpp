/*
 * Builds generals from the packaged tables and checks which rows their body, weapon and horse come
 * from. The constructor copies the sheets before it makes the readers, then gives both generals a
 * known weapon and horse. Lowercase left and right are the stored records, while Left() and
 * Right() are the men on the field. Field() builds the men, so a record's items must be set before
 * it.
 */
#include "battle/GeneralFixture.h"
#include "framework/DataGlobalConfig_CS.h"

namespace {

// The packaged item and sprite tables, and the body keys of the packaged config.
class GeneralBuildTest : public GeneralTest
{
protected:
    GeneralBuildTest()
    {
        for (const char* sheet : {"Item", "Things_General", "Things_Weapon", "Things_Horse"}) {
            CopyContent(std::string("kqmq2/Config/kq02/") + sheet + ".xml");
        }
        LuaDataManager::Item = std::make_shared<XMLReadItem>("Config/kq02/Item");
        LuaDataManager::ThingsGeneral = std::make_shared<XMLReadThingsGeneral>("Config/kq02/Things_General");
        LuaDataManager::ThingsWeapon = std::make_shared<XMLReadThingsWeapon>("Config/kq02/Things_Weapon");
        LuaDataManager::ThingsHorse = std::make_shared<XMLReadThingsHorse>("Config/kq02/Things_Horse");
        UseBodyKeys();
        m_testBodies = false;
        for (const auto& g : {left, right}) {
            g->Type = 1;
            g->Weapon = "铁剑";
            g->Horse = "劣马";
        }
    }
};

TEST_F(GeneralBuildTest, AGeneralIsBuiltFromHisItemsAndHisSidesBodyRow)
{
    Field();
    EXPECT_EQ(Right().m_animGeneralData->Sequence, "601");
    EXPECT_EQ(Left().m_animWeaponData->Sequence, "700");
    EXPECT_EQ(Left().m_animHorseData->Sequence, "900");
    EXPECT_TRUE(Left().m_animWeapon);
    EXPECT_EQ(Left().GetEntityObject()->GetTransform()->GetLocalScale(), WarControl::SCALE_LEFT());
    EXPECT_EQ(Left().GetEntityObject()->GetTransform()->GetParent(), War().m_warScene->m_manRoot->GetTransform());
    EXPECT_EQ(Left().HorseSpeedLevel(), 2);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty()) << log.Texts(engine::LogType::Error).front();
}

TEST_F(GeneralBuildTest, AMissingWeaponOrHorseItemIsStoodInForByAJewelWithOneLine)
{
    // Covers both ways to have no item: an empty name and a name the table lacks. Each must still
    // give animation data and log its own line.
    right->Weapon.clear();
    right->Horse = "无马";
    Field();
    EXPECT_NE(Right().m_animGeneralData, nullptr);
    ASSERT_NE(Right().m_animWeaponData, nullptr);
    ASSERT_NE(Right().m_animHorseData, nullptr);
    EXPECT_EQ(log.Count("GeneralControl 右将: 右将 has no item \"\"; a random JEWEL_WEAPON is shown instead"), 1u);
    EXPECT_EQ(log.Count("GeneralControl 右将: 右将 has no item \"无马\"; a random JEWEL_HORSE is shown instead"), 1u);
    // A horse without a row runs at the first level.
    EXPECT_EQ(Right().HorseSpeedLevel(), 1);
}

} // namespace
