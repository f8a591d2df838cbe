#pragma once

#include "archive/INIFileReader.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/MemoryStreams.h"
#include "saves/Encryption.h"
#include "TianxiaSourcePaths.h"

#include <filesystem>
#include <string>
#include <vector>

// The legacy files of the converter's fixtures, and the store's sheets as text, for the converter tests.
namespace converter_test {

inline std::filesystem::path Legacy(const std::string& relative = "")
{
    return std::filesystem::path(TIANXIA_FIXTURES) / "converter" / "legacy" / relative;
}

// Records as "key=value,key=value" joined by " | ", in order.
inline std::string Shown(const std::vector<kq2toxml::SectionRecord>& records)
{
    std::string text;
    for (const auto& record : records) {
        text += text.empty() ? "" : " | ";
        std::string line;
        for (const auto& [key, value] : record.items) {
            line += (line.empty() ? "" : ",") + key + "=" + value;
        }
        text += line;
    }
    return text;
}

// The stored entry's bytes decompressed: the sheet's XML text; empty when there is no such entry.
inline std::string StoredSheet(const std::string& pack, const std::string& path)
{
    auto found = kq2toxml::Kq02ToModHandler::DicPackInfo.find(pack);
    if (found == kq2toxml::Kq02ToModHandler::DicPackInfo.end()) {
        return "";
    }
    const kq2toxml::ModFileHeadInfo* entry = found->second->Find(path);
    if (entry == nullptr || !entry->Buffer) {
        return "";
    }
    std::vector<uint8_t> xml = Encryption::Decrypt(*entry->Buffer);
    return std::string(xml.begin(), xml.end());
}

// The entry paths of a pack in order.
inline std::vector<std::string> EntryPaths(const std::string& pack)
{
    std::vector<std::string> paths;
    auto found = kq2toxml::Kq02ToModHandler::DicPackInfo.find(pack);
    if (found != kq2toxml::Kq02ToModHandler::DicPackInfo.end()) {
        for (const auto& entry : found->second->Entries()) {
            paths.push_back(entry->Path);
        }
    }
    return paths;
}

// An empty store with the output root "out", for one test.
struct FreshStore
{
    FreshStore()
    {
        kq2toxml::Kq02ToModHandler::ResetStore();
        kq2toxml::Kq02ToModHandler::outDir = "out";
    }
    ~FreshStore() { kq2toxml::Kq02ToModHandler::ResetStore(); }
};

} // namespace converter_test
