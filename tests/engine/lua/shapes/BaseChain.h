#pragma once

#include <memory>
#include <string>

struct lua_State;

// Member lookup through two base levels: the leaf's library finds the root's members and caches them.
class BaseChainRoot
{
public:
    virtual ~BaseChainRoot() = default;
    std::string RootName() const { return "root of " + m_name; }
    virtual std::string Kind() const { return "root"; }
    std::string m_name = "leaf";
    int m_level = 1;
};

class BaseChainMiddle : public BaseChainRoot
{
public:
    std::string MiddleName() const { return "middle of " + m_name; }
    std::string Kind() const override { return "middle"; }
};

// A second base first, so that the cast to the root is not the identity.
struct BaseChainPadding
{
    virtual ~BaseChainPadding() = default;
    int m_padding = 7;
};

class BaseChainLeaf : public BaseChainPadding, public BaseChainMiddle
{
public:
    std::string LeafName() const { return "leaf " + m_name; }
    std::string Kind() const override { return "leaf"; }
    static std::string Describe(const std::shared_ptr<BaseChainRoot>& root)
    {
        return root->Kind() + " " + root->m_name;
    }
};

void RegisterBaseChainRoot(lua_State* L);
void RegisterBaseChainMiddle(lua_State* L);
void RegisterBaseChainLeaf(lua_State* L);
