#pragma once

#include <functional>
#include <string>
#include <vector>

class XMLReadMagic;
class XMLReadWise;

// The eight skill slots the skill editor works on and the choices it offers, apart from any view.
struct SkillSlots
{
    static constexpr int kCount = 8;
    static constexpr int kMaxLevel = 50;

    struct Slot
    {
        int id = 0;
        int level = 0;
    };
    struct Choice
    {
        std::string name;
        int id = 0;
    };

    // The first eight ids and levels of the opener's lists, padded with 0.
    static std::vector<Slot> FromSources(const std::vector<int>& ids, const std::vector<int>& levels);
    // Empties the opener's lists and refills them with the slots whose id has a row, a level 0 read as 1.
    static void WriteBack(const std::vector<Slot>& slots, const std::function<bool(int id)>& hasRow,
                          std::vector<int>& ids, std::vector<int>& levels);

    // In table order, one choice per distinct name, the first id keeping it. General skills 41 to 44 and above
    // 100 are not offered; a row whose key is not a number is logged and left out.
    static std::vector<Choice> MagicChoices(const XMLReadMagic& table);
    static std::vector<Choice> WiseChoices(const XMLReadWise& table);
    // The texts "1" to "50".
    static std::vector<std::string> LevelChoices();

    // The slot's label: the skill's name (a strategist skill with its grade), "无" for an id without a row.
    static std::string MagicName(const XMLReadMagic* table, int id);
    static std::string WiseName(const XMLReadWise* table, int id);
    static std::string WiseGrade(const std::string& wiseLevel);

    static bool Offered(int magicId);
};
