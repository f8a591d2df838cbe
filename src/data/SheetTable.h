#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A table of a converted sheet: keys to shared records, walked in the order the keys were first added (a record
// that replaces another keeps its place).
template <class R> class SheetTable
{
public:
    using Value = std::shared_ptr<R>;
    using Entry = std::pair<std::string, Value>;

    // False, and the table unchanged, when the key is already present.
    bool Add(const std::string& key, Value value)
    {
        if (m_index.contains(key)) {
            return false;
        }
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, std::move(value));
        return true;
    }
    // Replaces the record of a present key in its place, else adds it at the end.
    void Set(const std::string& key, Value value)
    {
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            Add(key, std::move(value));
            return;
        }
        m_entries[it->second].second = std::move(value);
    }
    bool Remove(std::string_view key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            return false;
        }
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        m_index.erase(it);
        for (size_t i = 0; i < m_entries.size(); ++i) {
            m_index[m_entries[i].first] = i;
        }
        return true;
    }
    bool ContainsKey(std::string_view key) const { return m_index.find(key) != m_index.end(); }
    // The record of the key, or null.
    Value Find(std::string_view key) const
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : m_entries[it->second].second;
    }
    size_t Count() const { return m_entries.size(); }
    const Entry& At(size_t index) const { return m_entries.at(index); }
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        keys.reserve(m_entries.size());
        for (const Entry& entry : m_entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::map<std::string, size_t, std::less<>> m_index;
};
