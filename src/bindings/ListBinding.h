/*
 * Implements the operations of a script-side list as static functions over std::vector and gathers
 * them into rows that list libraries can share. ListBinding holds the operations, ListSortStub
 * picks the forms of Sort that suit the element type, and ListRows puts both into constant tables.
 * A bad index throws before the list is changed, while a search that finds nothing gives -1, false
 * or a default value.
 */
#pragma once

#include "engine/lua/LuaStub.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

// The members of a bound growable list (List<T>) over std::vector<T>, shared by every list binding. Indexes are
// 0-based; a bad index is an error, as the base library's lists report it.
template <class T> struct ListBinding
{
    using List = std::vector<T>;

    static std::shared_ptr<List> New() { return std::make_shared<List>(); }
    static void Add(List& l, T item) { l.push_back(std::move(item)); }
    static void AddRange(List& l, const std::vector<T>& items) { l.insert(l.end(), items.begin(), items.end()); }
    static void Clear(List& l) { l.clear(); }
    static bool Contains(List& l, T item) { return std::find(l.begin(), l.end(), item) != l.end(); }
    static int IndexOf(List& l, T item)
    {
        // The first equal element wins: in {4, 7, 7} the value 7 is at index 1, and 5 gives -1.
        auto it = std::find(l.begin(), l.end(), item);
        return it == l.end() ? -1 : static_cast<int>(it - l.begin());
    }
    static void Insert(List& l, int index, T item)
    {
        // The size itself is allowed here, unlike in CheckIndex, because inserting at the end
        // appends. With 3 elements, index 3 is accepted and 4 throws.
        if (index < 0 || index > static_cast<int>(l.size())) {
            throw std::out_of_range("Index must be within the bounds of the List.");
        }
        l.insert(l.begin() + index, std::move(item));
    }
    static bool Remove(List& l, T item)
    {
        // Only the first equal element is removed: taking 7 out of {4, 7, 7} leaves {4, 7} and
        // returns true.
        auto it = std::find(l.begin(), l.end(), item);
        if (it == l.end()) {
            return false;
        }
        l.erase(it);
        return true;
    }
    static void RemoveAt(List& l, int index) { l.erase(l.begin() + CheckIndex(l, index)); }
    static void Reverse(List& l) { std::reverse(l.begin(), l.end()); }
    // Returns a copy, so later changes to the list do not show in the array.
    static std::vector<T> ToArray(List& l) { return l; }
    static T GetItem(List& l, int index) { return l[CheckIndex(l, index)]; }
    static void SetItem(List& l, int index, T item) { l[CheckIndex(l, index)] = std::move(item); }
    static int Count(List& l) { return static_cast<int>(l.size()); }
    // Needs operator< on T. A member function of a template is compiled only when used, so element
    // types without that operator still work as long as nothing names this one.
    static void Sort(List& l) { std::stable_sort(l.begin(), l.end()); }
    // A stable sort, so that a comparison that is not a strict order can misplace elements but never read past
    // the list.
    static void SortBy(List& l, engine::Comparison<T> compare)
    {
        // A negative result puts a before b, and zero keeps their present order. With a comparison
        // returning a - b, {3, 1, 2} becomes {1, 2, 3}.
        std::stable_sort(l.begin(), l.end(), [&compare](const T& a, const T& b) { return compare(a, b) < 0; });
    }
    static T Find(List& l, engine::Predicate<T> match)
    {
        for (const T& item : l) {
            if (match(item)) {
                return item;
            }
        }
        // No match gives a default value, such as 0 for int, which looks the same as a matching 0.
        // FindIndex and Exists tell the two apart.
        return T{};
    }
    static int FindIndex(List& l, engine::Predicate<T> match)
    {
        for (size_t i = 0; i < l.size(); ++i) {
            if (match(l[i])) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static bool Exists(List& l, engine::Predicate<T> match) { return FindIndex(l, std::move(match)) >= 0; }
    static void ForEach(List& l, engine::Action<T> action)
    {
        // A copy, so that an action that changes the list does not invalidate the walk.
        List items = l;
        for (const T& item : items) {
            action(item);
        }
    }

    // Guards RemoveAt, GetItem and SetItem. In an empty list every index fails, and with 3
    // elements 0 to 2 pass.
    static size_t CheckIndex(const List& l, int index)
    {
        if (index < 0 || index >= static_cast<int>(l.size())) {
            throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the "
                                    "collection.");
        }
        return static_cast<size_t>(index);
    }
};

// Lists of values have no natural order, so they sort by a comparison only.
template <class T, bool kOrdered> constexpr lua_CFunction ListSortStub()
{
    using B = ListBinding<T>;
    // The branch not taken is never instantiated, so for unordered types Sort is not compiled and
    // operator< is not required.
    if constexpr (kOrdered) {
        return engine::LuaMethod<&B::Sort, &B::SortBy>;
    } else {
        return engine::LuaMethod<&B::SortBy>;
    }
}

// The rows of a list binding.
template <class T, bool kOrdered> struct ListRows
{
    using B = ListBinding<T>;
    static constexpr engine::LuaMethodEntry kMethods[] = {
        {"Add", engine::LuaMethod<&B::Add>},
        {"AddRange", engine::LuaMethod<&B::AddRange>},
        {"Clear", engine::LuaMethod<&B::Clear>},
        {"Contains", engine::LuaMethod<&B::Contains>},
        {"IndexOf", engine::LuaMethod<&B::IndexOf>},
        {"Insert", engine::LuaMethod<&B::Insert>},
        {"Remove", engine::LuaMethod<&B::Remove>},
        {"RemoveAt", engine::LuaMethod<&B::RemoveAt>},
        {"Reverse", engine::LuaMethod<&B::Reverse>},
        {"ToArray", engine::LuaMethod<&B::ToArray>},
        {"get_Item", engine::LuaMethod<&B::GetItem>},
        {"set_Item", engine::LuaMethod<&B::SetItem>},
        {"Sort", ListSortStub<T, kOrdered>()},
        {"Find", engine::LuaMethod<&B::Find>},
        {"FindIndex", engine::LuaMethod<&B::FindIndex>},
        {"Exists", engine::LuaMethod<&B::Exists>},
        {"ForEach", engine::LuaMethod<&B::ForEach>},
        {"New", engine::LuaNew<&B::New>},
        {"GetClassType", engine::LuaGetClassType},
    };
    static constexpr engine::LuaFieldEntry kFields[] = {
        {"Count", engine::LuaGetter<&B::Count>},
    };
};
