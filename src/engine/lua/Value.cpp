/*
 * Builds, reads, prints and compares the variant behind Value. The factories leave the variant in
 * its nil state when given null or an invalid reference, so the other kinds start out with
 * something behind them. Readers probe the variant and fall back to a neutral result such as 0,
 * empty text or null when the kind differs; they don't throw. Engine objects are looked up through
 * their handle at each read, so one unchanged Value can become nil between two calls.
 */
#include "engine/lua/Value.h"

#include "engine/core/FalseWarnings.h"

#include <charconv>
#include <limits>

namespace engine {

// C++ leaves the cast of a double beyond float's range undefined, so the range is tested first.
// For example, 1e39 is above the maximum of about 3.4e38 and gives infinity. NaN fails both
// comparisons and goes through the cast.
float LuaToFloat(double d)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    if (d > kMax) {
        return std::numeric_limits<float>::infinity();
    }
    if (d < -kMax) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(d);
}

std::string LuaNumberText(double d)
{
    char buf[64];
    // Fourteen significant digits with sign, point and exponent take far fewer than 64 characters,
    // so the result's error code isn't consulted. No terminating zero is written, which is why the
    // string is built from the end pointer.
    auto result = std::to_chars(buf, buf + sizeof(buf), d, std::chars_format::general, 14);
    return std::string(buf, result.ptr);
}

Value::Value(LuaFunction f)
{
    if (f.IsValid()) {
        m_v = std::move(f);
    }
}

Value::Value(LuaTable t)
{
    if (t.IsValid()) {
        m_v = std::move(t);
    }
}

Value Value::FromList(std::shared_ptr<Array> list)
{
    Value v;
    if (list != nullptr) {
        v.m_v = std::move(list);
    }
    return v;
}

Value Value::FromType(const LuaType* type)
{
    Value v;
    if (type != nullptr) {
        v.m_v = type;
    }
    return v;
}

Value Value::FromObject(ObjectRef object)
{
    Value v;
    // Refuses a handle whose object is already gone as well as a missing one. The object can still
    // be destroyed later, so readers test it again.
    if (object.handle != nullptr && object.handle->object != nullptr) {
        v.m_v = std::move(object);
    }
    return v;
}

Value Value::FromRecord(RecordRef record)
{
    Value v;
    if (record.raw != nullptr) {
        v.m_v = std::move(record);
    }
    return v;
}

Value Value::FromEnum(const LuaType* type, int64_t value)
{
    Value v;
    v.m_v = EnumRef{value, type};
    return v;
}

bool Value::IsNil() const
{
    // A destroyed object's value keeps the kind Object while it reads as nil. Code that must treat
    // the two alike has to ask here and not compare the kind with Nil.
    if (GetKind() == Kind::Object) {
        return AsObject() == nullptr;
    }
    return GetKind() == Kind::Nil;
}

bool Value::Truthy() const
{
    if (IsNil()) {
        return false;
    }
    if (const bool* b = std::get_if<bool>(&m_v)) {
        return *b;
    }
    // Zero and empty text get here and count as true, as in Lua.
    return true;
}

bool Value::AsBool() const
{
    const bool* b = std::get_if<bool>(&m_v);
    return b != nullptr && *b;
}

double Value::AsNumber() const
{
    if (const double* d = std::get_if<double>(&m_v)) {
        return *d;
    }
    if (const int64_t* i = std::get_if<int64_t>(&m_v)) {
        return static_cast<double>(*i);
    }
    return 0;
}

int64_t Value::AsInteger() const
{
    // Reads a stored integer directly because a trip through double loses digits above 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (const int64_t* i = std::get_if<int64_t>(&m_v)) {
        return *i;
    }
    return LuaToInteger<int64_t>(AsNumber());
}

const std::string& Value::AsText() const
{
    // Being static, it gives the returned reference something that outlives the call when the
    // value isn't text.
    static const std::string kEmpty;
    const std::string* s = std::get_if<std::string>(&m_v);
    return s != nullptr ? *s : kEmpty;
}

// The vectors' texts trip GCC's false -Wrestrict (see FalseWarnings.h).
TIANXIA_QUIET_FALSE_RESTRICT_BEGIN
std::string Value::ToText() const
{
    switch (GetKind()) {
    case Kind::Nil:
        return {};
    case Kind::Bool:
        return AsBool() ? "True" : "False";
    case Kind::Integer:
        return std::to_string(AsInteger());
    case Kind::Number:
        return LuaNumberText(AsNumber());
    case Kind::Text:
        return AsText();
    case Kind::Object: {
        Object* o = AsObject();
        return o != nullptr ? o->GetName() : std::string();
    }
    case Kind::Enum:
        return std::to_string(AsEnumRef()->value);
    case Kind::Vector2: {
        Vector2 v = AsVector2();
        return "(" + LuaNumberText(v.x) + ", " + LuaNumberText(v.y) + ")";
    }
    case Kind::Vector3: {
        Vector3 v = AsVector3();
        return "(" + LuaNumberText(v.x) + ", " + LuaNumberText(v.y) + ", " + LuaNumberText(v.z) + ")";
    }
    default:
        // A record prints its type's name. Functions, tables, lists, colours and type values have
        // no descriptor in GetType and print as empty text.
        if (const LuaType* t = GetType()) {
            return t->name;
        }
        return {};
    }
}
TIANXIA_QUIET_FALSE_RESTRICT_END

Vector2 Value::AsVector2() const
{
    if (const Vector2* v = std::get_if<Vector2>(&m_v)) {
        return *v;
    }
    if (const Vector3* v = std::get_if<Vector3>(&m_v)) {
        return Vector2(v->x, v->y);
    }
    return {};
}

Vector3 Value::AsVector3() const
{
    if (const Vector3* v = std::get_if<Vector3>(&m_v)) {
        return *v;
    }
    if (const Vector2* v = std::get_if<Vector2>(&m_v)) {
        return Vector3(*v);
    }
    return {};
}

Color Value::AsColor() const
{
    const Color* c = std::get_if<Color>(&m_v);
    return c != nullptr ? *c : Color();
}

std::shared_ptr<Value::Array> Value::AsList() const
{
    const auto* list = std::get_if<std::shared_ptr<Array>>(&m_v);
    return list != nullptr ? *list : nullptr;
}

const LuaType* Value::AsTypeObject() const
{
    const LuaType* const* t = std::get_if<const LuaType*>(&m_v);
    return t != nullptr ? *t : nullptr;
}

Object* Value::AsObject() const
{
    const ObjectRef* o = AsObjectRef();
    return o != nullptr && o->handle ? o->handle->object : nullptr;
}

const LuaType* Value::GetType() const
{
    if (const ObjectRef* o = AsObjectRef()) {
        // The live object's own type wins over the static type it was stored with, so an object
        // passed as a base pointer can still be seen as its derived class.
        const LuaType* dynamic = LuaDynamicType(AsObject());
        return dynamic != nullptr ? dynamic : o->type;
    }
    if (const RecordRef* r = AsRecordRef()) {
        return r->type;
    }
    if (const EnumRef* e = AsEnumRef()) {
        return e->type;
    }
    return nullptr;
}

bool Value::operator==(const Value& o) const
{
    // Comes before the kind test so that integer 1 equals number 1.0. Both sides are compared as
    // doubles, so large integers that round to the same double count as equal.
    if (IsNumber() && o.IsNumber()) {
        return AsNumber() == o.AsNumber();
    }
    // Also ahead of the kind test, so that a destroyed object equals plain nil.
    if (IsNil() && o.IsNil()) {
        return true;
    }
    if (GetKind() != o.GetKind()) {
        return false;
    }
    switch (GetKind()) {
    case Kind::Bool:
        return AsBool() == o.AsBool();
    case Kind::Text:
        return AsText() == o.AsText();
    case Kind::Object:
        return AsObject() == o.AsObject();
    case Kind::Record:
        // Records compare by address: two separate records with the same contents are unequal.
        return AsRecordRef()->raw == o.AsRecordRef()->raw;
    case Kind::Enum:
        return AsEnumRef()->type == o.AsEnumRef()->type && AsEnumRef()->value == o.AsEnumRef()->value;
    case Kind::Function:
        return *AsFunction() == *o.AsFunction();
    case Kind::Table:
        return *AsTable() == *o.AsTable();
    case Kind::List: {
        auto a = AsList();
        auto b = o.AsList();
        // The same array is equal at once, without walking it. Otherwise elements are compared in
        // order through this operator, nested lists included.
        return a == b || *a == *b;
    }
    case Kind::Vector2:
        return AsVector2() == o.AsVector2();
    case Kind::Vector3:
        return AsVector3() == o.AsVector3();
    case Kind::Color:
        return AsColor() == o.AsColor();
    case Kind::Type:
        return AsTypeObject() == o.AsTypeObject();
    default:
        return false;
    }
}

} // namespace engine
