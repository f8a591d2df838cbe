#pragma once

// The map functions of Utility.
struct UtilityCollections
{
    // The first key, in the map's order, whose value equals `value`; the default key when there is none or no map.
    template <class Map>
    static typename Map::key_type FindKeysFromValue(const Map* dic, const typename Map::mapped_type& value)
    {
        if (dic == nullptr) {
            return typename Map::key_type{};
        }
        for (const auto& [key, held] : *dic) {
            if (held == value) {
                return key;
            }
        }
        return typename Map::key_type{};
    }
    template <class Map>
    static typename Map::key_type FindKeysFromValue(const Map& dic, const typename Map::mapped_type& value)
    {
        return FindKeysFromValue(&dic, value);
    }
};
