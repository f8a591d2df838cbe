#pragma once

#include "engine/core/Log.h"
#include "framework/ClassName.h"
#include "framework/ReflectionField.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Records filled by field name: the field table of a record type and a record made from a text map.
struct UtilityReflection
{
    template <class T> struct Field
    {
        std::string name;
        RecordField<T> accessor;
    };

    // Every field of T's table under its name; a name of the form "<Name>..." (the hidden field of an automatic
    // property) is entered as "Name", and a later field of the same name replaces an earlier one in its place.
    template <class T> static std::vector<Field<T>> ReflectionFields()
    {
        std::vector<Field<T>> fields;
        for (const RecordField<T>& row : T::FieldTable()) {
            std::string name = EnteredName(row.name);
            bool replaced = false;
            for (Field<T>& f : fields) {
                if (f.name == name) {
                    f.accessor = row;
                    replaced = true;
                }
            }
            if (!replaced) {
                fields.push_back({std::move(name), row});
            }
        }
        return fields;
    }

    // A new T with each field set from the text under its name; a field without an entry is logged and keeps its
    // default. A text that is no value of its field's type is an error.
    template <class T> static std::shared_ptr<T> CreateInstance(const std::map<std::string, std::string>& fieldsValue)
    {
        auto record = std::make_shared<T>();
        const std::string typeName = ClassName(typeid(T));
        for (const Field<T>& f : ReflectionFields<T>()) {
            auto it = fieldsValue.find(f.name);
            if (it == fieldsValue.end()) {
                engine::Log::Error("Function:CreateInstance, Type = " + typeName + ", key = " + f.name);
                continue;
            }
            if (!f.accessor.setFromText(*record, it->second)) {
                throw std::invalid_argument("Function:CreateInstance, Type = " + typeName + ", key = " + f.name +
                                            ", value = " + it->second + " is not a " + f.accessor.typeName);
            }
        }
        return record;
    }

    static std::string EnteredName(const std::string& name)
    {
        if (!name.empty() && name[0] == '<') {
            size_t close = name.find('>');
            if (close != std::string::npos && close >= 2) {
                return name.substr(1, close - 1);
            }
        }
        return name;
    }
};
