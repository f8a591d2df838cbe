#pragma once

#include "data/SheetDocument.h"
#include "data/SheetTable.h"
#include "data/SheetText.h"
#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// What a record sheet's reader does with a key that is already in its table.
enum class SheetRepeat
{
    KeepFirst,
    Replace,
    // The table cannot hold the second record: the load of the sheet fails with an error raised to the caller.
    Fail,
};

// The key rules of one record sheet.
template <class R> struct SheetRules
{
    // The field that holds the key.
    std::string R::*key;
    // Records with an empty key are dropped.
    bool dropEmptyKey;
    SheetRepeat repeat;
    // When the first record is kept: logged as an error, this text followed by the key; none logs nothing.
    const char* repeatError;
    // When the first record is kept and there is no error text: the key alone, as a plain message.
    bool repeatLogsKey;
    // GetInfoByName's error for a missing key, followed by the key.
    const char* missingLog;
    // A lookup of an empty or absent key gives null without a log.
    bool silentEmptyLookup = false;
    // The field that holds the record node's position among all child nodes of the root (comments and other
    // nodes counted), in decimal from `positionBase`.
    std::string R::*position = nullptr;
    int positionBase = 0;
};

// The reader of a record sheet: each element child of the root is one record whatever its name, its fields the
// attributes of the names its record lists. `Reader` gives the rules as `static constexpr SheetRules<R> kRules`;
// `R` lists its fields in `static std::span<const SheetField<R>> SheetFields()`.
template <class Reader, class R> class SheetReader
{
public:
    using Record = R;
    using Table = SheetTable<R>;

    // Loads the sheet at `path` through the resources; a missing sheet is an error raised to the caller.
    explicit SheetReader(std::string_view path) : SheetReader(SheetText::Load(path)) {}
    explicit SheetReader(const SheetText& sheet) { Read(sheet, nullptr); }

    // The table; null when the sheet was not well-formed XML.
    const std::shared_ptr<Table>& Data() const { return m_data; }
    void SetData(std::shared_ptr<Table> data) { m_data = std::move(data); }

    // The record of the key, or null after the rule's error log followed by the key.
    std::shared_ptr<R> GetInfoByName(std::optional<std::string_view> key) const
    {
        constexpr const SheetRules<R>& rules = Reader::kRules;
        if (rules.silentEmptyLookup && (!key || key->empty())) {
            return nullptr;
        }
        std::shared_ptr<R> found = m_data ? m_data->Find(key.value_or(std::string_view())) : nullptr;
        if (!found) {
            engine::Log::Error(std::string(rules.missingLog) + std::string(key.value_or(std::string_view())));
        }
        return found;
    }

protected:
    using Repair = std::function<void(R&)>;

    // An empty table.
    SheetReader() : m_data(std::make_shared<Table>()) {}
    // Loads the sheet, each record passing through `repair` after its fields are read.
    SheetReader(const SheetText& sheet, const Repair& repair) { Read(sheet, repair); }

private:
    void Read(const SheetText& sheet, const Repair& repair)
    {
        std::unique_ptr<SheetDocument> document = SheetDocument::Parse(sheet);
        if (!document) {
            return;
        }
        auto table = std::make_shared<Table>();
        int position = 0;
        for (pugi::xml_node node : document->Root().children()) {
            int here = position++;
            if (node.type() != pugi::node_element) {
                continue;
            }
            auto record = std::make_shared<R>();
            try {
                ReadFields<R>(*record, node);
            } catch (const std::runtime_error& e) {
                SheetDocument::Fail(sheet.path, std::string(e.what()) + " (node " + std::to_string(here) + ")");
            }
            Place(*table, std::move(record), here, sheet.path, repair);
        }
        m_data = std::move(table);
    }

    // The attributes of the record's fields. A record that extends another record's fields (it names that record
    // `SheetBase`) reads those first, then its own.
    template <class Fields> static void ReadFields(R& record, const pugi::xml_node& node)
    {
        if constexpr (requires { typename Fields::SheetBase; }) {
            ReadFields<typename Fields::SheetBase>(record, node);
        }
        for (const auto& field : Fields::SheetFields()) {
            pugi::xml_attribute attribute = node.attribute(field.name);
            field.read(record, attribute ? attribute.value() : nullptr);
        }
    }

    static void Place(Table& table, std::shared_ptr<R> record, int position, const std::string& path,
                      const Repair& repair)
    {
        constexpr const SheetRules<R>& rules = Reader::kRules;
        if (rules.position != nullptr) {
            (*record).*rules.position = std::to_string(position + rules.positionBase);
        }
        if (repair) {
            repair(*record);
        }
        const std::string key = (*record).*rules.key;
        if (rules.dropEmptyKey && key.empty()) {
            return;
        }
        switch (rules.repeat) {
        case SheetRepeat::Replace:
            table.Set(key, std::move(record));
            return;
        case SheetRepeat::Fail:
            if (!table.Add(key, std::move(record))) {
                SheetDocument::Fail(path, "An item with the same key has already been added. Key: " + key + " (node " +
                                              std::to_string(position) + ")");
            }
            return;
        case SheetRepeat::KeepFirst:
            if (!table.Add(key, std::move(record))) {
                if (rules.repeatError != nullptr) {
                    engine::Log::Error(rules.repeatError + key);
                } else if (rules.repeatLogsKey) {
                    engine::Log::Info(key);
                }
            }
            return;
        }
    }

    std::shared_ptr<Table> m_data;
};
