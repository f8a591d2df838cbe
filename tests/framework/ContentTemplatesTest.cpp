/*
 * Builds the templates found under "Prefabs" in the game's own content folder and fails on any
 * logged error, exception or warning. Each one is parsed directly from its file, instantiated
 * under a common root, and then loaded again through Resources by its path.
 */
#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/startup/GameComponents.h"

#include "TianxiaSourcePaths.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every template the game ships builds without an error line. The registration tables of the folders whose
// components templates use are called here as start-up calls them.
TEST(ContentTemplatesTest, EveryTemplateUnderPrefabsInstantiates)
{
    // Made before the application, so that lines logged during its start are captured too.
    LogCapture log;
    AppOptions options;
    options.manualClock = true;
    options.contentFolder = TIANXIA_SOURCE_CONTENT;
    Application app(options);
    app.Scenes().RegisterScene("TestScene", [] {});
    app.Scenes().LoadSceneNow("TestScene");
    // The component types must be registered before the first template that names them is built.
    RegisterGameComponents(ComponentRegistry::Global());

    Resources& resources = Resources::Get();
    GameObject* root = GameObject::Create("Templates");
    for (const ResourceEntry& entry : resources.List("Prefabs", AssetKind::Template)) {
        SCOPED_TRACE(entry.path);
        auto text = FileSystem::ReadAllText(entry.file);
        ASSERT_TRUE(text.has_value());
        std::shared_ptr<Template> t;
        try {
            t = Template::Parse(*text, entry.file.lexically_relative(resources.ContentFolder()).generic_string());
        } catch (const TemplateError& e) {
            // Records the failure and goes on, so one run reports each template that does not
            // parse.
            ADD_FAILURE() << e.what();
            continue;
        }
        GameObject* instance = Instantiate(t, root->GetTransform());
        EXPECT_NE(instance, nullptr);
        EXPECT_NE(resources.LoadTemplate(entry.path), nullptr);
    }
    // Gives the new components a frame, so that what they log while running is counted as well.
    app.RunFrame();
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
    EXPECT_TRUE(log.Texts(LogType::Exception).empty()) << log.Texts(LogType::Exception).front();
    EXPECT_TRUE(log.Texts(LogType::Warning).empty()) << log.Texts(LogType::Warning).front();
}

} // namespace
