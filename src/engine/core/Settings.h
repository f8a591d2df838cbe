#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The persistent key-value store: int, float and string values in a small XML file in the data folder.
// Values change in memory; Save writes the file atomically (a temporary file, then rename). A damaged file
// is set aside (renamed with ".damaged") and the defaults are used, with a warning.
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

    // The store of the current application: its file is "settings.xml" in the data folder.
    class Store
    {
    public:
        using Value = std::variant<int, float, std::string>;
        explicit Store(std::filesystem::path file);
        std::map<std::string, Value> values;
        std::filesystem::path file;
        bool Write() const;
    };
    static Store& Current();
};

} // namespace engine
