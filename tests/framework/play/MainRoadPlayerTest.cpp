#include "framework/StartUpFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"
#include "framework/TimerManager.h"
#include "framework/play/MainRoad.h"
#include "framework/play/ScriptedPlayer.h"
#include "support/GoldenPicture.h"

#include <filesystem>
#include <map>
#include <string>

using namespace engine;

namespace {

// The scripted player over the game as it ships (content/), headless at 1280 x 720 on the manual clock with a
// fixed seed: it walks the main road by taps on the screens and on the map alone. Its screenshots go to a
// temporary folder; three of them are held against golden pictures.
class MainRoadPlayerTest : public RealContentTest
{
protected:
    MainRoadPlayerTest()
    {
        Settings::DeleteAll();
        Settings::Save();
        RenderSystem::Get().UseOffscreen(1280, 720);
    }
    ~MainRoadPlayerTest() override
    {
        Input::Driver().Clear();
        if (HasFailure()) {
            for (LogType type : {LogType::Error, LogType::Exception, LogType::Warning}) {
                for (const std::string& line : log.Texts(type)) {
                    ADD_FAILURE() << line;
                }
            }
            for (const std::string& line : log.Texts(LogType::Log)) {
                if (line.find("Scripted player") != std::string::npos) {
                    ADD_FAILURE() << line;
                }
            }
        }
    }

    // Walks the road to its end, or for at most `maxFrames` frames.
    ScriptedPlayer* Walk(std::vector<PlayerStep> steps, int64_t maxFrames)
    {
        app.Scenes().LoadSceneNow(start);
        GameObject* host = GameObject::Create("ScriptedPlayer");
        Object::DontDestroyOnLoad(host);
        auto* player = host->AddComponent<ScriptedPlayer>();
        player->SetSteps(std::move(steps));
        player->SetShotFolder(std::filesystem::temp_directory_path() / "tianxia-main-road");
        player->SetDrawOnlyShots(true);
        player->SetShotListener([this](const std::string& name, const Surface* surface) {
            if (auto golden = kGoldens.find(name); golden != kGoldens.end()) {
                ExpectMatchesGoldenPicture(surface, golden->second);
            }
        });
        for (int64_t frame = 0; frame < maxFrames && !player->IsDone(); ++frame) {
            app.RunFrame();
        }
        return player;
    }

    const std::map<std::string, std::string> kGoldens = {
        {"01-start-menu", "play/start-menu.png"},
        {"04-internal-affairs", "play/internal-affairs.png"},
        {"05-world-map", "play/world-map.png"},
    };
};

TEST_F(MainRoadPlayerTest, ThePlayerWalksFromANewGameOverAMarchAndASaveBackIntoTheSameGame)
{
    ScriptedPlayer* player = Walk(MainRoadSteps(), 60 * 60 * 10);
    ASSERT_TRUE(player->IsDone()) << "the road took more than ten minutes, waiting on " << player->CurrentStep();
    EXPECT_FALSE(player->IsFailed()) << player->Failure();
    EXPECT_EQ(player->Shots().size(), 17u);
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
    EXPECT_TRUE(log.Texts(LogType::Exception).empty()) << log.Texts(LogType::Exception).front();
}

} // namespace
