/*
 * Gives scripts a dictionary with text keys, backed by std::map. DictionaryBinding holds the
 * operations as static functions on the map, and DictionaryRows lists them under their script
 * names, so a binding for a new value type only has to choose V.
 */
#pragma once

#include "engine/lua/LuaStub.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The members of a bound dictionary from text to V over std::map, shared by every dictionary binding.
template <class V> struct DictionaryBinding
{
    using Map = std::map<std::string, V>;

    static std::shared_ptr<Map> New() { return std::make_shared<Map>(); }
    // Never overwrites: a key already present throws and the held value stays. SetItem is the call
    // that replaces.
    static void Add(Map& m, const std::string& key, V value)
    {
        if (!m.emplace(key, std::move(value)).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        }
    }
    static bool Remove(Map& m, const std::string& key) { return m.erase(key) > 0; }
    static bool ContainsKey(Map& m, const std::string& key) { return m.count(key) > 0; }
    // Compares entry by entry, so V needs operator== and the cost grows with the size; for a
    // shared_ptr this means the same object, not equal contents.
    static bool ContainsValue(Map& m, V value)
    {
        for (const auto& [key, held] : m) {
            if (held == value) {
                return true;
            }
        }
        return false;
    }
    // On a missing key the out value is left untouched, where GetItem throws instead.
    static bool TryGetValue(Map& m, const std::string& key, engine::Out<V>& value)
    {
        auto it = m.find(key);
        if (it == m.end()) {
            return false;
        }
        value.value = it->second;
        return true;
    }
    static void Clear(Map& m) { m.clear(); }
    static V GetItem(Map& m, const std::string& key)
    {
        auto it = m.find(key);
        if (it == m.end()) {
            throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
        }
        return it->second;
    }
    // operator[] first creates a default V for a new key, so V must be default-constructible.
    static void SetItem(Map& m, const std::string& key, V value) { m[key] = std::move(value); }
    static int Count(Map& m) { return static_cast<int>(m.size()); }
    // A copy in the map's sorted key order, so later changes to the map do not affect it. Values
    // uses the same order: with "b" and "a" added, index 0 belongs to "a" in both.
    static std::vector<std::string> Keys(Map& m)
    {
        std::vector<std::string> keys;
        for (const auto& entry : m) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    static std::vector<V> Values(Map& m)
    {
        std::vector<V> values;
        for (const auto& entry : m) {
            values.push_back(entry.second);
        }
        return values;
    }
};

template <class V> struct DictionaryRows
{
    using B = DictionaryBinding<V>;
    static constexpr engine::LuaMethodEntry kMethods[] = {
        {"Add", engine::LuaMethod<&B::Add>},
        {"Remove", engine::LuaMethod<&B::Remove>},
        {"ContainsKey", engine::LuaMethod<&B::ContainsKey>},
        {"ContainsValue", engine::LuaMethod<&B::ContainsValue>},
        {"TryGetValue", engine::LuaMethod<&B::TryGetValue>},
        {"Clear", engine::LuaMethod<&B::Clear>},
        {"get_Item", engine::LuaMethod<&B::GetItem>},
        {"set_Item", engine::LuaMethod<&B::SetItem>},
        {"New", engine::LuaNew<&B::New>},
        {"GetClassType", engine::LuaGetClassType},
    };
    // Getters without setters, so scripts can only read these.
    static constexpr engine::LuaFieldEntry kFields[] = {
        {"Count", engine::LuaGetter<&B::Count>},
        {"Keys", engine::LuaGetter<&B::Keys>},
        {"Values", engine::LuaGetter<&B::Values>},
    };
};
