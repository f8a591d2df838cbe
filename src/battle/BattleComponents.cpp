/*
 * Registers WarSceneView with the engine's component registry, under its name and with five of its
 * members as named fields.
 */
#include "battle/BattleComponents.h"

#include "battle/WarSceneView.h"
#include "engine/resources/ComponentRegistry.h"

void RegisterBattleComponents(engine::ComponentRegistry& registry)
{
    using engine::Field;
    // Each string is separate from the member pointer beside it: renaming the member in C++ does
    // not change the name the registry is given.
    registry.Register<WarSceneView>("WarSceneView", {
                                                        Field("m_cameraFloor", &WarSceneView::m_cameraFloor),
                                                        Field("m_foreground", &WarSceneView::m_foreground),
                                                        Field("m_midground", &WarSceneView::m_midground),
                                                        Field("m_background", &WarSceneView::m_background),
                                                        Field("m_manRoot", &WarSceneView::m_manRoot),
                                                    });
}
