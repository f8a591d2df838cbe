/*
 * Binds text names to accessors and data members of the camera, renderer, sprite, particle and
 * animation classes, and hands each set to the registry under a component name. A Property entry
 * pairs a getter with a setter, so a write runs the class's own code, while a Field entry points
 * straight at a data member. The sprite and particle classes name Renderer as a second type
 * argument, which ties them to the entry registered just before them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// The strings are independent of the C++ identifiers: renaming a member leaves its text name
// alone, while editing a string changes the name that data has to use.
void RegisterRenderComponents(ComponentRegistry& registry)
{
    // Some names differ from their accessors: orthographic goes through IsOrthographic, and main
    // reads and writes the tag through IsTaggedMain and SetTaggedMain.
    registry.Register<Camera>(
        "Camera", {
                      Property("orthographic", &Camera::IsOrthographic, &Camera::SetOrthographic),
                      Property("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize),
                      Property("fieldOfView", &Camera::GetFieldOfView, &Camera::SetFieldOfView),
                      Property("nearClipPlane", &Camera::GetNearClipPlane, &Camera::SetNearClipPlane),
                      Property("farClipPlane", &Camera::GetFarClipPlane, &Camera::SetFarClipPlane),
                      Property("depth", &Camera::GetDepth, &Camera::SetDepth),
                      Property("clearFlags", &Camera::GetClearFlags, &Camera::SetClearFlags),
                      Property("backgroundColor", &Camera::GetBackgroundColor, &Camera::SetBackgroundColor),
                      Property("cullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask),
                      Property("main", &Camera::IsTaggedMain, &Camera::SetTaggedMain),
                  });
    // Renderer has pure virtual methods and cannot be instantiated, so this entry serves as a base
    // for others. It comes before the two entries that name it, and sortingOrder is listed here
    // once instead of in each of them.
    registry.Register<Renderer>("Renderer",
                                {
                                    Property("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder),
                                });
    registry.Register<SpriteRenderer, Renderer>(
        "SpriteRenderer", {
                              Property("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite),
                              Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor),
                              Property("flipX", &SpriteRenderer::GetFlipX, &SpriteRenderer::SetFlipX),
                              Property("flipY", &SpriteRenderer::GetFlipY, &SpriteRenderer::SetFlipY),
                          });
    // Only sprite and endColor go through setters here. The other values are stored directly, and
    // each Min and Max is a separate entry, set without regard to its partner.
    registry.Register<ParticleSystem, Renderer>(
        "ParticleSystem", {
                              Property("sprite", &ParticleSystem::GetSprite, &ParticleSystem::SetSprite),
                              Field("duration", &ParticleSystem::duration),
                              Field("loop", &ParticleSystem::loop),
                              Field("playOnAwake", &ParticleSystem::playOnAwake),
                              Field("startLifetimeMin", &ParticleSystem::startLifetimeMin),
                              Field("startLifetimeMax", &ParticleSystem::startLifetimeMax),
                              Field("startSpeedMin", &ParticleSystem::startSpeedMin),
                              Field("startSpeedMax", &ParticleSystem::startSpeedMax),
                              Field("startSizeMin", &ParticleSystem::startSizeMin),
                              Field("startSizeMax", &ParticleSystem::startSizeMax),
                              Field("endSizeFactor", &ParticleSystem::endSizeFactor),
                              Field("startColor", &ParticleSystem::startColor),
                              Property("endColor", &ParticleSystem::GetEndColor, &ParticleSystem::SetEndColor),
                              Field("rateOverTime", &ParticleSystem::rateOverTime),
                              Field("maxParticles", &ParticleSystem::maxParticles),
                              Field("shape", &ParticleSystem::shape),
                              Field("angle", &ParticleSystem::angle),
                              Field("radius", &ParticleSystem::radius),
                              Field("gravity", &ParticleSystem::gravity),
                              Field("simulationSpace", &ParticleSystem::simulationSpace),
                          });
    // Animation names no Renderer base, so sortingOrder is not among its entries.
    registry.Register<Animation>(
        "Animation",
        {
            Property("playAutomatically", &Animation::GetPlayAutomatically, &Animation::SetPlayAutomatically),
            Property("wrapMode", &Animation::GetWrapMode, &Animation::SetWrapMode),
        });
}

} // namespace engine
