#include "TianxiaSourcePaths.h"
#include "engine/resources/ComponentRegistry.h"
#include "skills/MagicItemBase.h"
#include "skills/SkillComponents.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <map>
#include <set>
#include <sstream>
#include <vector>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kContent = TIANXIA_SOURCE_CONTENT;

pugi::xml_document Load(const fs::path& path)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    return doc;
}

// The game's skill tables as shipped: every skill reaches a template that runs exactly one skill script, and every
// group lists skills of the table.
TEST(MagicContentTest, EverySkillHasATemplateWithOneScriptAndEveryGroupMemberIsASkill)
{
    engine::ComponentRegistry registry;
    RegisterSkillComponents(registry);
    const pugi::xml_document magic = Load(kContent / "kqmq2/Config/kq02/Magic.xml");
    const pugi::xml_document groups = Load(kContent / "kqmq2/Config/Extend/MagicGroup.xml");
    std::set<std::string> skills;
    for (const pugi::xml_node row : magic.child("root").children("RECORD")) {
        skills.insert(row.attribute("Sequence").value());
    }
    std::set<std::string> groupIds;
    for (const pugi::xml_node row : groups.child("root").children("Row")) {
        groupIds.insert(row.attribute("Sequence").value());
        for (const pugi::xml_node member : row.children("Group")) {
            EXPECT_TRUE(skills.count(member.text().get()) == 1)
                << "group " << row.attribute("Sequence").value() << " lists " << member.text().get();
        }
    }
    ASSERT_FALSE(skills.empty());
    for (const pugi::xml_node row : magic.child("root").children("RECORD")) {
        const std::string id = row.attribute("Sequence").value();
        const std::string name = groupIds.count(id) == 1 ? "MagicGroup" : row.attribute("SCRIPT").value();
        const fs::path path = kContent / "Army/MagicItems" / (name + ".prefab.xml");
        ASSERT_TRUE(fs::exists(path)) << "skill " << id << ": " << path;
        const pugi::xml_document prefab = Load(path);
        int scripts = 0;
        for (const pugi::xml_node component : prefab.child("GameObject").children()) {
            const auto type = registry.Find(component.name());
            if (type != nullptr && type->CanCreate()) {
                scripts += dynamic_cast<MagicItemBase*>(type->Create().get()) != nullptr ? 1 : 0;
            }
        }
        EXPECT_EQ(scripts, 1) << "skill " << id << ": " << path;
    }
}

// The effects of the moving-piece and field-strike skills as shipped: every sequence they name has a row whose
// frames are pictures of the content; the rising sword turns at most three times and never before its first
// frame (putting it back on its first frame would pass such a turn again); the hole's shadow is a picture too.
TEST(MagicContentTest, EveryEffectOfTheMovingPieceAndFieldStrikeSkillsHasItsRowAndFrames)
{
    std::vector<int> ids = {31001, 31002, 11001, 11002, 32002, 21001, 21002, 19002, 35001, 35002,
                            37001, 37002, 25003, 25006, 45001, 45002, 30001, 30014, 30015, 14001};
    for (const auto& [first, last] : {std::pair{46001, 46016}, {38001, 38008}, {23001, 23016}}) {
        for (int id = first; id <= last; ++id) {
            ids.push_back(id);
        }
    }
    const pugi::xml_document effects = Load(kContent / "kqmq2/Config/kq02/Things_Magic.xml");
    std::map<std::string, pugi::xml_node> rows;
    for (const pugi::xml_node row : effects.child("root").children("RECORD")) {
        rows[row.attribute("Sequence").value()] = row;
    }
    for (const int id : ids) {
        const std::string key = std::to_string(id);
        ASSERT_EQ(rows.count(key), 1u) << key;
        const std::string folder = rows[key].attribute("Directory").value();
        std::stringstream wait(rows[key].attribute("Wait").value());
        int frames = 0;
        int turns = 0;
        for (std::string token; std::getline(wait, token, ',');) {
            if (token.empty() || token[0] == '#') {
                continue;
            }
            if (token[0] == '@' || token[0] == '$' || token[0] == '!') {
                EXPECT_GT(frames, 0) << key << ": an event before the first frame";
                ++turns;
                continue;
            }
            ++frames;
            EXPECT_TRUE(fs::exists(kContent / "kqmq2/Shape" / folder / (token + ".png"))) << key << " " << token;
        }
        EXPECT_GT(frames, 0) << key;
        EXPECT_LE(turns, key == "25003" ? 3 : 0) << key;
    }
    EXPECT_TRUE(fs::exists(kContent / "kqmq2/Shape/Shadow.png"));
    EXPECT_TRUE(fs::exists(kContent / "Prefabs/Magic/MagicSwordPartical.prefab.xml"));
}

} // namespace
