/*
 * Checks the soldier and battle classes as Lua scripts see them. Each test runs script text, then
 * compares what the script reads with the C++ object behind it, so a member or overload bound
 * wrongly shows up on one side. Eval() and ErrorOf() both bring their answer back through the Lua
 * global Result_, which every call overwrites. The imports in the constructor must come first,
 * because the scripts use those classes as globals.
 */
#include "battle/SoldierFixture.h"

namespace {

class SoldierBindingsTest : public SoldierTest
{
protected:
    SoldierBindingsTest() { Run("import('SoldierControl') import('WarControl') import('Vector3')"); }

    // The text is placed after an assignment, so it has to be a single expression.
    engine::Value Eval(const std::string& expression)
    {
        Run("Result_ = " + expression);
        return Lua().Globals().Get("Result_");
    }
    std::string ErrorOf(const std::string& statement)
    {
        // A call that succeeds gives an empty text. Otherwise the pattern removes the shortest
        // leading part that ends in a colon, a number and a colon, such as "chunk:1: ", so the
        // comparison does not depend on where the script ran.
        Run("local ok, message = pcall(function() " + statement +
            " end) Result_ = ok and '' or tostring(message):gsub('^.-:%d+: ', '')");
        return Lua().Globals().Get("Result_").AsText();
    }
};

TEST_F(SoldierBindingsTest, AScriptMakesASoldierAddsHimToASideAndDamagesHim)
{
    Run(R"(
Man = SoldierControl.New("Horse", 1, Vector3.New(-100, 40, 0), true)
WarControl.Instance:AddSolider(1, Man)
WarControl.Instance:AddFrontSolider(1, Man)
)");
    ASSERT_EQ(War().leftSoliders->size(), 1u);
    // This pointer keeps the soldier readable after his death has taken him out of the lists.
    auto man = std::dynamic_pointer_cast<SoldierControl>(War().leftSoliders->front());
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(X(*man), -100);
    // The script's second component, 40, becomes the depth of the object.
    EXPECT_EQ(man->GetEntityObject()->GetTransform()->GetLocalPosition().z, 40);
    EXPECT_EQ(Eval("Man.life").AsNumber(), 2);
    EXPECT_TRUE(Eval("Man.m_isCavalry").AsBool());
    EXPECT_EQ(Eval("Man.m_forceName").AsText(), "Horse");
    EXPECT_EQ(Eval("Man.hitDistance1").AsNumber(), 4);
    EXPECT_TRUE(Eval("Man.m_animData ~= nil and Man.m_animHorseData ~= nil and Man.m_animWeaponData == nil").AsBool());
    EXPECT_TRUE(Eval("Man.m_forceData ~= nil").AsBool());
    EXPECT_EQ(Eval("Man:GetStateName()").AsText(), "StatesIdle");
    // The lists and the random draw give the soldier with his own members.
    EXPECT_EQ(Eval("WarControl.Instance.leftSoliders[0].life or WarControl.Instance.leftSoliders[1].life").AsNumber(),
              2);
    EXPECT_EQ(Eval("WarControl.Instance:GetRandomSolider(1).m_forceName").AsText(), "Horse");
    // Written from the script and read back in C++, which shows that the members are bound to the
    // object and are not copies.
    Run("Man.isParrying = true Man.timeTick = 2.5 Man.randomRunRange = 40");
    EXPECT_TRUE(man->isParrying);
    EXPECT_FLOAT_EQ(man->randomRunRange, 40);
    // The side form, then the number form with a fire flag: the second hit kills.
    NextRoll(99);
    // OnDamage returns whether the hit killed him. This one takes his life from 2 to 1, so it
    // gives false; the next takes the last one and gives true.
    EXPECT_FALSE(Eval("Man:OnDamage('', WarControl.Side.Right)").AsBool());
    EXPECT_EQ(man->life, 1);
    EXPECT_TRUE(Eval("Man:OnDamage('-1', 2, false)").AsBool());
    EXPECT_EQ(man->GetStateName(), "StatesDie");
    EXPECT_TRUE(War().leftSoliders->empty());
    EXPECT_TRUE(War().leftFrontSoliders->empty());
    EXPECT_EQ(left->KnightCur(), 3);
    // With the side empty the random draw must give nil to the script.
    EXPECT_TRUE(Eval("WarControl.Instance:GetRandomSolider(1) == nil").AsBool());
}

TEST_F(SoldierBindingsTest, WrongArgumentsGetTheFixedErrors)
{
    struct Case
    {
        const char* statement;
        const char* error;
    };
    // Too few arguments, too many, and a text where a side belongs all end in the same wording,
    // which names only the class and method.
    const Case cases[] = {
        {"SoldierControl.New('Foot', 1)", "invalid arguments to method: SoldierControl.New"},
        {"SoldierControl.New('Foot', 1, Vector3.New(0, 0, 0), true, 5)",
         "invalid arguments to method: SoldierControl.New"},
        {"SoldierControl.New('Foot', 1, Vector3.New(0, 0, 0), false):OnDamage()",
         "invalid arguments to method: SoldierControl.OnDamage"},
        {"SoldierControl.New('Foot', 1, Vector3.New(0, 0, 0), false):OnDamage('', 'left')",
         "invalid arguments to method: SoldierControl.OnDamage"},
        {"WarControl.Instance:OnMagicHitChecking(1, 2)", "invalid arguments to method: WarControl.OnMagicHitChecking"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.statement), c.error) << c.statement;
    }
}

} // namespace
