#include "engine/resources/ComponentRegistry.h"
#include "skills/ContentSheet.h"
#include "skills/MagicItemBase.h"
#include "skills/SkillComponents.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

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

} // namespace
