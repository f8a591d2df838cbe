// The event element of a save: one event's state, texts and entries.
#include "events/HistoricalEventsManager.h"

#include "engine/ui/TextTools.h"

#include <cctype>
#include <stdexcept>

namespace {

// A missing attribute is false, but one that is present must spell a flag, ignoring case and outer
// spaces: " TRUE " gives true, while "1" or an empty value throws.
bool ReadFlag(const pugi::xml_node& element, const char* name)
{
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        return false;
    }
    std::string text(engine::TextTools::TrimXmlSpace(attribute.value()));
    for (char& c : text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes beyond ASCII can have as plain char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    throw std::runtime_error(std::string("HistoryEvents.") + name + " is neither True nor False: \"" +
                             attribute.value() + "\"");
}

} // namespace

void HistoricalEventsManager::SaveEvents(const HistoricalEventsDefine::Data& eventData, pugi::xml_node rootNode,
                                         pugi::xml_document& xmlDoc)
{
    (void)xmlDoc;
    rootNode.append_attribute("IsSystem").set_value(eventData.IsSystem ? "True" : "False");
    rootNode.append_attribute("IsRepeat").set_value(eventData.IsRepeat ? "True" : "False");
    rootNode.append_attribute("IsHappen").set_value(eventData.IsHappen ? "True" : "False");
    rootNode.append_attribute("Name").set_value(eventData.Name.c_str());
    rootNode.append_attribute("Descript").set_value(eventData.Descript.c_str());
    rootNode.append_attribute("Picture").set_value(eventData.Picture.c_str());
    if (eventData.Conditions) {
        // Only the children of the Conditions root are copied, so the entries sit directly under
        // the event element. ReadEvent puts them under a new root again.
        for (const pugi::xml_node& child : eventData.Conditions->document_element().children()) {
            rootNode.append_copy(child);
        }
    }
}

// Turns one event element into a self-contained record. Missing text attributes become empty
// strings; a malformed flag throws.
HistoricalEventsDefine::Data HistoricalEventsManager::ReadEvent(const pugi::xml_node& element)
{
    HistoricalEventsDefine::Data data;
    data.IsSystem = ReadFlag(element, "IsSystem");
    data.IsRepeat = ReadFlag(element, "IsRepeat");
    data.IsHappen = ReadFlag(element, "IsHappen");
    data.Name = element.attribute("Name").value();
    data.Descript = element.attribute("Descript").value();
    data.Picture = element.attribute("Picture").value();
    // An event holding only text or comments gets no document, so Conditions stays null, which
    // SaveEvents accepts.
    if (element.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; })) {
        auto conditions = std::make_shared<pugi::xml_document>();
        pugi::xml_node root = conditions->append_child("Conditions");
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element) {
                // append_copy makes a deep copy into the event's own document, so the entries
                // outlive the document they were read from.
                root.append_copy(child);
            }
        }
        data.Conditions = std::move(conditions);
    }
    return data;
}

void HistoricalEventsManager::LoadEvents(const pugi::xml_node& element)
{
    // ReadEvent runs first, so if it throws, the list is unchanged.
    m_listEvent.push_back(ReadEvent(element));
}
