#pragma once

#include "data/SheetTable.h"
#include "engine/lua/LuaStub.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// An equality of names for a dictionary of records. The store's dictionaries compare names exactly; a script may
// hand one over, and a dictionary keeps it for its Comparer field.
struct NameComparer : std::function<bool(const std::string&, const std::string&)>
{
    using std::function<bool(const std::string&, const std::string&)>::function;
};

// The members of a bound dictionary from a name to a record (Dictionary<string,GeneralInfo> and its kin) over the
// store's own tables, which keep the order names were added in.
template <class R> struct RecordDictionaryBinding
{
    using Table = SheetTable<R>;
    using V = std::shared_ptr<R>;

    static std::shared_ptr<Table> New() { return std::make_shared<Table>(); }
    static std::shared_ptr<Table> WithCapacity(int capacity)
    {
        if (capacity < 0) {
            throw std::out_of_range("Non-negative number required.");
        }
        return New();
    }
    static std::shared_ptr<Table> Copy(Table& other) { return std::make_shared<Table>(other); }
    // Names are compared exactly whatever the comparer, so it is read and not kept.
    static std::shared_ptr<Table> WithComparer(NameComparer) { return New(); }
    static std::shared_ptr<Table> WithCapacityAndComparer(int capacity, NameComparer) { return WithCapacity(capacity); }
    static std::shared_ptr<Table> CopyWithComparer(Table& other, NameComparer) { return Copy(other); }

    static V GetItem(Table& t, const std::string& key)
    {
        if (!t.ContainsKey(key)) {
            throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
        }
        return t.Find(key);
    }
    static void SetItem(Table& t, const std::string& key, V value) { t.Set(key, std::move(value)); }
    static void Add(Table& t, const std::string& key, V value)
    {
        if (!t.Add(key, std::move(value))) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        }
    }
    static void Clear(Table& t) { t = Table(); }
    static bool ContainsKey(Table& t, const std::string& key) { return t.ContainsKey(key); }
    static bool ContainsValue(Table& t, V value)
    {
        for (const auto& entry : t) {
            if (entry.second == value) {
                return true;
            }
        }
        return false;
    }
    // The serialisation hooks of the base dictionary: nothing in the game serialises a dictionary this way.
    static void GetObjectData(Table&, const engine::Value&, const engine::Value&) {}
    static void OnDeserialization(Table&, const engine::Value&) {}
    static bool Remove(Table& t, const std::string& key) { return t.Remove(key); }
    static bool TryGetValue(Table& t, const std::string& key, engine::Out<V>& value)
    {
        value.value = t.Find(key);
        return value.value != nullptr || t.ContainsKey(key);
    }
    // The enumerator of a dictionary: the script walks a snapshot of its records.
    static std::shared_ptr<std::vector<V>> GetEnumerator(Table& t) { return Values(t); }

    static int Count(Table& t) { return static_cast<int>(t.Count()); }
    static engine::Value Comparer(Table&) { return {}; }
    static std::shared_ptr<std::vector<std::string>> Keys(Table& t)
    {
        return std::make_shared<std::vector<std::string>>(t.Keys());
    }
    static std::shared_ptr<std::vector<V>> Values(Table& t)
    {
        auto values = std::make_shared<std::vector<V>>();
        for (const auto& entry : t) {
            values->push_back(entry.second);
        }
        return values;
    }
};

template <class R> struct RecordDictionaryRows
{
    using B = RecordDictionaryBinding<R>;
    static constexpr engine::LuaMethodEntry kMethods[] = {
        {"get_Item", engine::LuaMethod<&B::GetItem>},
        {"set_Item", engine::LuaMethod<&B::SetItem>},
        {"Add", engine::LuaMethod<&B::Add>},
        {"Clear", engine::LuaMethod<&B::Clear>},
        {"ContainsKey", engine::LuaMethod<&B::ContainsKey>},
        {"ContainsValue", engine::LuaMethod<&B::ContainsValue>},
        {"GetObjectData", engine::LuaMethod<&B::GetObjectData>},
        {"OnDeserialization", engine::LuaMethod<&B::OnDeserialization>},
        {"Remove", engine::LuaMethod<&B::Remove>},
        {"TryGetValue", engine::LuaMethod<&B::TryGetValue>},
        {"GetEnumerator", engine::LuaMethod<&B::GetEnumerator>},
        {"New", engine::LuaNew<&B::New, &B::WithCapacity, &B::Copy, &B::WithComparer, &B::WithCapacityAndComparer,
                               &B::CopyWithComparer>},
        {"GetClassType", engine::LuaGetClassType},
    };
    static constexpr engine::LuaFieldEntry kFields[] = {
        {"Count", engine::LuaGetter<&B::Count>},
        {"Comparer", engine::LuaGetter<&B::Comparer>},
        {"Keys", engine::LuaGetter<&B::Keys>},
        {"Values", engine::LuaGetter<&B::Values>},
    };
};
