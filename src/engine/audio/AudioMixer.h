#pragma once

namespace engine {

class SoundClip;

// Plays clips on voices. A voice id is positive; 0 means the clip could not be started.
class AudioMixer
{
public:
    virtual ~AudioMixer() = default;
    virtual bool IsSilent() const = 0;
    virtual int Start(const SoundClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Seconds into the clip.
    virtual double GetTime(int voice) const = 0;
    // Stops every voice that plays this clip (it is about to be freed).
    virtual void StopClip(const SoundClip& clip) = 0;
};

} // namespace engine
