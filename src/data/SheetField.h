#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/TextTools.h"
#include "framework/ReflectionField.h"

#include <optional>
#include <string>

// A field of a converted sheet's record: the attribute (or, in a single-record sheet, the child element) it is read
// from, and how its value is stored. The value is null when the attribute or element is absent.
template <class R> struct SheetField
{
    const char* name;
    void (*read)(R& record, const char* value);
};

namespace sheet_detail {

template <auto M> using RecordOf = typename reflection_detail::MemberOf<decltype(M)>::Record;

// The text in upper case by the en-US rules.
std::string Upper(std::string_view text);
engine::Vector3 Point(std::string_view text);

inline std::string_view OrEmpty(const char* value)
{
    return value != nullptr ? std::string_view(value) : std::string_view();
}

template <auto M> void ReadText(RecordOf<M>& record, const char* value)
{
    record.*M = std::string(OrEmpty(value));
}
template <auto M> void ReadOptional(RecordOf<M>& record, const char* value)
{
    if (value != nullptr) {
        record.*M = std::string(value);
    }
}
template <auto M> void ReadUpper(RecordOf<M>& record, const char* value)
{
    record.*M = Upper(OrEmpty(value));
}
template <auto M> void ReadTrimmed(RecordOf<M>& record, const char* value)
{
    record.*M = std::string(engine::TextTools::TrimWhiteSpace(OrEmpty(value)));
}
template <auto M> void ReadPoint(RecordOf<M>& record, const char* value)
{
    record.*M = Point(OrEmpty(value));
}

} // namespace sheet_detail

// The stored text; an absent value reads as the empty text.
template <auto M> constexpr SheetField<sheet_detail::RecordOf<M>> SheetTextField(const char* name)
{
    return {name, &sheet_detail::ReadText<M>};
}
// The stored text, or no value at all when it is absent.
template <auto M> constexpr SheetField<sheet_detail::RecordOf<M>> SheetOptionalField(const char* name)
{
    return {name, &sheet_detail::ReadOptional<M>};
}
template <auto M> constexpr SheetField<sheet_detail::RecordOf<M>> SheetUpperField(const char* name)
{
    return {name, &sheet_detail::ReadUpper<M>};
}
template <auto M> constexpr SheetField<sheet_detail::RecordOf<M>> SheetTrimmedField(const char* name)
{
    return {name, &sheet_detail::ReadTrimmed<M>};
}
// A point "x,y[,z]" read by the shared point parser.
template <auto M> constexpr SheetField<sheet_detail::RecordOf<M>> SheetPointField(const char* name)
{
    return {name, &sheet_detail::ReadPoint<M>};
}
