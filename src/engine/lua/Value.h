#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaType.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// A number as an integer: truncated toward zero, saturated at the integer's range, NaN as 0.
template <class I> I LuaToInteger(double d)
{
    static_assert(std::is_integral_v<I>);
    if (std::isnan(d)) {
        return 0;
    }
    if (d >= static_cast<double>(std::numeric_limits<I>::max())) {
        return std::numeric_limits<I>::max();
    }
    if (d <= static_cast<double>(std::numeric_limits<I>::min())) {
        return std::numeric_limits<I>::min();
    }
    return static_cast<I>(d);
}

// A number as a single-precision float, overflowing to infinity as IEEE arithmetic would.
float LuaToFloat(double d);

// A number as text, as Lua prints it ("%.14g": 1280, 0.5, 1e+15), whatever the user's locale.
std::string LuaNumberText(double d);

// The dynamic value that crosses between the game, callbacks and Lua. Records carry the descriptor of their
// type, so the bridge pushes them as their bound class; engine objects are weak handles and read as nil once
// destroyed. Assets that have shared owners carry one (while the value lives), so a script keeps what it is given
// even when the host dropped it on the way.
class Value
{
public:
    enum class Kind : uint8_t
    {
        Nil,
        Bool,
        Integer,
        Number,
        Text,
        Object,
        Record,
        Enum,
        Function,
        Table,
        List,
        Vector2,
        Vector3,
        Color,
        Type,
    };

    struct ObjectRef
    {
        std::shared_ptr<Object::Handle> handle;
        const LuaType* type = nullptr;         // the static type it was made from
        std::shared_ptr<const void> keepAlive; // a shared owner while the value travels; empty for weak objects
    };
    struct RecordRef
    {
        std::shared_ptr<void> owner; // empty for borrowed objects that outlive every holder
        void* raw = nullptr;         // the object as a pointer of `type`
        const LuaType* type = nullptr;
    };
    struct EnumRef
    {
        int64_t value = 0;
        const LuaType* type = nullptr;
    };
    using Array = std::vector<Value>;

    Value() noexcept = default;
    Value(std::nullptr_t) noexcept {}
    Value(bool b) : m_v(b) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) Value(I i) : m_v(static_cast<int64_t>(i)) {}
    Value(float f) : m_v(static_cast<double>(f)) {}
    Value(double d) : m_v(d) {}
    Value(const char* s)
    {
        if (s != nullptr) {
            m_v = std::string(s);
        }
    }
    Value(std::string s) : m_v(std::move(s)) {}
    Value(std::string_view s) : m_v(std::string(s)) {}
    Value(Vector2 v) : m_v(v) {}
    Value(Vector3 v) : m_v(v) {}
    Value(Color c) : m_v(c) {}
    Value(LuaFunction f);
    Value(LuaTable t);
    Value(Array list) : m_v(std::make_shared<Array>(std::move(list))) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(T* object)
    {
        if (object != nullptr) {
            const Object* base = static_cast<const Object*>(object);
            m_v = ObjectRef{base->GetHandle(), &LuaTypeOf<T>(), base->KeepAlive()};
        }
    }
    template <class T>
    requires std::is_base_of_v<Object, T> Value(const Ref<T>& ref) : Value(ref.Get()) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(const std::shared_ptr<T>& object) : Value(object.get()) {}
    template <class E>
    requires std::is_enum_v<E> Value(E e) : m_v(EnumRef{static_cast<int64_t>(e), &LuaTypeOf<E>()}) {}
    // A record shared with its containers: the same record always reaches Lua as the same userdata.
    template <class T>
    requires(!std::is_base_of_v<Object, T>) Value(std::shared_ptr<T> record)
    {
        if (record != nullptr) {
            void* raw = const_cast<void*>(static_cast<const void*>(record.get()));
            m_v = RecordRef{std::shared_ptr<void>(std::move(record), raw), raw, &LuaTypeOf<T>()};
        }
    }

    // A host array shared with its holder (changes through Lua show in it).
    static Value FromList(std::shared_ptr<Array> list);
    // A host object that Lua may reach but does not own: it must outlive every holder (shared instances).
    // Objects owned by shared pointers that enable shared_from_this are shared instead.
    template <class T> static Value Borrow(T* object);
    static Value FromType(const LuaType* type);
    static Value FromObject(ObjectRef object);
    static Value FromRecord(RecordRef record);
    static Value FromEnum(const LuaType* type, int64_t value);

    Kind GetKind() const { return static_cast<Kind>(m_v.index()); }
    bool IsNil() const;
    bool IsNumber() const { return GetKind() == Kind::Number || GetKind() == Kind::Integer; }
    bool IsText() const { return GetKind() == Kind::Text; }
    // Lua truth: everything but nil and false.
    bool Truthy() const;
    bool AsBool() const;
    double AsNumber() const;
    int64_t AsInteger() const;
    int AsInt() const { return LuaToInteger<int>(AsNumber()); }
    // The text of a text value; empty for other kinds.
    const std::string& AsText() const;
    // The value as text by the bridge's text rule: numbers in decimal, booleans "True"/"False", nil empty.
    std::string ToText() const;
    Vector2 AsVector2() const;
    Vector3 AsVector3() const;
    Color AsColor() const;
    const LuaFunction* AsFunction() const { return std::get_if<LuaFunction>(&m_v); }
    const LuaTable* AsTable() const { return std::get_if<LuaTable>(&m_v); }
    std::shared_ptr<Array> AsList() const;
    const LuaType* AsTypeObject() const;
    const ObjectRef* AsObjectRef() const { return std::get_if<ObjectRef>(&m_v); }
    const RecordRef* AsRecordRef() const { return std::get_if<RecordRef>(&m_v); }
    const EnumRef* AsEnumRef() const { return std::get_if<EnumRef>(&m_v); }

    // The live engine object, or null (also once it has been destroyed).
    Object* AsObject() const;
    template <class T> T* AsObject() const { return dynamic_cast<T*>(AsObject()); }
    // The record as T (its type or a registered base of it), or null.
    template <class T> std::shared_ptr<T> AsRecord() const;
    // The live engine object as T with its shared owner, or null (also for objects without one).
    template <class T> std::shared_ptr<T> AsSharedObject() const;
    template <class T> T* AsPointer() const;
    template <class E> E AsEnum() const
    {
        const EnumRef* e = AsEnumRef();
        return static_cast<E>(e != nullptr ? e->value : 0);
    }
    // The descriptor of a record, enumeration or engine object value.
    const LuaType* GetType() const;

    bool operator==(const Value& o) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, ObjectRef, RecordRef, EnumRef, LuaFunction,
                 LuaTable, std::shared_ptr<Array>, Vector2, Vector3, Color, const LuaType*>
        m_v;
};

template <class T> Value Value::Borrow(T* object)
{
    if (object == nullptr) {
        return {};
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        return Value(object);
    } else {
        using U = std::remove_cv_t<T>;
        void* raw = const_cast<void*>(static_cast<const void*>(object));
        std::shared_ptr<void> owner;
        if constexpr (requires { object->weak_from_this(); }) {
            if (auto shared = object->weak_from_this().lock()) {
                owner = std::shared_ptr<void>(shared, raw);
            }
        }
        return FromRecord(RecordRef{std::move(owner), raw, &LuaTypeOf<U>()});
    }
}

template <class T> std::shared_ptr<T> Value::AsRecord() const
{
    const RecordRef* r = AsRecordRef();
    if (r == nullptr) {
        return nullptr;
    }
    void* p = LuaCastTo(r->type, r->raw, &LuaTypeOf<T>());
    if (p == nullptr) {
        return nullptr;
    }
    return std::shared_ptr<T>(r->owner, static_cast<T*>(p));
}

template <class T> std::shared_ptr<T> Value::AsSharedObject() const
{
    T* object = AsObject<T>();
    if (object == nullptr) {
        return nullptr;
    }
    std::shared_ptr<const void> owner = static_cast<const Object*>(object)->KeepAlive();
    return owner != nullptr ? std::shared_ptr<T>(std::move(owner), object) : nullptr;
}

template <class T> T* Value::AsPointer() const
{
    const RecordRef* r = AsRecordRef();
    return r == nullptr ? nullptr : static_cast<T*>(LuaCastTo(r->type, r->raw, &LuaTypeOf<T>()));
}

} // namespace engine

#include "engine/lua/ValueConvert.h"
