#pragma once

#include "data/InsertionOrderedMap.h"
#include "data/LuaDataField.h"
#include "data/SheetDocument.h"
#include "data/XMLDataTable.h"
#include "engine/core/Log.h"

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

// A loader of an XML table into records of T by field name, T listing its fields in a static FieldTable() as
// the Lua data tables' records do. Each element child of the root is one record: an array field takes the texts
// of every descendant element of its name; a scalar field its attribute, else the text of its child element,
// else the row's whole text. The record's field named like the key field keys it (-1 without such a field); a
// repeated key keeps the first record.
template <class T> class XMLLoader
{
public:
    using Dictionary = InsertionOrderedMap<LuaDataKey, std::shared_ptr<T>>;

    explicit XMLLoader(std::string xmlName) : XMLLoader(std::move(xmlName), "ID") {}
    XMLLoader(std::string xmlName, std::string keyName) : m_xmlName(std::move(xmlName)), m_keyName(std::move(keyName))
    {
        LoadXML();
    }

    // Fills the dictionary from the resource; a missing resource or an XML error is logged and leaves it empty.
    void LoadXML()
    {
        std::optional<std::string> text = XMLDataTable::LoadText(m_xmlName);
        if (!text) {
            engine::Log::Error("xml file is not exist! File:" + m_xmlName);
            return;
        }
        pugi::xml_document doc;
        pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
        if (!parsed) {
            engine::Log::Error("Function:XMLLoader,File:" + m_xmlName + ",message:" + parsed.description());
            return;
        }
        for (pugi::xml_node row : doc.document_element().children()) {
            if (row.type() != pugi::node_element) {
                continue;
            }
            auto record = std::make_shared<T>();
            LuaDataKey key = -1;
            for (const LuaDataField<T>& field : T::FieldTable()) {
                ParseXmlParamsValue(*record, row, field);
                if (m_keyName == field.name) {
                    key = field.keyOf(*record).value_or(LuaDataKey(-1));
                }
            }
            if (!m_data.emplace(key, std::move(record)).second) {
                engine::Log::Error("XMLLoader: " + m_xmlName + ",重复ID:" + KeyText(key));
            }
        }
    }

    // Sets one field of the record from the row; a value that is none of the field's type is logged and the
    // field left as it was.
    void ParseXmlParamsValue(T& record, const pugi::xml_node& row, const LuaDataField<T>& field) const
    {
        if (field.isArray) {
            std::vector<std::string> items;
            Descendants(row, field.name, items);
            if (!field.setFromItems(record, items)) {
                LogFailure(field, JoinedItems(items));
            }
            return;
        }
        std::string text;
        if (pugi::xml_attribute attribute = row.attribute(field.name)) {
            text = attribute.value();
        } else if (pugi::xml_node child = row.child(field.name)) {
            text = SheetDocument::InnerText(child);
        } else {
            text = SheetDocument::InnerText(row);
        }
        if (!field.setFromText(record, text)) {
            LogFailure(field, text);
        }
    }

    // The record of the key; null with the error "ID不存在, name={0}, key={1}" when absent.
    std::shared_ptr<T> GetInfoById(int key) const { return Find(LuaDataKey(key), std::to_string(key)); }
    std::shared_ptr<T> GetInfoByName(const std::string& key) const { return Find(LuaDataKey(key), key); }
    const Dictionary& Data() const { return m_data; }

private:
    std::shared_ptr<T> Find(const LuaDataKey& key, const std::string& keyText) const
    {
        auto it = m_data.find(key);
        if (it == m_data.end()) {
            engine::Log::Error("ID不存在, name=" + m_xmlName + ", key=" + keyText);
            return nullptr;
        }
        return it->second;
    }

    static std::string KeyText(const LuaDataKey& key)
    {
        const int* number = std::get_if<int>(&key);
        return number != nullptr ? std::to_string(*number) : std::get<std::string>(key);
    }

    // The texts of every element below the node with that name, in document order.
    static void Descendants(const pugi::xml_node& node, const char* name, std::vector<std::string>& items)
    {
        struct Collector : pugi::xml_tree_walker
        {
            const char* name;
            std::vector<std::string>& items;
            Collector(const char* n, std::vector<std::string>& i) : name(n), items(i) {}
            bool for_each(pugi::xml_node& n) override
            {
                if (n.type() == pugi::node_element && std::string_view(n.name()) == name) {
                    items.push_back(SheetDocument::InnerText(n));
                }
                return true;
            }
        } collector(name, items);
        pugi::xml_node walked = node;
        walked.traverse(collector);
    }

    static std::string JoinedItems(const std::vector<std::string>& items)
    {
        std::string text;
        for (const std::string& item : items) {
            text += (text.empty() ? "" : ",") + item;
        }
        return text;
    }

    void LogFailure(const LuaDataField<T>& field, const std::string& value) const
    {
        engine::Log::Error("ParseXmlParamsValue is failed! xml=" + m_xmlName + ", prepertyName=" + field.name +
                           ", value=" + value + ", targetType=" + field.typeName + ", errorDetail:not a " +
                           field.typeName);
    }

    Dictionary m_data;
    std::string m_xmlName;
    std::string m_keyName;
};
