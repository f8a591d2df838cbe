#pragma once

#include <memory>

// A value the records read that belongs to someone else: the game's shared state points it at its own member, so
// the records see every change without knowing who owns it. Until then (and in tests) it holds a value of its own.
template <class T> class WorldValue
{
public:
    WorldValue() = default;
    WorldValue(const WorldValue&) = delete;
    WorldValue& operator=(const WorldValue&) = delete;

    // Reads and writes go to `target` from now on; null gives the value a fresh default of its own again.
    void PointAt(std::shared_ptr<T> target) { m_target = target ? std::move(target) : std::make_shared<T>(); }
    bool PointsAt(const std::shared_ptr<T>& target) const { return m_target == target; }

    T& Get() { return *m_target; }
    const T& Get() const { return *m_target; }
    operator const T&() const { return *m_target; }
    WorldValue& operator=(T value)
    {
        *m_target = std::move(value);
        return *this;
    }

private:
    std::shared_ptr<T> m_target = std::make_shared<T>();
};
