#pragma once

#include "battle/BattleFixture.h"
#include "data/XMLDataGeneralHiddenAttributes.h"
#include "data/XMLDataGeneralPromotion.h"
#include "data/XMLDataObjectHiddenAttributes.h"
#include "data/XMLDataTable.h"
#include "data/XMLDataWiseDescription.h"
#include "data/XMLReadWise.h"
#include "engine/core/Random.h"
#include "skills/WiseItemBase.h"

#include <functional>
#include <string>
#include <vector>

// A duel for the strategist skills without a field: two generals and their two strategists in two armies that meet,
// the pair chosen, and the strategist-skill rows of every id from 0 to 82 (level 1, named "技" and the id, described
// "说明" and the id) unless a test writes others. Hidden-skill rows are the test's own.
class WiseTest : public BattleTest
{
protected:
    static constexpr const char* kLeft = "左将";
    static constexpr const char* kRight = "右将";
    static constexpr const char* kLeftWise = "左师";
    static constexpr const char* kRightWise = "右师";

    WiseTest()
    {
        left = AddGeneral(kLeft);
        right = AddGeneral(kRight);
        leftWise = AddGeneral(kLeftWise);
        rightWise = AddGeneral(kRightWise);
        for (const auto& general : {left, right, leftWise, rightWise}) {
            general->BaseMP = 100;
            general->SetCurHP(100);
            general->SetCurMP(100);
            general->SetMorale(50);
            general->Intellect = 50;
        }
        ArmiesMeet({kLeft, kLeftWise}, {kRight, kRightWise});
        War().LeftArmy->Wise = kLeftWise;
        War().RightArmy->Wise = kRightWise;
        War().m_generalNameLeft = kLeft;
        War().m_generalNameRight = kRight;
        std::vector<int> ids;
        for (int id = 0; id <= 82; ++id) {
            ids.push_back(id);
        }
        WriteWise(ids);
        engine::Random::InitState(3);
    }

    // Rows for the ids, each at level 1.
    void WriteWise(const std::vector<int>& ids)
    {
        std::string rows;
        std::string descriptions;
        for (int id : ids) {
            const std::string key = std::to_string(id);
            rows += "<RECORD Sequence=\"" + key + "\" WiseLevel=\"1\" NAME=\"技" + key + "\"/>";
            descriptions += "<Row Sequence=\"" + key + "\" Description=\"说明" + key + "\"/>";
        }
        UseWiseRows("<root>" + rows + "</root>");
        LuaDataManager::WiseDescription = XMLDataTable::Parse("<root>" + descriptions + "</root>", "WiseDescription",
                                                              XMLDataWiseDescription::TableShape());
    }
    void UseWiseRows(const std::string& sheet)
    {
        LuaDataManager::Wise = std::make_shared<XMLReadWise>(SheetText{"Config/kq02/Wise", sheet});
    }

    // One hidden-skill row: a name and its skill ids with their chances.
    struct HiddenRow
    {
        std::string name;
        std::vector<std::string> wise;
        std::vector<int> chance;
    };
    static std::string RowsXml(const std::string& key, const std::vector<HiddenRow>& rows)
    {
        std::string text = "<root>";
        for (const HiddenRow& row : rows) {
            text += "<Row " + key + "=\"" + row.name + "\">";
            for (const std::string& id : row.wise) {
                text += "<Wise>" + id + "</Wise>";
            }
            for (int chance : row.chance) {
                text += "<Chance>" + std::to_string(chance) + "</Chance>";
            }
            text += "</Row>";
        }
        return text + "</root>";
    }
    void WriteGeneralHidden(const std::vector<HiddenRow>& rows)
    {
        LuaDataManager::GeneralHiddenAttributes = XMLDataTable::Parse(RowsXml("Name", rows), "GeneralHiddenAttributes",
                                                                      XMLDataGeneralHiddenAttributes::TableShape());
    }
    void WriteObjectHidden(const std::vector<HiddenRow>& rows)
    {
        LuaDataManager::ObjectHiddenAttributes = XMLDataTable::Parse(RowsXml("Name", rows), "ObjectHiddenAttributes",
                                                                     XMLDataObjectHiddenAttributes::TableShape());
    }
    // Titles with their skills (no chances: a title rolls 50 %).
    void WriteTitles(const std::vector<HiddenRow>& rows)
    {
        LuaDataManager::GeneralPromotion =
            XMLDataTable::Parse(RowsXml("Title", rows), "GeneralPromotion", XMLDataGeneralPromotion::TableShape());
    }

    // Seeds the engine's generator so that its next draws satisfy `wanted`: scripted draws for the rules.
    static uint32_t ScriptDraws(const std::function<bool(engine::RandomGenerator&)>& wanted)
    {
        for (uint32_t seed = 1; seed < 1000000; ++seed) {
            engine::RandomGenerator probe(seed);
            if (wanted(probe)) {
                engine::Random::InitState(seed);
                return seed;
            }
        }
        ADD_FAILURE() << "no seed gives the wanted draws";
        return 0;
    }
    // The next rolls in [0, 100) pass the tests in order.
    static uint32_t ScriptRolls(const std::vector<std::function<bool(int)>>& tests)
    {
        return ScriptDraws([&](engine::RandomGenerator& g) {
            for (const auto& test : tests) {
                if (!test(g.Range(0, 100))) {
                    return false;
                }
            }
            return true;
        });
    }
    static std::function<bool(int)> Below(int n)
    {
        return [n](int r) { return r < n; };
    }
    static std::function<bool(int)> AtLeast(int n)
    {
        return [n](int r) { return r >= n; };
    }

    static WiseControl& Wise() { return WiseControl::Instance(); }
    // A fresh controller for the chosen pair, initialised as the battle does it.
    static void Initialize()
    {
        WiseControl::Reset();
        Wise().Initialize();
    }

    std::shared_ptr<GeneralInfo> left, right, leftWise, rightWise;
};
