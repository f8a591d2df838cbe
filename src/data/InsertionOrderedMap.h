#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

// A dictionary walked in the order its keys were first added, with the lookups of std::map. Tables whose rows
// are walked "in table order" keep the order of their file here; a value stored under a present key keeps its
// place, and a removed key closes the gap.
template <class K, class V> class InsertionOrderedMap
{
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    template <class Q> iterator find(const Q& key)
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    template <class Q> const_iterator find(const Q& key) const
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    template <class Q> bool contains(const Q& key) const { return m_index.find(key) != m_index.end(); }
    template <class Q> size_t count(const Q& key) const { return contains(key) ? 1 : 0; }
    template <class Q> V& at(const Q& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    template <class Q> const V& at(const Q& key) const
    {
        auto it = find(key);
        if (it == end()) {
            throw std::out_of_range("InsertionOrderedMap::at: no such key");
        }
        return it->second;
    }

    // The value of the key, added at the end (value-initialised) when absent.
    V& operator[](const K& key)
    {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            return m_entries[it->second].second;
        }
        m_index.emplace(key, m_entries.size());
        return m_entries.emplace_back(key, V()).second;
    }
    // False, and the map unchanged, when the key is present.
    std::pair<iterator, bool> emplace(const K& key, V value)
    {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            return {begin() + static_cast<std::ptrdiff_t>(it->second), false};
        }
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, std::move(value));
        return {end() - 1, true};
    }
    iterator erase(const_iterator at)
    {
        const auto position = static_cast<size_t>(at - begin());
        m_index.erase(at->first);
        auto next = m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (size_t i = position; i < m_entries.size(); ++i) {
            m_index[m_entries[i].first] = i;
        }
        return next;
    }
    iterator erase(iterator at) { return erase(const_iterator(at)); }
    template <class Q> size_t erase(const Q& key)
    {
        auto it = find(key);
        if (it == end()) {
            return 0;
        }
        erase(const_iterator(it));
        return 1;
    }

private:
    std::vector<value_type> m_entries;
    std::map<K, size_t, std::less<>> m_index;
};
