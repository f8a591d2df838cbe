/*
 * Checks the static slot that holds the current Lua state, using two states that belong to the
 * fixture. The slot outlives each test, so the fixture empties it afterwards.
 */
#include "engine/lua/LuaState.h"
#include "framework/LuaRuntimeSlot.h"

#include <gtest/gtest.h>

namespace {

class LuaRuntimeSlotTest : public testing::Test
{
protected:
    // The destructor body runs before the members are destroyed, so the slot never points at a
    // dead state between tests.
    ~LuaRuntimeSlotTest() override { LuaRuntimeSlot::Set(nullptr); }

    engine::LuaState first;
    engine::LuaState second;
};

TEST_F(LuaRuntimeSlotTest, HoldsTheStateLastSet)
{
    EXPECT_EQ(LuaRuntimeSlot::Current(), nullptr);
    LuaRuntimeSlot::Set(&first);
    EXPECT_EQ(LuaRuntimeSlot::Current(), &first);
    LuaRuntimeSlot::Set(&second);
    EXPECT_EQ(LuaRuntimeSlot::Current(), &second);
}

// A replaced runtime that goes later must not empty the slot of the one that replaced it.
TEST_F(LuaRuntimeSlotTest, ClearEmptiesTheSlotOnlyForTheStateItHolds)
{
    struct Case
    {
        const char* name;
        engine::LuaState* held;
        engine::LuaState* cleared;
        engine::LuaState* expected;
    };
    const Case cases[] = {
        {"the held state", &first, &first, nullptr},
        {"an older state", &second, &first, &second},
        {"no state", &first, nullptr, &first},
        {"an empty slot", nullptr, &first, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets the slot anew, so no row depends on the one before.
        LuaRuntimeSlot::Set(c.held);
        LuaRuntimeSlot::Clear(c.cleared);
        EXPECT_EQ(LuaRuntimeSlot::Current(), c.expected);
    }
}

} // namespace
