/*
 * Gives Lua the members of a list of shared records, working directly on a std::vector of
 * shared_ptr. The short forms of an operation fill in a start and a count and pass them to one
 * full form, which checks the range and does the work. Elements are compared by pointer, and
 * ordering needs a comparer from the script. Bad ranges throw before the list is touched.
 * RecordListRows at the end ties these functions, and those inherited from ListBinding, to their
 * Lua names.
 */
#pragma once

#include "bindings/ListBinding.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// An ordering object for a list's searches and sorts, of its own kind so that a comparison callback and a comparer
// are told apart when a script passes one of them.
template <class T> struct Comparer : std::function<int(T, T)>
{
    using std::function<int(T, T)>::function;
};

// The members of a bound list of records (List<GeneralInfo> and its kin) over a vector of shared records, beyond
// those every bound list has. Records have no order of their own: the searches and sorts without an ordering
// object fail once two elements must be compared.
template <class R> struct RecordListBinding : ListBinding<std::shared_ptr<R>>
{
    using T = std::shared_ptr<R>;
    using Base = ListBinding<T>;
    using List = std::vector<T>;
    using Order = std::function<int(const T&, const T&)>;

    static std::shared_ptr<List> WithCapacity(int capacity)
    {
        auto list = std::make_shared<List>();
        // The check comes before the cast because a negative int would turn into a huge size_t.
        list->reserve(static_cast<size_t>(CheckCount(capacity)));
        return list;
    }
    // Copies the pointers and not the records: adding to one list leaves the other as it was, but
    // a change to a record shows through both.
    static std::shared_ptr<List> Copy(const List& items) { return std::make_shared<List>(items); }

    // The result is a separate list, so later additions to or removals from l do not show in it.
    static std::shared_ptr<List> AsReadOnly(List& l) { return Copy(l); }
    static void TrimExcess(List& l) { l.shrink_to_fit(); }
    static int Capacity(List& l) { return static_cast<int>(l.capacity()); }
    static void SetCapacity(List& l, int capacity)
    {
        if (capacity < static_cast<int>(l.size())) {
            throw std::out_of_range("capacity was less than the current size.");
        }
        // reserve never shrinks a vector. With 3 elements and a capacity of 8, setting 5 passes
        // the check and leaves the capacity at 8; TrimExcess is the call that asks for less.
        l.reserve(static_cast<size_t>(capacity));
    }

    // ----- ranges -----

    static void CheckRange(const List& l, int start, int count)
    {
        if (start < 0 || count < 0) {
            throw std::out_of_range("Non-negative number required.");
        }
        // Both numbers are known to be non-negative here, so the casts are exact, and adding as
        // size_t avoids an int overflow. In a list of 5, start 5 with count 0 passes as an empty
        // range, while start 4 with count 2 gives 6 and throws.
        if (static_cast<size_t>(start) + static_cast<size_t>(count) > l.size()) {
            throw std::invalid_argument("Offset and length were out of bounds for the array or count is greater than "
                                        "the number of elements from index to the end of the source collection.");
        }
    }
    static int CheckCount(int count)
    {
        if (count < 0) {
            throw std::out_of_range("Non-negative number required.");
        }
        return count;
    }
    // The new list shares the records of the range with l.
    static std::shared_ptr<List> GetRange(List& l, int start, int count)
    {
        CheckRange(l, start, count);
        return std::make_shared<List>(l.begin() + start, l.begin() + start + count);
    }
    static void InsertRange(List& l, int index, const List& items)
    {
        // An index equal to the size is allowed and appends.
        if (index < 0 || index > static_cast<int>(l.size())) {
            throw std::out_of_range("Index must be within the bounds of the List.");
        }
        // items may be l itself, and a vector must not be given iterators into itself to insert,
        // so the elements are copied first.
        List copy = items;
        l.insert(l.begin() + index, copy.begin(), copy.end());
    }
    static void RemoveRange(List& l, int start, int count)
    {
        CheckRange(l, start, count);
        l.erase(l.begin() + start, l.begin() + start + count);
    }
    static void ReverseRange(List& l, int start, int count)
    {
        CheckRange(l, start, count);
        std::reverse(l.begin() + start, l.begin() + start + count);
    }

    // ----- copies into an array (the array grows to hold them; the script's array is the host's copy) -----

    static void CopyAll(List& l, std::vector<T>& array) { CopySome(l, 0, array, 0, static_cast<int>(l.size())); }
    static void CopyAt(List& l, std::vector<T>& array, int arrayIndex)
    {
        // Copies the whole list, placing its first element at arrayIndex.
        CopySome(l, 0, array, arrayIndex, static_cast<int>(l.size()));
    }
    static void CopySome(List& l, int start, std::vector<T>& array, int arrayIndex, int count)
    {
        CheckRange(l, start, count);
        CheckCount(arrayIndex);
        // The array keeps its size here: with 4 slots, arrayIndex 2 and count 3 the copy would
        // need 5, so it throws before anything is written.
        if (static_cast<size_t>(arrayIndex) + static_cast<size_t>(count) > array.size()) {
            throw std::invalid_argument("Destination array was not long enough.");
        }
        std::copy(l.begin() + start, l.begin() + start + count, array.begin() + arrayIndex);
    }

    // ----- searches by identity -----

    static int IndexFrom(List& l, T item, int start) { return IndexIn(l, item, start, static_cast<int>(l.size()) - start); }
    // Matches the same record object, not one with equal contents; a null item finds the first
    // null entry. IndexFrom relies on the range check here: for a list of 5 and start 6 it passes
    // a count of -1, which throws.
    static int IndexIn(List& l, T item, int start, int count)
    {
        CheckRange(l, start, count);
        for (int i = start; i < start + count; ++i) {
            if (l[static_cast<size_t>(i)] == item) {
                return i;
            }
        }
        return -1;
    }
    // Starts at the last index and covers the whole list; for an empty list that start is -1.
    static int LastIndexOf(List& l, T item) { return LastIn(l, item, static_cast<int>(l.size()) - 1, static_cast<int>(l.size())); }
    // A count of start + 1 reaches back to index 0.
    static int LastFrom(List& l, T item, int start) { return LastIn(l, item, start, start + 1); }
    // Backwards from start over count elements.
    static int LastIn(List& l, T item, int start, int count)
    {
        // An empty list answers -1 for whatever start and count were given. Without this test,
        // start 0 with count 1 would fail the range check instead.
        if (l.empty()) {
            return -1;
        }
        // The range is given by its upper end, so it is turned into a lower start for the check:
        // start 4 with count 3 covers indices 2 to 4 and is checked as start 2, count 3.
        CheckRange(l, start - count + 1, count);
        for (int i = start; i > start - count; --i) {
            if (l[static_cast<size_t>(i)] == item) {
                return i;
            }
        }
        return -1;
    }

    // ----- tests -----

    static T FindLast(List& l, engine::Predicate<T> match)
    {
        // match must not add or remove elements of l, since that can invalidate the iterators in
        // use.
        for (auto it = l.rbegin(); it != l.rend(); ++it) {
            if (match(*it)) {
                return *it;
            }
        }
        // Null means no match, so a caller cannot tell it from a matching entry that is itself
        // null.
        return nullptr;
    }
    // The matches keep their order and are shared with l, which is not changed.
    static std::shared_ptr<List> FindAll(List& l, engine::Predicate<T> match)
    {
        auto found = std::make_shared<List>();
        for (const T& item : l) {
            if (match(item)) {
                found->push_back(item);
            }
        }
        return found;
    }
    static int FindIndexFrom(List& l, int start, engine::Predicate<T> match)
    {
        // The count runs to the end of the list. A start equal to the size gives an empty search
        // and -1; a larger one gives a negative count and throws.
        return FindIndexIn(l, start, static_cast<int>(l.size()) - start, std::move(match));
    }
    static int FindIndexIn(List& l, int start, int count, engine::Predicate<T> match)
    {
        CheckRange(l, start, count);
        for (int i = start; i < start + count; ++i) {
            if (match(l[static_cast<size_t>(i)])) {
                return i;
            }
        }
        return -1;
    }
    static int FindLastIndex(List& l, engine::Predicate<T> match)
    {
        return FindLastIndexIn(l, static_cast<int>(l.size()) - 1, static_cast<int>(l.size()), std::move(match));
    }
    static int FindLastIndexFrom(List& l, int start, engine::Predicate<T> match)
    {
        // Covers index start down to 0.
        return FindLastIndexIn(l, start, start + 1, std::move(match));
    }
    static int FindLastIndexIn(List& l, int start, int count, engine::Predicate<T> match)
    {
        // Same rules as LastIn: an empty list gives -1 before the range is checked, and start is
        // the highest index tested, with count running downwards.
        if (l.empty()) {
            return -1;
        }
        CheckRange(l, start - count + 1, count);
        for (int i = start; i > start - count; --i) {
            if (match(l[static_cast<size_t>(i)])) {
                return i;
            }
        }
        return -1;
    }
    static int RemoveAll(List& l, engine::Predicate<T> match)
    {
        // Every test runs before anything is removed, so a test that throws leaves the list whole.
        std::vector<bool> drop;
        drop.reserve(l.size());
        for (const T& item : l) {
            drop.push_back(match(item));
        }
        // The survivors are gathered in a second list in their old order, and l is replaced only
        // once that list is complete. For a, b, c with b matching, kept becomes a, c and the
        // result is 1.
        List kept;
        for (size_t i = 0; i < l.size(); ++i) {
            if (!drop[i]) {
                kept.push_back(l[i]);
            }
        }
        const int removed = static_cast<int>(l.size() - kept.size());
        l = std::move(kept);
        return removed;
    }
    static bool TrueForAll(List& l, engine::Predicate<T> match)
    {
        // Stops at the first failure; an empty list gives true.
        for (const T& item : l) {
            if (!match(item)) {
                return false;
            }
        }
        return true;
    }

    // ----- orders -----

    [[noreturn]] static void NoOrder() { throw std::invalid_argument("Failed to compare two elements in the array."); }

    static void SortDefault(List& l)
    {
        // None or one element is already in order, so only a longer list fails.
        if (l.size() > 1) {
            NoOrder();
        }
    }
    static void SortByComparer(List& l, Comparer<T> comparer) { SortRange(l, 0, static_cast<int>(l.size()), std::move(comparer)); }
    static void SortRange(List& l, int start, int count, Comparer<T> comparer)
    {
        // The range is checked first, so a bad range throws even when there is no comparer.
        CheckRange(l, start, count);
        if (!comparer) {
            // An empty comparer is accepted as long as the range holds at most one element and
            // nothing has to be compared.
            if (count > 1) {
                NoOrder();
            }
            return;
        }
        // The comparer's three-way result becomes the "less than" that the sort expects. A result
        // of 0 means neither comes first, and the stable sort then keeps their present order. The
        // comparer must be consistent, as std::stable_sort requires a strict weak ordering.
        std::stable_sort(l.begin() + start, l.begin() + start + count,
                         [&comparer](const T& a, const T& b) { return comparer(a, b) < 0; });
    }
    static int BinarySearchDefault(List& l, T item)
    {
        // Passes an empty comparer, so an empty list gives ~0, which is -1, and a list with
        // elements throws.
        return BinarySearchIn(l, 0, static_cast<int>(l.size()), std::move(item), Comparer<T>());
    }
    static int BinarySearchBy(List& l, T item, Comparer<T> comparer)
    {
        return BinarySearchIn(l, 0, static_cast<int>(l.size()), std::move(item), std::move(comparer));
    }
    // The index of an equal element, else the bitwise complement of where the item would go.
    static int BinarySearchIn(List& l, int start, int count, T item, Comparer<T> comparer)
    {
        // The range must already be sorted by the same comparer, or the result means nothing.
        CheckRange(l, start, count);
        int lo = start;
        int hi = start + count - 1;
        while (lo <= hi) {
            // Tested inside the loop so that an empty range returns ~start without needing an
            // order.
            if (!comparer) {
                NoOrder();
            }
            // Written this way because lo + hi could overflow an int.
            const int mid = lo + (hi - lo) / 2;
            const int order = comparer(l[static_cast<size_t>(mid)], item);
            // Among several equal elements this returns whichever is hit first, not necessarily
            // the lowest index.
            if (order == 0) {
                return mid;
            }
            if (order < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // lo is now the first position whose element sorts after item. Looking for 25 in 10, 20,
        // 30: index 1 is smaller so lo becomes 2, index 2 is larger so hi becomes 1, and the
        // result is ~2, or -3. Applying ~ again gives the insertion index 2, and a negative result
        // always means not found.
        return ~lo;
    }

    // The enumerator of a list: the script walks a snapshot of it.
    static std::shared_ptr<List> GetEnumerator(List& l) { return Copy(l); }
};

// The rows of a list of records; the Lua name and the class name its texts carry are the registration's.
template <class R> struct RecordListRows
{
    using B = RecordListBinding<R>;
    using T = typename B::T;
    // A row with several functions offers them as overloads of one Lua name. Names not defined in
    // RecordListBinding, such as Add or SortBy, come from ListBinding. The tables are static
    // constexpr members, so each R has one copy that lasts for the whole program and can be
    // referred to from elsewhere.
    static constexpr engine::LuaMethodEntry kMethods[] = {
        {"Add", engine::LuaMethod<&B::Add>},
        {"AddRange", engine::LuaMethod<&B::AddRange>},
        {"AsReadOnly", engine::LuaMethod<&B::AsReadOnly>},
        {"BinarySearch", engine::LuaMethod<&B::BinarySearchDefault, &B::BinarySearchBy, &B::BinarySearchIn>},
        {"Clear", engine::LuaMethod<&B::Clear>},
        {"Contains", engine::LuaMethod<&B::Contains>},
        {"CopyTo", engine::LuaMethod<&B::CopyAll, &B::CopyAt, &B::CopySome>},
        {"Exists", engine::LuaMethod<&B::Exists>},
        {"Find", engine::LuaMethod<&B::Find>},
        {"FindAll", engine::LuaMethod<&B::FindAll>},
        {"FindIndex", engine::LuaMethod<&B::FindIndex, &B::FindIndexFrom, &B::FindIndexIn>},
        {"FindLast", engine::LuaMethod<&B::FindLast>},
        {"FindLastIndex", engine::LuaMethod<&B::FindLastIndex, &B::FindLastIndexFrom, &B::FindLastIndexIn>},
        {"ForEach", engine::LuaMethod<&B::ForEach>},
        {"GetEnumerator", engine::LuaMethod<&B::GetEnumerator>},
        {"GetRange", engine::LuaMethod<&B::GetRange>},
        {"IndexOf", engine::LuaMethod<&B::IndexOf, &B::IndexFrom, &B::IndexIn>},
        {"Insert", engine::LuaMethod<&B::Insert>},
        {"InsertRange", engine::LuaMethod<&B::InsertRange>},
        {"LastIndexOf", engine::LuaMethod<&B::LastIndexOf, &B::LastFrom, &B::LastIn>},
        {"Remove", engine::LuaMethod<&B::Remove>},
        {"RemoveAll", engine::LuaMethod<&B::RemoveAll>},
        {"RemoveAt", engine::LuaMethod<&B::RemoveAt>},
        {"RemoveRange", engine::LuaMethod<&B::RemoveRange>},
        {"Reverse", engine::LuaMethod<&B::Reverse, &B::ReverseRange>},
        {"Sort", engine::LuaMethod<&B::SortDefault, &B::SortBy, &B::SortByComparer, &B::SortRange>},
        {"ToArray", engine::LuaMethod<&B::ToArray>},
        {"TrimExcess", engine::LuaMethod<&B::TrimExcess>},
        {"TrueForAll", engine::LuaMethod<&B::TrueForAll>},
        {"get_Item", engine::LuaMethod<&B::GetItem>},
        {"set_Item", engine::LuaMethod<&B::SetItem>},
        {"New", engine::LuaNew<&B::New, &B::WithCapacity, &B::Copy>},
        {"GetClassType", engine::LuaGetClassType},
    };
    // Count has no setter: the length changes only through the methods.
    static constexpr engine::LuaFieldEntry kFields[] = {
        {"Capacity", engine::LuaGetter<&B::Capacity>, engine::LuaSetter<&B::SetCapacity>},
        {"Count", engine::LuaGetter<&B::Count>},
    };
};
