/*
 * Turns the text of one slot into a game held in this reader's members, and later hands that game
 * to the running one. Read splits the payload into a small head document and the main document,
 * then fills a private store section by section, with the shared controller's m_node pointing at
 * the element being read. The sections build on each other: cities look up their kings, generals
 * their kings and cities, and armies their generals, so the order inside Read matters. Bad input
 * leaves Read as an exception. Commit is meant to follow a Read that returned, and it moves some
 * of the members out, so it serves for one use.
 */
#include "saves/RecordReader.h"

#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/XMLReadPath.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/TextTools.h"
#include "events/HistoricalEventsManager.h"
#include "framework/UtilityGeneralNames.h"
#include "framework/UtilityText.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/StartupSteps.h"
#include "saves/RecordController.h"
#include "saves/RecordError.h"
#include "saves/RecordXMLText.h"

namespace {

using OptText = std::optional<std::string>;

// The records' setters reach their kings and cities through the current store: the built store is current while
// it is built, and the running game's again afterwards, whatever happens.
class StoreScope
{
public:
    // The store that is current on entry is kept in m_previous before the body puts the new one in
    // its place; the initializer has to run first or the old pointer would be lost.
    explicit StoreScope(std::shared_ptr<DataManager> store) : m_previous(RecordsWorld::Store)
    {
        RecordsWorld::Store = std::move(store);
    }
    // A copy would restore the old store a second time, at whatever moment the copy died, so
    // copying is ruled out.
    StoreScope(const StoreScope&) = delete;
    StoreScope& operator=(const StoreScope&) = delete;
    ~StoreScope() { RecordsWorld::Store = std::move(m_previous); }

private:
    // Shares ownership of the running game's store, which keeps it alive while RecordsWorld::Store
    // points elsewhere.
    std::shared_ptr<DataManager> m_previous;
};

// pugixml answers a missing child with a null node rather than an error, and reading from that
// would just give defaults. Testing the node here turns a missing section into a RecordError that
// names it. If several children share the name, the first is taken.
pugi::xml_node RequiredChild(const pugi::xml_node& root, const char* name)
{
    pugi::xml_node child = root.child(name);
    if (!child) {
        throw RecordError(std::string("the save has no ") + name);
    }
    return child;
}

// Missing and empty text are both refused, unlike Text below, which treats them alike as an empty
// string. The message takes the element's name from m_node, so the controller must already point
// at the element being read.
std::string RequiredText(const RecordController& c, const char* property)
{
    OptText text = c.GetXMLData<OptText>(property);
    if (!text || text->empty()) {
        throw RecordError(std::string(c.m_node.name()) + " without " + property);
    }
    return *text;
}

// For values that may be absent: the caller gets an empty string and cannot tell a missing
// attribute from an empty one. Where that difference matters, the code reads an OptText itself, as
// for Weapon and Route.
std::string Text(const RecordController& c, const char* property)
{
    return c.GetXMLData<OptText>(property).value_or(std::string());
}

// Answers false for every name while the item table is not loaded. The table therefore has to be
// there before Read runs, or the kings lose their items and each general's weapon and horse count
// as unknown.
bool IsItem(const std::string& name)
{
    return LuaDataManager::Item && LuaDataManager::Item->Data() && LuaDataManager::Item->Data()->ContainsKey(name);
}

// Picks a replacement of the given type from the item table. An empty answer ends the read, so a
// general is never left with an empty weapon or horse by the repair.
std::string RepairedItem(const char* type)
{
    std::string item = DataManager::GetItemWithType(type, false);
    if (item.empty()) {
        throw RecordError(std::string("the item table has no ") + type + " to replace an unknown item");
    }
    return item;
}

} // namespace

// The controller is kept by reference and must outlive the reader. Its m_node is moved from
// element to element during Read, so nobody else can rely on it in the meantime.
RecordReader::RecordReader(RecordController& controller) : m_controller(controller) {}

// Takes up to three lines off the front and joins them without their line breaks. For
// "a\r\nb\nc\nrest" the result is "abc" and "rest". The second part is a view into the caller's
// payload, not a copy, so the payload has to stay alive while it is used.
std::pair<std::string, std::string_view> RecordReader::SplitPayload(std::string_view payload)
{
    // A UTF-8 byte order mark would otherwise become the first characters of the head.
    if (payload.starts_with("\xEF\xBB\xBF")) {
        payload.remove_prefix(3);
    }
    std::string head;
    for (int line = 0; line < 3 && !payload.empty(); ++line) {
        size_t end = payload.find_first_of("\r\n");
        // The text ended before the third line break: what is left belongs to the head and the
        // main part comes back empty.
        if (end == std::string_view::npos) {
            head += payload;
            payload = {};
            break;
        }
        head += payload.substr(0, end);
        size_t next = end + 1;
        // "\r\n" counts as one break. Without this step the '\n' would be taken as an empty line
        // of its own and use up one of the three.
        if (payload[end] == '\r' && next < payload.size() && payload[next] == '\n') {
            ++next;
        }
        payload.remove_prefix(next);
    }
    return {head, payload};
}

// Works in two stages: the head and Misc values go into plain members, then the game's objects go
// into m_store while that store is current. An exception at any point leaves the running game's
// store current again through StoreScope.
void RecordReader::Read(std::string_view payload)
{
    auto [headText, mainText] = SplitPayload(payload);
    std::unique_ptr<pugi::xml_document> head = RecordXMLText::Parse(headText, "the head");
    ReadHead(head->document_element());
    // The pugixml nodes used below are handles into this document, so it has to live until
    // ReadTail is done.
    std::unique_ptr<pugi::xml_document> main = RecordXMLText::Parse(mainText, "the game");
    const pugi::xml_node root = main->document_element();
    ReadMisc(root);

    // Must come before the first section that creates kings, cities or generals, because their
    // setters work on whichever store is current.
    StoreScope scope(m_store);
    m_store->Reset();
    ReadKings(root);
    // Added after the saved kings: ReadKings throws when the table refuses a name, so a thief king
    // placed there first would clash with one that the save holds.
    m_store->AddThiefKing();
    ReadCities(root);
    ReadPaths(root);
    ReadGenerals(root);
    ReadArmies(root);
    m_store->CheckData();
    ReadTail(root);
    // The head and the main document are separate texts, so the king named in one need not exist
    // in the other. Checked here, the mismatch stops the load before Commit can make an unknown
    // king the current one.
    if (!m_store->GetKingInfo(m_currentKing)) {
        throw RecordError("the player's king " + m_currentKing + " is not in the saved game");
    }
}

// The head stores the king's short name, as the writer puts it, and it is turned back into the
// full name that keys the store. The city and general counts that the writer also puts there are
// not needed, since both follow from the main document.
void RecordReader::ReadHead(const pugi::xml_node& root)
{
    RecordController& c = m_controller;
    c.m_node = RequiredChild(root, "HeadInfo");
    m_currentKing = UtilityGeneralNames::GetGeneralNameFromShortName(Text(c, "SelectKing"));
    m_currentYear = c.GetXMLData<int>("HistoryTime");
    m_currentMonth = c.GetXMLData<int>("HistoryTimeMonth");
    m_canShowAD = c.GetXMLData<int>("CanShowAD");
}

void RecordReader::ReadMisc(const pugi::xml_node& root)
{
    RecordController& c = m_controller;
    c.m_node = RequiredChild(root, "Misc");
    m_isFirstEnter = c.GetXMLData<bool>("IsFirstEnter");
    m_cameraOffset = c.GetXMLData<engine::Vector3>("StrategyCamPos");
    m_defeatGodNum = c.GetXMLData<int>("DefeatGodNum");
    m_soloYear = c.GetXMLData<int>("SoloYear");
    m_recordID = Text(c, "RecordID");
    m_currentTimes = c.GetXMLData<int>("CurrentTimes");
    if (m_recordID.empty()) {
        // A game without an identity gets a new one, as a new scenario does.
        engine::Application* app = engine::Application::Current();
        // The clock's ticks serve as the identity. With no application running there is no clock,
        // and the text "0" is used.
        m_recordID = app ? std::to_string(app->GetClock().Now().Ticks()) : std::string("0");
    }
}

// Reads the kings without their cities and generals, which are not listed in KingsInfo; SetKing on
// the cities and generals links them later. That is why this section comes first.
void RecordReader::ReadKings(const pugi::xml_node& root)
{
    RecordController& c = m_controller;
    for (const pugi::xml_node& element : root.children("KingsInfo")) {
        c.m_node = element;
        auto king = std::make_shared<KingInfo>();
        king->Active = c.GetXMLData<bool>("Active");
        king->Name = Text(c, "Name");
        king->FlagNum = c.GetXMLData<int>("FlagNum");
        king->Select = c.GetXMLData<int>("Select");
        king->Type = c.GetXMLData<int>("Type");
        king->Index = c.GetXMLData<int>("Index");
        // Items that the current item table does not know are dropped silently, so a save made
        // with other item data still loads.
        for (const std::string& item : c.GetXMLData<std::vector<std::string>>("Objects")) {
            if (IsItem(item)) {
                king->ObjectsAdd(item);
            }
        }
        std::vector<std::string> counts = c.GetXMLData<std::vector<std::string>>("ObjectsDic");
        // The list holds item and count in turn: "a,2,b,1" is read at i = 0 and i = 2. The
        // unknown-item test comes first, so an unknown item is skipped together with its count,
        // and a missing count is an error only for a known item.
        for (size_t i = 0; i < counts.size(); i += 2) {
            if (!IsItem(counts[i])) {
                continue;
            }
            if (i + 1 >= counts.size()) {
                throw RecordError("KingsInfo " + king->Name + ": item " + counts[i] + " without its count");
            }
            // emplace does not overwrite, so a false result means the item already had a count,
            // and the read stops instead of choosing one of the two.
            if (!king->ObjectsDic.emplace(counts[i], UtilityText::GetDataInt(counts[i + 1])).second) {
                throw RecordError("KingsInfo " + king->Name + ": item " + counts[i] + " given twice");
            }
        }
        king->Alliance = c.GetXMLData<std::vector<std::string>>("Alliance");
        king->AllianceTime = c.GetXMLData<std::vector<int>>("AllianceTime");
        king->Enemy = c.GetXMLData<std::vector<std::string>>("Enemy");
        king->EnemyCity = c.GetXMLData<std::vector<std::string>>("EnemyCity");
        std::vector<std::string> closeness = c.GetXMLData<std::vector<std::string>>("Closeness");
        // More lenient than the item counts above: a last name without a value is ignored, and a
        // name given twice keeps its later value.
        for (size_t i = 0; i + 1 < closeness.size(); i += 2) {
            king->Closeness[closeness[i]] = UtilityText::GetDataInt(closeness[i + 1]);
        }
        // The name is the key under which cities, generals and armies find their king, so an empty
        // or repeated one cannot be accepted.
        if (king->Name.empty() || !m_store->Kings().Add(king->Name, king)) {
            throw RecordError("KingsInfo without a name or given twice: " + king->Name);
        }
    }
}

// Needs the kings in the store already. The generals are not there yet, so Major and Wise stay
// plain names that are not checked here.
void RecordReader::ReadCities(const pugi::xml_node& root)
{
    RecordController& c = m_controller;
    for (const pugi::xml_node& element : root.children("CitiesInfo")) {
        c.m_node = element;
        auto city = std::make_shared<CityInfo>();
        city->Name = Text(c, "Name");
        // The city must be in the store before its king's list names it, so that the king finds it.
        if (city->Name.empty() || !m_store->Citys().Add(city->Name, city)) {
            throw RecordError("CitiesInfo without a name or given twice: " + city->Name);
        }
        city->SetKing(Text(c, "King"));
        city->Rate = c.GetXMLData<int>("Rate");
        city->Major = Text(c, "Major");
        city->Wise = Text(c, "Wise");
        city->Population = c.GetXMLData<int>("Population");
        city->SetMoney(c.GetXMLData<int>("Money"));
        city->Pos = c.GetXMLData<engine::Vector3>("Pos");
        city->FlagPos = c.GetXMLData<engine::Vector3>("FlagPos");
        city->GeneralMax = c.GetXMLData<int>("GeneralMax");
        city->Reservist = c.GetXMLData<int>("Reservist");
        city->ReservistMax = c.GetXMLData<int>("ReservistMax");
        city->Defense = c.GetXMLData<int>("Defense");
        city->AutonomyType = c.GetXMLData<int>("AutonomyType");
        city->SHAPE = Text(c, "SHAPE");
        city->IsHide = c.GetXMLData<bool>("IsHide");
    }
}

// Collects the roads in a new table that only this reader holds; LuaDataManager::Path keeps the
// running game's roads until Commit. Sequence is the key, so it may be neither empty nor repeated,
// while the other texts may be missing.
void RecordReader::ReadPaths(const pugi::xml_node& root)
{
    RecordController& c = m_controller;
    m_path = std::make_shared<XMLReadPath>();
    for (const pugi::xml_node& element : root.children("Path")) {
        c.m_node = element;
        auto road = std::make_shared<DataPath>();
        road->Sequence = RequiredText(c, "Sequence");
        road->Start = Text(c, "Start");
        road->End = Text(c, "End");
        road->Length = Text(c, "Length");
        road->Point = Text(c, "Point");
        if (!m_path->Data()->Add(road->Sequence, road)) {
            throw RecordError("Path " + road->Sequence + " given twice");
        }
    }
}

void RecordReader::ReadGeneralValues(RecordController& c, GeneralInfo& g, bool withKingAndCity)
{
    g.Face = Text(c, "Face");
    // Goes in ahead of king and city. The setters depend on what is already set, so this sequence
    // must not be rearranged to match the writer's, which puts Prisoner after them.
    g.SetPrisoner(Text(c, "Prisoner"));
    if (withKingAndCity) {
        g.SetKing(Text(c, "King"));
        g.SetCity(Text(c, "City"));
    }
    g.SetLoyal(c.GetXMLData<int>("Loyal"));
    g.Spirit = c.GetXMLData<int>("Spirit");
    // A missing Pos gives an empty list rather than an error.
    g.Pos = c.GetXMLData<std::optional<std::vector<std::string>>>("Pos").value_or(std::vector<std::string>());
    g.SkillLevel = c.GetXMLData<std::vector<int>>("SkillLevel");
    g.Skill = c.GetXMLData<std::vector<int>>("Skill");
    g.UseWiseSkill = c.GetXMLData<int>("UseWiseSkill");
    g.WiseSkillLevel = c.GetXMLData<std::vector<int>>("WiseSkillLevel");
    g.WiseSkill = c.GetXMLData<std::vector<int>>("WiseSkill");
    g.Title = Text(c, "Title");
    g.Strength = c.GetXMLData<int>("Strength");
    g.Intellect = c.GetXMLData<int>("Intellect");
    g.Experience = c.GetXMLData<int>("Experience");
    g.Level = c.GetXMLData<int>("Level");
    // Each limit is stored before the current value that belongs to it, here and for MP, soldiers
    // and knights. Keep these pairs in that order, since the setters may look at what was read
    // before them.
    g.BaseHP = c.GetXMLData<int>("BaseHP");
    g.SetCurHP(c.GetXMLData<int>("CurHP"));
    g.BaseMP = c.GetXMLData<int>("BaseMP");
    g.SetCurMP(c.GetXMLData<int>("CurMP"));
    g.SoldierMax = c.GetXMLData<int>("SoldierMax");
    g.SetSoldierCur(c.GetXMLData<int>("SoldierCur"));
    g.KnightMax = c.GetXMLData<int>("KnightMax");
    g.SetKnightCur(c.GetXMLData<int>("KnightCur"));
    std::optional<std::string> weapon = c.GetXMLData<OptText>("Weapon");
    std::optional<std::string> horse = c.GetXMLData<OptText>("Horse");
    std::optional<std::string> thing = c.GetXMLData<OptText>("Thing");
    // Only a missing attribute is an error here. One that is present but names no known item
    // passes and is dealt with at the end of the method.
    if (!weapon || !horse || !thing) {
        throw RecordError("GeneralsInfo " + g.Name + " without Weapon, Horse or Thing");
    }
    g.Weapon = *weapon;
    g.Horse = *horse;
    g.Thing = *thing;
    g.Force = std::make_shared<std::vector<std::string>>(c.GetXMLData<std::vector<std::string>>("Force"));
    g.UseForce = Text(c, "UseForce");
    g.BattleArray = c.GetXMLData<std::vector<std::string>>("BattleArray");
    g.UseBattleArray = Text(c, "UseBattleArray");
    g.LoyalKing = Text(c, "LoyalKing");
    g.Blood = Text(c, "Blood");
    g.Constancy = c.GetXMLData<int>("Constancy");
    g.Type = c.GetXMLData<int>("Type");
    g.Escape = c.GetXMLData<int>("Escape");
    g.DPWin = c.GetXMLData<int>("DPWin");
    g.DPLose = c.GetXMLData<int>("DPLose");
    g.SetMorale(c.GetXMLData<int>("Morale"));
    g.SetTired(c.GetXMLData<int>("Tired"));
    g.IsActive = c.GetXMLData<bool>("IsActive");
    g.BattlePosition = c.GetXMLData<int>("BattlePosition");
    g.IsMarried = c.GetXMLData<bool>("IsMarried");
    g.LevelUpMP = c.GetXMLData<int>("LevelUpMP");
    g.LevelUpHP = c.GetXMLData<int>("LevelUpHP");
    g.LevelUpStr = c.GetXMLData<int>("LevelUpStr");
    g.LevelUpInt = c.GetXMLData<int>("LevelUpInt");
    // Both checks work on the lists and chosen entries read above, so they have to stay behind
    // Force, UseForce, BattleArray and UseBattleArray.
    g.CheckBattleData();
    g.CheckForceData();
    // An unknown weapon or horse is exchanged for an item of its type from the table, whereas an
    // unknown Thing is just emptied, so a general may go without one.
    if (!IsItem(g.Weapon)) {
        g.Weapon = RepairedItem("JEWEL_WEAPON");
    }
    if (!IsItem(g.Horse)) {
        g.Horse = RepairedItem("JEWEL_HORSE");
    }
    if (!IsItem(g.Thing)) {
        g.Thing.clear();
    }
}

void RecordReader::ReadUseTime(RecordController& c, GeneralInfo& g)
{
    std::vector<std::string> useTime = c.GetXMLData<std::vector<std::string>>("UseTime");
    // Steps over pairs and ignores a last key without a count: "a,3,b,x,c" gives a = 3 and b = 0,
    // and c is left out.
    for (size_t i = 0; i + 1 < useTime.size(); i += 2) {
        g.UseTime[useTime[i]] = RecordController::ParseInt(useTime[i + 1]).value_or(0);
    }
}

// Runs after the cities because it looks up each general's city, and before the armies because
// they look up their generals here.
void RecordReader::ReadGenerals(const pugi::xml_node& root)
{
    RecordController& c = m_controller;
    for (const pugi::xml_node& element : root.children("GeneralsInfo")) {
        c.m_node = element;
        auto general = std::make_shared<GeneralInfo>();
        general->Status = Text(c, "Status");
        general->Name = RequiredText(c, "Name");
        // Guards are not part of a saved game: the writer leaves them out by the same prefix, and
        // any found here are passed over before they reach the store.
        if (general->Name.starts_with(RecordController::GuardNamePrefix)) {
            continue;
        }
        // In the store first: the membership setters find the general there when they list him.
        if (!m_store->Generals().Add(general->Name, general)) {
            throw RecordError("GeneralsInfo " + general->Name + " given twice");
        }
        ReadGeneralValues(c, *general, true);
        general->Description = Text(c, "Description");
        // A free general on the map cannot stay in a city that has no king, so his city is cleared
        // and the case logged. Prisoners and generals with another status keep theirs, and so does
        // one whose city is not in the store, because Find then gives nothing to test.
        if (general->Status == GeneralInfo::kOnMap && !general->City().empty() && general->Prisoner().empty()) {
            std::shared_ptr<CityInfo> city = m_store->Citys().Find(general->City());
            if (city && city->King().empty()) {
                engine::Log::Error("generalInfo.City: " + general->City());
                general->SetCity("");
            }
        }
        ReadUseTime(c, *general);
    }
}

// Armies refer to generals by name, so the generals must be in the store. A king's name is
// required, but whether that king exists is tested only at the end.
void RecordReader::ReadArmies(const pugi::xml_node& root)
{
    RecordController& c = m_controller;
    for (const pugi::xml_node& element : root.children("ArmiesInfo")) {
        c.m_node = element;
        auto army = std::make_shared<ArmyInfo>();
        army->King = RequiredText(c, "King");
        army->CityFrom = Text(c, "CityFrom");
        army->CityTo = Text(c, "CityTo");
        army->Major = Text(c, "Major");
        army->Wise = Text(c, "Wise");
        army->Money = c.GetXMLData<int>("Money");
        army->State = static_cast<ArmyControlEnums::State>(c.GetXMLData<int>("State"));
        army->Direction = static_cast<ArmyControlEnums::Direction>(c.GetXMLData<int>("Direction"));
        army->Position = c.GetXMLData<engine::Vector3>("Position");
        army->NextPosition = c.GetXMLData<engine::Vector3>("NextPosition");
        army->Generals = c.GetXMLData<std::vector<std::string>>("Generals");
        army->Prisons = c.GetXMLData<std::vector<std::string>>("Prisons");
        OptText route = c.GetXMLData<OptText>("Route");
        // The writer gives each army a Route, so a missing one marks a damaged element and not an
        // army that stands still.
        if (!route) {
            throw RecordError("ArmiesInfo of " + army->King + " without Route");
        }
        // The points are separated by '|', and StringToVector3 turns each piece into a position,
        // in travel order.
        for (std::string_view point : engine::TextTools::Split(*route, '|')) {
            army->Route.push_back(RecordController::StringToVector3(point));
        }
        // A general who marches with an army is in no city, so his city is cleared through the
        // setter. A name that is not in the store ends the read, as the army would otherwise point
        // at nobody.
        for (const std::string& name : army->Generals) {
            std::shared_ptr<GeneralInfo> general = m_store->Generals().Find(name);
            if (!general) {
                throw RecordError("ArmiesInfo of " + army->King + " names the unknown general " + name);
            }
            general->SetCity("");
        }
        // An army whose king is not in the store is left out without an error.
        if (m_store->Kings().ContainsKey(army->King)) {
            m_store->Armys().push_back(army);
        }
    }
}

// Reads what is not part of the store: events, the GeneralMustKillMagic pairs and the Fuben
// values. The last two elements may be absent, and their members then keep their initial values.
void RecordReader::ReadTail(const pugi::xml_node& root)
{
    for (const pugi::xml_node& element : root.children("HistoryEvents")) {
        std::string error;
        // The events gather in m_events across the elements. A failure is passed on with the
        // reason that LoadEvents gives.
        if (!HistoricalEventsManager::LoadEvents(element, false, m_events, error)) {
            throw std::runtime_error(error);
        }
    }
    RecordController& c = m_controller;
    if (pugi::xml_node mustKill = root.child("GeneralMustKillMagic")) {
        c.m_node = mustKill;
        OptText text = c.GetXMLData<OptText>("GeneralMustKillMagic");
        if (!text) {
            throw RecordError("GeneralMustKillMagic without its attribute");
        }
        std::vector<std::string> pieces = c.GetXMLData<std::vector<std::string>>("GeneralMustKillMagic");
        // Names and numbers alternate, so an odd count means that one half of a pair is lost. Here
        // that is an error, unlike in Closeness and UseTime, where the leftover is ignored.
        if (pieces.size() % 2 != 0) {
            throw RecordError("GeneralMustKillMagic holds an odd number of pieces");
        }
        for (size_t i = 0; i < pieces.size(); i += 2) {
            if (!m_mustKillMagic.emplace(pieces[i], UtilityText::GetDataInt(pieces[i + 1])).second) {
                throw RecordError("GeneralMustKillMagic names " + pieces[i] + " twice");
            }
        }
    }
    if (pugi::xml_node fuben = root.child("Fuben")) {
        c.m_node = fuben;
        // Remembers that the element was there, because Commit treats the backup index differently
        // when it was not.
        m_hasFuben = true;
        m_fuBenID = c.GetXMLData<int>("FuBenID");
        m_fuBenBackupIndex = c.GetXMLData<int>("FuBenBackupIndex");
        OptText generals = c.GetXMLData<OptText>("FuBenGenerals");
        OptText complete = c.GetXMLData<OptText>("FuBenCompleteGenerals");
        // A missing attribute is handed on as a null pointer, so StringToList can tell it from an
        // empty text.
        m_fuBenGenerals = RecordController::StringToList(generals ? &*generals : nullptr);
        m_fuBenCompleteGenerals = RecordController::StringToList(complete ? &*complete : nullptr);
    }
}

// Puts the values held since Read into the running game. It checks nothing itself, so it must not
// follow a Read that threw: the members could then hold half a game.
void RecordReader::Commit()
{
    GamePublic& game = GamePublic::Instance();
    game.SetIsLoadRecord(true);
    game.SetCurrentKing(m_currentKing);
    game.SetCurrentYear(m_currentYear);
    game.SetCurrentMonth(m_currentMonth);
    game.SetCanShowAD(m_canShowAD);
    game.SetIsFirstEnter(m_isFirstEnter);
    WorldMapControl::Instance().CameraOffset = m_cameraOffset;
    game.SetDefeatGodNum(m_defeatGodNum);
    game.SoloYear = m_soloYear;
    game.SetRecordID(m_recordID);
    game.SetCurrentTimes(m_currentTimes);

    // Read's StoreScope has ended by now, so this is the running game's store again and not
    // m_store. It stays the same object and only gets the new tables.
    DataManager& live = RecordsWorld::Data();
    live.SetKings(m_store->KingsTable());
    live.SetCitys(m_store->CitysTable());
    live.SetGenerals(m_store->GeneralsTable());
    live.SetArmys(m_store->ArmysList());
    LuaDataManager::Path = m_path;
    // Comes after the new tables and roads are in place, so that the pathfinding starts from the
    // loaded game and not from the one it replaces.
    StartupSteps::InitPathfinding();

    HistoricalEventsManager::Instance().ReplaceEvents(std::move(m_events));
    // insert keeps the value of a key that is already there, so without the clear old entries
    // would win over the loaded ones.
    game.GeneralMustKillMagic.clear();
    game.GeneralMustKillMagic.insert(m_mustKillMagic.begin(), m_mustKillMagic.end());
    game.FuBenID = m_fuBenID;
    // Without a Fuben element the running game keeps its backup index, while the ID becomes 0 and
    // both lists become empty.
    if (m_hasFuben) {
        game.FuBenBackupIndex = m_fuBenBackupIndex;
    }
    game.FuBenGenerals = std::move(m_fuBenGenerals);
    game.FuBenCompleteGenerals() = std::move(m_fuBenCompleteGenerals);
}
