#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "framework/ComponentSingletonManager.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace engine {
class Clock;
}

enum class LogLevel
{
    LOG = 0,
    WARNING = 1,
    ERROR = 2,
};

// One captured message.
struct LogItem
{
    std::string messageString;
    std::string stackTrace;
    engine::LogType logType = engine::LogType::Log;
    // The local date and time of the capture.
    engine::DateTime time;
};

// The file logger, present only with logging on: every message the engine's logger lets through, from any thread,
// goes into a queue under a lock, and each fixed step writes the queue to this run's file in the persistent
// "Log/" folder as one batch. One per run: a second one destroys its object as it is created.
class DebugHelper : public ComponentSingletonManager<DebugHelper>
{
public:
    // The least level that is captured.
    LogLevel GetSaveLogLevel() const { return m_vLogs->saveLogLevel; }
    void SetSaveLogLevel(LogLevel level) { m_vLogs->saveLogLevel = level; }

    // This run's log file; empty until set up.
    const std::string& Path() const { return path; }

    // Writes what is queued, on the main thread.
    void Refresh(float dt);

    // The file and entry forms. The file is named after the run's start: "Log" + "yyyyMMddHHmmss" + ".txt", with
    // "-1", "-2", ... before the extension for later runs that started in the same second.
    static std::string FileName(const engine::DateTime& start, int counter = 0);
    // "[{product}] - {yyyy/MM/dd HH:mm:ss}".
    static std::string Header(const std::string& productName, const engine::DateTime& start);
    // "{HH:mm:ss.ff}-[{type}]{text}", with "==>" and the stack trace for error-level types, ending in "\r\n".
    static std::string Entry(const LogItem& item);
    static LogLevel LevelOf(engine::LogType type);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The queue is shared with the capture, which may still run on another thread while this component goes.
    struct Queue
    {
        std::mutex lock;
        std::deque<LogItem> items;
        std::atomic<LogLevel> saveLogLevel = LogLevel::LOG;
        const engine::Clock* clock = nullptr;
    };

    void Init();
    // Creates this run's file, never over an earlier one, with its first line; its path. Throws when it cannot.
    static std::string CreateFile(const std::string& folder, const engine::DateTime& start,
                                  const std::string& firstLine);
    static void OnLogMessageThread(Queue& queue, const std::string& condition, const std::string& stackTrace,
                                   engine::LogType type);

    std::shared_ptr<Queue> m_vLogs = std::make_shared<Queue>();
    std::string logFolder;
    std::string path;
    int m_listener = 0;
};
