/*
 * Passes log messages from any thread to standard error, to listeners and to a test capture, all
 * through one shared state behind a mutex. The named entry points end in Write, which feeds the
 * current capture first, then applies the switch and filter, and delivers outside the lock.
 * Captures form a stack through their back pointers, and only the newest one receives messages.
 * Each capture guards its list with a mutex of its own, taken after the shared one when both are
 * held.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {

namespace {

struct LogState
{
    std::mutex mutex;
    bool enabled = true;
    LogType filter = LogType::Exception;
    bool echo = true;
    int nextListener = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
    LogCapture* capture = nullptr;
};

LogState& State()
{
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}

} // namespace

std::string_view LogTypeName(LogType type)
{
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view message)
{
    Write(LogType::Log, message);
}

void Log::Warning(std::string_view message)
{
    Write(LogType::Warning, message);
}

void Log::Error(std::string_view message, std::string_view stackTrace)
{
    Write(LogType::Error, message, stackTrace);
}

void Log::Assert(std::string_view message)
{
    Write(LogType::Assert, message);
}

void Log::Exception(const std::exception& e, std::string_view stackTrace)
{
    Write(LogType::Exception, e.what(), stackTrace);
}

bool Log::Passes(LogType type)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // With the filter at Warning (2), Error, Assert and Warning pass and Log (3) does not. Write
    // repeats this test instead of calling here, because the mutex is not recursive and Write
    // already holds it; change both together.
    return s.enabled && (type == LogType::Exception || static_cast<int>(type) <= static_cast<int>(s.filter));
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace)
{
    LogState& s = State();
    LogMessage msg{std::string(message), std::string(stackTrace), type};
    std::vector<Listener> listeners;
    bool echo = false;
    {
        std::lock_guard lock(s.mutex);
        if (s.capture != nullptr) {
            // Adding under the shared lock keeps the capture alive meanwhile, since its destructor
            // needs the same lock to unhook it.
            s.capture->Add(msg);
        }
        bool passes =
            s.enabled && (type == LogType::Exception || static_cast<int>(type) <= static_cast<int>(s.filter));
        if (!passes) {
            return;
        }
        echo = s.echo;
        listeners.reserve(s.listeners.size());
        for (auto& [id, l] : s.listeners) {
            // Copies are called later, so a listener may add or remove listeners; one removed by
            // another thread can still get this message.
            listeners.push_back(l);
        }
    }
    if (echo) {
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
                     msg.condition.c_str());
    }
    // Called outside the lock, so a listener may log in turn.
    for (auto& l : listeners) {
        l(msg.condition, msg.stackTrace, type);
    }
}

void Log::SetEnabled(bool enabled)
{
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::IsEnabled()
{
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetFilter(LogType type)
{
    std::lock_guard lock(State().mutex);
    State().filter = type;
}

LogType Log::GetFilter()
{
    std::lock_guard lock(State().mutex);
    return State().filter;
}

int Log::AddListener(Listener listener)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

void Log::SetEcho(bool echo)
{
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

// Leaves the id counter alone, so an id from before the reset does not remove a newer listener.
// The current capture stays hooked up too.
void Log::Reset()
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.enabled = true;
    s.filter = LogType::Exception;
    s.echo = true;
    s.listeners.clear();
}

LogCapture::LogCapture()
{
    std::lock_guard lock(State().mutex);
    m_previous = State().capture;
    State().capture = this;
}

// Captures have to end in reverse order of creation, since each puts back the one it found.
LogCapture::~LogCapture()
{
    std::lock_guard lock(State().mutex);
    State().capture = m_previous;
}

void LogCapture::Add(const LogMessage& message)
{
    std::lock_guard lock(m_mutex);
    m_messages.push_back(message);
}

std::vector<LogMessage> LogCapture::Messages() const
{
    std::lock_guard lock(m_mutex);
    return m_messages;
}

std::vector<std::string> LogCapture::Texts() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> texts;
    for (auto& m : m_messages) {
        texts.push_back(m.condition);
    }
    return texts;
}

std::vector<std::string> LogCapture::Texts(LogType type) const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> texts;
    for (auto& m : m_messages) {
        if (m.type == type) {
            texts.push_back(m.condition);
        }
    }
    return texts;
}

bool LogCapture::Contains(std::string_view text) const
{
    // Takes no lock here, as Count does so itself and the mutex must not be locked twice by one
    // thread.
    return Count(text) > 0;
}

size_t LogCapture::Count(std::string_view text) const
{
    std::lock_guard lock(m_mutex);
    // Whole texts are compared: "bad" does not count a message "bad file".
    return static_cast<size_t>(
        std::count_if(m_messages.begin(), m_messages.end(), [&](const LogMessage& m) { return m.condition == text; }));
}

void LogCapture::Clear()
{
    std::lock_guard lock(m_mutex);
    m_messages.clear();
}

} // namespace engine
