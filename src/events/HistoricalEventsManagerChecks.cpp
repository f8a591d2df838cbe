// The checks that fire events, and the name pickers that give the name types their meaning.
#include "events/HistoricalEventsManager.h"

#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "events/HistoricalEventsWorld.h"
#include "framework/GlobalConfig.h"
#include "framework/UtilityText.h"
#include "framework/startup/GamePublic.h"

#include <algorithm>

using HED = HistoricalEventsDefine;

namespace {

// The king, city or general a test is about: only a Particular name selects one.
std::string SubjectOf(const HED::NameData& name)
{
    return name.Is(HED::DataNameType::Particular) ? name.Text() : std::string();
}

int Count(size_t size)
{
    // Clamped before the cast, so a size past INT32_MAX counts as INT32_MAX instead of wrapping to
    // a negative number that would pass a Lesser test.
    return static_cast<int>(std::min<size_t>(size, INT32_MAX));
}

// A number test whose value costs a walk of the store: the walk is left out when the item passes anyway.
template <class Value> bool CheckCounted(const HED::NumData& data, Value value)
{
    // The value is computed for any type but None, an unknown type included, which CheckNum then
    // fails.
    return data.Type == static_cast<int32_t>(HED::DataNumType::None) ||
           HistoricalEventsManager::CheckNum(data, value());
}

} // namespace

// Splits the entries of an event in two: the types accepted here are tests for ConditionsHold, and
// the others are left to OnEventHappn, which applies the results it knows. A new test type must be
// admitted here or it is skipped without a word.
bool HistoricalEventsManager::IsCondition(int32_t type)
{
    return (type >= 1 && type <= 7) || type == static_cast<int32_t>(HED::ConditionType::HappenEvent);
}

bool HistoricalEventsManager::CheckNum(const HED::NumData& data, int value)
{
    // Greater and Lesser include the bound: with Value 10, Greater passes 10 and 11 but fails 9,
    // and Lesser passes 9 and 10 but fails 11.
    switch (static_cast<HED::DataNumType>(data.Type)) {
    case HED::DataNumType::None:
        return true;
    case HED::DataNumType::Equal:
        return value == data.Value;
    case HED::DataNumType::Greater:
        return value >= data.Value;
    case HED::DataNumType::Lesser:
        return value <= data.Value;
    }
    // A type outside the enum matches no case and fails, so a bad number in an entry cannot make
    // an event fire.
    return false;
}

bool HistoricalEventsManager::CheckName(const HED::NameData& data, const std::string& value)
{
    if (data.Is(HED::DataNameType::None)) {
        return true;
    }
    // The types MyKing, Enemy and Random are not resolved here; they fail like a wrong name.
    return data.Is(HED::DataNameType::Particular) && data.Value == value;
}

bool HistoricalEventsManager::CheckBool(const HED::BoolData& data, bool fact)
{
    switch (static_cast<HED::DataBoolType>(data.Type)) {
    case HED::DataBoolType::None:
        return true;
    case HED::DataBoolType::True:
        return fact;
    case HED::DataBoolType::False:
        return !fact;
    }
    return false;
}

bool HistoricalEventsManager::CheckKingData(const HED::KingData& kingData)
{
    // The order of the tests matters, because the middle of this method clears KingOverName: what
    // fails before that point leaves the fallen king for a later test.
    std::string subject = SubjectOf(kingData.Name);
    if (subject.empty()) {
        return false;
    }
    const std::string& currentKing = RecordsWorld::CurrentKing.Get();
    // An entry may give PlayerName instead of a king's name; the current king then takes its
    // place. With no current king the subject becomes empty and the test fails below.
    if (subject == GlobalConfig::PlayerName) {
        subject = currentKing;
    }
    std::shared_ptr<KingInfo> king = subject.empty() ? nullptr : RecordsWorld::Data().GetKingInfo(subject);
    if (!king) {
        return false;
    }
    // The prisoner count comes last because it is the costly one; a failed city or general count
    // spares it.
    if (!CheckNum(kingData.CityNum, Count(king->Citys.size())) ||
        !CheckNum(kingData.GeneralNum, Count(king->Generals.size())) ||
        !CheckCounted(kingData.PersionNum, [&] { return Count(king->Prisons().size()); })) {
        return false;
    }
    // Compared and cleared in one go, so one fall answers a single king test, whether or not that
    // test passes. A second king entry with Active set to True would fail in the same check.
    const bool fallen = KingOverName == subject;
    KingOverName.clear();
    // Active is matched against the fall being handled, not against the king record's own Active
    // field.
    if (!CheckBool(kingData.Active, fallen) || !CheckBool(kingData.IsSelect, currentKing == subject) ||
        !CheckNum(kingData.ObjectsNum, Count(king->ObjectsDic.size()))) {
        return false;
    }
    // A HasObject of any type but Particular asks for nothing and passes.
    return !kingData.HasObject.Is(HED::DataNameType::Particular) ||
           king->ObjectsDic.contains(kingData.HasObject.Text());
}

bool HistoricalEventsManager::CheckCityData(const HED::CityData& cityData)
{
    const std::string subject = SubjectOf(cityData.Name);
    if (subject.empty()) {
        return false;
    }
    std::shared_ptr<CityInfo> city = RecordsWorld::Data().GetCityInfo(subject);
    // The chain stops at the first failure, so the null test must stay in front of everything that
    // reads the city, and the two counted items are reached just when the items before them hold.
    return city && CheckName(cityData.KingName, city->King()) &&
           CheckNum(cityData.GeneralNum, Count(city->Generals.size())) &&
           CheckCounted(cityData.SoldierNum, [&] { return city->TotalSoldier(); }) &&
           CheckName(cityData.MajorName, city->Major) && CheckName(cityData.WiseName, city->Wise) &&
           CheckNum(cityData.PopulartionNum, city->Population) && CheckNum(cityData.DefenseNum, city->Defense) &&
           CheckNum(cityData.MoneyNum, city->Money()) &&
           CheckCounted(cityData.PersionNum, [&] { return Count(city->Prisons().size()); });
}

bool HistoricalEventsManager::CheckGeneralData(const HED::GeneralData& generalData)
{
    const std::string subject = SubjectOf(generalData.Name);
    std::shared_ptr<GeneralInfo> general = subject.empty() ? nullptr : RecordsWorld::Data().Generals().Find(subject);
    if (!general) {
        return false;
    }
    // The thing may sit in any of the three slots. With the type None each CheckName passes, so an
    // entry that names no thing does not reject the general.
    const bool hasThing = CheckName(generalData.ThingsName, general->Weapon) ||
                          CheckName(generalData.ThingsName, general->Horse) ||
                          CheckName(generalData.ThingsName, general->Thing);
    // An item of type None passes, so an entry narrows the general just by the items it fills in;
    // all of those must hold together.
    return CheckName(generalData.KingName, general->King()) && CheckName(generalData.CityName, general->City()) &&
           CheckBool(generalData.IsStatus, general->Status == GeneralInfo::kOnMap) &&
           CheckBool(generalData.IsPrision, !general->Prisoner().empty()) &&
           CheckNum(generalData.LoyalNum, general->Loyal()) && CheckNum(generalData.LevelNum, general->Level) &&
           CheckNum(generalData.StrengthNum, general->Strength) &&
           CheckNum(generalData.IntellectNum, general->Intellect) &&
           CheckNum(generalData.SoldierNum, general->SoldierCur() + general->KnightCur()) && hasThing &&
           CheckBool(generalData.IsMarried, general->IsMarried);
}

bool HistoricalEventsManager::CheckHistoryTime(const HED::HistoryTimeData& historyData)
{
    // Year and month are compared separately, not as one date: Greater 200 with Greater 6 holds in
    // month 8 of 201 but not in month 3 of 201.
    return CheckNum(historyData.YearNum, RecordsWorld::CurrentYear.Get()) &&
           CheckNum(historyData.MonthNum, GamePublic::Instance().CurrentMonth());
}

bool HistoricalEventsManager::CheckRandomData(const HED::RandomData& randomData)
{
    // Without a Particular number no draw is made and the test passes.
    if (!randomData.RandomNum.Is(HED::DataNameType::Particular)) {
        return true;
    }
    const int chance = UtilityText::GetDataInt(randomData.RandomNum.Text());
    // A draw equal to the chance still passes: a chance of 30 holds for a draw of 30 and fails for
    // 31.
    return chance >= engine::Random::Range(0, 100);
}

bool HistoricalEventsManager::CheckHappenEvent(const HED::HappenEventData& happenEventData) const
{
    if (!happenEventData.Name.Is(HED::DataNameType::Particular)) {
        return false;
    }
    // IsHappen is set as an event fires, so one event can wait for another by name. As CheckEvents
    // fires one event per pass, the waiting one can follow at the next check at the earliest.
    return std::any_of(m_listEvent.begin(), m_listEvent.end(),
                       [&](const auto& event) { return event->IsHappen && event->Name == happenEventData.Name.Value; });
}

bool HistoricalEventsManager::ConditionsHold(const HED::Data& eventData)
{
    // Stays false for an event made of results alone. CheckEvents then passes it over, while
    // OnEventSoloEnd can still fire it as a duel's follow-up, since that path skips the
    // conditions.
    bool tested = false;
    for (const HED::ConditionData& entry : eventData.ListCondition) {
        if (!IsCondition(entry.Type)) {
            continue;
        }
        // An entry made without its record (the readers never make one) fails rather than being read.
        if (!entry.HasRecord()) {
            return false;
        }
        bool holds = false;
        switch (static_cast<HED::ConditionType>(entry.Type)) {
        case HED::ConditionType::King:
            holds = CheckKingData(*entry.Get<HED::KingData>());
            break;
        case HED::ConditionType::City:
            holds = CheckCityData(*entry.Get<HED::CityData>());
            break;
        case HED::ConditionType::General:
            holds = CheckGeneralData(*entry.Get<HED::GeneralData>());
            break;
        case HED::ConditionType::HistoryTime:
            holds = CheckHistoryTime(*entry.Get<HED::HistoryTimeData>());
            break;
        case HED::ConditionType::GameFinish:
            // Reading the flag spends it, even when this entry or a later one rejects the event.
            // Entry order therefore matters: a test placed before this one can fail first and
            // leave the flag for the next event.
            holds = m_isGameFinish;
            m_isGameFinish = false;
            break;
        case HED::ConditionType::GameOver:
            holds = m_isGameOver;
            m_isGameOver = false;
            break;
        case HED::ConditionType::Random:
            holds = CheckRandomData(*entry.Get<HED::RandomData>());
            break;
        default:
            // Relies on the filter above: a type that IsCondition lets through without a case of
            // its own would be read here as a HappenEventData record.
            holds = CheckHappenEvent(*entry.Get<HED::HappenEventData>());
            break;
        }
        if (!holds) {
            return false;
        }
        tested = true;
    }
    return tested;
}

bool HistoricalEventsManager::CheckEvents()
{
    if (!GamePublic::Instance().IsShowScene) {
        return false;
    }
    // A copy, so that results cannot change the walk; the events themselves are shared.
    const EventList events = m_listEvent;
    for (const auto& event : events) {
        // An event that has happened is tested again just when it is marked IsRepeat.
        if ((!event->IsHappen || event->IsRepeat) && ConditionsHold(*event)) {
            std::string text = "HistoricalEventsManager: the event " + event->Name.value_or("") + " happens";
            for (const HED::ConditionData& entry : event->ListCondition) {
                text += "\n" + entry.ToString();
            }
            engine::Log::Info(text);
            // The results are applied before the popup opens, so the player reads about a change
            // already made.
            OnEventHappn(*event);
            m_listHappenEvent.push_back(event);
            // One event per check. The others are tested at the next one, for instance from
            // OnPopupClosed, against the world as these results left it.
            break;
        }
    }
    // Called even when nothing fired now, because events from an earlier check may still be
    // queued, and then the answer is true.
    return ShowFiredEvents();
}

bool HistoricalEventsManager::ShowFiredEvents()
{
    if (m_listHappenEvent.empty()) {
        return false;
    }
    // The pause comes before the popup so that the map stands still beneath it; OnPopupClosed
    // lifts it.
    if (HistoricalEventsWorld::IsWorldMapCurrent() && !HistoricalEventsWorld::IsWorldMapPaused()) {
        HistoricalEventsWorld::SetWorldMapPause(true);
    }
    if (!HistoricalEventsWorld::ShowPopup(m_listHappenEvent)) {
        // The fired events have applied; nothing may be left waiting for a popup that cannot open.
        m_listHappenEvent.clear();
        // Passing false keeps this from going back into CheckEvents, which could fire another
        // event and fail to open the popup again. A duel the event asked for still starts, and
        // otherwise the map runs on.
        OnPopupClosed(false);
        return false;
    }
    return true;
}

void HistoricalEventsManager::OnEventSoloEnd(bool won)
{
    std::shared_ptr<HED::Data> followUp;
    if (m_soloData) {
        // The outcome picks the name: Success after a win, Fail after a loss. An empty or
        // non-Particular name means no follow-up.
        const HED::NameData& next = won ? m_soloData->Success : m_soloData->Fail;
        if (next.Is(HED::DataNameType::Particular) && !next.Text().empty()) {
            // The first event of that name is taken as it is, without looking at its conditions,
            // IsHappen or IsRepeat.
            auto found = std::find_if(m_listEvent.begin(), m_listEvent.end(),
                                      [&](const auto& event) { return event->Name == next.Value; });
            if (found != m_listEvent.end()) {
                followUp = *found;
            }
        }
    }
    if (!followUp) {
        (void)CheckEvents();
        return;
    }
    m_listHappenEvent.push_back(followUp);
    OnEventHappn(*followUp);
    (void)ShowFiredEvents();
}

void HistoricalEventsManager::OnPopupClosed(bool checkAgain)
{
    // The duel goes first and ends the method: no check is made and the map is not resumed here.
    // OnEventSoloEnd does the checking once the duel is over.
    if (m_isSoloMode && m_soloData) {
        HistoricalEventsWorld::StartEventSolo(m_soloData);
        return;
    }
    // True means another popup is waiting, so the map stays paused until that one closes and comes
    // back here.
    if (checkAgain && CheckEvents()) {
        return;
    }
    if (HistoricalEventsWorld::IsWorldMapCurrent()) {
        HistoricalEventsWorld::SetWorldMapPause(false);
    }
}

bool HistoricalEventsManager::IsHeldBack(const std::string& generalName) const
{
    // A general reserved by two results is in the list twice and stays held back until both
    // entries are gone.
    return std::find(m_listGeneralStatus.begin(), m_listGeneralStatus.end(), generalName) != m_listGeneralStatus.end();
}

namespace {

std::string Pick(const std::vector<std::string>& names)
{
    // The count is the excluded upper bound, so three names give the indexes 0 to 2. An empty list
    // has no index to draw and gives an empty name.
    return names.empty() ? std::string() : names[static_cast<size_t>(engine::Random::Range(0, Count(names.size())))];
}

std::vector<std::string> OtherKings()
{
    std::vector<std::string> kings = RecordsWorld::Data().GetKingList();
    std::erase(kings, RecordsWorld::CurrentKing.Get());
    return kings;
}

std::vector<std::string> CitysOf(const std::string& kingName)
{
    // An empty king name, as Pick gives for an empty list, leads to an empty city list, so nested
    // picks end in an empty name.
    std::shared_ptr<KingInfo> king = kingName.empty() ? nullptr : RecordsWorld::Data().GetKingInfo(kingName);
    return king ? king->Citys : std::vector<std::string>();
}

// Generals serving a king other than the bandit king and the god kings, and, unless `withCurrent`, other than
// the current king.
std::vector<std::string> ServingGenerals(bool withCurrent)
{
    std::vector<std::string> names;
    const std::string thief = RecordsWorld::Thief();
    for (const auto& [name, general] : RecordsWorld::Data().Generals()) {
        const std::string& king = general->King();
        if (!king.empty() && king != thief && !RecordsWorld::IsGodKing(king) &&
            (withCurrent || king != RecordsWorld::CurrentKing.Get())) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

std::string HistoricalEventsManager::GetKingName(const HED::NameData& data)
{
    switch (static_cast<HED::DataNameType>(data.Type)) {
    case HED::DataNameType::Particular:
        return data.Text();
    case HED::DataNameType::MyKing:
        return RecordsWorld::CurrentKing.Get();
    case HED::DataNameType::Enemy:
        return Pick(OtherKings());
    case HED::DataNameType::Random:
        return Pick(RecordsWorld::Data().GetKingList());
    default:
        return {};
    }
}

std::string HistoricalEventsManager::GetCityName(const HED::NameData& data)
{
    switch (static_cast<HED::DataNameType>(data.Type)) {
    case HED::DataNameType::Particular:
        return data.Text();
    case HED::DataNameType::MyKing:
        return Pick(CitysOf(RecordsWorld::CurrentKing.Get()));
    case HED::DataNameType::Enemy:
        // The king is drawn first and then one of his cities, so a king's single city comes up as
        // often as all ten of another's together. A king without cities gives an empty name.
        return Pick(CitysOf(Pick(OtherKings())));
    case HED::DataNameType::Random:
        return Pick(CitysOf(Pick(RecordsWorld::Data().GetKingList())));
    default:
        return {};
    }
}

std::string HistoricalEventsManager::GetGeneralName(const HED::NameData& data)
{
    switch (static_cast<HED::DataNameType>(data.Type)) {
    case HED::DataNameType::Particular:
        return data.Text();
    case HED::DataNameType::MyKing: {
        std::shared_ptr<KingInfo> king = RecordsWorld::Data().GetKingInfo(RecordsWorld::CurrentKing.Get());
        return king ? Pick(king->Generals) : std::string();
    }
    case HED::DataNameType::Enemy:
        // One draw over the generals of all the admitted kings, so a king with more generals is
        // met more often, unlike the city picks above.
        return Pick(ServingGenerals(false));
    case HED::DataNameType::Random:
        return Pick(ServingGenerals(true));
    default:
        return {};
    }
}
