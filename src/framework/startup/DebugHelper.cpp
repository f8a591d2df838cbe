#include "framework/startup/DebugHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/GameDefine.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// The line end each write ends with: this platform's.
constexpr const char* kPlatformLineEnd = "\n";

// Whether a logger has been set up in this run.
struct DebugHelperRun
{
    bool m_isInited = false;
};

} // namespace

std::string DebugHelper::FileName(const engine::DateTime& start, int counter)
{
    std::string stamp = "Log" + start.Format("yyyyMMddHHmmss");
    return (counter == 0 ? stamp : stamp + "-" + std::to_string(counter)) + ".txt";
}

std::string DebugHelper::Header(const std::string& productName, const engine::DateTime& start)
{
    return "[" + productName + "] - " + start.Format("yyyy/MM/dd HH:mm:ss");
}

std::string DebugHelper::Entry(const LogItem& item)
{
    std::string entry = item.time.Format("HH:mm:ss.ff") + "-[" + std::string(engine::LogTypeName(item.logType)) + "]" +
                        item.messageString;
    if (LevelOf(item.logType) == LogLevel::ERROR) {
        entry += "==>" + item.stackTrace;
    }
    return entry + "\r\n";
}

LogLevel DebugHelper::LevelOf(engine::LogType type)
{
    switch (type) {
    case engine::LogType::Log:
        return LogLevel::LOG;
    case engine::LogType::Warning:
        return LogLevel::WARNING;
    case engine::LogType::Assert:
    case engine::LogType::Error:
    case engine::LogType::Exception:
        return LogLevel::ERROR;
    }
    return LogLevel::LOG;
}

void DebugHelper::Awake()
{
    Init();
}

void DebugHelper::Init()
{
    engine::Application& app = engine::Application::Get();
    DebugHelperRun& run = app.Service<DebugHelperRun>();
    if (run.m_isInited) {
        engine::Log::Info("existed logfile object，break");
        engine::Object::Destroy(GetGameObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(GetGameObject());
    run.m_isInited = true;

    m_vLogs->clock = &app.GetClock();
    engine::DateTime start = m_vLogs->clock->Now();
    logFolder = GameDefine::LogFolder();
    std::filesystem::create_directories(logFolder);
    path = CreateFile(logFolder, start, Header(app.ProductName(), start) + kPlatformLineEnd);
    engine::Log::Info("日志文件已创建：" + path);

    std::shared_ptr<Queue> queue = m_vLogs;
    m_listener = engine::Log::AddListener(
        [queue](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            OnLogMessageThread(*queue, condition, stackTrace, type);
        });
    engine::Log::Info("日志系统已启动");
    engine::Log::Info(std::string("当前客户端版本:") + GameDefine::InsideVersion);
}

std::string DebugHelper::CreateFile(const std::string& folder, const engine::DateTime& start,
                                    const std::string& firstLine)
{
    // Runs started in the same second (every headless run starts at the manual clock's date) each keep their
    // own file: the name takes the first free counter, and the exclusive open never truncates another run's log.
    constexpr int kMaxFilesPerSecond = 10000;
    for (int counter = 0; counter < kMaxFilesPerSecond; ++counter) {
        std::string candidate = folder + FileName(start, counter);
        FILE* file = std::fopen(candidate.c_str(), "wbx");
        if (file == nullptr) {
            if (errno == EEXIST) {
                continue;
            }
            break;
        }
        bool ok = std::fwrite(firstLine.data(), 1, firstLine.size(), file) == firstLine.size();
        ok = std::fclose(file) == 0 && ok;
        if (!ok) {
            break;
        }
        return candidate;
    }
    throw std::runtime_error("cannot create the log file " + folder + FileName(start));
}

void DebugHelper::OnLogMessageThread(Queue& queue, const std::string& condition, const std::string& stackTrace,
                                     engine::LogType type)
{
    if (static_cast<int>(LevelOf(type)) < static_cast<int>(queue.saveLogLevel.load())) {
        return;
    }
    engine::DateTime now = queue.clock != nullptr ? queue.clock->Now() : engine::DateTime();
    std::lock_guard<std::mutex> lock(queue.lock);
    queue.items.push_back(LogItem{condition, stackTrace, type, now});
}

void DebugHelper::FixedUpdate()
{
    Refresh(engine::Time::fixedDeltaTime());
}

void DebugHelper::Refresh(float dt)
{
    (void)dt;
    if (path.empty()) {
        return;
    }
    std::string batch;
    {
        std::lock_guard<std::mutex> lock(m_vLogs->lock);
        while (!m_vLogs->items.empty()) {
            batch += Entry(m_vLogs->items.front());
            m_vLogs->items.pop_front();
        }
    }
    if (batch.empty()) {
        return;
    }
    // Written outside the lock, so logging threads never wait on the file.
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << batch << kPlatformLineEnd;
    file.flush();
    if (!file) {
        // The batch is lost; this message is captured and written with a later one.
        engine::Log::Error("cannot write the log file " + path);
    }
}

void DebugHelper::OnDestroy()
{
    ComponentSingletonManager<DebugHelper>::OnDestroy();
    if (m_listener != 0) {
        engine::Log::RemoveListener(m_listener);
        m_listener = 0;
    }
    // What was captured since the last fixed step, so the file ends with the run's last messages.
    Refresh(0);
}
