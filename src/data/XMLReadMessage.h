#pragma once

#include "data/DataMessage.h"
#include "data/SheetTable.h"
#include "data/SheetText.h"

#include <memory>
#include <optional>
#include <string_view>

// The reader of the message texts ("Config/kq02/Message"): one text per child element of the root, keyed by the
// element's name; a repeated name fails the load.
class XMLReadMessage
{
public:
    using Table = SheetTable<DataMessage>;

    explicit XMLReadMessage(std::string_view path);
    explicit XMLReadMessage(const SheetText& sheet);

    // The table; null when the sheet was not well-formed XML.
    const std::shared_ptr<Table>& Data() const { return m_data; }
    void SetData(std::shared_ptr<Table> data) { m_data = std::move(data); }

    // The message of the name with white space trimmed off, or null after the error "对话信息编号不存在! key: " +
    // the trimmed name.
    std::shared_ptr<DataMessage> GetInfoByName(std::optional<std::string_view> key) const;

private:
    std::shared_ptr<Table> m_data;
};
