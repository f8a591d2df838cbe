#pragma once

#include <map>

// A map from K1 to maps from K2 to V.
template <class K1, class K2, class V> class MultiKeyDictionary
{
public:
    // The inner map of key1, made and added empty when there is none.
    std::map<K2, V>& operator[](const K1& key1) { return m_maps[key1]; }

    bool ContainsKey(const K1& key1, const K2& key2) const
    {
        auto it = m_maps.find(key1);
        return it != m_maps.end() && it->second.contains(key2);
    }
    bool ContainsKey(const K1& key1) const { return m_maps.contains(key1); }
    size_t Count() const { return m_maps.size(); }

private:
    std::map<K1, std::map<K2, V>> m_maps;
};
