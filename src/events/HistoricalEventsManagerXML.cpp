// The event elements of scenario files and saves: reading, writing, and the loads that replace the events.
#include "events/HistoricalEventsManager.h"

#include "engine/core/Log.h"
#include "engine/ui/TextTools.h"
#include "framework/ResourcesManager.h"

#include <string>

using HED = HistoricalEventsDefine;
using XMLDataError = HistoricalEventsXMLData::XMLDataError;

namespace {

// The ReadItem and WriteItem overloads let the generic code in ReadEntry and SaveEvents call one
// name for each field: the field's type picks the overload, and so the manager method. A record
// field of a new type needs a pair of overloads here, or the fold expressions that walk the fields
// will not compile.
void ReadItem(const char* property, HED::NameData& data, const pugi::xml_node& node)
{
    HistoricalEventsManager::GetNameData(property, data, node);
}
void ReadItem(const char* property, HED::NumData& data, const pugi::xml_node& node)
{
    HistoricalEventsManager::GetNumData(property, data, node);
}
void ReadItem(const char* property, HED::BoolData& data, const pugi::xml_node& node)
{
    HistoricalEventsManager::GetBoolData(property, data, node);
}
void WriteItem(const char* property, const HED::NameData& data, pugi::xml_node& node, pugi::xml_document& doc)
{
    HistoricalEventsManager::SetNameData(property, data, node, doc);
}
void WriteItem(const char* property, const HED::NumData& data, pugi::xml_node& node, pugi::xml_document& doc)
{
    HistoricalEventsManager::SetNumData(property, data, node, doc);
}
void WriteItem(const char* property, const HED::BoolData& data, pugi::xml_node& node, pugi::xml_document& doc)
{
    HistoricalEventsManager::SetBoolData(property, data, node, doc);
}

// Reads the entry's kind element into a record attached to the entry before it is filled, so that a failure can
// show what was read.
void ReadEntry(const pugi::xml_node& element, HED::ConditionData& entry)
{
    entry.Type = HistoricalEventsXMLData::Get<int32_t>("Type", element);
    // VisitKind hands the lambda a model of the record type that belongs to the entry's Type. Only
    // the model's static type is used here; the values come from a new record and the XML.
    HED::VisitKind(entry.Type, [&](const auto& model) {
        using Record = std::decay_t<decltype(model)>;
        pugi::xml_node kind = element.child(Record::Element);
        // The kind element itself is required, while a field element missing inside it is accepted
        // and leaves that field at its default.
        if (!kind) {
            throw XMLDataError(std::string("the entry has no ") + Record::Element + " element");
        }
        auto record = std::make_shared<Record>();
        entry.Set<Record>(record);
        // The comma fold reads the fields in the order of Record::Fields(). The first malformed
        // attribute throws, so the fields after it keep their defaults in the record that the
        // error message shows.
        std::apply([&](const auto&... field) { (ReadItem(field.name, (*record).*(field.item), kind), ...); },
                   Record::Fields());
    });
}

std::string EventLabel(const HED::Data& event)
{
    return event.Name ? "event \"" + *event.Name + "\"" : std::string("an event without a name");
}

} // namespace

// Builds the event apart from the list and appends it only when every attribute and entry was
// read, so on failure the list is unchanged and error says which event and entry was at fault.
// Only XMLDataError is turned into a false result; other exceptions pass through.
bool HistoricalEventsManager::LoadEvents(const pugi::xml_node& rootNode, bool isSystem, EventList& events,
                                         std::string& error)
{
    using HistoricalEventsXMLData::Get;
    auto event = std::make_shared<HED::Data>();
    size_t entryIndex = 0;
    try {
        // The texts first, so that an error can name the event.
        event->Name = Get<std::optional<std::string>>("Name", rootNode);
        event->Descript = Get<std::optional<std::string>>("Descript", rootNode);
        event->Picture = Get<std::optional<std::string>>("Picture", rootNode);
        // For a system event both flags are fixed here and the element's own IsSystem and IsHappen
        // attributes are never looked at, so even malformed text in them raises no error.
        if (isSystem) {
            event->IsSystem = true;
            event->IsHappen = false;
        } else {
            event->IsSystem = Get<bool>("IsSystem", rootNode);
            event->IsHappen = Get<bool>("IsHappen", rootNode);
        }
        event->IsRepeat = Get<bool>("IsRepeat", rootNode);
        for (const pugi::xml_node& element : rootNode.children("ListCondition")) {
            // Counted before the entry is added, so a failure in the second entry reports entry 2,
            // and back() is then that same entry. Zero means the failure came from the event's own
            // attributes, when there is no entry to print.
            ++entryIndex;
            event->ListCondition.emplace_back();
            ReadEntry(element, event->ListCondition.back());
        }
    } catch (const XMLDataError& e) {
        error = EventLabel(*event);
        if (entryIndex > 0) {
            error += ", entry " + std::to_string(entryIndex) + " " + event->ListCondition.back().ToString();
        }
        error += ": " + std::string(e.what());
        return false;
    }
    events.push_back(std::move(event));
    return true;
}

// Appends one saved event to the current list, with the flags as saved. The reserved generals are
// rebuilt from the whole list after each success; a failed event is logged and leaves both lists
// as they were.
bool HistoricalEventsManager::LoadEvents(const pugi::xml_node& rootNode)
{
    std::string error;
    if (!LoadEvents(rootNode, false, m_listEvent, error)) {
        engine::Log::Error("HistoricalEventsManager LoadEvents: in the save, " + error);
        return false;
    }
    RebuildReservedGenerals();
    return true;
}

// Stops at the first event that fails. Events read before it stay in the list, so a false result
// can come with a partly filled list. Comments and text between the elements are skipped, and an
// empty root gives true with nothing added.
bool HistoricalEventsManager::ReadEvents(const pugi::xml_node& root, EventList& events, std::string& error)
{
    for (const pugi::xml_node& element : root.children()) {
        if (element.type() == pugi::node_element && !LoadEvents(element, true, events, error)) {
            return false;
        }
    }
    return true;
}

void HistoricalEventsManager::SaveEvents(const HED::Data& eventData, pugi::xml_node rootNode,
                                         pugi::xml_document& xmlDoc)
{
    SetXMLData("IsSystem", eventData.IsSystem, rootNode);
    SetXMLData("IsRepeat", eventData.IsRepeat, rootNode);
    SetXMLData("IsHappen", eventData.IsHappen, rootNode);
    SetXMLData("Name", eventData.Name, rootNode);
    SetXMLData("Descript", eventData.Descript, rootNode);
    SetXMLData("Picture", eventData.Picture, rootNode);
    for (const HED::ConditionData& entry : eventData.ListCondition) {
        pugi::xml_node element = rootNode.append_child("ListCondition");
        SetXMLData("Type", entry.Type, element);
        HED::VisitKind(entry.Type, [&](const auto& model) {
            using Record = std::decay_t<decltype(model)>;
            // An entry without a record is written from the model, because ReadEntry refuses an
            // entry whose kind element is missing.
            const Record& record = entry.Get<Record>() ? *entry.Get<Record>() : model;
            pugi::xml_node kind = element.append_child(Record::Element);
            std::apply([&](const auto&... field) { (WriteItem(field.name, record.*(field.item), kind, xmlDoc), ...); },
                       Record::Fields());
        });
    }
}

// Without the element, data keeps what it held before the call. The same holds for GetNumData and
// GetBoolData.
void HistoricalEventsManager::GetNameData(const char* property, HED::NameData& data, const pugi::xml_node& node)
{
    pugi::xml_node element = node.child(property);
    if (element) {
        data.Type = GetXMLData<int32_t>("Type", element);
        data.Value = GetXMLData<std::optional<std::string>>("Value", element);
    }
}

void HistoricalEventsManager::GetNumData(const char* property, HED::NumData& data, const pugi::xml_node& node)
{
    pugi::xml_node element = node.child(property);
    if (element) {
        data.Type = GetXMLData<int32_t>("Type", element);
        data.Value = GetXMLData<int32_t>("Value", element);
    }
}

// For a BoolData the Type is all that is stored; SetBoolData likewise writes no Value.
void HistoricalEventsManager::GetBoolData(const char* property, HED::BoolData& data, const pugi::xml_node& node)
{
    pugi::xml_node element = node.child(property);
    if (element) {
        data.Type = GetXMLData<int32_t>("Type", element);
    }
}

// The element is always appended, never looked up first. Writing the same property twice into one
// node would leave two elements, of which GetNameData reads the first. SetNumData and SetBoolData
// work the same way.
void HistoricalEventsManager::SetNameData(const char* property, const HED::NameData& data, pugi::xml_node& node,
                                          pugi::xml_document&)
{
    pugi::xml_node element = node.append_child(property);
    SetXMLData("Type", data.Type, element);
    SetXMLData("Value", data.Value, element);
}

void HistoricalEventsManager::SetNumData(const char* property, const HED::NumData& data, pugi::xml_node& node,
                                         pugi::xml_document&)
{
    pugi::xml_node element = node.append_child(property);
    SetXMLData("Type", data.Type, element);
    SetXMLData("Value", data.Value, element);
}

void HistoricalEventsManager::SetBoolData(const char* property, const HED::BoolData& data, pugi::xml_node& node,
                                          pugi::xml_document&)
{
    pugi::xml_node element = node.append_child(property);
    SetXMLData("Type", data.Type, element);
}

// Replaces the events with those of the numbered file, whatever the outcome of the read. A
// missing, blank or unparsable file leaves no events; if the third of five events is bad, the
// first two are kept and the rest dropped.
void HistoricalEventsManager::LoadTimesEvents(int index)
{
    const std::string path = "Config/Extend/HistoryEvents" + std::to_string(index);
    EventList events;
    std::optional<std::string> text = ResourcesManager::Instance().LoadText(path);
    // The view points into text, which must stay alive until the parse below. Blank text is
    // treated like a missing file and skips the parser, so no parse error is logged for it.
    std::string_view trimmed = text ? engine::TextTools::TrimXmlSpace(*text) : std::string_view();
    if (!trimmed.empty()) {
        pugi::xml_document doc;
        pugi::xml_parse_result parsed = doc.load_buffer(trimmed.data(), trimmed.size());
        std::string error;
        if (!parsed) {
            engine::Log::Error("Function:GetData,File:" + path + ",message:" + parsed.description());
        } else if (!ReadEvents(doc.document_element(), events, error)) {
            engine::Log::Error("HistoricalEventsManager LoadTimesEvents: in " + path + ", " + error);
        }
    }
    ReplaceEvents(std::move(events));
}

// Clears the progress and outcome state together with the list, so nothing of the previous events
// carries over. The rebuild comes last because it reads the new m_listEvent.
void HistoricalEventsManager::ReplaceEvents(EventList events)
{
    m_listEvent = std::move(events);
    m_listHappenEvent.clear();
    m_soloData.reset();
    m_lastState.clear();
    m_isSoloMode = false;
    KingOverName.clear();
    m_isGameFinish = false;
    m_isGameOver = false;
    RebuildReservedGenerals();
}

// Collects the general names from the GeneralStatus entries of events that have not happened. The
// list is derived from m_listEvent and the IsHappen flags, so it goes stale when either changes
// without another call. A general named by two such events is listed twice.
void HistoricalEventsManager::RebuildReservedGenerals()
{
    m_listGeneralStatus.clear();
    for (const auto& event : m_listEvent) {
        if (event->IsHappen) {
            continue;
        }
        for (const HED::ConditionData& entry : event->ListCondition) {
            const auto& status = entry.Get<HED::GeneralStatusData>();
            // The entry's Type must match as well as the record being present. The record is
            // tested before its name is read, and an empty name reserves nobody.
            if (entry.Is(HED::ConditionType::GeneralStatus) && status && !status->Name.Text().empty()) {
                m_listGeneralStatus.push_back(*status->Name.Value);
            }
        }
    }
}
