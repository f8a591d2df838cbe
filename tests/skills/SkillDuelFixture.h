#pragma once

#include "battle/BattleFixture.h"
#include "battle/TestMan.h"
#include "battle/WarSceneView.h"
#include "data/XMLReadMagic.h"
#include "data/XMLReadThingsMagic.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "skills/MagicControl.h"
#include "skills/MagicItemBase.h"

#include <map>
#include <string>
#include <vector>

// A skill for the framework's tests: it records when it starts and ends, and ends itself after the time its id
// is given (in seconds of game time from its entry; negative: never).
class ProbeSkill : public MagicItemBase
{
public:
    struct Record
    {
        std::string id;
        bool noCameraFollow = false;
        double enteredAt = 0;
        int amount = 0; // of {10, 20, 30} at the template's level
    };
    static inline std::map<std::string, float> endAfter;
    static inline std::vector<Record> entries;

    void OnMoveToGeneralFinish() override
    {
        static constexpr int kAmounts[] = {10, 20, 30};
        entries.push_back({MagicID(), IsNoCameraFollow(), engine::Time::time(), AtLevel(kAmounts)});
        auto it = endAfter.find(MagicID());
        const float delay = it != endAfter.end() ? it->second : 0.0f;
        if (delay == 0) {
            UnInitialize();
        } else if (delay > 0) {
            StartRoutine(EndAfter(delay));
        }
    }

private:
    engine::Routine EndAfter(float delay)
    {
        co_await engine::WaitForSeconds(delay);
        UnInitialize();
    }
};

// A duel for the skill tests: the battle scene with its man root, two generals 600 apart with records of their own
// (100 MP each), a given number of soldiers per side on known cells, the sub-state machine running, the game's
// grey overlay and group template, and skill rows of the test's own (the probe skill "Probe" unless a row says
// otherwise). The clock is the engine's manual one; the generator is seeded.
class SkillDuelTest : public BattleTest
{
protected:
    static constexpr const char* kLeft = "左将";
    static constexpr const char* kRight = "右将";

    struct MagicRow
    {
        std::string id;
        std::string mp;
        std::string script = "Probe";
        std::string attack = "40";
    };

    SkillDuelTest()
    {
        engine::ComponentRegistry::Global().Register<ProbeSkill, MagicItemBase>("skills.Probe");
        ProbeSkill::endAfter.clear();
        ProbeSkill::entries.clear();
        MagicControl::Reset();
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        CopyContent("Prefabs/WarScene/GrayPanel.prefab.xml");
        CopyContent("Army/MagicItems/MagicGroup.prefab.xml");
        CopyContent("Prefabs/Magic/MagicAnimation.prefab.xml");
        Write("Army/MagicItems/Probe.prefab.xml", "<GameObject name=\"Probe\"><skills.Probe/></GameObject>");
        Run(kSceneScripts);
        engine::Random::InitState(5);
    }
    ~SkillDuelTest() override
    {
        MagicControl::Instance().UnInitialize();
        MagicControl::Reset();
        War().UnInitialize();
    }

    // The skill and group tables, then the field with `soldiers` men a side.
    void StartDuel(const std::vector<MagicRow>& rows, const std::string& groups = "", int soldiers = 3)
    {
        std::string magic = "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>";
        for (const MagicRow& row : rows) {
            magic += "<RECORD Sequence=\"" + row.id + "\" NAME=\"" + row.id + "\" MP=\"" + row.mp +
                     "\" POWER=\"0\" ATTACK=\"" + row.attack + "\" SCRIPT=\"" + row.script +
                     "\" ATTRIB=\"1\" TITLE=\"\" NOTE=\"\" ACTIVE=\"\"/>";
        }
        Write("kqmq2/Config/kq02/Magic.xml", magic + "</root>");
        Write("kqmq2/Config/Extend/MagicGroup.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>" + groups + "</root>");
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>("Config/kq02/Magic");
        LuaDataManager::MagicGroup = XMLDataMagicGroup::LoadConfig("Config/Extend/MagicGroup");
        NewDuel(soldiers);
    }

    // Templates "<script>_<level>" for the scripts at levels 0 to `levels` - 1.
    void WriteLevels(const std::vector<std::string>& scripts, int levels = 3)
    {
        for (const std::string& name : scripts) {
            for (int level = 0; level < levels; ++level) {
                Write("Army/MagicItems/" + name + "_" + std::to_string(level) + ".prefab.xml",
                      "<GameObject name=\"" + name + "\"><" + name + " m_level=\"" + std::to_string(level) +
                          "\"/></GameObject>");
            }
        }
    }

    // Effect rows: each sequence plays `frames` one-frame steps (a step every frame without a frame time).
    void WriteEffects(const std::vector<std::string>& sequences, int frames = 2)
    {
        std::string wait = "x0";
        for (int i = 1; i < frames; ++i) {
            wait += ",x" + std::to_string(i);
        }
        std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>";
        for (const std::string& id : sequences) {
            text += "<RECORD Sequence=\"" + id + "\" Type=\"7\" Space=\"0\" Flags=\"0\" Process=\"0\" " +
                    "Directory=\"Magic/Test\" Wait=\"" + wait + "\"/>";
        }
        Write("kqmq2/Config/kq02/Things_Magic.xml", text + "</root>");
        LuaDataManager::ThingsMagic = std::make_shared<XMLReadThingsMagic>("Config/kq02/Things_Magic");
    }

    // The objects under the man root that are not men.
    static std::vector<engine::GameObject*> Effects()
    {
        std::vector<engine::GameObject*> found;
        engine::Transform* root = ManRoot()->GetTransform();
        for (int i = 0; i < root->GetChildCount(); ++i) {
            engine::GameObject* go = root->GetChild(i)->GetGameObject();
            if (go->GetName() != "Man" && !go->IsDestroyRequested()) {
                found.push_back(go);
            }
        }
        return found;
    }

    // A fresh field and pair, as the battle builds one for each duel.
    void NewDuel(int soldiers = 3)
    {
        War().Initialize();
        War().m_statesManager = std::make_shared<WarStatesManager>();
        War().m_statesManager->Initialize();
        War().m_statesManager->ChangeState("WarStatesRunning");
        War().SetIsPause(false);
        for (const char* name : {kLeft, kRight}) {
            if (Store().Generals().Find(name) == nullptr) {
                AddGeneral(name)->BaseMP = 100;
            }
            Store().Generals().Find(name)->SetCurMP(100);
        }
        War().m_generalNameLeft = kLeft;
        War().m_generalNameRight = kRight;
        War().m_aideNameLeft.clear();
        War().m_aideNameRight.clear();
        engine::GameObject* root = ManRoot();
        War().leftGeneral = General(1, {-300, 0, 0}, root);
        War().rightGeneral = General(2, {300, 0, 0}, root);
        War().leftSoliders = std::make_shared<WarControl::ManList>();
        War().rightSoliders = std::make_shared<WarControl::ManList>();
        for (int i = 0; i < soldiers; ++i) {
            War().leftSoliders->push_back(TestMan::Make(1, {-200.0f + 0, 0, 20.0f * i}, root));
            War().rightSoliders->push_back(TestMan::Make(2, {200.0f, 0, 20.0f * i}, root));
        }
    }

    static std::shared_ptr<TestMan> General(int side, engine::Vector3 at, engine::GameObject* root)
    {
        auto man = TestMan::Make(side, at, root);
        man->manType = 1;
        return man;
    }

    static engine::GameObject* ManRoot() { return War().m_warScene->m_manRoot.Get(); }
    static MagicControl& Magic() { return MagicControl::Instance(); }
    static int MP(const char* name) { return Store().Generals().Find(name)->CurMP(); }
    static std::string CasterState(int side)
    {
        return (side == 1 ? War().leftGeneral : War().rightGeneral)->GetStateName();
    }
    // The overlay's alpha; -1 without an overlay.
    static float GrayAlpha()
    {
        engine::GameObject* overlay = Magic().m_grayObject.Get();
        if (overlay == nullptr) {
            return -1;
        }
        return overlay->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Image>()->GetColor().a;
    }

    // Casts the template's skill for the Left side, ends the duel `cutAt` seconds into it and runs on: no strike
    // comes after the end, and the skill's object is gone with the field.
    void ExpectCutDuelDropsTheSkill(const std::string& templateName, double cutAt)
    {
        StartDuel({{"1", "10", templateName}});
        int hitsAfterEnd = 0;
        bool ended = false;
        War().m_magicHitObserver = [&](int, int, engine::Vector3, int, bool, bool) { hitsAfterEnd += ended ? 1 : 0; };
        Magic().SetMagic("1", 1);
        RunFor(cutAt);
        const engine::Ref<MagicItemBase> item = Magic().GetRunningItem("1");
        ASSERT_TRUE(item) << "the script still runs at the cut";
        ended = true;
        War().UnInitialize();
        RunFor(5);
        War().m_magicHitObserver = nullptr;
        EXPECT_EQ(hitsAfterEnd, 0);
        EXPECT_FALSE(item) << "the skill's object is gone with the field";
    }

    // Frames of 1/60 s of real time for `seconds`.
    void RunFor(double seconds) { app.RunFrames(static_cast<int64_t>(seconds * 60 + 0.5)); }
    // Frames until no skill runs (at most 20 s); the scaled time it took.
    double RunToEnd()
    {
        const double start = engine::Time::time();
        for (int frame = 0; frame < 1200 && Magic().RunningCount() > 0; ++frame) {
            app.RunFrame();
        }
        return engine::Time::time() - start;
    }
};
