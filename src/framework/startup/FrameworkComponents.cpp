/*
 * Ties component names to their C++ classes, and field names to pointers to the members that hold
 * them, in one function that fills the registry it is given. A class registered by name alone
 * lists no fields here. The compiler checks the member pointers but not the quoted names, so
 * renaming a member leaves its string as it was, and whatever refers to that string goes on
 * matching.
 */
#include "framework/startup/FrameworkComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/UnPackComponent.h"
#include "framework/startup/DebugHelper.h"
#include "framework/startup/DebugUI.h"
#include "framework/startup/GameMain.h"
#include "framework/startup/LaunchScene.h"
#include "framework/startup/Main.h"
#include "framework/startup/SelectKingListView.h"
#include "framework/startup/SelectTimesCS.h"
#include "framework/tools/TestLua.h"
#include "framework/tools/TestPNGTextureData.h"

void RegisterFrameworkComponents(engine::ComponentRegistry& registry)
{
    // The member pointers are formed outside the class, so each listed field must be accessible
    // from here; making one private stops this function compiling.
    registry.Register<LaunchScene>("LaunchScene", {
                                                      engine::Field("time", &LaunchScene::time),
                                                      engine::Field("changeScene", &LaunchScene::changeScene),
                                                  });
    registry.Register<GameMain>("GameMain", {
                                                engine::Field("isInit", &GameMain::isInit),
                                            });
    // No field list: members of this class, and of the others registered by name alone, are not
    // offered to the registry under any name.
    registry.Register<Main>("Main");
    registry.Register<DebugHelper>("DebugHelper");
    // The two label references and the polling time are listed; the running sums, though public
    // too, are left out because they are counting state that starts at zero and is reset by
    // Update.
    registry.Register<DebugUI>("DebugUI", {
                                              engine::Field("version", &DebugUI::version),
                                              engine::Field("fps", &DebugUI::fps),
                                              engine::Field("pollingTime", &DebugUI::pollingTime),
                                          });
    registry.Register<UnPackComponent>("UnPackComponent");
    registry.Register<TestPNGTextureData>("TestPNGTextureData");
    registry.Register<TestLua>("TestLua");
    // A new field of this class needs its own entry here as well as its declaration, since the
    // list is written by hand and nothing derives it from the class.
    registry.Register<SelectKingListView>(
        "SelectKingListView", {
                                  engine::Field("m_type", &SelectKingListView::m_type),
                                  engine::Field("m_itemExample", &SelectKingListView::m_itemExample),
                                  engine::Field("m_buttonsRoot", &SelectKingListView::m_buttonsRoot),
                                  engine::Field("m_confirmBoxRoot", &SelectKingListView::m_confirmBoxRoot),
                                  engine::Field("m_buttonConfirmOK", &SelectKingListView::m_buttonConfirmOK),
                                  engine::Field("m_buttonConfirmCancel", &SelectKingListView::m_buttonConfirmCancel),
                              });
    // Each string must stay paired with its own member: two swapped entries of the same type would
    // still compile.
    registry.Register<SelectTimesCS>("SelectTimesCS",
                                     {
                                         engine::Field("m_title", &SelectTimesCS::m_title),
                                         engine::Field("m_BG", &SelectTimesCS::m_BG),
                                         engine::Field("m_frame", &SelectTimesCS::m_frame),
                                         engine::Field("m_buttonReturn", &SelectTimesCS::m_buttonReturn),
                                         engine::Field("m_buttonsRoot", &SelectTimesCS::m_buttonsRoot),
                                         engine::Field("m_buttonExample", &SelectTimesCS::m_buttonExample),
                                         engine::Field("m_scrollBar", &SelectTimesCS::m_scrollBar),
                                         engine::Field("m_bgDownloadMod", &SelectTimesCS::m_bgDownloadMod),
                                         engine::Field("m_buttonDownloadMod", &SelectTimesCS::m_buttonDownloadMod),
                                         engine::Field("m_bgDelete", &SelectTimesCS::m_bgDelete),
                                         engine::Field("m_buttonDelete", &SelectTimesCS::m_buttonDelete),
                                     });
}
