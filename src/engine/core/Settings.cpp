/*
 * Keeps typed settings in a map in memory and mirrors them to an XML file. The first access
 * through Current builds the Store, which reads and parses the file; later getters and setters
 * touch just the map. Setters, and deletions that remove something, raise the changed flag, and a
 * successful Write lowers it, which is how SaveIfChanged knows whether there is work. A file that
 * fails to parse is renamed out of the way, and if that fails too, Write refuses for the life of
 * that Store.
 */
#include "engine/core/Settings.h"

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

struct SettingsService
{
    std::unique_ptr<Settings::Store> store;
};

// Succeeds just when the number takes up the whole text: "12" passes, "12x" stops at the x and
// fails, and so do an empty string, a leading space and an int out of range. from_chars ignores
// the locale, so a file written under one reads the same under another.
template <class T>
bool ParseNumber(const char* text, T& out)
{
    std::string_view s(text);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Without a precision, to_chars gives the shortest text that reads back as the same float, such as
// 0.1 for 0.1f, so saving and loading again does not shift a value.
std::string FloatText(float v)
{
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? p : buf);
}

// The first of "<file>.damaged", "<file>.damaged.1", ... that is free, taken by the damaged file; empty when
// it cannot be moved (with the reason in `error`).
std::filesystem::path SetAside(const std::filesystem::path& file, std::error_code& error)
{
    constexpr int kMaxCopies = 1000;
    for (int n = 0; n < kMaxCopies; ++n) {
        std::filesystem::path aside = file;
        aside += n == 0 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        // A name already taken leads on to the next number, up to ".damaged.999"; a different
        // error ends the search at once.
        if (FileSystem::RenameWithoutReplacing(file, aside, error)) {
            return aside;
        }
        if (error != std::errc::file_exists) {
            return {};
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

} // namespace

// One bad entry rejects the whole text: an unknown element, an empty or absent key, or a number
// that does not parse. An absent value reads as an empty string, which fails for int and float but
// is kept for string. When a key occurs twice the later entry wins, even with another type.
bool Settings::Store::Parse(std::string_view text, std::map<std::string, Value>& values)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) {
        return false;
    }
    pugi::xml_node root = doc.child("settings");
    if (!root) {
        return false;
    }
    for (pugi::xml_node n : root.children()) {
        std::string type = n.name();
        std::string key = n.attribute("key").as_string();
        const char* value = n.attribute("value").as_string();
        if (key.empty()) {
            return false;
        }
        if (type == "int") {
            int v = 0;
            if (!ParseNumber(value, v)) {
                return false;
            }
            values[key] = v;
        } else if (type == "float") {
            float v = 0;
            if (!ParseNumber(value, v)) {
                return false;
            }
            values[key] = v;
        } else if (type == "string") {
            values[key] = std::string(value);
        } else {
            return false;
        }
    }
    return true;
}

Settings::Store::Store(std::filesystem::path f) : file(std::move(f))
{
    std::error_code ec;
    // symlink_status does not follow links, so a link to nowhere counts as present and goes on to
    // the read. No file at all is a normal start with no values and no warning.
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) {
        return;
    }
    std::optional<std::string> text = FileSystem::ReadAllText(file, MaxFileBytes);
    if (text && Parse(*text, values)) {
        return;
    }
    // Parse may have stored some entries before it met the bad one; half a file must not mix with
    // the defaults.
    values.clear();
    std::filesystem::path aside = SetAside(file, ec);
    if (aside.empty()) {
        writable = false;
        Log::Error("Settings file " + file.string() + " is damaged and could not be moved aside (" + ec.message() +
                   "); it is kept as it is, the defaults are used and settings are not saved");
        return;
    }
    Log::Warning("Settings file " + file.string() + " is damaged; it was moved to " + aside.string() +
                 " and the defaults are used");
}

bool Settings::Store::Write()
{
    if (!writable) {
        Log::Error("Settings: not writing over the damaged file " + file.string());
        return false;
    }
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("settings");
    for (auto& [key, value] : values) {
        pugi::xml_node n;
        if (auto* i = std::get_if<int>(&value)) {
            n = root.append_child("int");
            n.append_attribute("key") = key.c_str();
            // pugixml copies the text, so the temporary string may die at the end of the
            // statement.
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
    // Cleared after the write has succeeded, so values that could not be written stay pending for
    // SaveIfChanged.
    changed = false;
    return true;
}

Settings::Store& Settings::Current()
{
    auto& service = Application::Get().Service<SettingsService>();
    // Built on first use, so the file is not read until a setting is asked for.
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
    // There is no conversion between types: a key stored as int 3 gives GetFloat its default, not
    // 3.0.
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

namespace {
void Set(const std::string& key, Settings::Store::Value value)
{
    Settings::Store& store = Settings::Current();
    store.values[key] = std::move(value);
    // Raised even when the new value equals the old one, so the next SaveIfChanged writes.
    store.changed = true;
}
} // namespace

void Settings::SetInt(const std::string& key, int value)
{
    Set(key, value);
}

void Settings::SetFloat(const std::string& key, float value)
{
    Set(key, value);
}

void Settings::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

bool Settings::HasKey(const std::string& key)
{
    return Current().values.contains(key);
}

void Settings::DeleteKey(const std::string& key)
{
    Store& store = Current();
    // The erase stands on the left of || so that it runs even when changed is already true.
    store.changed = store.values.erase(key) > 0 || store.changed;
}

void Settings::DeleteAll()
{
    Store& store = Current();
    // Worked out before the clear, while the map still tells whether there was anything to remove.
    store.changed = !store.values.empty() || store.changed;
    store.values.clear();
}

bool Settings::Save()
{
    return Current().Write();
}

bool Settings::SaveIfChanged()
{
    // Looks the service up instead of going through Current, which would create the store and read
    // the file just to find nothing to write.
    Application* app = Application::Current();
    SettingsService* service = app != nullptr ? app->FindService<SettingsService>() : nullptr;
    if (service == nullptr || !service->store || !service->store->changed) {
        return true;
    }
    return service->store->Write();
}

} // namespace engine
