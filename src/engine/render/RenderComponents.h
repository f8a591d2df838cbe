#pragma once

namespace engine {

class ComponentRegistry;

// The template names and fields of this folder's components: Camera, SpriteRenderer, ParticleSystem, Animation
// (and Renderer, the base whose sorting order the others share).
void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace engine
