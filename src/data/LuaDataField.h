#pragma once

#include "framework/ReflectionField.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// A key of a Lua data table, as the key field's type gives it; text and integers compare by value.
using LuaDataKey = std::variant<int, std::string>;

// A public field of a Lua data table's record: a scalar set from its text, or an array set from its items'
// texts. Records list their fields in declaration order in a static FieldTable().
template <class T> struct LuaDataField
{
    const char* name;
    const char* typeName;
    bool isArray;
    // False when the text is no value of the field's type; the field is then unchanged. Scalars only.
    bool (*setFromText)(T& record, std::string_view text);
    // False when an item is no value of the element type; an empty item is the element's default. Arrays only.
    bool (*setFromItems)(T& record, const std::vector<std::string>& items);
    // The field's value as a key, for a field of int or text; none for other types.
    std::optional<LuaDataKey> (*keyOf)(const T& record);
};

namespace lua_data_detail {

template <class V> struct ArrayOf
{
    static constexpr bool value = false;
};
template <class E> struct ArrayOf<std::optional<std::vector<E>>>
{
    static constexpr bool value = true;
    using Element = E;
};

template <auto M>
bool SetFromItems(typename reflection_detail::MemberOf<decltype(M)>::Record& record,
                  const std::vector<std::string>& items)
{
    using E = typename ArrayOf<typename reflection_detail::MemberOf<decltype(M)>::Type>::Element;
    std::vector<E> values;
    values.reserve(items.size());
    for (const std::string& item : items) {
        if (item.empty()) {
            values.emplace_back();
            continue;
        }
        std::optional<E> value = reflection_detail::Parse<E>(item);
        if (!value) {
            return false;
        }
        values.push_back(std::move(*value));
    }
    record.*M = std::move(values);
    return true;
}

template <auto M>
std::optional<LuaDataKey> KeyOf(const typename reflection_detail::MemberOf<decltype(M)>::Record& record)
{
    using V = typename reflection_detail::MemberOf<decltype(M)>::Type;
    if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::string>) {
        return LuaDataKey(record.*M);
    } else {
        return std::nullopt;
    }
}

} // namespace lua_data_detail

// The field table row of a record member: int, float, bool or text, or an optional array of one of them.
template <auto M>
constexpr LuaDataField<typename reflection_detail::MemberOf<decltype(M)>::Record> LuaField(const char* name)
{
    using Member = reflection_detail::MemberOf<decltype(M)>;
    using V = typename Member::Type;
    if constexpr (lua_data_detail::ArrayOf<V>::value) {
        using E = typename lua_data_detail::ArrayOf<V>::Element;
        return {name,    reflection_detail::TypeName<E>(),  true,
                nullptr, &lua_data_detail::SetFromItems<M>, &lua_data_detail::KeyOf<M>};
    } else {
        return {name,    reflection_detail::TypeName<V>(), false, &reflection_detail::SetFromText<M>,
                nullptr, &lua_data_detail::KeyOf<M>};
    }
}
