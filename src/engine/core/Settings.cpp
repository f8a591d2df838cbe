#include "engine/core/Settings.h"

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <charconv>
#include <sstream>
#include <pugixml.hpp>

namespace engine {

namespace {

struct SettingsService
{
    std::unique_ptr<Settings::Store> store;
};

template <class T>
bool ParseNumber(const char* text, T& out)
{
    std::string_view s(text);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::string FloatText(float v)
{
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? p : buf);
}

// Reads the file into values; false when the file exists but cannot be understood.
bool ReadFile(const std::filesystem::path& file, std::map<std::string, Settings::Store::Value>& values)
{
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) {
        return false;
    }
    pugi::xml_node root = doc.child("settings");
    if (!root) {
        return false;
    }
    for (pugi::xml_node n : root.children()) {
        std::string type = n.name();
        std::string key = n.attribute("key").as_string();
        const char* text = n.attribute("value").as_string();
        if (key.empty()) {
            return false;
        }
        if (type == "int") {
            int v = 0;
            if (!ParseNumber(text, v)) {
                return false;
            }
            values[key] = v;
        } else if (type == "float") {
            float v = 0;
            if (!ParseNumber(text, v)) {
                return false;
            }
            values[key] = v;
        } else if (type == "string") {
            values[key] = std::string(text);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

Settings::Store::Store(std::filesystem::path f) : file(std::move(f))
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return;
    }
    if (!ReadFile(file, values)) {
        values.clear();
        std::filesystem::path aside = file;
        aside += ".damaged";
        std::filesystem::rename(file, aside, ec);
        Log::Warning("Settings file " + file.string() + " is damaged; it was moved to " + aside.string() +
                     " and the defaults are used");
    }
}

bool Settings::Store::Write() const
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("settings");
    for (auto& [key, value] : values) {
        pugi::xml_node n;
        if (auto* i = std::get_if<int>(&value)) {
            n = root.append_child("int");
            n.append_attribute("key") = key.c_str();
            n.append_attribute("value") = std::to_string(*i).c_str();
        } else if (auto* f = std::get_if<float>(&value)) {
            n = root.append_child("float");
            n.append_attribute("key") = key.c_str();
            n.append_attribute("value") = FloatText(*f).c_str();
        } else {
            n = root.append_child("string");
            n.append_attribute("key") = key.c_str();
            n.append_attribute("value") = std::get<std::string>(value).c_str();
        }
    }
    std::ostringstream text;
    doc.save(text, "  ");
    if (!FileSystem::WriteAtomically(file, text.str())) {
        Log::Error("Settings: cannot write " + file.string());
        return false;
    }
    return true;
}

Settings::Store& Settings::Current()
{
    auto& service = Application::Get().Service<SettingsService>();
    if (!service.store) {
        service.store = std::make_unique<Store>(Application::Get().DataFolder() / "settings.xml");
    }
    return *service.store;
}

namespace {
// The stored value when the key holds a value of type T, else the default.
template <class T>
T Get(const std::string& key, const T& defaultValue)
{
    auto& values = Settings::Current().values;
    auto it = values.find(key);
    if (it == values.end()) {
        return defaultValue;
    }
    const T* v = std::get_if<T>(&it->second);
    return v != nullptr ? *v : defaultValue;
}
} // namespace

int Settings::GetInt(const std::string& key, int defaultValue)
{
    return Get(key, defaultValue);
}

float Settings::GetFloat(const std::string& key, float defaultValue)
{
    return Get(key, defaultValue);
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue)
{
    return Get(key, defaultValue);
}

void Settings::SetInt(const std::string& key, int value)
{
    Current().values[key] = value;
}

void Settings::SetFloat(const std::string& key, float value)
{
    Current().values[key] = value;
}

void Settings::SetString(const std::string& key, const std::string& value)
{
    Current().values[key] = value;
}

bool Settings::HasKey(const std::string& key)
{
    return Current().values.contains(key);
}

void Settings::DeleteKey(const std::string& key)
{
    Current().values.erase(key);
}

void Settings::DeleteAll()
{
    Current().values.clear();
}

bool Settings::Save()
{
    return Current().Write();
}

} // namespace engine
