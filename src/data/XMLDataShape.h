#pragma once

#include "data/InsertionOrderedMap.h"

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

// A dictionary of one extended table: its records by their key field, walked in the file's order of rows.
template <class K, class T> using XMLDataDictionary = InsertionOrderedMap<K, std::shared_ptr<T>>;

// Raised by an item of a repeated integer element that is no integer. Such a file is unusable as a whole, so
// the error leaves the table's reader and ends the loading of every later table.
class XMLDataFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Where a row sits, for the text of a format error.
struct XMLDataPlace
{
    const std::string& source;
    int row = 0;
};

// One field of an extended-table record: its name in the file and how it is read from a row.
template <class T> struct XMLDataField
{
    const char* name;
    void (*read)(T& record, const pugi::xml_node& row, const char* name, const XMLDataPlace& place);
};

// How a record class reads from its table: its fields in declaration order and the field that keys a row.
template <class T, class K> struct XMLDataShape
{
    using Record = T;
    using Key = K;
    std::span<const XMLDataField<T>> fields;
    K T::*key;
};
