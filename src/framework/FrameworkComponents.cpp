/*
 * Registers seven component types by name, so that the registry can make them and fill in the
 * fields listed with them. A Field pairs a name with a member pointer; the compiler checks the
 * member but not the name, so a renamed member keeps its old registered name until the string is
 * changed too.
 */
#include "framework/FrameworkComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/DebugHelper.h"
#include "framework/DebugUI.h"
#include "framework/GameMain.h"
#include "framework/LaunchScene.h"
#include "framework/Main.h"
#include "framework/TestPNGTextureData.h"
#include "framework/UnPackComponent.h"

void RegisterFrameworkComponents(engine::ComponentRegistry& registry)
{
    registry.Register<LaunchScene>("LaunchScene", {
                                                      engine::Field("time", &LaunchScene::time),
                                                      engine::Field("changeScene", &LaunchScene::changeScene),
                                                  });
    registry.Register<GameMain>("GameMain", {
                                                engine::Field("isInit", &GameMain::isInit),
                                            });
    // Registered without a list, so no field of this type can be set by name.
    registry.Register<Main>("Main");
    registry.Register<DebugHelper>("DebugHelper");
    // The members are named by pointer, so they have to stay accessible from this function.
    registry.Register<DebugUI>("DebugUI", {
                                              engine::Field("version", &DebugUI::version),
                                              engine::Field("fps", &DebugUI::fps),
                                              engine::Field("pollingTime", &DebugUI::pollingTime),
                                          });
    registry.Register<UnPackComponent>("UnPackComponent");
    registry.Register<TestPNGTextureData>("TestPNGTextureData");
}
