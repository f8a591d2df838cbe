/*
 * Sets up process-wide behaviour when the component awakes and gives back its one subscription
 * when it is destroyed. Awake claims the static inst first; a later copy returns before touching
 * anything, so its listener id stays 0 and its OnDestroy has nothing to remove. The pause callback
 * captures this, so the id must be kept until OnDestroy returns it.
 */
#include "framework/startup/GameMain.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/GameDefine.h"
#include "framework/startup/DebugHelper.h"

#include <clocale>
#include <cstring>
#include <locale>

namespace {

// Numbers in tables and saves are read and written the "C" way whatever the user's locale; threads made later
// take the process's locale too.
void UseClassicLocale()
{
    const char* current = std::setlocale(LC_ALL, nullptr);
    // The C library and the C++ library each report a locale, so both are checked; if either is
    // not "C", both are set.
    if (std::locale().name() != "C" || current == nullptr || std::strcmp(current, "C") != 0) {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
}

const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}

void ShowTemplate(const char* path, const char* name)
{
    engine::GameObject* go = engine::Instantiate(engine::Resources::Get().LoadTemplate(path));
    if (go == nullptr) {
        return;
    }
    // A null name leaves the instance with the name that instantiating gave it.
    if (name != nullptr) {
        go->SetName(name);
    }
    go->SetActive(true);
}

} // namespace

void GameMain::Awake()
{
    if (inst) {
        return;
    }
    UseClassicLocale();
    inst = this;

    engine::Log::SetEnabled(true);
    if (!GameDefine::LogEnabled) {
        // Errors, assertions and exceptions only.
        engine::Log::SetFilter(engine::LogType::Assert);
    } else {
        GetGameObject()->AddComponent<DebugHelper>();
    }

    engine::Application& app = engine::Application::Get();
    app.SetTargetFrameRate(60);
    app.SetSleepTimeout(-1);
    ShowDebugUI();
    engine::Object::DontDestroyOnLoad(GetGameObject());
    m_pauseListener = app.AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void GameMain::ShowDebugUI()
{
    if (!GameDefine::LogEnabled) {
        return;
    }
    ShowTemplate(DebugUITemplate, "DebugUI");
    // Under its template's name.
    ShowTemplate(LogViewerTemplate, nullptr);
}

void GameMain::OnApplicationPause(bool paused)
{
    // The flag is raised before the log line once more than half a second has passed. A first call
    // at 0.3 logs init:False and one at 0.8 logs init:True; after any call it stays true.
    if (engine::Time::unscaledTime() > 0.5) {
        isInit = true;
    }
    std::string now = engine::Application::Get().GetClock().Now().Format("mm:ss fff");
    engine::Log::Info(std::string("OnApplicationPause:") + TrueFalse(paused) + ",init:" + TrueFalse(isInit) +
                      ",time:" + now);
    isInit = true;
}

void GameMain::OnDestroy()
{
    if (m_pauseListener != 0) {
        // Current() may give null here; the id is then dropped without a removal.
        if (engine::Application* app = engine::Application::Current()) {
            app->RemoveListener(m_pauseListener);
        }
        m_pauseListener = 0;
    }
}
