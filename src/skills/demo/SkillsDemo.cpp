/*
 * Start loads the scenario, sets up a duel and queues the casts, and LateUpdate then works through
 * the queue one frame at a time. It switches between a gap, which ends in CastNext, and a running
 * cast, which ends when MagicControl has nothing running or the frame limit is reached. The same
 * frame counter serves both and is set to 0 at each switch. Finish may be called from either
 * method; it writes the summary, and a summary that is not empty stops all later frames.
 */
#include "skills/demo/SkillsDemo.h"

#include "battle/SolidersCreator.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "battle/demo/BattleDemo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/XMLReadMagic.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/TimerManager.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicControl.h"

#include <cstdio>
#include <exception>

namespace {

const char* const kTag = "skills-demo: ";
constexpr int kHp = 1000000;

} // namespace

void SkillsDemo::Start()
{
    try {
        GamePublic& game = GamePublic::Instance();
        game.Initialize();
        game.InitConfigs();
        TimerManager::Instance()->Initialize();
        // The scenario must load first, as SetUpField takes its generals from the loaded store.
        if (!game.LoadTimesInfo(1) || !SetUpField()) {
            Finish("scenario 1 gave no field");
            return;
        }
        const auto& table = LuaDataManager::Magic;
        for (size_t i = 0; table && table->Data() && i < table->Data()->Count(); ++i) {
            for (int side : {1, 2}) {
                // Two skills A and B are queued as A by 1, A by 2, B by 1, B by 2. A missing or
                // empty table leaves the queue empty, and the demo then finishes after the first
                // gap.
                m_casts.emplace_back(table->Data()->At(i).first, side);
            }
        }
    } catch (const std::exception& e) {
        Finish(e.what());
    }
}

bool SkillsDemo::SetUpField()
{
    DataManager& store = *GamePublic::Instance().DataManager();
    std::vector<std::string> names;
    for (size_t i = 0; i < store.Generals().Count() && names.size() < 2; ++i) {
        names.push_back(store.Generals().At(i).first);
    }
    // A duel needs two generals, so fewer make Start finish without a field.
    if (names.size() < 2) {
        return false;
    }
    for (const std::string& name : names) {
        std::shared_ptr<GeneralInfo> general = store.Generals().Find(name);
        general->IsActive = true;
        // The base goes up before the current HP, because the setter keeps the points within the
        // base.
        general->BaseHP = kHp;
        general->SetCurHP(kHp);
    }
    WarControl& war = WarControl::Instance();
    war.SetGeneralName(names[0], names[1], 1, 1, "");
    war.m_aideNameLeft.clear();
    war.Initialize();
    for (int side : {1, 2}) {
        SolidersCreator::Instance().SoldiersCreate("方", side, side == 1 ? "步兵" : "骑兵", 40, 10);
    }
    war.m_statesManager->ChangeState("WarStatesRunning");
    war.SetIsPause(false);
    return true;
}

void SkillsDemo::LateUpdate()
{
    if (!m_summary.empty()) {
        return;
    }
    try {
        WarControl& war = WarControl::Instance();
        if (war.state() == "WarStatesEnd" || war.state() == "WarStatesDead") {
            Finish("the duel ended");
            return;
        }
        ++m_frames;
        MagicControl& control = MagicControl::Instance();
        if (m_casting) {
            const bool running = control.RunningCount() > 0;
            // Only this exact frame counts. A cast that is over before it leaves the picture to a
            // later cast.
            if (!m_shot && m_frames == kScreenshotFrame && running) {
                engine::Application* app = engine::Application::Current();
                if (app != nullptr && !app->Options().screenshot.empty()) {
                    // This must be set before Finish, which otherwise clears the field away before
                    // the picture is taken.
                    m_shot = true;
                    Finish("the screenshot's frame");
                    return;
                }
            }
            if (running && m_frames < kCastFrames) {
                return;
            }
            // A cast still running here has used up its frames, so it is not counted as ended but
            // logged and stopped.
            m_ended += running ? 0 : 1;
            if (running) {
                // CastNext has already moved the index on, so the current cast is the one before
                // it.
                engine::Log::Error(std::string(kTag) + "skill " + m_casts[m_next - 1].first + " did not end");
                control.UnInitialize();
            }
            m_casting = false;
            m_frames = 0;
            return;
        }
        // The frames go on counting while the battle is in another state, so the next cast comes
        // as soon as it runs again after the gap.
        if (m_frames < kGapFrames || war.state() != "WarStatesRunning") {
            return;
        }
        if (m_next == m_casts.size()) {
            Finish("every skill cast");
            return;
        }
        CastNext();
    } catch (const std::exception& e) {
        Finish(e.what());
    }
}

void SkillsDemo::CastNext()
{
    // The index moves on here, so it is also the number of casts made, which Finish reports.
    const auto& [id, side] = m_casts[m_next++];
    WarControl& war = WarControl::Instance();
    DataManager& store = *GamePublic::Instance().DataManager();
    for (const std::string* name : {&war.m_generalNameLeft, &war.m_generalNameRight}) {
        if (std::shared_ptr<GeneralInfo> general = store.Generals().Find(*name)) {
            general->SetCurMP(general->BaseMP);
            // Both generals are refilled, since damage from one cast would otherwise add up over
            // the run.
            general->SetCurHP(kHp);
        }
    }
    std::printf("%scast %s by side %d\n", kTag, id.c_str(), side);
    MagicControl::Instance().SetMagic(id, side);
    m_casting = true;
    m_frames = 0;
}

void SkillsDemo::Finish(const std::string& why)
{
    m_summary =
        std::string(kTag) + why + ": " + std::to_string(m_next) + " of " + std::to_string(m_casts.size()) +
        " casts made, " +
        (m_ended == static_cast<int>(m_next) ? std::string("every one ended") : std::to_string(m_ended) + " ended");
    std::printf("%s\n", m_summary.c_str());
    std::fflush(stdout);
    if (!m_shot) {
        // The field goes with the run, its men with it; for the screenshot it stays drawn in this last frame.
        MagicControl::Instance().UnInitialize();
        WarControl::Instance().UnInitialize();
    }
    if (engine::Application* app = engine::Application::Current()) {
        app->Quit();
    }
}

void BuildSkillsDemo()
{
    // The roots are built before the demo's own object is added.
    BuildBattleDemoRoots();
    engine::GameObject::Create("SkillsDemo")->AddComponent<SkillsDemo>();
}
