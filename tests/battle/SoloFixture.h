/*
 * Gives the duel tests two kings, with 我王 as the current one, Lua functions that note their calls,
 * and helpers to add generals and read results back. The kings exist once the constructor has run,
 * so a derived test can add generals that serve them by name. A noted call travels from the Lua
 * table through one joined string to a C++ vector.
 */
#pragma once

#include "battle/BattleFixture.h"
#include "data/KingInfo.h"

#include <string>
#include <vector>

// Special duels over the player's king "我王" and another king "敌王"; the battle scripts the duels call record
// their calls in Calls.
class SoloTest : public BattleTest
{
protected:
    SoloTest()
    {
        for (const char* name : {"我王", "敌王"}) {
            auto king = std::make_shared<KingInfo>();
            king->Name = name;
            king->Active = true;
            Store().Kings().Add(name, king);
        }
        GamePublic::Instance().SetCurrentKing("我王");
        Run(R"(
Calls = {}
BattleReadyControl = {}
function BattleReadyControl.Initialize(left, right) Calls[#Calls + 1] = "ready " .. left .. " " .. right end
DialogueControl = {}
function DialogueControl.ShowSingleWord(king, text, kind)
    Calls[#Calls + 1] = "word " .. king .. " " .. text .. " " .. kind
end
)");
    }

    std::shared_ptr<GeneralInfo> AddServing(const std::string& name, const std::string& king, int soldiers = 10,
                                            int knights = 4)
    {
        std::shared_ptr<GeneralInfo> general = AddGeneral(name, 50, soldiers, knights);
        general->Status = GeneralInfo::kOnMap;
        general->SetKing(king);
        // The full value that the reward test expects to see restored.
        general->BaseMP = 40;
        return general;
    }

    std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        // The table is joined into one global string for C++ to read. A noted text must not
        // contain the separator itself, or it would come back as two calls.
        Lua().DoChunk("CallsText_ = table.concat(Calls, '|')", "test");
        std::string text = Lua().Globals().Get("CallsText_").AsText();
        size_t start = 0;
        // The check for empty text makes an empty table give no calls rather than one blank call.
        // With "a|b" the loop takes "a", moves start to 2, takes "b" up to the end and breaks.
        while (!text.empty() && start <= text.size()) {
            const size_t end = text.find('|', start);
            calls.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        return calls;
    }

    std::pair<int, int> Counts(const std::string& name)
    {
        std::shared_ptr<GeneralInfo> general = Store().Generals().Find(name);
        return {general->SoldierCur(), general->KnightCur()};
    }
};
