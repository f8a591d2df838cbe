#pragma once

#include "data/XMLDataShape.h"
#include "engine/core/Log.h"
#include "framework/NumberText.h"

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>

// The reader that every extended table shares: one document, every element child of the root one row (the
// names of root and rows play no part), scalar fields from the row's attributes of exactly their names (missing:
// empty text or 0), array fields from the row's direct child elements of their names in document order (none:
// the array stays null). Integer attributes are tolerant (anything but an integer reads 0); integer items are
// strict (XMLDataFormatError). A later row with the same key replaces the earlier one.
struct XMLDataTable
{
    // The table at a resource path through ResourcesManager::LoadText. Null for an empty path (silently), for a
    // missing resource (the error log is the path alone) and for an XML syntax error (the parser's message).
    template <class T, class K>
    static std::shared_ptr<XMLDataDictionary<K, T>> Load(const std::string& path, const XMLDataShape<T, K>& shape)
    {
        if (path.empty()) {
            return nullptr;
        }
        std::optional<std::string> text = LoadText(path);
        if (!text) {
            engine::Log::Error(path);
            return nullptr;
        }
        return Parse(*text, path, shape);
    }

    // The table in a text; `source` names it in format errors.
    template <class T, class K>
    static std::shared_ptr<XMLDataDictionary<K, T>> Parse(std::string_view text, const std::string& source,
                                                          const XMLDataShape<T, K>& shape)
    {
        pugi::xml_document doc;
        if (!ParseDocument(text, doc)) {
            return nullptr;
        }
        auto table = std::make_shared<XMLDataDictionary<K, T>>();
        XMLDataPlace place{source, 0};
        for (pugi::xml_node row : doc.document_element().children()) {
            if (row.type() != pugi::node_element) {
                continue;
            }
            ++place.row;
            auto record = std::make_shared<T>();
            for (const XMLDataField<T>& field : shape.fields) {
                field.read(*record, row, field.name, place);
            }
            (*table)[(*record).*shape.key] = std::move(record);
        }
        return table;
    }

    // The text of a resource, "kqmq2/" first.
    static std::optional<std::string> LoadText(const std::string& path);
    // Parses the trimmed text into doc; false after logging the parser's message. A document must have exactly
    // one root element and no text beside it.
    static bool ParseDocument(std::string_view text, pugi::xml_document& doc);
    // The items of the row's children named `name`; none when there is no such child.
    static std::optional<std::vector<std::string>> ChildTexts(const pugi::xml_node& row, const char* name);
    [[noreturn]] static void ThrowBadItem(const XMLDataPlace& place, const char* name, size_t item,
                                          const std::string& text);
};

namespace xml_data_detail {

template <class M> struct MemberOf;
template <class V, class T> struct MemberOf<V T::*>
{
    using Record = T;
    using Type = V;
};

template <auto M>
void Read(typename MemberOf<decltype(M)>::Record& record, const pugi::xml_node& row, const char* name,
          const XMLDataPlace& place)
{
    using V = typename MemberOf<decltype(M)>::Type;
    if constexpr (std::is_same_v<V, int>) {
        record.*M = NumberText::ParseInt(row.attribute(name).value()).value_or(0);
    } else if constexpr (std::is_same_v<V, std::string>) {
        record.*M = row.attribute(name).value();
    } else if constexpr (std::is_same_v<V, std::optional<std::vector<std::string>>>) {
        record.*M = XMLDataTable::ChildTexts(row, name);
    } else if constexpr (std::is_same_v<V, std::optional<std::vector<int>>>) {
        std::optional<std::vector<std::string>> texts = XMLDataTable::ChildTexts(row, name);
        if (!texts) {
            record.*M = std::nullopt;
            return;
        }
        std::vector<int> items;
        items.reserve(texts->size());
        for (const std::string& text : *texts) {
            std::optional<int> value = NumberText::ParseInt(text);
            if (!value) {
                XMLDataTable::ThrowBadItem(place, name, items.size() + 1, text);
            }
            items.push_back(*value);
        }
        record.*M = std::move(items);
    } else {
        static_assert(sizeof(V) == 0, "extended tables hold int, text and arrays of them");
    }
}

} // namespace xml_data_detail

// The field table row of a record member.
template <auto M>
constexpr XMLDataField<typename xml_data_detail::MemberOf<decltype(M)>::Record> XMLField(const char* name)
{
    return {name, &xml_data_detail::Read<M>};
}
