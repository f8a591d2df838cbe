#pragma once

namespace engine {

class ComponentRegistry;

// The template names and fields of this folder's components: AudioSource.
void RegisterAudioComponents(ComponentRegistry& registry);

} // namespace engine
