#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Message types, numbered as the game's scripts and log files expect (the filter lets through every type whose
// number is at or below the filter's, and exceptions always).
enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

std::string_view LogTypeName(LogType type);

struct LogMessage
{
    std::string condition;
    std::string stackTrace;
    LogType type = LogType::Log;
};

// The engine logger. Safe to call from any thread; listeners are called on the thread that logs.
class Log
{
public:
    using Listener = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message, std::string_view stackTrace = {});
    static void Assert(std::string_view message);
    static void Exception(const std::exception& e, std::string_view stackTrace = {});
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Off drops everything; the filter drops messages less severe than its type.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void SetFilter(LogType type);
    static LogType GetFilter();
    static bool Passes(LogType type);

    // Listeners see messages that pass the filter. The returned id removes the listener again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Whether messages that pass are echoed to standard error (on by default, tests may turn it off).
    static void SetEcho(bool echo);

    // Restores the defaults: enabled, no filter, no listeners, echo on.
    static void Reset();
};

// Captures every message, before the enabled switch and the filter, for tests to assert exact texts.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogMessage> Messages() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogType type) const;
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear();

private:
    friend class Log;
    void Add(const LogMessage& message);

    mutable std::mutex m_mutex;
    std::vector<LogMessage> m_messages;
    LogCapture* m_previous = nullptr;
};

} // namespace engine
