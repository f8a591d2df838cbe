#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

// A callback that knows what it was made from, so that handler lists can tell a handler already present:
// delegates made from the same object and member function are equal, copies of one delegate are equal, and
// delegates made separately from closures differ. Empty delegates are equal to each other.
//
//     stack.Push(Delegate<void()>(this, &Panel::Close)); // twice: the second finds the first
template <class Sig> class Delegate;

template <class R, class... A> class Delegate<R(A...)> : public std::function<R(A...)>
{
    using Function = std::function<R(A...)>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A closure (or a std::function): an identity of its own, shared by the copies.
    template <class F>
    requires(!std::is_base_of_v<Delegate, std::decay_t<F>> && !std::is_member_function_pointer_v<std::decay_t<F>> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, A...>) Delegate(F&& f)
        : Function(std::forward<F>(f))
    {
        if (static_cast<const Function&>(*this)) {
            m_identity = std::make_shared<const char>('\0');
        }
    }

    // A callable shared with other holders: the shared object is the identity, so every delegate made from it
    // is the same handler.
    template <class F>
    requires std::is_invocable_r_v<R, F&, A...>
    static Delegate Shared(std::shared_ptr<F> shared)
    {
        Delegate d;
        if (shared != nullptr) {
            static_cast<Function&>(d) = [shared](A... args) -> R { return (*shared)(std::forward<A>(args)...); };
            d.m_identity = std::shared_ptr<const void>(shared, shared.get());
        }
        return d;
    }

    // A member function of an object: equal to every delegate of the same object and member.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Delegate(T* target, M method)
        : Function([target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); }),
          m_target(target), m_methodType(&typeid(M))
    {
        static_assert(sizeof(M) <= sizeof(m_method), "a member function pointer wider than expected");
        std::memcpy(m_method.data(), &method, sizeof(M));
    }

    bool operator==(const Delegate& o) const
    {
        const bool empty = !static_cast<const Function&>(*this);
        const bool otherEmpty = !static_cast<const Function&>(o);
        if (empty || otherEmpty) {
            return empty && otherEmpty;
        }
        if (m_identity != nullptr || o.m_identity != nullptr) {
            return m_identity == o.m_identity;
        }
        return m_target == o.m_target && *m_methodType == *o.m_methodType && m_method == o.m_method;
    }

private:
    std::shared_ptr<const void> m_identity;
    const void* m_target = nullptr;
    const std::type_info* m_methodType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_method{};
};
