#include "framework/startup/FrameworkComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/UnPackComponent.h"
#include "framework/startup/DebugHelper.h"
#include "framework/startup/DebugUI.h"
#include "framework/startup/GameMain.h"
#include "framework/startup/LaunchScene.h"
#include "framework/startup/Main.h"
#include "framework/tools/TestLua.h"
#include "framework/tools/TestPNGTextureData.h"

void RegisterFrameworkComponents(engine::ComponentRegistry& registry)
{
    registry.Register<LaunchScene>("LaunchScene", {
                                                      engine::Field("time", &LaunchScene::time),
                                                      engine::Field("changeScene", &LaunchScene::changeScene),
                                                  });
    registry.Register<GameMain>("GameMain", {
                                                engine::Field("isInit", &GameMain::isInit),
                                            });
    registry.Register<Main>("Main");
    registry.Register<DebugHelper>("DebugHelper");
    registry.Register<DebugUI>("DebugUI", {
                                              engine::Field("version", &DebugUI::version),
                                              engine::Field("fps", &DebugUI::fps),
                                              engine::Field("pollingTime", &DebugUI::pollingTime),
                                          });
    registry.Register<UnPackComponent>("UnPackComponent");
    registry.Register<TestPNGTextureData>("TestPNGTextureData");
    registry.Register<TestLua>("TestLua");
}
