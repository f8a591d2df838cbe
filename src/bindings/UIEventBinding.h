#pragma once

#include "engine/core/Component.h"
#include "engine/lua/LuaCallback.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/LuaStub.h"
#include "engine/ui/UIEvent.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// A script's handle on one event of a UI widget ("button.onClick"). It reaches the event only while the widget
// lives, so a handle a script keeps past its widget cannot touch freed memory.
template <class... A> class UIEventHandle
{
public:
    using Event = engine::UIEvent<A...>;

    UIEventHandle(engine::Component& owner, Event& event) : m_owner(&owner), m_event(&event) {}

    // The event, or null once its widget is gone.
    Event* Get() const { return m_owner ? m_event : nullptr; }

private:
    engine::Ref<engine::Component> m_owner;
    Event* m_event;
};

template <class W, class... A> std::shared_ptr<UIEventHandle<A...>> MakeEventHandle(W& widget, engine::UIEvent<A...>& e)
{
    return std::make_shared<UIEventHandle<A...>>(widget, e);
}

// The Lua functions scripts added to UI events, found again by function when a script removes one. The listeners
// own their functions; this keeps weak links only, so a function goes with its listener, whether the script
// removes it or its widget goes.
class UIListenerRegistry
{
public:
    using Closure = engine::lua_detail::LuaClosure;

    static void Add(const void* event, uint64_t id, const std::shared_ptr<Closure>& closure);
    // The ids of the event's live listeners made from the function (raw-equal), forgotten here.
    static std::vector<uint64_t> Take(const void* event, const engine::LuaFunction& function);
    static void Forget(const void* event);
    // Links whose listener still lives.
    static size_t LiveCount();
};

// The members of a UI event for scripts: AddListener with a Lua function (or a callback object of the event's
// action type, such as the delegate factory makes), RemoveListener with the same Lua function, RemoveAllListeners
// and Invoke. A handle whose widget is gone adds and invokes nothing but raises; removing from it does nothing.
template <class... A> struct UIEventBinding
{
    using Handle = UIEventHandle<A...>;
    using Event = typename Handle::Event;
    using Action =
        std::conditional_t<sizeof...(A) == 0, engine::EventAction, engine::Action<std::remove_cvref_t<A>...>>;

    static Event& Live(Handle& handle)
    {
        if (Event* e = handle.Get()) {
            return *e;
        }
        throw std::runtime_error(std::string(engine::LuaTypeOf<Handle>().name) + " of a destroyed object");
    }

    static void AddFunction(Handle& handle, engine::LuaFunction function)
    {
        Event& e = Live(handle);
        auto closure = std::make_shared<UIListenerRegistry::Closure>(UIListenerRegistry::Closure{std::move(function)});
        uint64_t id = e.AddListener([closure](A... args) {
            engine::lua_detail::CallbackResult<void>(closure->function,
                                                     std::vector<engine::Value>{engine::ToValue(args)...});
        });
        UIListenerRegistry::Add(&e, id, closure);
    }

    static void AddAction(Handle& handle, Action action)
    {
        Event& e = Live(handle);
        if (action) {
            e.AddListener(std::move(action));
        }
    }

    static void RemoveFunction(Handle& handle, engine::LuaFunction function)
    {
        if (Event* e = handle.Get()) {
            for (uint64_t id : UIListenerRegistry::Take(e, function)) {
                e->RemoveListener(id);
            }
        }
    }

    static void RemoveAll(Handle& handle)
    {
        if (Event* e = handle.Get()) {
            e->RemoveAllListeners();
            UIListenerRegistry::Forget(e);
        }
    }

    static void Invoke(Handle& handle, std::remove_cvref_t<A>... args) { Live(handle).Invoke(args...); }

    static constexpr engine::LuaMethodEntry kMethods[] = {
        {"AddListener", engine::LuaMethod<&AddFunction, &AddAction>},
        {"RemoveListener", engine::LuaMethod<&RemoveFunction>},
        {"RemoveAllListeners", engine::LuaMethod<&RemoveAll>},
        {"Invoke", engine::LuaMethod<&Invoke>},
        {"New", engine::LuaNoConstructor},
        {"GetClassType", engine::LuaGetClassType},
    };

    // Once per state, with no global library: scripts reach events through their widgets only.
    static void Register(lua_State* L, const char* className)
    {
        struct Registered
        {
            bool done = false;
        };
        bool& done = engine::LuaState::From(L).Extension<Registered>().done;
        if (!done) {
            done = true;
            engine::LuaRegister<Handle>(L, nullptr, kMethods, {}, className);
        }
    }
};
