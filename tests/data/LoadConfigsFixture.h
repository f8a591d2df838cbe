#pragma once

#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "framework/GlobalConfig.h"
#include "framework/ResourcesManager.h"
#include "framework/ScriptHostFixture.h"

#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A key of a loaded sheet, looked up without the reader's missing-key log.
template <class Reader> bool Has(const std::shared_ptr<Reader>& reader, const std::string& key)
{
    return reader && reader->Data() && reader->Data()->Find(key) != nullptr;
}

// A Lua runtime over a copy of the game's own tables: the Lua data tables and the table helper of content/gamelua/
// (DataBattle, DataForce, DataResourcePath, DataLanguage, DataGlobalConfig, LuaFunctionHelper) and every sheet of
// content/kqmq2/Config/. Tests may break the copy before loading it.
class LoadConfigsTest : public ScriptHostTest
{
protected:
    static constexpr const char* kScripts[] = {"LuaFunctionHelper.lua", "DataGlobalConfig.lua", "DataBattle.lua",
                                               "DataForce.lua",         "DataResourcePath.lua", "DataLanguage.lua"};

    LoadConfigsTest()
    {
        namespace fs = std::filesystem;
        LuaDataManager::Reset();
        ResourcesManager::Reset();
        fs::create_directories(content / "kqmq2");
        fs::copy(fs::path(TIANXIA_SOURCE_CONTENT) / "kqmq2" / "Config", content / "kqmq2" / "Config",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Start();
    }
    ~LoadConfigsTest() override
    {
        LuaDataManager::Reset();
        ResourcesManager::Reset();
    }

    // Runs the content's scripts, as the start-up does before the tables are read.
    void RunScripts()
    {
        for (const char* script : kScripts) {
            std::optional<std::string> text =
                engine::FileSystem::ReadAllText(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "gamelua" / script);
            ASSERT_TRUE(text.has_value()) << script;
            Lua().DoChunk(*text, script);
        }
        GlobalConfig::LoadConfig();
    }

    // The copy of a sheet, by its path under "kqmq2/Config/" without the extension.
    std::filesystem::path Sheet(const std::string& name) const { return content / "kqmq2/Config" / (name + ".xml"); }
    void WriteSheet(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(engine::FileSystem::WriteAllText(Sheet(name), text)) << name;
    }
    void RemoveSheet(const std::string& name) { ASSERT_TRUE(std::filesystem::remove(Sheet(name))) << name; }

    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (engine::LogType type : {engine::LogType::Error, engine::LogType::Exception, engine::LogType::Assert}) {
            for (const std::string& text : log.Texts(type)) {
                errors.push_back(text);
            }
        }
        return errors;
    }

    // One member that LoadConfigs fills, in the order it fills them.
    struct Member
    {
        const char* name;
        std::function<bool()> filled;
    };

    static const std::vector<Member>& LoadedMembers()
    {
        using M = LuaDataManager;
        static const std::vector<Member> members = {
            {"Battle", [] { return M::Battle != nullptr; }},
            {"Force", [] { return M::Force != nullptr; }},
            {"ResourcePath", [] { return M::ResourcePath != nullptr; }},
            {"Language", [] { return M::Language != nullptr; }},
            {"Magic", [] { return M::Magic != nullptr; }},
            {"Wise", [] { return M::Wise != nullptr; }},
            {"Message", [] { return M::Message != nullptr; }},
            {"VarnekSystem", [] { return M::VarnekSystem != nullptr; }},
            {"Terrain", [] { return M::Terrain != nullptr; }},
            {"Item", [] { return M::Item != nullptr; }},
            {"ThingsTroop", [] { return M::ThingsTroop != nullptr; }},
            {"ThingsFlags", [] { return M::ThingsFlags != nullptr; }},
            {"ThingsSoldier", [] { return M::ThingsSoldier != nullptr; }},
            {"ThingsDeadHorse", [] { return M::ThingsDeadHorse != nullptr; }},
            {"ThingsThrownWeapon", [] { return M::ThingsThrownWeapon != nullptr; }},
            {"ThingsGeneral", [] { return M::ThingsGeneral != nullptr; }},
            {"ThingsWeapon", [] { return M::ThingsWeapon != nullptr; }},
            {"ThingsHorse", [] { return M::ThingsHorse != nullptr; }},
            {"ThingsScene", [] { return M::ThingsScene != nullptr; }},
            {"ThingsMagic", [] { return M::ThingsMagic != nullptr; }},
            {"TerrainColor", [] { return M::TerrainColor != nullptr; }},
            {"GeneralLevelUp", [] { return M::GeneralLevelUp != nullptr; }},
            {"MusicInfo", [] { return M::MusicInfo != nullptr; }},
            {"MagicExtend", [] { return M::MagicExtend != nullptr; }},
            {"GeneralMagicExtend", [] { return M::GeneralMagicExtend != nullptr; }},
            {"ObjectMagicExtend", [] { return M::ObjectMagicExtend != nullptr; }},
            {"GeneralHiddenAttributes", [] { return M::GeneralHiddenAttributes != nullptr; }},
            {"ObjectHiddenAttributes", [] { return M::ObjectHiddenAttributes != nullptr; }},
            {"NoSelectGeneral", [] { return M::NoSelectGeneral != nullptr; }},
            {"NoSelectKing", [] { return M::NoSelectKing != nullptr; }},
            {"GeneralFace", [] { return M::GeneralFace != nullptr; }},
            {"AwardConfig", [] { return M::AwardConfig != nullptr; }},
            {"LovePoem", [] { return M::LovePoem != nullptr; }},
            {"GeneralType", [] { return M::GeneralType != nullptr; }},
            {"GeneralPromotion", [] { return M::GeneralPromotion != nullptr; }},
            {"MagicExtendAnimConfig", [] { return M::MagicExtendAnimConfig != nullptr; }},
            {"AssaultCG", [] { return M::AssaultCG != nullptr; }},
            {"ConfigPropertyDescription", [] { return M::ConfigPropertyDescription != nullptr; }},
            {"WiseDescription", [] { return M::WiseDescription != nullptr; }},
            {"MagicGroup", [] { return M::MagicGroup != nullptr; }},
            {"EventsBG", [] { return M::EventsBG != nullptr; }},
            {"GeneralFaceAnim", [] { return M::GeneralFaceAnim != nullptr; }},
            {"AideGroup", [] { return M::AideGroup != nullptr; }},
            {"Fuben", [] { return M::Fuben != nullptr; }},
        };
        return members;
    }

    // The names of the loaded members that are filled, in load order.
    static std::vector<std::string> FilledMembers()
    {
        std::vector<std::string> names;
        for (const Member& member : LoadedMembers()) {
            if (member.filled()) {
                names.emplace_back(member.name);
            }
        }
        return names;
    }

    // The loaded members from the first up to, not including, `name`.
    static std::vector<std::string> MembersBefore(const std::string& name)
    {
        std::vector<std::string> names;
        for (const Member& member : LoadedMembers()) {
            if (member.name == name) {
                break;
            }
            names.emplace_back(member.name);
        }
        return names;
    }
};

// The copy loaded as at start-up: the scripts run, then every config table read. A test that builds the store
// from a scenario (LuaDataManager LoadTimesTables, then DataManager InitDataManager) leaves no store behind.
class LoadedConfigsTest : public LoadConfigsTest
{
protected:
    LoadedConfigsTest()
    {
        RunScripts();
        LuaDataManager::LoadConfigs();
        RecordsWorld::Reset();
    }
    ~LoadedConfigsTest() override { RecordsWorld::Reset(); }
};
