// Event text from outside, read as a scenario's event file and as a save's event elements: whatever was read is
// written in the save form, must read back, and must write the same text again.
#include "engine/core/Log.h"
#include "events/HistoricalEventsManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

using Manager = HistoricalEventsManager;

// Each event gets its own HistoryEvents element under a single Root, the shape ReadBack looks for.
// Raw formatting with no indent makes the output depend on the events alone, so two results can be
// compared as plain strings.
std::string Written(const Manager::EventList& events)
{
    pugi::xml_document save;
    pugi::xml_node root = save.append_child("Root");
    for (const auto& event : events) {
        Manager::SaveEvents(*event, root.append_child("HistoryEvents"), save);
    }
    std::ostringstream out;
    save.save(out, "", pugi::format_raw);
    return out.str();
}

// Takes only text that Written produced, so a parse failure or a refused element is a broken round
// trip and aborts, unlike bad fuzz input, which is simply dropped.
Manager::EventList ReadBack(const std::string& text)
{
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) {
        std::abort();
    }
    Manager::EventList events;
    std::string error;
    for (const pugi::xml_node& element : doc.document_element().children("HistoryEvents")) {
        if (!Manager::LoadEvents(element, false, events, error)) {
            std::abort();
        }
    }
    return events;
}

void CheckRoundTrip(const Manager::EventList& events)
{
    const std::string first = Written(events);
    Manager::EventList back = ReadBack(first);
    // The size is compared first, so a lost or added event aborts before the second write. An
    // empty list passes: it writes a bare Root, which reads back as no events.
    if (back.size() != events.size() || Written(back) != first) {
        std::abort();
    }
    // Equal text could still hide a value that the events' own comparison sees, so a second
    // reading is matched against the first, pair by pair.
    Manager::EventList again = ReadBack(Written(back));
    for (size_t i = 0; i < back.size(); ++i) {
        if (!(*again[i] == *back[i])) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (engine::Log::SetEnabled(false), true);
    (void)quiet;
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) {
        return 0;
    }
    std::string error;
    Manager::EventList fromFile;
    (void)Manager::ReadEvents(doc.document_element(), fromFile, error);
    CheckRoundTrip(fromFile);
    Manager::EventList fromSave;
    for (const pugi::xml_node& element : doc.document_element().children("HistoryEvents")) {
        // Stops at the first refused element; the events accepted before it still go through the
        // round trip.
        if (!Manager::LoadEvents(element, false, fromSave, error)) {
            break;
        }
    }
    CheckRoundTrip(fromSave);
    return 0;
}
