#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The persistent key-value store: int, float and string values in a small XML file in the data folder.
// Values change in memory; Save writes the file atomically (a temporary file, then rename). A file that cannot
// be read as settings (damaged text, a folder or a FIFO in its place) is set aside under a name no earlier copy
// has ("settings.xml.damaged", then ".damaged.1", ...) and the defaults are used, with a warning. When it cannot
// be set aside, that is an error, and the file is kept as it is: nothing is written over it in this run.
class Settings
{
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file; false (with an error logged) when it cannot be written.
    static bool Save();
    // Writes the file when values changed since it was read or saved (the application's quit); true when there
    // was nothing to write.
    static bool SaveIfChanged();

    // The store of the current application: its file is "settings.xml" in the data folder.
    class Store
    {
    public:
        using Value = std::variant<int, float, std::string>;
        // Reads the file, setting it aside when it is damaged.
        explicit Store(std::filesystem::path file);
        std::map<std::string, Value> values;
        std::filesystem::path file;
        // Values changed since the file was read or written.
        bool changed = false;
        // False when a damaged file could not be set aside: it is never written over.
        bool writable = true;
        bool Write();

        // Settings text into values; false when it is damaged (values then hold what was read before).
        static bool Parse(std::string_view text, std::map<std::string, Value>& values);
        // The largest settings file read; a larger one counts as damaged.
        static constexpr size_t MaxFileBytes = 1 << 20;
    };
    static Store& Current();
};

} // namespace engine
