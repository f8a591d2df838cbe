/*
 * Turns each child element of the message sheet into a named text and looks these texts up by
 * name. The table is filled locally and stored in the member only after the loop, so a sheet that
 * does not parse leaves the member null.
 */
#include "data/XMLReadMessage.h"

#include "data/SheetDocument.h"
#include "engine/core/Log.h"
#include "engine/ui/TextTools.h"

XMLReadMessage::XMLReadMessage(std::string_view path) : XMLReadMessage(SheetText::Load(path)) {}

XMLReadMessage::XMLReadMessage(const SheetText& sheet)
{
    std::unique_ptr<SheetDocument> document = SheetDocument::Parse(sheet);
    if (!document) {
        return;
    }
    auto table = std::make_shared<Table>();
    for (pugi::xml_node node : document->Root().children()) {
        // Nodes such as comments carry no message.
        if (node.type() != pugi::node_element) {
            continue;
        }
        auto message = std::make_shared<DataMessage>();
        message->Name = node.name();
        message->Value = SheetDocument::InnerText(node);
        if (!table->Add(message->Name, message)) {
            SheetDocument::Fail(sheet.path, "An item with the same key has already been added. Key: " + message->Name);
        }
    }
    m_data = std::move(table);
}

std::shared_ptr<DataMessage> XMLReadMessage::GetInfoByName(std::optional<std::string_view> key) const
{
    // An absent key becomes the empty text and is looked up like any other, so it too logs the
    // error when nothing is found.
    std::string trimmed(engine::TextTools::TrimWhiteSpace(key.value_or(std::string_view())));
    std::shared_ptr<DataMessage> found = m_data ? m_data->Find(trimmed) : nullptr;
    if (!found) {
        engine::Log::Error("对话信息编号不存在! key: " + trimmed);
    }
    return found;
}
