/*
 * Checks how arguments and results are converted when Lua calls bound C++ methods and when C++
 * values are pushed into Lua. The fixture registers ConversionProbe together with the vector and
 * colour classes, and the tests then evaluate calls written as Lua source and compare the
 * converted result or the exact error text. CallWith and the small keep functions cover the other
 * direction by passing C++ values in as arguments. Between them the tests pin down number ranges,
 * text forms, the treatment of nil, userdata identity and the lifetime of shared records.
 */
#include "engine/core/GameObject.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaTestSupport.h"
#include "engine/lua/shapes/ConversionProbe.h"
#include "engine/lua/shapes/EngineComponentEquality.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

class LuaConversionTest : public LuaTest
{
protected:
    LuaConversionTest()
    {
        RegisterConversionProbe(lua.State());
        LuaRegisterVector2(lua.State());
        LuaRegisterVector3(lua.State());
        LuaRegisterColor(lua.State());
    }

    // Lets a test pass values that Lua source text cannot spell, such as a component pointer or a
    // shared record made in C++.
    Value CallWith(const std::string& function, const std::vector<Value>& args) { return probe.Call(function, args); }
};

// The argument is pasted into the call as Lua source, so expressions such as 0/0 can be cases. The
// expected value is a double because results are read back with AsNumber.
struct NumberCase
{
    const char* argument;
    double expected;
};

TEST_F(LuaConversionTest, IntegerParametersTruncateTowardZeroAndSaturate)
{
    // Both limits of int are exact as doubles, so the cases can be compared for plain equality.
    constexpr double kIntMax = std::numeric_limits<int>::max();
    constexpr double kIntMin = std::numeric_limits<int>::min();
    // Fractions are cut toward zero, so -2.9 gives -2. Values beyond the range stop at the nearer
    // limit, as 2147483648 does, one above the largest int. Infinities do the same, and 0/0, which
    // is NaN, becomes 0.
    const NumberCase cases[] = {
        {"2.9", 2},         {"-2.9", -2},
        {"0.5", 0},         {"-0.5", 0},
        {"1e300", kIntMax}, {"-1e300", kIntMin},
        {"0/0", 0},         {"1/0", kIntMax},
        {"-1/0", kIntMin},  {"2147483648", kIntMax},
        {"7", 7},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(Eval(std::string("ConversionProbe.Int(") + c.argument + ")").AsNumber(), c.expected) << c.argument;
    }
    // Byte saturates at its own limits: 300 gives 255 and -3 gives 0, where wrapping would give 44
    // and 253.
    EXPECT_EQ(Eval("ConversionProbe.Byte(300)").AsNumber(), 255);
    EXPECT_EQ(Eval("ConversionProbe.Byte(-3)").AsNumber(), 0);
    EXPECT_EQ(Eval("ConversionProbe.Long(-1e300)").AsNumber(),
              static_cast<double>(std::numeric_limits<int64_t>::min()));
    // This value is too large for an int, so getting its whole part back shows that it is not
    // narrowed on the way.
    EXPECT_EQ(Eval("ConversionProbe.Long(12345678901.7)").AsNumber(), 12345678901.0);
    // Lua arithmetic would turn '3' into a number, but a number parameter refuses text.
    EXPECT_EQ(ErrorOf("ConversionProbe.Int('3')"), "bad argument #1 to 'Int' (number expected, got string)");
}

TEST_F(LuaConversionTest, FloatParametersTakeSinglePrecision)
{
    // 0.1 rounds differently in float and double, so equality with the widened 0.1f proves the
    // rounding to single precision.
    EXPECT_EQ(Eval("ConversionProbe.Float(0.1)").AsNumber(), static_cast<double>(0.1f));
    // Unlike the integer kinds, a float does not saturate: a value beyond its range becomes
    // infinity, and NaN stays NaN.
    EXPECT_TRUE(std::isinf(Eval("ConversionProbe.Float(1e300)").AsNumber()));
    EXPECT_TRUE(std::isnan(Eval("ConversionProbe.Float(0/0)").AsNumber()));
}

// The expected text includes the brackets that Text puts around its argument.
struct TextCase
{
    const char* argument;
    const char* expected;
};

TEST_F(LuaConversionTest, TextParametersTakeNumbersAndBooleansAsText)
{
    // Numbers carry fourteen significant digits, as 1/3 shows, and 1e15 comes out in exponent
    // form. Booleans read True and False, unlike Lua's own lower-case tostring, and a table with
    // __tostring is replaced by the text that function returns.
    const TextCase cases[] = {
        {"'abc'", "[abc]"},
        {"3", "[3]"},
        {"2.5", "[2.5]"},
        {"-0.25", "[-0.25]"},
        {"1e15", "[1e+15]"},
        {"1/3", "[0.33333333333333]"},
        {"true", "[True]"},
        {"false", "[False]"},
        {"setmetatable({}, {__tostring = function() return 'shown' end})", "[shown]"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Eval(std::string("ConversionProbe.Text(") + c.argument + ")").AsText(), c.expected) << c.argument;
    }
    EXPECT_EQ(ErrorOf("ConversionProbe.Text(nil)"), "bad argument #1 to 'Text' (string expected, got nil)");
    // An explicit nil fails the check of argument 1, while a missing argument is refused for the
    // argument count, with a different message.
    EXPECT_EQ(ErrorOf("ConversionProbe.Text()"), "no overload for method 'ConversionProbe.Text' takes '0' arguments");
}

TEST_F(LuaConversionTest, BooleanParametersAcceptOnlyBooleans)
{
    // Bool returns the opposite of its argument, so true comes back as false. Lua's truthiness is
    // not applied: 1 and nil are both errors.
    EXPECT_FALSE(Eval("ConversionProbe.Bool(true)").AsBool());
    EXPECT_TRUE(Eval("ConversionProbe.Bool(false)").AsBool());
    EXPECT_EQ(ErrorOf("ConversionProbe.Bool(1)"), "bad argument #1 to 'Bool' (boolean expected, got number)");
    EXPECT_EQ(ErrorOf("ConversionProbe.Bool(nil)"), "bad argument #1 to 'Bool' (boolean expected, got nil)");
}

TEST_F(LuaConversionTest, ObjectParametersTakeNilAsNoneAndRefuseOtherClasses)
{
    EXPECT_EQ(Eval("ConversionProbe.Record(nil)").AsText(), "none");
    EXPECT_EQ(Eval("ConversionProbe.Record(ConversionProbe.New())").AsText(), "probe");
    // A number or a function given for a record is reported as got nil, while an object of another
    // registered class is named by that class.
    EXPECT_EQ(ErrorOf("ConversionProbe.Record(5)"), "bad argument #1 to 'Record' (ConversionProbe expected, got nil)");
    EXPECT_EQ(ErrorOf("ConversionProbe.Engine(ConversionProbe.New())"),
              "bad argument #1 to 'Engine' (Component expected, got ConversionProbe)");
    auto* go = GameObject::Create("holder");
    auto* c = go->AddComponent<EngineComponentEquality>();
    c->SetName("part");
    EXPECT_EQ(CallWith("function(c) return ConversionProbe.Engine(c) end", {Value(c)}).AsText(), "part");
    EXPECT_EQ(ErrorOf("ConversionProbe.Record(ConversionProbe.Engine)"),
              "bad argument #1 to 'Record' (ConversionProbe expected, got nil)");
}

TEST_F(LuaConversionTest, ValuesOfAnyKindCrossBothWays)
{
    EXPECT_EQ(Eval("ConversionProbe.Any(nil)").GetKind(), Value::Kind::Nil);
    EXPECT_EQ(Eval("ConversionProbe.Any(3)").GetKind(), Value::Kind::Number);
    EXPECT_EQ(Eval("ConversionProbe.Any('t')").AsText(), "t");
    EXPECT_TRUE(Eval("ConversionProbe.Any(true)").AsBool());
    EXPECT_EQ(Eval("ConversionProbe.Any({1, 2})").GetKind(), Value::Kind::Table);
    EXPECT_EQ(Eval("ConversionProbe.Any(print)").GetKind(), Value::Kind::Function);
    // The function goes into C++ and back and must return as itself, not as a wrapper around it.
    EXPECT_TRUE(Eval("rawequal(ConversionProbe.Any(print), print)").AsBool());
    // In Lua a vector is a table, yet it has to be recognised as the Vector3 kind and not as a
    // Table.
    Value v = Eval("ConversionProbe.Any(Vector3.New(1, 2, 3))");
    ASSERT_EQ(v.GetKind(), Value::Kind::Vector3);
    EXPECT_EQ(v.AsVector3(), Vector3(1, 2, 3));
    Value record = Eval("ConversionProbe.Shared()");
    // This compares pointers: the record read back is the same instance that Shared returns, not a
    // copy.
    EXPECT_EQ(record.AsRecord<ConversionProbe>(), ConversionProbe::Shared());
    // Integers from C++ arrive as numbers.
    EXPECT_EQ(CallWith("function(v) return type(v) end", {Value(7)}).AsText(), "number");
}

TEST_F(LuaConversionTest, TheSameRecordIsAlwaysTheSameUserdata)
{
    EXPECT_TRUE(Eval("rawequal(ConversionProbe.Shared(), ConversionProbe.Shared())").AsBool());
    auto record = std::make_shared<ConversionProbe>();
    // kept holds the userdata between the two calls, so the second push of the record must find it
    // again and not make another.
    Run("function keep(r) kept = r end");
    lua.Globals().Get("keep").AsFunction()->Call({Value(record)});
    EXPECT_TRUE(CallWith("function(r) return rawequal(r, kept) end", {Value(record)}).AsBool());
}

TEST_F(LuaConversionTest, RecordsLiveWhileEitherSideHoldsThem)
{
    auto record = std::make_shared<ConversionProbe>();
    record->m_name = "shared";
    std::weak_ptr<ConversionProbe> watch = record;
    Run("function keep(r) kept = r end");
    lua.Globals().Get("keep").AsFunction()->Call({Value(record)});
    // From here only the script's handle owns the record, and the collection that follows must not
    // take it.
    record.reset();
    lua.CollectGarbage();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(Eval("kept.name").AsText(), "shared");
    // Clearing the variable releases nothing by itself; the record goes when the collector
    // finalizes the userdata.
    Run("kept = nil");
    lua.CollectGarbage();
    EXPECT_TRUE(watch.expired());
}

TEST_F(LuaConversionTest, ArraysAreOneHostValueIndexedFromZero)
{
    // a is a userdata over a C++ array with valid indices 0 to 2. Length and # both give 3, and
    // reading a[3] raises an error where a Lua table would give nil.
    Run("a = ConversionProbe.Numbers()");
    EXPECT_EQ(Eval("a.Length").AsInt(), 3);
    EXPECT_EQ(Eval("#a").AsInt(), 3);
    EXPECT_EQ(Eval("a[0]").AsInt(), 4);
    EXPECT_EQ(Eval("a[2]").AsInt(), 6);
    // Elements are not tied to one kind, so a slot in an array of numbers accepts text.
    Run("a[1] = 'five'");
    EXPECT_EQ(Eval("a[1]").AsText(), "five");
    EXPECT_EQ(ErrorOf("return a[3]"), "index out of range");
    EXPECT_EQ(Eval("type(a)").AsText(), "userdata");
    // ToTable moves to Lua's counting from one, so entry 1 is the old a[0], which is 4.
    EXPECT_EQ(Eval("a:ToTable()[1]").AsInt(), 4);
    // JoinTexts puts a semicolon after every item, the last included, and takes a Lua table as
    // well as a C++ array.
    EXPECT_EQ(Eval("ConversionProbe.JoinTexts({'x', 2, true})").AsText(), "x;2;True;");
    EXPECT_EQ(Eval("ConversionProbe.JoinTexts(a)").AsText(), "4;five;6;");
    EXPECT_EQ(ErrorOf("ConversionProbe.JoinTexts(3)"), "invalid arguments to method: ConversionProbe.JoinTexts, pos 1");
    EXPECT_EQ(ErrorOf("ConversionProbe.JoinTexts({{}})"),
              "invalid arguments to method: ConversionProbe.JoinTexts, pos 1");
    // A list shared with C++ is the same userdata on every push and changes show on both sides.
    auto list = std::make_shared<Value::Array>(Value::Array{Value(1), Value(2)});
    Run("function keep(l) kept = l end");
    lua.Globals().Get("keep").AsFunction()->Call({Value::FromList(list)});
    // The write goes to the storage that list points to, so C++ sees 10 in its first element.
    Run("kept[0] = 10");
    EXPECT_EQ((*list)[0].AsNumber(), 10);
    EXPECT_TRUE(CallWith("function(l) return rawequal(l, kept) end", {Value::FromList(list)}).AsBool());
}

TEST_F(LuaConversionTest, VectorsAndColoursAreTablesTaggedWithTheirClass)
{
    EXPECT_EQ(Eval("ConversionProbe.Twice(Vector3.New(1, 2, 3)).class").AsText(), "Vector3");
    EXPECT_EQ(Eval("ConversionProbe.Twice(Vector3.New(1, 2, 3))").AsVector3(), Vector3(2, 4, 6));
    // Calling Vector3 itself constructs a vector just as New does. Doubling gives (2, 0, 0), and
    // adding up brings y to 1.
    EXPECT_EQ(Eval("(ConversionProbe.Twice(Vector3(1, 0, 0)) + Vector3.up).y").AsNumber(), 1);
    EXPECT_EQ(Eval("Vector3.New(3, 4, 0).magnitude").AsNumber(), 5);
    // The two sides are separate tables, so == is true only because it compares components through
    // a metamethod.
    EXPECT_TRUE(Eval("Vector3.New(1, 2, 3) * 2 == Vector3.New(2, 4, 6)").AsBool());
    EXPECT_EQ(Eval("tostring(Vector3.New(1, 2, 3))").AsText(), "(1.0, 2.0, 3.0)");
    Color dim = Eval("ConversionProbe.Dim(Color.New(1, 0.5, 0, 0.25))").AsColor();
    // Dim halves red, green and blue and leaves alpha alone: (1, 0.5, 0, 0.25) becomes (0.5, 0.25,
    // 0, 0.25).
    EXPECT_EQ(dim, Color(0.5f, 0.25f, 0, 0.25f));
    EXPECT_EQ(Eval("ConversionProbe.Dim(Color.white).class").AsText(), "Color");
    // Having x, y and z fields is not enough; an untagged table is refused.
    EXPECT_EQ(ErrorOf("ConversionProbe.Twice({x = 1, y = 2, z = 3})"),
              "bad argument #1 to 'Twice' (Vector3 expected, got table)");
    EXPECT_EQ(CallWith("function(v) return v.z end", {Value(Vector3(0, 0, 9))}).AsNumber(), 9);
}

// The call is a whole Lua expression and doubles as the label printed when a case fails.
struct WrongValueCase
{
    const char* call;
    const char* error;
};

TEST_F(LuaConversionTest, EveryParameterKindNamesWhatItExpectsWhenGivenAWrongValue)
{
    // Sum refuses a vector although it is a table, hence the odd text table expected, got table.
    // JoinTexts names only the position, even when a single element such as {} is at fault.
    // EngineName and RecordName refuse nil, which Record accepts as no object.
    const WrongValueCase cases[] = {
        {"ConversionProbe.TakeFunction(5)", "bad argument #1 to 'TakeFunction' (function expected, got number)"},
        {"ConversionProbe.TakeTable('x')", "bad argument #1 to 'TakeTable' (table expected, got string)"},
        {"ConversionProbe.Sum(5)", "bad argument #1 to 'Sum' (table expected, got number)"},
        {"ConversionProbe.Sum(Vector3.New(1, 2, 3))", "bad argument #1 to 'Sum' (table expected, got table)"},
        {"ConversionProbe.JoinTexts(5)", "invalid arguments to method: ConversionProbe.JoinTexts, pos 1"},
        {"ConversionProbe.JoinTexts({'a', {}})", "invalid arguments to method: ConversionProbe.JoinTexts, pos 1"},
        {"ConversionProbe.TypeName(5)", "bad argument #1 to 'TypeName' (Type expected, got number)"},
        {"ConversionProbe.EngineName(nil)", "bad argument #1 to 'EngineName' (Component expected, got nil)"},
        {"ConversionProbe.RecordName(nil)", "bad argument #1 to 'RecordName' (ConversionProbe expected, got nil)"},
        {"ConversionProbe.Dim(Vector3.New(1, 2, 3))", "bad argument #1 to 'Dim' (Color expected, got table)"},
        {"ConversionProbe.Flat(5)", "bad argument #1 to 'Flat' (Vector2 expected, got number)"},
    };
    for (const WrongValueCase& c : cases) {
        EXPECT_EQ(ErrorOf(c.call), c.error) << c.call;
    }
}

TEST_F(LuaConversionTest, ListsVectorsFunctionsTablesAndTypesArriveAsTheirValues)
{
    EXPECT_EQ(Eval("ConversionProbe.Sum({1, 2, 3})").AsNumber(), 6);
    // An empty table is a valid list, not a missing argument, and its sum is 0.
    EXPECT_EQ(Eval("ConversionProbe.Sum({})").AsNumber(), 0);
    EXPECT_EQ(Eval("ConversionProbe.JoinTexts({'a', 1, true})").AsText(), "a;1;True;");
    // Either vector kind is taken where one is asked for: z is dropped or reads as 0.
    EXPECT_EQ(Eval("ConversionProbe.Flat(Vector3.New(1, 2, 3))").AsVector2(), Vector2(1, 2));
    EXPECT_EQ(Eval("ConversionProbe.Twice(Vector2.New(1, 2))").AsVector3(), Vector3(2, 4, 0));
    EXPECT_TRUE(Eval("ConversionProbe.TakeFunction(print)").AsBool());
    EXPECT_TRUE(Eval("ConversionProbe.TakeTable({})").AsBool());
    // GetClassType supplies the type object that TypeName demands; a number in its place is an
    // error.
    EXPECT_EQ(Eval("ConversionProbe.TypeName(ConversionProbe.GetClassType())").AsText(), "ConversionProbe");
    EXPECT_EQ(Eval("ConversionProbe.RecordName(ConversionProbe.New())").AsText(), "probe");
}

} // namespace
