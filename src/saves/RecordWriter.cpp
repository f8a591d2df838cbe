/*
 * Builds the text of one save slot from the running game, in the form RecordReader takes apart
 * again. WriteHeadAndMisc has to run first, since it makes the head text and the root element that
 * the other sections are appended to. WriteGenerals works in batches and is called until it
 * returns true, and Payload joins head and main document at the end. Each section appends an
 * element, which becomes the controller's m_node, and then sets its attributes there. The reader
 * finds elements and attributes by name, so a name changed here must be changed there too.
 */
#include "saves/RecordWriter.h"

#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "events/HistoricalEventsManager.h"
#include "framework/UtilityGeneralNames.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/StartupSteps.h"
#include "saves/RecordController.h"
#include "saves/RecordError.h"
#include "saves/RecordXMLText.h"

namespace {

// Key, value, key, value... joined with ",".
template <class Map> std::string PairList(const Map& map)
{
    // A map with a = 3 and b = 0 gives "a,3,b,0", and an empty map gives an empty text. The reader
    // takes the pieces two by two, so a key must not contain a comma.
    std::string out;
    for (const auto& [key, value] : map) {
        if (!out.empty()) {
            out += ',';
        }
        out += key;
        out += ',';
        out += std::to_string(value);
    }
    return out;
}

// Uses the same prefix as the reader, so both sides agree on who is left out of a save.
bool IsGuard(const std::string& name)
{
    return name.starts_with(RecordController::GuardNamePrefix);
}

} // namespace

// The controller is shared and kept by reference, so it must outlive the writer. SetXMLData writes
// to whatever its m_node points at.
RecordWriter::RecordWriter(RecordController& controller) : m_controller(controller) {}

// Adds an element under the root and makes it the target of the SetXMLData calls that follow. Call
// it before the first attribute of each element, or the values land on the previous one. It needs
// m_root, which WriteHeadAndMisc creates.
pugi::xml_node RecordWriter::Append(const char* name)
{
    m_controller.m_node = m_root.append_child(name);
    return m_controller.m_node;
}

void RecordWriter::WriteHeadAndMisc()
{
    GamePublic& game = GamePublic::Instance();
    std::shared_ptr<KingInfo> king = RecordsWorld::Data().GetKingInfo(game.CurrentKing());
    // Tested before anything is written: the head needs this king's name and counts, and the
    // reader refuses a save whose player's king is missing.
    if (!king) {
        throw RecordError("the player's king " + game.CurrentKing() + " is not in the game");
    }
    // The head is a document of its own, which lives only in this method. Its text is therefore
    // taken into m_head before the method goes on to the main document.
    pugi::xml_document head;
    m_controller.m_node = head.append_child("GameRecord").append_child("HeadInfo");
    // Stored as the short name; ReadHead turns it back into the full one.
    m_controller.SetXMLData("SelectKing", UtilityGeneralNames::GetGeneralShortName(king->Name));
    // The two counts describe the save in its head. Read does not use them, as it counts nothing
    // and rebuilds the lists from the cities and generals.
    m_controller.SetXMLData("CitiesNum", static_cast<int>(king->Citys.size()));
    m_controller.SetXMLData("GeneralsNum", static_cast<int>(king->Generals.size()));
    m_controller.SetXMLData("HistoryTime", game.CurrentYear());
    m_controller.SetXMLData("CanShowAD", game.CanShowAD());
    m_controller.SetXMLData("HistoryTimeMonth", game.CurrentMonth());
    m_head = RecordXMLText::Save(head.document_element());

    m_root = m_document.append_child("GameRecord");
    Append("Misc");
    m_controller.SetXMLData("IsFirstEnter", game.IsFirstEnter());
    m_controller.SetXMLData("StrategyCamPos", WorldMapControl::Instance().CameraOffset);
    m_controller.SetXMLData("DefeatGodNum", game.DefeatGodNum());
    m_controller.SetXMLData("SoloYear", game.SoloYear);
    m_controller.SetXMLData("RecordID", game.RecordID());
    m_controller.SetXMLData("CurrentTimes", game.CurrentTimes());
}

// The king's cities and generals are not written here. Each city and general names its king
// instead, and the reader's setters rebuild the lists from that, so the two directions cannot
// disagree in a save.
void RecordWriter::WriteKings()
{
    RecordController& c = m_controller;
    for (const auto& [name, king] : RecordsWorld::Data().Kings()) {
        Append("KingsInfo");
        c.SetXMLData("Active", king->Active);
        c.SetXMLData("Name", king->Name);
        c.SetXMLData("FlagNum", king->FlagNum);
        c.SetXMLData("Select", king->Select);
        c.SetXMLData("Type", king->Type);
        c.SetXMLData("Index", king->Index);
        // A king without items gets no ObjectsDic attribute at all.
        if (!king->ObjectsDic.empty()) {
            std::string items;
            for (const auto& [item, count] : king->ObjectsDic) {
                if (!items.empty()) {
                    items += ',';
                }
                // The count comes from GetObjectsNum and not from the map's own value, so the save
                // holds the number the king reports for the item.
                items += item + ',' + std::to_string(king->GetObjectsNum(item));
            }
            c.SetXMLData("ObjectsDic", items);
        }
        c.SetXMLData("Alliance", king->Alliance);
        c.SetXMLData("AllianceTime", king->AllianceTime);
        c.SetXMLData("Enemy", king->Enemy);
        c.SetXMLData("EnemyCity", king->EnemyCity);
        c.SetXMLData("Closeness", PairList(king->Closeness));
    }
}

// Cities refer to their king, Major and Wise by name. King and Money are read through accessors,
// and the reader puts them back through the matching setters.
void RecordWriter::WriteCities()
{
    RecordController& c = m_controller;
    for (const auto& [name, city] : RecordsWorld::Data().Citys()) {
        Append("CitiesInfo");
        c.SetXMLData("Name", city->Name);
        c.SetXMLData("King", city->King());
        c.SetXMLData("Rate", city->Rate);
        c.SetXMLData("Major", city->Major);
        c.SetXMLData("Wise", city->Wise);
        c.SetXMLData("Population", city->Population);
        c.SetXMLData("Money", city->Money());
        c.SetXMLData("Pos", city->Pos);
        c.SetXMLData("FlagPos", city->FlagPos);
        c.SetXMLData("GeneralMax", city->GeneralMax);
        c.SetXMLData("Reservist", city->Reservist);
        c.SetXMLData("ReservistMax", city->ReservistMax);
        c.SetXMLData("Defense", city->Defense);
        c.SetXMLData("AutonomyType", city->AutonomyType);
        c.SetXMLData("SHAPE", city->SHAPE);
        c.SetXMLData("IsHide", city->IsHide);
    }
}

void RecordWriter::WritePaths()
{
    // With no road table loaded the save simply has no Path elements, and the reader then ends up
    // with an empty table.
    if (!LuaDataManager::Path || !LuaDataManager::Path->Data()) {
        return;
    }
    RecordController& c = m_controller;
    for (const std::string& key : LuaDataManager::Path->Data()->Keys()) {
        std::shared_ptr<DataPath> road = LuaDataManager::Path->GetInfoByName(key);
        // A key without a road behind it is skipped before Append, so no empty Path element is
        // left, which the reader would refuse for its missing Sequence.
        if (!road) {
            continue;
        }
        Append("Path");
        c.SetXMLData("Sequence", road->Sequence);
        c.SetXMLData("Start", road->Start);
        c.SetXMLData("End", road->End);
        c.SetXMLData("Length", road->Length);
        c.SetXMLData("Point", road->Point);
    }
}

// Writes to the controller's current element, so the caller chooses where the general goes. The
// order of the attributes is free, because ReadGeneralValues asks for them by name in its own
// order. Description is optional, as that method does not read it; ReadGenerals does.
void RecordWriter::WriteGeneral(RecordController& c, GeneralInfo& g, bool withDescription)
{
    c.SetXMLData("Status", g.Status);
    c.SetXMLData("Name", g.Name);
    c.SetXMLData("Face", g.Face);
    c.SetXMLData("King", g.King());
    c.SetXMLData("City", g.City());
    c.SetXMLData("Prisoner", g.Prisoner());
    c.SetXMLData("Loyal", g.Loyal());
    c.SetXMLData("Spirit", g.Spirit);
    c.SetXMLData("Pos", g.Pos);
    c.SetXMLData("UseWiseSkill", g.UseWiseSkill);
    c.SetXMLData("Title", g.Title);
    c.SetXMLData("Strength", g.Strength);
    c.SetXMLData("Intellect", g.Intellect);
    c.SetXMLData("Experience", g.Experience);
    c.SetXMLData("Level", g.Level);
    c.SetXMLData("BaseHP", g.BaseHP);
    c.SetXMLData("CurHP", g.CurHP());
    c.SetXMLData("BaseMP", g.BaseMP);
    c.SetXMLData("CurMP", g.CurMP());
    c.SetXMLData("SoldierMax", g.SoldierMax);
    c.SetXMLData("SoldierCur", g.SoldierCur());
    c.SetXMLData("KnightMax", g.KnightMax);
    c.SetXMLData("KnightCur", g.KnightCur());
    c.SetXMLData("Weapon", g.Weapon);
    c.SetXMLData("Horse", g.Horse);
    c.SetXMLData("Thing", g.Thing);
    // Force is a shared pointer that may be null, so it is tested before it is dereferenced.
    if (g.Force) {
        c.SetXMLData("Force", *g.Force);
    } else {
        c.SetXMLData("Force", nullptr);
    }
    c.SetXMLData("UseForce", g.UseForce);
    c.SetXMLData("BattleArray", g.BattleArray);
    c.SetXMLData("UseBattleArray", g.UseBattleArray);
    c.SetXMLData("LoyalKing", g.LoyalKing);
    c.SetXMLData("Blood", g.Blood);
    c.SetXMLData("Constancy", g.Constancy);
    c.SetXMLData("Type", g.Type);
    c.SetXMLData("Escape", g.Escape);
    c.SetXMLData("DPWin", g.DPWin);
    c.SetXMLData("DPLose", g.DPLose);
    c.SetXMLData("Morale", g.Morale());
    c.SetXMLData("Tired", g.Tired());
    c.SetXMLData("IsActive", g.IsActive);
    c.SetXMLData("BattlePosition", g.BattlePosition);
    c.SetXMLData("IsMarried", g.IsMarried);
    c.SetXMLData("SkillLevel", g.SkillLevel);
    c.SetXMLData("Skill", g.Skill);
    c.SetXMLData("WiseSkillLevel", g.WiseSkillLevel);
    c.SetXMLData("WiseSkill", g.WiseSkill);
    c.SetXMLData("LevelUpMP", g.LevelUpMP);
    c.SetXMLData("LevelUpHP", g.LevelUpHP);
    c.SetXMLData("LevelUpStr", g.LevelUpStr);
    c.SetXMLData("LevelUpInt", g.LevelUpInt);
    if (withDescription) {
        c.SetXMLData("Description", g.Description);
    }
    c.SetXMLData("UseTime", PairList(g.UseTime));
}

// Writes up to GeneralsPerFrame generals and returns false when a batch is full, true when the
// table is done. If the batch were 10, 25 generals would take three calls. So would 20: the second
// call ends on a full batch, and the third finds nothing left and returns true.
bool RecordWriter::WriteGenerals()
{
    if (!m_generals) {
        // Held from the first batch on, so that a store whose table is replaced between frames cannot pull it
        // away from under the walk.
        m_generals = RecordsWorld::Data().GeneralsTable();
    }
    while (m_generalPosition < m_generals->Count()) {
        // The position moves on before the general is tested, so a skipped entry is not met again,
        // and the next call continues behind the last one handled.
        std::shared_ptr<GeneralInfo> general = m_generals->At(m_generalPosition++).second;
        if (!general || IsGuard(general->Name)) {
            continue;
        }
        Append("GeneralsInfo");
        WriteGeneral(m_controller, *general, true);
        // Counts the generals written, not the entries passed, so guards and null entries do not
        // shorten a batch.
        if (++m_generalsWritten % GeneralsPerFrame == 0) {
            return false;
        }
    }
    return true;
}

void RecordWriter::WriteArmies()
{
    RecordController& c = m_controller;
    for (const std::shared_ptr<ArmyInfo>& army : RecordsWorld::Data().Armys()) {
        // An army without generals is not saved and so is gone after a load.
        if (!army || army->Generals.empty()) {
            continue;
        }
        Append("ArmiesInfo");
        c.SetXMLData("King", army->King);
        c.SetXMLData("CityFrom", army->CityFrom);
        c.SetXMLData("CityTo", army->CityTo);
        c.SetXMLData("Major", army->Major);
        c.SetXMLData("Wise", army->Wise);
        c.SetXMLData("Money", army->Money);
        // State and Direction are saved as the enum's numbers and cast back by the reader, so
        // renumbering the enums would change the meaning of existing saves.
        c.SetXMLData("State", static_cast<int>(army->State));
        c.SetXMLData("Direction", static_cast<int>(army->Direction));
        c.SetXMLData("Position", army->Position);
        c.SetXMLData("NextPosition", army->NextPosition);
        c.SetXMLData("Generals", army->Generals);
        c.SetXMLData("Prisons", army->Prisons);
        std::vector<std::string> route;
        for (const engine::Vector3& point : army->Route) {
            route.push_back(RecordController::Vector3ToString(point));
        }
        // Makes sure that a saved route has at least two points. An empty route becomes position
        // and next position; a route of one point keeps it and gets these two behind it.
        if (route.size() < 2) {
            route.push_back(RecordController::Vector3ToString(army->Position));
            route.push_back(RecordController::Vector3ToString(army->NextPosition));
        }
        std::string text;
        for (size_t i = 0; i < route.size(); ++i) {
            // The separator goes before each point but the first, so two points give "p0|p1" with
            // no '|' at the end for the reader to split on.
            text += (i > 0 ? "|" : "") + route[i];
        }
        c.SetXMLData("Route", text);
    }
}

void RecordWriter::WriteTail()
{
    // Events are added to the root directly and filled by their manager. The controller's m_node
    // does not move, so Append has to come before the next SetXMLData.
    for (const auto& event : HistoricalEventsManager::Instance().m_listEvent) {
        pugi::xml_node element = m_root.append_child("HistoryEvents");
        HistoricalEventsManager::SaveEvents(*event, element, m_document);
    }
    GamePublic& game = GamePublic::Instance();
    // Leaving the element out when there are no entries loses nothing, because Commit clears the
    // running game's map in any case.
    if (!game.GeneralMustKillMagic.empty()) {
        Append("GeneralMustKillMagic");
        m_controller.SetXMLData("GeneralMustKillMagic", PairList(game.GeneralMustKillMagic));
    }
    // Written even when its values are empty, so that loading this save also restores the backup
    // index, which Commit sets only if the element was present.
    Append("Fuben");
    m_controller.SetXMLData("FuBenID", game.FuBenID);
    m_controller.SetXMLData("FuBenBackupIndex", game.FuBenBackupIndex);
    m_controller.SetXMLData("FuBenGenerals", game.FuBenGenerals);
    m_controller.SetXMLData("FuBenCompleteGenerals", game.FuBenCompleteGenerals());
}

// Joins the parts without changing them, so it belongs after the last section. SplitPayload takes
// the first three lines as the head, so the head's text has to fill exactly three lines, and the
// '\n' keeps the main document from running into the last of them.
std::string RecordWriter::Payload() const
{
    std::string payload = m_head;
    payload += '\n';
    payload += RecordXMLText::Save(m_root);
    return payload;
}
