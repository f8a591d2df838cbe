/*
 * Passes one registry through the registration function of each engine folder in turn, so that a
 * single call makes the components of all five known.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/ResourceComponents.h"
#include "engine/ui/UIComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry)
{
    RegisterResourceComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterAudioComponents(registry);
    RegisterUIComponents(registry);
}

} // namespace engine
