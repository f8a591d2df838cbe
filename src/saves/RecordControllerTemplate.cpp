// The general data template: a set of loose general records kept apart from any slot.
#include "saves/RecordController.h"

#include "data/GeneralInfo.h"
#include "saves/Encryption.h"
#include "saves/RecordError.h"
#include "saves/RecordFile.h"
#include "saves/RecordReader.h"
#include "saves/RecordWriter.h"
#include "saves/RecordXMLText.h"

#include <filesystem>

// Stores a set of generals in one packed template file and reads it back, independent of the save
// slots. Saving writes each general as a GeneralsInfo element through this controller's setters,
// packs the text and replaces the file. Loading goes the other way and builds a dictionary keyed
// by general name. Both directions leave out names starting with GuardNamePrefix, and both move
// m_node from element to element, so a node set earlier is not kept.
void RecordController::SaveGeneralDataTemplate(const DataManager::GeneralDictionary& dicData)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("GeneralDataTemplate");
    for (const auto& [key, general] : dicData) {
        if (!general || general->Name.empty()) {
            // Thrown before any file is touched, so one nameless general abandons the whole save
            // and the earlier template stays.
            throw RecordError("the template cannot hold a general without a name");
        }
        if (general->Name.starts_with(GuardNamePrefix)) {
            continue;
        }
        // WriteGeneral gets this controller, whose setters write to m_node, so the new element
        // must be set first.
        m_node = root.append_child("GeneralsInfo");
        RecordWriter::WriteGeneral(*this, *general, false);
    }
    const std::string text = RecordXMLText::Save(root);
    std::vector<uint8_t> packed =
        Encryption::Encrypt(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    const std::filesystem::path file = GeneralDataTemplatePath();
    std::filesystem::create_directories(file.parent_path());
    // Through a temporary file, so that a crash while writing keeps the earlier template.
    RecordFile::WriteReplacing(file, file.string() + ".tmp", packed, 0);
}

std::shared_ptr<DataManager::GeneralDictionary> RecordController::LoadGeneralDataTemplate()
{
    auto dictionary = std::make_shared<DataManager::GeneralDictionary>();
    const std::filesystem::path file = GeneralDataTemplatePath();
    // No template yet is a normal case: the caller gets an empty dictionary, not null.
    if (!std::filesystem::exists(file)) {
        return dictionary;
    }
    std::vector<uint8_t> payload = ReadPayload(file);
    std::unique_ptr<pugi::xml_document> document = RecordXMLText::Parse(
        std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()), "the general template");
    for (const pugi::xml_node& element : document->document_element().children("GeneralsInfo")) {
        // The getters below read from m_node, so it has to point at this element before the first
        // of them.
        m_node = element;
        auto general = std::make_shared<GeneralInfo>();
        // A missing Status becomes empty text, while a missing Name below stops the load.
        general->Status = GetXMLData<std::optional<std::string>>("Status").value_or(std::string());
        std::optional<std::string> name = GetXMLData<std::optional<std::string>>("Name");
        if (!name) {
            throw RecordError("a template general without a name");
        }
        general->Name = *name;
        if (general->Name.starts_with(GuardNamePrefix)) {
            continue;
        }
        RecordReader::ReadGeneralValues(*this, *general, false);
        RecordReader::ReadUseTime(*this, *general);
        // Names are the keys, so a second general of the same name fails the whole load instead of
        // one silently displacing the other.
        if (!dictionary->Add(general->Name, general)) {
            throw RecordError("the template holds " + general->Name + " twice");
        }
    }
    return dictionary;
}
