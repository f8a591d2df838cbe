/*
 * Checks the shipped skill data by reading its XML and looking for the files it names, without
 * casting anything. The first test goes from table row to template to script component, and from
 * group to member. The second goes from effect id to table row to frame string to picture file.
 * Frames and Events split the same comma-separated string, one keeping the pictures and the other
 * the events with their positions, so a new kind of token has to be handled in both.
 */
#include "engine/resources/ComponentRegistry.h"
#include "skills/ContentSheet.h"
#include "skills/MagicItemBase.h"
#include "skills/SkillComponents.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game's skill tables as shipped: every skill reaches a template that runs exactly one skill script, and every
// group lists skills of the table.
TEST(MagicContentTest, EverySkillHasATemplateWithOneScriptAndEveryGroupMemberIsASkill)
{
    // A local registry holds just what RegisterSkillComponents adds, so other elements of a
    // template may be unknown to it and are passed over below.
    engine::ComponentRegistry registry;
    RegisterSkillComponents(registry);
    const pugi::xml_document magic = Load(kContent / "kqmq2/Config/kq02/Magic.xml");
    const pugi::xml_document groups = Load(kContent / "kqmq2/Config/Extend/MagicGroup.xml");
    // The ids are gathered in full first, so a group can be checked whatever the order of the
    // rows.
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
    // A missing root or an unreadable table gives an empty range in pugixml, and the loop below
    // would then pass without checking anything.
    ASSERT_FALSE(skills.empty());
    for (const pugi::xml_node row : magic.child("root").children("RECORD")) {
        const std::string id = row.attribute("Sequence").value();
        // An id that is also a group's uses the shared MagicGroup template, and its SCRIPT value
        // is not looked at.
        const std::string name = groupIds.count(id) == 1 ? "MagicGroup" : row.attribute("SCRIPT").value();
        const fs::path path = kContent / "Army/MagicItems" / (name + ".prefab.xml");
        ASSERT_TRUE(fs::exists(path)) << "skill " << id << ": " << path;
        const pugi::xml_document prefab = Load(path);
        int scripts = 0;
        for (const pugi::xml_node component : prefab.child("GameObject").children()) {
            const auto type = registry.Find(component.name());
            if (type != nullptr && type->CanCreate()) {
                // The component is created so that the cast can tell its real type, which counts
                // any class derived from MagicItemBase. The instance lasts only for this
                // statement.
                scripts += dynamic_cast<MagicItemBase*>(type->Create().get()) != nullptr ? 1 : 0;
            }
        }
        EXPECT_EQ(scripts, 1) << "skill " << id << ": " << path;
    }
}

// The frames of a frame string: the tokens that are neither times, events nor the chain mark.
std::vector<std::string> Frames(const std::string& wait)
{
    std::vector<std::string> frames;
    std::stringstream in(wait);
    std::string token;
    while (std::getline(in, token, ',')) {
        // A blank token is safe here: the first erase empties it, and the second then starts at
        // npos + 1, which is 0.
        token.erase(0, token.find_first_not_of(' '));
        token.erase(token.find_last_not_of(' ') + 1);
        // An empty token is treated like a time, so doubled or trailing commas add no frame.
        const char first = token.empty() ? '#' : token.front();
        if (first != '#' && first != '@' && first != '$' && first != '!' && token != "SCROVER") {
            // Repeats are kept, as a picture may be shown twice. "#2, M010swa1, M010swa2,
            // $m010snd01, M010swa3" gives three frames.
            frames.push_back(token);
        }
    }
    return frames;
}

// The events of a frame string in order, each with the number of frames shown before it.
std::vector<std::pair<std::string, int>> Events(const std::string& wait)
{
    std::vector<std::pair<std::string, int>> events;
    std::stringstream in(wait);
    int frames = 0;
    for (std::string token; std::getline(in, token, ',');) {
        token.erase(0, token.find_first_not_of(' '));
        const char first = token.empty() ? '#' : token.front();
        if (first == '@' || first == '$' || first == '!') {
            // The same example string gives one event, $m010snd01 with 2. An event ahead of the
            // first picture gets 0.
            events.emplace_back(token, frames);
        } else if (first != '#' && token != "SCROVER") {
            ++frames;
        }
    }
    return events;
}

const fs::path kShape = kContent / "kqmq2/Shape";

// Every effect the scripts play has a row whose frames are drawn, and every frame a script names by its own path
// and every template a script loads are shipped. The rising sword turns at most three times and never before its
// first frame (putting it back on its first frame would pass such a turn again).
TEST(MagicContentTest, EveryEffectTheScriptsPlayHasItsRowItsFramesAndItsTemplates)
{
    const pugi::xml_document table = Load(kContent / "kqmq2/Config/kq02/Things_Magic.xml");
    // The nodes are handles into the table document, which must outlive this map. If a Sequence
    // occurs twice, the later row wins.
    std::map<std::string, pugi::xml_node> rows;
    for (const pugi::xml_node row : table.child("root").children("RECORD")) {
        rows[row.attribute("Sequence").value()] = row;
    }
    std::vector<std::string> ids = {"15001", "15002", "15003", "15007", "15008", "15009", "15010", "27002",
                                    "27005", "27008", "51001", "28001", "28002", "28003", "28004", "28005",
                                    "28011", "42001", "42002", "42003", "42004", "29001", "29002", "20002",
                                    "31001", "31002", "11001", "11002", "32002", "21001", "21002", "19002",
                                    "35001", "35002", "37001", "37002", "25003", "25006", "45001", "45002",
                                    "30001", "30014", "30015", "14001"};
    // Both ends are included, so these ranges add 16, 8 and 16 ids.
    for (const auto& [first, last] : {std::pair{46001, 46016}, {38001, 38008}, {23001, 23016}}) {
        for (int id = first; id <= last; ++id) {
            ids.push_back(std::to_string(id));
        }
    }
    for (const std::string& id : ids) {
        // This has to stop the test before the lookup below, because operator[] would insert an
        // empty node for a missing id.
        ASSERT_TRUE(rows.count(id) == 1) << "effect " << id;
        const pugi::xml_node row = rows[id];
        const std::vector<std::string> frames = Frames(row.attribute("Wait").value());
        // Without this check a row with no pictures would pass, since the loop below would have
        // nothing to test.
        EXPECT_FALSE(frames.empty()) << "effect " << id;
        for (const std::string& frame : frames) {
            EXPECT_TRUE(fs::exists(kShape / row.attribute("Directory").value() / (frame + ".png")))
                << "effect " << id << " frame " << frame;
        }
    }
    // The loop above has already proved that this row exists. Events of every kind count as turns
    // here, so a sound added to the row would use up one of the three.
    const auto turns = Events(rows["25003"].attribute("Wait").value());
    EXPECT_LE(turns.size(), 3u);
    for (const auto& [token, before] : turns) {
        EXPECT_GT(before, 0) << "25003 turns at " << token << " before its first frame";
    }
    // The first two folders and all the frame strings are written out here, so they must be kept
    // in step with the scripts by hand. The last folder comes from the table.
    const std::pair<const char*, const char*> named[] = {
        {"MAGIC/018", "#4, m018E074-5, m018E074-4, m018E074-3, m018E074-2, m018E074-2, @%OM_REMOVE, SCROVER"},
        {"magic/010", "#2, M010swa1, M010swa2, $m010snd01, M010swa3"},
        {rows["20002"].attribute("Directory").value(), "#2, M010swb1, M010swb2, M010swb3, M010swb4"},
    };
    for (const auto& [folder, wait] : named) {
        for (const std::string& frame : Frames(wait)) {
            EXPECT_TRUE(fs::exists(kShape / folder / (frame + ".png"))) << folder << "/" << frame;
        }
    }
    EXPECT_TRUE(fs::exists(kShape / "Shadow.png"));
    EXPECT_TRUE(fs::exists(kContent / "Prefabs/Magic/YellowDragonParticle1.prefab.xml"));
    EXPECT_TRUE(fs::exists(kContent / "Prefabs/Magic/MagicSwordPartical.prefab.xml"));
}

} // namespace
