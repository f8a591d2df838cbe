#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;
class SoundClip;

// The application's audio. It plays through SDL_mixer on the sound device, or through the silent mixer
// whenever the clock is manual, with --mute, with SDL's dummy audio driver, or when no device opens. A silent
// run opens no device at all: a WAV clip is timed from its header, and only a clip whose length needs decoding
// (OGG) opens SDL_mixer on the dummy driver, once, when it is first played.
class AudioSystem
{
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The rate SDL_mixer plays at.
    static constexpr int MixerFrequency = 44100;

    static AudioSystem& Get();
    static AudioSystem* Find();

    // Whether these options and audio driver (the SDL_AUDIODRIVER setting, or null) call for the silent mixer.
    static bool WantsSilence(const AppOptions& options, const char* driver);

    bool IsSilent() const { return m_mixer->IsSilent(); }
    AudioMixer& GetMixer() { return *m_mixer; }
    // False once the decoder could not be opened (not even on the dummy driver); clips then cannot be decoded.
    bool CanDecode() const { return m_open || (IsSilent() && !m_decoderFailed); }
    // Whether SDL_mixer holds an audio device (the sound device, or the dummy one a silent decode needed).
    bool IsDeviceOpen() const { return m_open; }
    // Opens SDL_mixer for decoding when it is not open yet (silent runs: on the dummy driver); false when it
    // cannot be, with the reason in GetDecoderError.
    bool OpenDecoder();
    const std::string& GetDecoderError() const { return m_error; }
    // The clip decoded for the mixer, decoded on first use and kept while the clip lives; null when it cannot be
    // decoded (logged once per clip).
    std::shared_ptr<SoundClip> GetDecoded(const AudioClip& clip);

    // Sources with a voice; the render phase sets their volumes against the listener each frame.
    void AddSource(AudioSource* source);
    void RemoveSource(AudioSource* source);
    // The render phase: volumes against the listener, and decoded copies of clips that are gone are dropped.
    void UpdateVolumes();

private:
    bool OpenMixer(const char* driver);
    void CloseMixer();

    std::unique_ptr<AudioMixer> m_mixer;
    struct Decoded
    {
        std::shared_ptr<Object::Handle> clip; // reads null once the clip is destroyed
        std::shared_ptr<SoundClip> sound;     // null when decoding failed
    };

    std::vector<AudioSource*> m_sources;
    std::unordered_map<int, Decoded> m_decoded;
    std::string m_error;
    bool m_open = false;
    bool m_decoderFailed = false;
    int m_hook = 0;
};

} // namespace engine
