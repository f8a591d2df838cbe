/*
 * Converts values between C++ and Lua in both directions. PushValue picks a push function by the
 * value's kind; host objects, enum values and type objects become HostBox userdata, which tables
 * in the registry let later pushes find again, while vectors and colours become fresh tables under
 * a shared metatable. ReadValue goes the other way: it unpacks boxes, copies numbers and text, and
 * holds other tables and functions by registry reference. Making such a reference can raise a Lua
 * error, so it goes through ProtectedRun, where a pcall turns the error into a status.
 */
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaInternal.h"

#include <charconv>
#include <cstring>

namespace engine::lua_detail {

namespace {
// Just its address matters: ToBox looks it up as a light userdata key in a metatable to tell a
// host box from other userdata.
char g_hostMarker;

const LuaState::Refs& RefsOf(lua_State* L)
{
    return LuaState::From(L).Registry();
}

// Pushes the userdata cached for identity and returns its box; nothing is pushed when there is none.
HostBox* PushCached(lua_State* L, const void* identity) noexcept
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).objects);
    lua_pushlightuserdata(L, const_cast<void*>(identity));
    lua_rawget(L, -2);
    // A missing entry reads as nil, for which ToBox gives null. On a hit the cache table is taken
    // out from under the userdata, so the caller finds one new stack slot.
    if (HostBox* box = ToBox(L, -1)) {
        lua_remove(L, -2);
        return box;
    }
    lua_pop(L, 2);
    return nullptr;
}

// Remembers the userdata on the stack top for identity.
void StoreCached(lua_State* L, const void* identity) noexcept
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).objects);
    lua_pushlightuserdata(L, const_cast<void*>(identity));
    // With the cache table and the key above it, the userdata that was on top is now at -3.
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// A new, empty box in a userdata on the stack top, already under the metatable of metaType.
HostBox* NewBox(lua_State* L, const LuaType* metaType) noexcept
{
    // The metatable first: making it may allocate, and the userdata must never exist without its finalizer.
    PushMetatable(L, metaType);
    auto* cell = static_cast<HostCell*>(lua_newuserdata(L, sizeof(HostCell)));
    // alive turns true after the HostBox is constructed in the raw storage, and the metatable is
    // attached last, so a cell recognized as a host box already holds a built one.
    cell->alive = false;
    auto* box = new (cell->storage) HostBox();
    cell->alive = true;
    lua_pushvalue(L, -2);
    lua_setmetatable(L, -2);
    lua_remove(L, -2);
    return box;
}

void PushKey(lua_State* L, int key) noexcept
{
    // Vectors use keys 0 to 2 and colours keys 3 to 6.
    lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).keys[key]);
}

int RefBody(lua_State* L, void* context)
{
    // Index 1 holds the task pointer from ProtectedRun, index 2 the value to keep. luaL_ref pops
    // what it stores, hence the copy.
    lua_pushvalue(L, 2);
    *static_cast<int*>(context) = luaL_ref(L, LUA_REGISTRYINDEX);
    return 0;
}
} // namespace

LuaType& ArrayType()
{
    static LuaType type = [] {
        // No C++ type stands behind this descriptor, so it is filled by hand. Its address is its
        // identity: PushList compares against it.
        LuaType t;
        t.name = "object[]";
        t.kind = LuaTypeKind::Array;
        return t;
    }();
    return type;
}

LuaType& TypeObjectType()
{
    static LuaType type = [] {
        LuaType t;
        t.name = "Type";
        t.kind = LuaTypeKind::TypeObject;
        return t;
    }();
    return type;
}

void* HostMarker()
{
    return &g_hostMarker;
}

int AbsIndex(lua_State* L, int idx) noexcept
{
    // Pseudo-indices stay as they are; with five slots in use, -1 becomes 5. Convert before
    // pushing anything, as a relative index would then name another slot.
    return (idx > 0 || idx <= LUA_REGISTRYINDEX) ? idx : lua_gettop(L) + idx + 1;
}

HostBox* ToBox(lua_State* L, int idx) noexcept
{
    // Light userdata has its own type code and fails here, which matters because it has no
    // HostCell behind it.
    if (lua_type(L, idx) != LUA_TUSERDATA) {
        return nullptr;
    }
    idx = AbsIndex(L, idx);
    if (lua_getmetatable(L, idx) == 0) {
        return nullptr;
    }
    lua_pushlightuserdata(L, &g_hostMarker);
    // A raw read keeps a metatable's own __index from running and answering for the marker.
    lua_rawget(L, -2);
    bool ours = lua_toboolean(L, -1) != 0;
    lua_pop(L, 2);
    return ours ? static_cast<HostCell*>(lua_touserdata(L, idx))->Box() : nullptr;
}

int VectorKind(lua_State* L, int idx) noexcept
{
    if (lua_type(L, idx) != LUA_TTABLE) {
        return 0;
    }
    idx = AbsIndex(L, idx);
    if (lua_getmetatable(L, idx) == 0) {
        return 0;
    }
    const auto& refs = RefsOf(L);
    // The order fixes the kind numbers: a match at k gives k + 2, so 2 and 3 are the vectors and 4
    // is the colour. Tables match by metatable identity, not by their fields.
    const int metas[3] = {refs.vector2, refs.vector3, refs.color};
    int kind = 0;
    for (int k = 0; k < 3 && kind == 0; ++k) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, metas[k]);
        if (lua_rawequal(L, -1, -2)) {
            kind = k + 2;
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return kind;
}

void ReadVectorFields(lua_State* L, int idx, int kind, float out[4]) noexcept
{
    idx = AbsIndex(L, idx);
    const int first = kind == 4 ? 3 : 0;
    const int count = kind == 4 ? 4 : kind;
    // Fields that are missing or not numbers keep these defaults: a colour with just its first
    // field set to 0.5 reads as 0.5, 0, 0, 1.
    out[0] = out[1] = out[2] = 0;
    out[3] = 1;
    for (int i = 0; i < count; ++i) {
        PushKey(L, first + i);
        lua_rawget(L, idx);
        if (lua_type(L, -1) == LUA_TNUMBER) {
            out[i] = LuaToFloat(lua_tonumber(L, -1));
        }
        lua_pop(L, 1);
    }
}

size_t FormatNumber(double d, char* buf, size_t size) noexcept
{
    // Fourteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". No terminating zero
    // is written, so callers must use the returned length, which is 0 when the buffer is too
    // small.
    auto result = std::to_chars(buf, buf + size, d, std::chars_format::general, 14);
    return result.ec == std::errc() ? static_cast<size_t>(result.ptr - buf) : 0;
}

const char* TypeNameOf(lua_State* L, int idx) noexcept
{
    if (HostBox* box = ToBox(L, idx)) {
        // An engine object is named by its run-time class, even when it was pushed through a base
        // type.
        return box->Kind() == LuaTypeKind::EngineObject ? box->dynamicType->name : box->type->name;
    }
    return lua_typename(L, lua_type(L, idx));
}

int ProtectedRun(lua_State* L, int (*body)(lua_State* L, void* context), void* context, int argIndex) noexcept
{
    // Trampoline declares the same struct and reads this one through a void pointer, so both must
    // keep the same members in the same order.
    struct Task
    {
        int (*body)(lua_State*, void*);
        void* context;
    };
    lua_checkstack(L, 4);
    // Resolved before the pushes below shift relative indices; 0 means the body gets no argument.
    int arg = argIndex != 0 ? AbsIndex(L, argIndex) : 0;
    Task task{body, context};
    lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).trampoline);
    lua_pushlightuserdata(L, &task);
    int nargs = 1;
    if (arg != 0) {
        lua_pushvalue(L, arg);
        ++nargs;
    }
    // On success the body's results stay on the stack; on failure one error value does, which the
    // caller must pop. The task may live in this frame because the call ends before the frame
    // does.
    return lua_pcall(L, nargs, LUA_MULTRET, 0);
}

int Trampoline(lua_State* L)
{
    struct Task
    {
        int (*body)(lua_State*, void*);
        void* context;
    };
    auto* task = static_cast<Task*>(lua_touserdata(L, 1));
    return task->body(L, task->context);
}

void PushRecord(lua_State* L, const Value::RecordRef& record) noexcept
{
    if (record.raw == nullptr) {
        lua_pushnil(L);
        return;
    }
    if (HostBox* cached = PushCached(L, record.raw)) {
        if (cached->type == record.type) {
            return;
        }
        lua_pop(L, 1); // another object at the same address (a first member): a userdata of its own
    }
    HostBox* box = NewBox(L, record.type);
    box->type = record.type;
    box->dynamicType = record.type;
    box->raw = record.raw;
    // Sharing ownership keeps the record's memory valid for as long as the userdata holds its box.
    box->owner = record.owner;
    StoreCached(L, record.raw);
}

void PushEngineObject(lua_State* L, const std::shared_ptr<Object::Handle>& handle, const LuaType* type) noexcept
{
    // An empty handle and a handle whose object has been destroyed both become nil.
    Object* object = handle ? handle->object : nullptr;
    if (object == nullptr) {
        lua_pushnil(L);
        return;
    }
    // The key is the handle's address, not the object's. The box holds the handle, so that address
    // can't pass to another handle while the box exists.
    if (HostBox* cached = PushCached(L, handle.get())) {
        // The static type moves only towards derived classes: a later push through a base type
        // leaves it alone.
        if (cached->type != type && LuaTypeIsA(type, cached->type)) {
            cached->type = type; // a more derived static type than the first push knew
        }
        if (cached->keepAlive == nullptr) {
            cached->keepAlive = object->KeepAlive(); // first pushed while no one shared it
        }
        return;
    }
    const LuaType* dynamicType = LuaDynamicType(object);
    // With no descriptor for the run-time class, the static type also supplies the metatable and
    // the name.
    if (dynamicType == nullptr) {
        dynamicType = type;
    }
    HostBox* box = NewBox(L, dynamicType);
    box->type = type;
    box->dynamicType = dynamicType;
    box->handle = handle;
    box->keepAlive = object->KeepAlive();
    StoreCached(L, handle.get());
}

void PushEnum(lua_State* L, const LuaType* type, int64_t value) noexcept
{
    // Two levels: the type's address leads to a table of its values, and the number in that leads
    // to the userdata. The inner table is made at the first push of its type.
    lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).enums);
    lua_pushlightuserdata(L, const_cast<LuaType*>(type));
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushlightuserdata(L, const_cast<LuaType*>(type));
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
    lua_pushnumber(L, static_cast<lua_Number>(value));
    lua_rawget(L, -2);
    if (ToBox(L, -1) != nullptr) {
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    HostBox* box = NewBox(L, type);
    box->type = type;
    box->dynamicType = type;
    box->enumValue = value;
    lua_pushnumber(L, static_cast<lua_Number>(value));
    lua_pushvalue(L, -2);
    // Storing the box makes later pushes of the same value give the same userdata, so Lua's plain
    // equality works on enum values.
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

void PushTypeObject(lua_State* L, const LuaType* type) noexcept
{
    if (type == nullptr) {
        lua_pushnil(L);
        return;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).typeObjects);
    lua_pushlightuserdata(L, const_cast<LuaType*>(type));
    lua_rawget(L, -2);
    if (ToBox(L, -1) != nullptr) {
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    HostBox* box = NewBox(L, &TypeObjectType());
    box->type = &TypeObjectType();
    box->dynamicType = box->type;
    // The box is typed as a type object, while raw carries the descriptor it stands for; ReadValue
    // takes it back from there.
    box->raw = const_cast<LuaType*>(type);
    lua_pushlightuserdata(L, const_cast<LuaType*>(type));
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

void PushList(lua_State* L, const std::shared_ptr<Value::Array>& list) noexcept
{
    if (list == nullptr) {
        lua_pushnil(L);
        return;
    }
    if (HostBox* cached = PushCached(L, list.get())) {
        // Records share this cache, so a hit at the list's address may be a box of another type,
        // which can't be handed out as an array.
        if (cached->type == &ArrayType()) {
            return;
        }
        lua_pop(L, 1);
    }
    HostBox* box = NewBox(L, &ArrayType());
    box->type = &ArrayType();
    box->dynamicType = box->type;
    box->raw = list.get();
    box->owner = list;
    StoreCached(L, list.get());
}

void PushVector(lua_State* L, int kind, const float v[4]) noexcept
{
    const auto& refs = RefsOf(L);
    const int meta = kind == 2 ? refs.vector2 : kind == 3 ? refs.vector3 : refs.color;
    const int first = kind == 4 ? 3 : 0;
    const int count = kind == 4 ? 4 : kind;
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta);
    // A new table at each push gives scripts a copy: changing its fields leaves the C++ value as
    // it was.
    lua_createtable(L, 0, count);
    for (int i = 0; i < count; ++i) {
        PushKey(L, first + i);
        lua_pushnumber(L, v[i]);
        lua_rawset(L, -3);
    }
    lua_pushvalue(L, -2);
    lua_setmetatable(L, -2);
    lua_remove(L, -2);
}

void PushValue(lua_State* L, const Value& v) noexcept
{
    switch (v.GetKind()) {
    case Value::Kind::Nil:
        lua_pushnil(L);
        return;
    case Value::Kind::Bool:
        lua_pushboolean(L, v.AsBool());
        return;
    // Both kinds arrive in Lua as a plain number, so ReadValue gives back a double even for an
    // integer.
    case Value::Kind::Integer:
    case Value::Kind::Number:
        lua_pushnumber(L, v.AsNumber());
        return;
    case Value::Kind::Text:
        // The explicit length lets text with embedded zero bytes through whole.
        lua_pushlstring(L, v.AsText().data(), v.AsText().size());
        return;
    case Value::Kind::Object:
        PushEngineObject(L, v.AsObjectRef()->handle, v.AsObjectRef()->type);
        return;
    case Value::Kind::Record:
        PushRecord(L, *v.AsRecordRef());
        return;
    case Value::Kind::Enum:
        PushEnum(L, v.AsEnumRef()->type, v.AsEnumRef()->value);
        return;
    case Value::Kind::Function:
        v.AsFunction()->Push(L);
        return;
    case Value::Kind::Table:
        v.AsTable()->Push(L);
        return;
    case Value::Kind::List:
        PushList(L, v.AsList());
        return;
    case Value::Kind::Vector2: {
        Vector2 p = v.AsVector2();
        const float f[4] = {p.x, p.y, 0, 0};
        PushVector(L, 2, f);
        return;
    }
    case Value::Kind::Vector3: {
        Vector3 p = v.AsVector3();
        const float f[4] = {p.x, p.y, p.z, 0};
        PushVector(L, 3, f);
        return;
    }
    case Value::Kind::Color: {
        Color c = v.AsColor();
        const float f[4] = {c.r, c.g, c.b, c.a};
        PushVector(L, 4, f);
        return;
    }
    case Value::Kind::Type:
        PushTypeObject(L, v.AsTypeObject());
        return;
    }
    // A kind outside the list still pushes one value, so the caller's stack count holds.
    lua_pushnil(L);
}

int ToTextIndex(lua_State* L, int idx, int arg) noexcept
{
    idx = AbsIndex(L, idx);
    switch (lua_type(L, idx)) {
    case LUA_TSTRING:
        // A string is used where it stands, while other convertible values leave a new string on
        // top; callers must allow for that extra slot.
        return idx;
    case LUA_TNUMBER: {
        char buf[64];
        // lua_tolstring would turn the number in the caller's slot into a string; formatting a
        // copy leaves the argument unchanged.
        size_t n = FormatNumber(lua_tonumber(L, idx), buf, sizeof(buf));
        lua_pushlstring(L, buf, n);
        return lua_gettop(L);
    }
    case LUA_TBOOLEAN:
        lua_pushstring(L, lua_toboolean(L, idx) ? "True" : "False");
        return lua_gettop(L);
    case LUA_TNIL:
    case LUA_TNONE:
        luaL_argerror(L, arg, "string expected, got nil");
        return 0;
    default:
        if (luaL_callmeta(L, idx, "__tostring")) {
            if (lua_type(L, -1) != LUA_TSTRING) {
                luaL_error(L, "'__tostring' must return a string");
            }
            return lua_gettop(L);
        }
        lua_pushfstring(L, "%s: %p", luaL_typename(L, idx), lua_topointer(L, idx));
        return lua_gettop(L);
    }
}

int ProtectedRef(lua_State* L, int idx)
{
    int ref = LUA_NOREF;
    if (ProtectedRun(L, &RefBody, &ref, idx) != 0) {
        // The text is copied before the pop, since Lua may collect the string once it is off the
        // stack.
        std::string message = ErrorText(L, -1);
        lua_pop(L, 1);
        throw LuaError(message);
    }
    return ref;
}

Value ReadValue(lua_State* L, int idx)
{
    idx = AbsIndex(L, idx);
    lua_checkstack(L, 8);
    switch (lua_type(L, idx)) {
    case LUA_TBOOLEAN:
        return Value(lua_toboolean(L, idx) != 0);
    case LUA_TNUMBER:
        return Value(static_cast<double>(lua_tonumber(L, idx)));
    case LUA_TSTRING: {
        size_t length = 0;
        const char* s = lua_tolstring(L, idx, &length);
        return Value(std::string(s, length));
    }
    case LUA_TTABLE: {
        // Vectors and colours are tables too, so they are tested first; otherwise they would be
        // returned as table references.
        if (int kind = VectorKind(L, idx)) {
            float f[4];
            ReadVectorFields(L, idx, kind, f);
            if (kind == 2) {
                return Value(Vector2(f[0], f[1]));
            }
            if (kind == 3) {
                return Value(Vector3(f[0], f[1], f[2]));
            }
            return Value(Color(f[0], f[1], f[2], f[3]));
        }
        LuaRef ref(LuaState::From(L).Life(), ProtectedRef(L, idx));
        return Value(LuaTable(std::move(ref)));
    }
    case LUA_TFUNCTION: {
        LuaRef ref(LuaState::From(L).Life(), ProtectedRef(L, idx));
        return Value(LuaFunction(std::move(ref)));
    }
    case LUA_TUSERDATA: {
        HostBox* box = ToBox(L, idx);
        if (box == nullptr) {
            return {};
        }
        switch (box->Kind()) {
        case LuaTypeKind::EngineObject:
            // The userdata can outlive its engine object; once that is gone, the box reads as an
            // empty Value.
            if (box->Engine() == nullptr) {
                return {};
            }
            return Value::FromObject(Value::ObjectRef{box->handle, box->type, box->keepAlive});
        case LuaTypeKind::Plain:
            return Value::FromRecord(Value::RecordRef{box->owner, box->raw, box->type});
        case LuaTypeKind::Enum:
            return Value::FromEnum(box->type, box->enumValue);
        case LuaTypeKind::TypeObject:
            return Value::FromType(static_cast<const LuaType*>(box->raw));
        case LuaTypeKind::Array:
            // This shared_ptr shares the box's ownership count and points at the array, so no
            // second owner arises that would free it again.
            return Value::FromList(std::shared_ptr<Value::Array>(box->owner, static_cast<Value::Array*>(box->raw)));
        }
        return {};
    }
    default:
        return {};
    }
}

std::string ErrorText(lua_State* L, int idx)
{
    switch (lua_type(L, idx)) {
    case LUA_TSTRING: {
        size_t length = 0;
        const char* s = lua_tolstring(L, idx, &length);
        return std::string(s, length);
    }
    case LUA_TNUMBER: {
        char buf[64];
        return std::string(buf, FormatNumber(lua_tonumber(L, idx), buf, sizeof(buf)));
    }
    case LUA_TNIL:
    case LUA_TNONE:
        return "Unknown Lua Error";
    // Only the type's name is used and no __tostring runs, so a table gives "(error object is a
    // table value)" and reporting an error can't start script code.
    default:
        return std::string("(error object is a ") + lua_typename(L, lua_type(L, idx)) + " value)";
    }
}

} // namespace engine::lua_detail
