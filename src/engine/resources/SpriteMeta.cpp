/*
 * Reads the XML of a sprite's meta file into a SpriteMeta that starts from the default values, so
 * an attribute left out keeps its default. Malformed XML, a wrong root element and a bad or
 * unknown attribute each end in a ResourceError whose text starts with a place worked out from an
 * offset into the XML.
 */
#include "engine/resources/SpriteMeta.h"

#include "engine/resources/FieldText.h"
#include "engine/resources/ResourceError.h"

#include <pugixml.hpp>

namespace engine {

SpriteMeta SpriteMeta::Parse(std::string_view text, const std::string& fileName)
{
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    TextPlaces places(fileName, text);
    auto place = [&places](ptrdiff_t offset) { return places.At(offset); };
    if (!parsed) {
        throw ResourceError(place(parsed.offset) + ": " + parsed.description());
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Sprite") {
        throw ResourceError(place(root.offset_debug()) + ": expected a <Sprite> element, got <" + root.name() + ">");
    }
    SpriteMeta meta;
    for (pugi::xml_attribute a : root.attributes()) {
        std::string_view name = a.name();
        try {
            if (name == "pivot") {
                meta.pivot = FieldText::ParseVector2(a.value());
            } else if (name == "pixelsPerUnit") {
                meta.pixelsPerUnit = FieldText::ParseFloat(a.value());
                if (meta.pixelsPerUnit <= 0) {
                    throw FieldError("expected a positive number, got \"" + std::string(a.value()) + "\"");
                }
            } else {
                throw FieldError("unknown attribute");
            }
        } catch (const FieldError& e) {
            // A FieldError says just what is wrong with the value; the root's place and the
            // attribute's name are put in front of it here.
            throw ResourceError(place(root.offset_debug()) + ": <Sprite " + std::string(name) + ">: " + e.what());
        }
    }
    return meta;
}

} // namespace engine
