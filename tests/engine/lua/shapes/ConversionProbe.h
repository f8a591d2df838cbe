/*
 * Small functions that mostly echo their argument or change it in a simple, visible way, so a
 * script can compare what it passed with what came back. Keep is the exception: it stores its
 * callback in a list shared by the whole process.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/lua/LuaCallback.h"
#include "engine/lua/Value.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct lua_State;

// Static members over every kind of parameter and result, to show the bridge's conversions.
class ConversionProbe
{
public:
    static int Int(int v) { return v; }
    static int64_t Long(int64_t v) { return v; }
    static uint8_t Byte(uint8_t v) { return v; }
    // The result is widened to double, so a script sees the rounding to float: 0.1 comes back as
    // roughly 0.10000000149.
    static double Float(float v) { return v; }
    static std::string Text(const std::string& s) { return "[" + s + "]"; }
    // Negated, so that a result differs from the argument and shows the value was really read.
    static bool Bool(bool b) { return !b; }
    static std::string Record(std::shared_ptr<ConversionProbe> p) { return p == nullptr ? "none" : p->m_name; }
    static std::string Engine(engine::Component* c) { return c == nullptr ? "none" : c->GetName(); }
    static engine::Value Any(const engine::Value& v) { return v; }
    static std::vector<int> Numbers() { return {4, 5, 6}; }
    // Each text is followed by a semicolon, the last one too: a and b give "a;b;", and an empty
    // list gives an empty text.
    static std::string JoinTexts(const std::vector<std::string>& texts)
    {
        std::string out;
        for (const auto& t : texts) {
            out += t + ";";
        }
        return out;
    }
    static engine::Vector3 Twice(engine::Vector3 v) { return v * 2; }
    // Halves the three colour channels and leaves alpha alone, so a mixed-up channel order would
    // show.
    static engine::Color Dim(engine::Color c) { return engine::Color(c.r / 2, c.g / 2, c.b / 2, c.a); }
    static std::shared_ptr<ConversionProbe> Shared();
    static void Keep(engine::Callback<> cb) { Kept().push_back(std::move(cb)); }
    static bool HasCallback(engine::Callback<> cb) { return static_cast<bool>(cb); }
    static void Invoke(engine::Callback<> cb) { cb(); }
    // Raises a standard C++ exception, not a LuaError, to show how the bridge passes a host
    // failure on to the script.
    static void Throw(const std::string& message) { throw std::runtime_error(message); }
    static std::string Concat(const std::string& a, int b) { return a + std::to_string(b); }
    static std::vector<engine::Callback<>>& Kept();
    static bool TakeFunction(const engine::LuaFunction& f) { return f.IsValid(); }
    static bool TakeTable(const engine::LuaTable& t) { return t.IsValid(); }
    static int Sum(const std::vector<int>& numbers)
    {
        int sum = 0;
        for (int n : numbers) {
            sum += n;
        }
        return sum;
    }
    static std::string TypeName(const engine::LuaType* type) { return type->name; }
    // Taken by reference, so unlike Engine there is no "none" answer: a component must exist
    // before the call can be made.
    static std::string EngineName(engine::Component& c) { return c.GetName(); }
    static std::string RecordName(const ConversionProbe& p) { return p.m_name; }
    static engine::Vector2 Flat(engine::Vector2 v) { return v; }

    std::string m_name = "probe";
};

void RegisterConversionProbe(lua_State* L);
