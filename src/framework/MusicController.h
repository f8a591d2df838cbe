#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class AudioSource;
}

// The component on a background music's object while it fades: in over half a second of real time once its
// clip starts (then it removes itself), or out over the same time from the request (then the object goes).
// Real time, so fades run on while the game is paused or slowed.
class MusicController : public engine::Component
{
public:
    // The packaged folder of the music clips.
    static const std::string MusicPath;
    static constexpr float FadeSeconds = 0.5f;

    std::string musicName; // empty on a fade-out, which loads nothing
    bool isShow = false;   // true fades in, false fades out
    float volume = 1;      // the full volume of the fade
    float timeTick = 0;    // seconds of real time since the fade began
    float startUpTime = 0; // the real-time clock at the last step
    bool isEnable = false; // the fade runs

    // A fade-in waits for its clip (isEnable false); a fade-out runs from now on.
    void SetInfo(std::string name, bool show, float fullVolume);
    // Starts the fade's clock and the looping source.
    void OnLoadOver();

protected:
    // Loads the music's clip (a fade-out has none to load); a missing clip plays silence for its fade.
    void Start() override;
    void Update() override;

private:
    engine::AudioSource* Source() const;
};
