/*
 * Pins the global names under which the Lua tables are looked up and checks that Reset sets the
 * static members of LuaDataManager back to null.
 */
#include "data/LuaDataManager.h"

#include "data/LuaDataNameConfigs.h"

#include <gtest/gtest.h>

namespace {

TEST(LuaDataNameConfigsTest, TheNamesOfTheLuaDataTables)
{
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(LuaDataNameConfigs::Battle, "DataBattle");
    EXPECT_STREQ(LuaDataNameConfigs::Force, "DataForce");
    EXPECT_STREQ(LuaDataNameConfigs::ResourcePath, "DataResourcePath");
    EXPECT_STREQ(LuaDataNameConfigs::Language, "DataLanguage");
    EXPECT_STREQ(LuaDataNameConfigs::Magic, "DataMagic");
    EXPECT_STREQ(LuaDataNameConfigs::Message, "DataMessage");
    // The constant's name and the table's name differ here, so one cannot be derived from the
    // other.
    EXPECT_STREQ(LuaDataNameConfigs::Varnek, "DataDrolm");
    EXPECT_STREQ(LuaDataNameConfigs::Things, "DataThings");
}

TEST(LuaDataManagerTest, ResetEmptiesEveryMember)
{
    // Five members of different types are filled first, so that a null afterwards can only come
    // from Reset.
    LuaDataManager::Battle = std::make_shared<LuaDataLoader>();
    LuaDataManager::Fuben = std::make_shared<XMLDataFuben::Dictionary>();
    LuaDataManager::GeneralType = std::make_shared<XMLDataGeneralType::Dictionary>();
    LuaDataManager::Path = std::make_shared<XMLReadPath>();
    LuaDataManager::VarnekSystem = std::make_shared<DataVarnekSystem>();
    LuaDataManager::Reset();
    EXPECT_EQ(LuaDataManager::Battle, nullptr);
    EXPECT_EQ(LuaDataManager::Fuben, nullptr);
    EXPECT_EQ(LuaDataManager::GeneralType, nullptr);
    EXPECT_EQ(LuaDataManager::Path, nullptr);
    EXPECT_EQ(LuaDataManager::VarnekSystem, nullptr);
}

} // namespace
