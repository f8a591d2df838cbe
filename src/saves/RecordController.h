#pragma once

#include "data/DataManager.h"
#include "data/InsertionOrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "framework/Callback.h"
#include "saves/RecordHeadInfo.h"

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The save controller: the slot files of the running game (writer, loader, slot list, deletion, the dungeon
// backup ring) and the general data template, with the value coding they share. Main thread only.
class RecordController
{
public:
    static constexpr const char* GameName = "Varnekmq02";
    // The slot list's line for an empty or unreadable slot.
    static constexpr const char* EmptyString = "< 空 记 录 >";
    static constexpr const char* SavingTips = "正在保存...";
    static constexpr const char* SaveFailedMessage = "保存出错, 请重新保存!";
    static constexpr const char* LoadFailedMessage = "加载存档失败:";
    // A packed slot shorter than this cannot hold a game; it is never kept.
    static constexpr size_t MinSlotBytes = 1025;
    // A slot frame that claims to hold more than this is refused before it is decoded: no game comes near it,
    // and a tampered header must not make the game allocate gigabytes.
    static constexpr int64_t MaxSlotPayload = int64_t(64) << 20;
    static constexpr const char* GuardNamePrefix = "禁卫军";

    // Made on first use and kept for the run.
    static RecordController& Instance();
    static const std::shared_ptr<RecordController>& SharedInstance();
    // Drops the instance and the busy state (tests).
    static void Reset();

    // The element the value coding writes to and the typed reader reads from.
    pugi::xml_node m_node;

    // ---- value coding ----
    // Sets attribute `property` of m_node to the coded value.
    void SetXMLData(const char* property, std::nullptr_t);
    void SetXMLData(const char* property, const std::string& value);
    void SetXMLData(const char* property, const char* value);
    void SetXMLData(const char* property, int value);
    void SetXMLData(const char* property, bool value);
    void SetXMLData(const char* property, const engine::Vector3& value);
    void SetXMLData(const char* property, const std::vector<std::string>& value);
    void SetXMLData(const char* property, const std::vector<int>& value);
    // The typed reader of attribute `property` of m_node: std::optional<std::string> (text; none when absent),
    // int, bool, engine::Vector3, std::vector<std::string> (text list), std::vector<int> (integer list),
    // std::optional<std::vector<std::string>> (text array). A value that does not convert throws RecordError.
    template <class T> T GetXMLData(const char* property) const;

    static std::string GetHeadInfoString(const RecordHeadInfo& info);
    static std::string ListToString(const std::vector<std::string>* list);
    // Keys and values alternately, joined with "|".
    static std::string DictionaryToString(const InsertionOrderedMap<std::string, std::string>* map);
    // Pairs of "|"-separated pieces; an unpaired last piece is ignored, a repeated key keeps its last value.
    static InsertionOrderedMap<std::string, std::string> StringToDictionary(const std::string* text);
    static std::string GetIOSPath(const std::string& path) { return path; }
    // "(x, y, z)" with two decimals each.
    static std::string Vector3ToString(const engine::Vector3& value);
    // The first and last character dropped, three ","-separated numbers; RecordError otherwise.
    static engine::Vector3 StringToVector3(std::string_view rString);
    static std::vector<std::string> StringToList(const std::string* str);
    // A decimal integer within 32 bits, optional sign, XML blanks around it; none otherwise.
    static std::optional<int> ParseInt(std::string_view text);

    // ---- slot files ----
    // SaveDir + "MOD_DROLM" + index, without extension.
    static std::filesystem::path SlotBase(int index);
    static std::filesystem::path SlotPath(int index);
    // The payload of a slot or template file: read (at most what a capped frame can need), its frame size
    // checked against MaxSlotPayload, decoded. RecordError for a file that cannot be read or is oversized.
    static std::vector<uint8_t> ReadPayload(const std::filesystem::path& file);
    // Writes the packed form of bytes to the file, creating or replacing it.
    static void Encrypt(std::span<const uint8_t> bytes, const std::filesystem::path& file);
    static std::vector<uint8_t> Decrypt(const std::filesystem::path& file);

    // ---- writer ----
    // Starts a save of the running game into slot `index` (its first step runs inside this call) and gives the
    // head text of the player's king; a save already running refuses it with the empty text. onComplete is called
    // once on every outcome, a refusal and a failed write included (LastSaveSucceeded tells which).
    std::string SaveRecord(int index, Callback<> onComplete);
    // The same, telling the completion whether the slot file now holds the game.
    std::string SaveRecordChecked(int index, std::function<void(bool saved)> onDone);
    // The routine of one save; it uses nothing of this controller, so it may outlive it.
    static engine::Routine SaveRecordEnum(int index, std::function<void(bool saved)> onDone);
    // One busy state for every controller, so that a second controller made by a script cannot start a second
    // writer.
    static bool IsSaving();
    static bool LastSaveSucceeded();
    // The payload of the running game (head text, line feed, main document), built in one go; the writer builds
    // the same bytes over several frames.
    std::string BuildPayload();

    // ---- loader ----
    // Restores the game of slot `index`. A missing file changes nothing and shows nothing (false). Every other
    // failure shows LoadFailedMessage with its reason and leaves the running game exactly as it was (false);
    // refused while a save is being written.
    bool LoadRecord(int index);
    static bool LastLoadSucceeded();
    // Parses the payload and builds the game it holds aside, then puts it in place of the running game; throws
    // RecordError (nothing changed) when the payload does not hold a whole game.
    void ApplyPayload(std::string_view payload);

    // ---- slot list, deletion, dungeon backups ----
    using HeadInfoCallback = std::function<void(int place, const std::string& text)>;
    // Ten placeholders at once, then the head texts of slot files 10 down to 1, one per frame.
    void GetHeadInfo_LUA(engine::LuaFunction func);
    void GetHeadInfo_LUA(HeadInfoCallback func);
    engine::Routine GetHeadInfo(HeadInfoCallback func);
    // Reports the head of slot file i + 1; any failure is logged and func is not called.
    void GetOneHeadInfo_Lua(int i, const HeadInfoCallback& func);
    void DeleteRecord(int index);
    int GetFubenBackIndex();

    // ---- general data template ----
    void SaveGeneralDataTemplate(const DataManager::GeneralDictionary& dicData);
    std::shared_ptr<DataManager::GeneralDictionary> LoadGeneralDataTemplate();
    static std::filesystem::path GeneralDataTemplatePath();

private:
    void SetXMLText(const char* property, std::string_view text);
    const char* Attribute(const char* property) const;

    // Shared by every controller (see IsSaving).
    static inline bool ms_isSaving = false;
    static inline bool ms_lastSaveSucceeded = false;
    static inline bool ms_lastLoadSucceeded = false;
    static inline std::shared_ptr<RecordController> ms_instance;
};

template <> std::optional<std::string> RecordController::GetXMLData(const char* property) const;
template <> int RecordController::GetXMLData(const char* property) const;
template <> bool RecordController::GetXMLData(const char* property) const;
template <> engine::Vector3 RecordController::GetXMLData(const char* property) const;
template <> std::vector<std::string> RecordController::GetXMLData(const char* property) const;
template <> std::vector<int> RecordController::GetXMLData(const char* property) const;
template <> std::optional<std::vector<std::string>> RecordController::GetXMLData(const char* property) const;
