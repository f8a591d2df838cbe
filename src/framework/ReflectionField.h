#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/ui/TextTools.h"
#include "framework/NumberText.h"

// A public field of a record, as its record's field table lists it: the name, the type's name and an accessor
// that stores a text converted to the field's type. Records that are filled by name (the global config, the
// rows of the Lua data tables) list their fields in declaration order in a static FieldTable().
template <class T> struct RecordField
{
    const char* name;
    const char* typeName;
    // False when the text is no value of the field's type; the field is then unchanged.
    bool (*setFromText)(T& record, std::string_view text);
};

namespace reflection_detail {

// A text as a value of type V, by the "C" conventions whatever the user's locale: integers with an optional sign,
// numbers with a point, truth values "True"/"False" in any letter case, texts as they are.
template <class V> std::optional<V> Parse(std::string_view text)
{
    if constexpr (std::is_same_v<V, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<V, bool>) {
        return NumberText::ParseBool(text);
    } else if constexpr (std::is_same_v<V, int>) {
        return NumberText::ParseInt(text);
    } else if constexpr (std::is_same_v<V, float>) {
        return NumberText::ParseFloat(text);
    } else if constexpr (std::is_arithmetic_v<V>) {
        std::string_view t = engine::TextTools::TrimAscii(text);
        if (!t.empty() && t.front() == '+') {
            t.remove_prefix(1);
        }
        V value{};
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
            return std::nullopt;
        }
        return value;
    } else {
        static_assert(sizeof(V) == 0, "no text conversion for this field type");
    }
}

template <class V> constexpr const char* TypeName()
{
    if constexpr (std::is_same_v<V, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<V, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<V, float>) {
        return "float";
    } else if constexpr (std::is_same_v<V, double>) {
        return "double";
    } else {
        return "int";
    }
}

template <class M> struct MemberOf;
template <class V, class T> struct MemberOf<V T::*>
{
    using Record = T;
    using Type = V;
};

template <auto M> bool SetFromText(typename MemberOf<decltype(M)>::Record& record, std::string_view text)
{
    auto value = Parse<typename MemberOf<decltype(M)>::Type>(text);
    if (!value) {
        return false;
    }
    record.*M = std::move(*value);
    return true;
}

} // namespace reflection_detail

// The field table row of a data member.
template <auto M>
constexpr RecordField<typename reflection_detail::MemberOf<decltype(M)>::Record> Field(const char* name)
{
    using Member = reflection_detail::MemberOf<decltype(M)>;
    return {name, reflection_detail::TypeName<typename Member::Type>(), &reflection_detail::SetFromText<M>};
}
