#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class AudioSource;
}

// The component on one sound effect's object: loads the effect's clip on the object's first frame and plays it
// on its audio source. The object is reused for every later request of the same sound.
class EffectController : public engine::Component
{
public:
    // The packaged folder of the effect clips.
    static const std::string EffectPath;

    std::string effectName;
    float volume = 1;

    // The source exists and is playing.
    bool isPlaying() const;
    // Plays the source when it has a clip.
    void Play();
    // Configures the source for an effect, at `volume`, and starts it.
    void OnLoadOver();
    void SetInfo(std::string name, float volume);

protected:
    // Loads the clip; a missing one logs and takes the object away, so the next request makes a new one.
    void Start() override;

private:
    engine::AudioSource* Source() const;
};
