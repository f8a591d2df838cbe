#include "support/EngineFixture.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/RecordsWorld.h"
#include "framework/Utility.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Helper = Utility::SortByChinesHelper;

struct SpellCase
{
    const char* character;
    int expected;
};

TEST(UtilitySortSpellTest, OneCharacterGivesItsByteOrTheKeyOfItsInitial)
{
    const SpellCase cases[] = {
        {"A", 65},     {"Z", 90},  {"a", 65}, // lower-case letters sort as upper-case
        {"z", 90},     {"_", 63},             // every byte from 95 on loses 32, not only the letters
        {"`", 64},     {"{", 123}, {"0", 48}, {"9", 57}, {" ", 32}, {"啊", 200}, // the first character of A's range
        {"芭", 201},                                                             // the first of B's
        {"刘", 211},                                                             // liu: L
        {"曹", 202},                                                             // cao: C
        {"关", 206},                                                             // guan: G
        {"张", 225},                                                             // zhang: Z
        {"座", 225},   // the last character of the common range
        {"亍", 0},     // a rarer character after the common range
        {"、", 0},     // a symbol before it
        {"𠀀", 63},    // no GB2312 character: written as '?'
        {"刘备", 211}, // only the first character counts
        {"", 0},
    };
    for (const SpellCase& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(Utility::GetSpellByOneChar(c.character), c.expected);
    }
}

TEST(UtilitySortSpellTest, LettersWithoutReadingsHaveEmptyRanges)
{
    // I, U and V start where the next letter does, so no character reads as them.
    EXPECT_EQ(Utility::kInitials[8], Utility::kInitials[9]);
    EXPECT_EQ(Utility::kInitials[20], Utility::kInitials[22]);
    for (const char* character : {"击", "挖", "哇"}) {
        const int key = Utility::GetSpellByOneChar(character);
        EXPECT_NE(key, 208) << character;
        EXPECT_NE(key, 220) << character;
        EXPECT_NE(key, 221) << character;
    }
    EXPECT_EQ(Utility::GetSpellByOneChar("击"), 209); // ji: J
    EXPECT_EQ(Utility::GetSpellByOneChar("挖"), 222); // wa: W
}

struct CompareCase
{
    const char* name;
    const char* other;
    int expected;
};

TEST(UtilitySortCompareTest, CompareToSaysWhichNameComesFirstAndNeverTies)
{
    const CompareCase cases[] = {
        {"曹操", "刘备", -1}, {"刘备", "曹操", 1}, {"Liu", "刘备", -1}, // Latin letters before Chinese characters
        {"刘", "刘备", -1},                                             // a name before a longer one with its keys
        {"刘备", "刘", 1},    {"刘备", "李白", 1}, // equal keys, equal length: each says the other comes first
        {"李白", "刘备", 1},  {"亍", "丌", 1},     // outside every range: equal keys
        {"亍", "丌丌", -1},   {"", "刘", -1},      {"", "", 1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.other);
        EXPECT_EQ(Helper(c.name).CompareTo(Helper(c.other)), c.expected);
        Helper decreasing(c.name);
        decreasing.SetIncreasingSort(false);
        EXPECT_EQ(decreasing.CompareTo(Helper(c.other)), -c.expected);
    }
}

TEST(UtilitySortCompareTest, TheOrderIsIncreasingUntilSetOtherwise)
{
    Helper helper("刘备");
    EXPECT_TRUE(helper.IncreasingSort());
    EXPECT_EQ(helper._SortNumber, 1);
    helper.SetIncreasingSort(false);
    EXPECT_FALSE(helper.IncreasingSort());
    EXPECT_EQ(helper._SortNumber, -1);
    std::shared_ptr<Helper> made = Utility::GetSort("关羽");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name, "关羽");
    EXPECT_TRUE(made->IncreasingSort());
}

// The order the sorts use is a strict weak order in both directions: no name before itself, never both ways, and
// names that are equivalent to a third are equivalent to each other.
TEST(UtilitySortCompareTest, TheSortOrderIsStrictAndWeakWithEqualKeys)
{
    const Names names = {"刘备", "李白", "刘", "李", "Liu", "liu", "亍", "丌", "亍丌", "", "刘备", "曹操"};
    for (bool increasing : {true, false}) {
        SCOPED_TRACE(increasing ? "increasing" : "decreasing");
        std::vector<Helper> helpers;
        for (const std::string& name : names) {
            helpers.emplace_back(name);
            helpers.back().SetIncreasingSort(increasing);
        }
        auto equivalent = [](const Helper& a, const Helper& b) { return !a.Before(b) && !b.Before(a); };
        for (const Helper& a : helpers) {
            EXPECT_FALSE(a.Before(a)) << a.Name;
            for (const Helper& b : helpers) {
                EXPECT_FALSE(a.Before(b) && b.Before(a)) << a.Name << " / " << b.Name;
                for (const Helper& c : helpers) {
                    if (a.Before(b) && b.Before(c)) {
                        EXPECT_TRUE(a.Before(c)) << a.Name << " / " << b.Name << " / " << c.Name;
                    }
                    if (equivalent(a, b) && equivalent(b, c)) {
                        EXPECT_TRUE(equivalent(a, c)) << a.Name << " / " << b.Name << " / " << c.Name;
                    }
                }
            }
        }
        EXPECT_TRUE(equivalent(Helper("刘备"), Helper("李白")));
    }
}

TEST(UtilitySortByChinesTest, NamesComeInTheOrderOfTheirInitialsInANewList)
{
    const Names list = {"张飞", "关羽", "Zhao", "刘备", "曹操", "刘", "诸葛亮"};
    const Names sorted = Utility::SortByChines(list);
    EXPECT_EQ(sorted, (Names{"Zhao", "曹操", "关羽", "刘", "刘备", "张飞", "诸葛亮"}));
    EXPECT_EQ(list[0], "张飞") << "the list given stays as it was";
    EXPECT_TRUE(Utility::SortByChines({}).empty());
}

TEST(UtilitySortByChinesTest, NamesWithEqualKeysStayTogether)
{
    // 刘备 and 李白 read L, B; 亍 and 丌 have no initial, which sorts before every letter.
    const Names sorted = Utility::SortByChines({"李白", "曹操", "丌", "刘备", "亍", "Li"});
    ASSERT_EQ(sorted.size(), 6u);
    using Group = std::multiset<std::string>;
    EXPECT_EQ(Group(sorted.begin(), sorted.begin() + 2), (Group{"丌", "亍"}));
    EXPECT_EQ(sorted[2], "Li");
    EXPECT_EQ(sorted[3], "曹操");
    EXPECT_EQ(Group(sorted.begin() + 4, sorted.end()), (Group{"李白", "刘备"}));
}

// Five generals of the store whose values tie on every key.
class UtilitySortGeneralsTest : public EngineTest
{
protected:
    struct Values
    {
        const char* name;
        const char* force;
        const char* weapon;
        const char* horse;
        const char* thing;
        int level, strength, intellect, hp, mp, morale, tired, soldiers, knights;
    };

    UtilitySortGeneralsTest()
    {
        RecordsWorld::Store = std::make_shared<DataManager>();
        const Values generals[] = {
            {"刘备", "Cavalry", "Sword", "", "Book", 10, 80, 85, 100, 50, 80, 0, 100, 0},
            {"关羽", "Archer", "Blade", "Red Hare", "", 20, 98, 75, 120, 30, 80, 10, 60, 40},
            {"张飞", "Cavalry", "Sword", "Nag", "", 10, 98, 40, 120, 20, 90, 0, 50, 0},
            {"赵云", "", "Spear", "Nag", "Seal", 30, 96, 75, 90, 30, 70, 20, 0, 120},
            {"曹操", "Foot", "", "Dilu", "Book", 20, 70, 95, 100, 80, 90, 10, 100, 0},
        };
        for (const Values& v : generals) {
            auto general = std::make_shared<GeneralInfo>();
            general->Name = v.name;
            general->UseForce = v.force;
            general->Weapon = v.weapon;
            general->Horse = v.horse;
            general->Thing = v.thing;
            general->Level = v.level;
            general->Strength = v.strength;
            general->Intellect = v.intellect;
            general->BaseHP = 200;
            general->SetCurHP(v.hp);
            general->BaseMP = 200;
            general->SetCurMP(v.mp);
            general->SetMorale(v.morale);
            general->SetTired(v.tired);
            general->SoldierMax = 200;
            general->KnightMax = 200;
            general->SetSoldierCur(v.soldiers);
            general->SetKnightCur(v.knights);
            RecordsWorld::Data().SetGeneralInfo(v.name, general);
        }
    }
    ~UtilitySortGeneralsTest() override { RecordsWorld::Reset(); }

    static Names Sorted(const std::string& type, Names list = {"刘备", "关羽", "张飞", "赵云", "曹操"})
    {
        Utility::SortGenerals(list, type);
        return list;
    }
};

struct KeyCase
{
    const char* type;
    Names expected;
};

// Each position is compared with every later one and they swap when the later comes first: equal values never
// swap with each other, but a swap can carry one past its equals.
TEST_F(UtilitySortGeneralsTest, EveryKeyOrdersTheListWithItsTiesAsTheExchangesLeaveThem)
{
    const KeyCase cases[] = {
        {"name", {"曹操", "关羽", "刘备", "张飞", "赵云"}},     {"force", {"关羽", "刘备", "张飞", "曹操", "赵云"}},
        {"weapon", {"关羽", "赵云", "张飞", "刘备", "曹操"}},   {"horse", {"曹操", "赵云", "张飞", "关羽", "刘备"}},
        {"thing", {"刘备", "曹操", "赵云", "关羽", "张飞"}},    {"level", {"赵云", "关羽", "曹操", "刘备", "张飞"}},
        {"strength", {"关羽", "张飞", "赵云", "刘备", "曹操"}}, {"intellect", {"曹操", "刘备", "赵云", "关羽", "张飞"}},
        {"hp", {"关羽", "张飞", "刘备", "曹操", "赵云"}},       {"mp", {"曹操", "刘备", "赵云", "关羽", "张飞"}},
        {"morale", {"张飞", "曹操", "刘备", "关羽", "赵云"}},   {"tired", {"赵云", "关羽", "曹操", "刘备", "张飞"}},
        {"soldier", {"赵云", "关羽", "刘备", "曹操", "张飞"}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Sorted(c.type), c.expected);
    }
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(UtilitySortGeneralsTest, TheKeyIsReadInAnyLetterCase)
{
    EXPECT_EQ(Sorted("Strength"), Sorted("strength"));
    EXPECT_EQ(Sorted("HP"), Sorted("hp"));
    EXPECT_EQ(Sorted("Name"), Sorted("name"));
}

TEST_F(UtilitySortGeneralsTest, AnUnknownKeyReversesTheList)
{
    EXPECT_EQ(Sorted("luck"), (Names{"曹操", "赵云", "张飞", "关羽", "刘备"}));
    EXPECT_EQ(Sorted("", {"关羽", "刘备"}), (Names{"刘备", "关羽"}));
}

TEST_F(UtilitySortGeneralsTest, AGeneralWhoIsNotInTheStoreGoesLastAndIsLoggedOnce)
{
    EXPECT_EQ(Sorted("strength", {"无名", "刘备", "关羽"}), (Names{"关羽", "刘备", "无名"}));
    EXPECT_EQ(log.Texts(engine::LogType::Error), (Names{"武将不存在, name=无名"}));
    EXPECT_EQ(Sorted("weapon", {"刘备", "无名", "关羽"}), (Names{"关羽", "刘备", "无名"}));
}

TEST_F(UtilitySortGeneralsTest, ShortListsStayAsTheyAre)
{
    EXPECT_TRUE(Sorted("level", {}).empty());
    EXPECT_EQ(Sorted("level", {"刘备"}), (Names{"刘备"}));
    EXPECT_EQ(Sorted("luck", {"刘备"}), (Names{"刘备"}));
}

} // namespace
