#pragma once

#include "data/DataManager.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

class GeneralInfo;
class RecordController;

// The documents of one save being built from the running game, section by section, so that the writer can
// spread the sections over frames. Each step fills whole elements through the controller's m_node.
class RecordWriter
{
public:
    static constexpr int GeneralsPerFrame = 100;

    explicit RecordWriter(RecordController& controller);

    // The head document, serialised at once, and the main document's root with Misc. RecordError when the
    // player's king is not in the store.
    void WriteHeadAndMisc();
    void WriteKings();
    void WriteCities();
    void WritePaths();
    // Writes generals from where the last call stopped; false once GeneralsPerFrame more have been written and
    // more remain, true when all are written.
    bool WriteGenerals();
    void WriteArmies();
    // The events, the granted special kills and the dungeon state.
    void WriteTail();
    // The head text, a line feed and the main document.
    std::string Payload() const;

    // The general's attributes in the slot order; the template leaves out Description.
    static void WriteGeneral(RecordController& controller, GeneralInfo& general, bool withDescription);

private:
    pugi::xml_node Append(const char* name);

    RecordController& m_controller;
    std::string m_head;
    pugi::xml_document m_document;
    pugi::xml_node m_root;
    std::shared_ptr<DataManager::GeneralDictionary> m_generals;
    size_t m_generalPosition = 0;
    int m_generalsWritten = 0;
};
