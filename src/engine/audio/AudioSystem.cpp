/*
 * Picks the mixer once at construction, keeps the decoded clips and refreshes the volumes of
 * playing sources. Sources register once they have a voice, and a Render hook walks them every
 * frame. Decoded clips are cached by instance ID beside a handle that tells whether the clip still
 * lives. SDL audio and SDL_mixer open and close together, tracked by m_open.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/DeviceMixer.h"
#include "engine/audio/SilentMixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr int kChunkSize = 1024;
} // namespace

bool AudioSystem::WantsSilence(const AppOptions& options, const char* driver)
{
    return options.manualClock || options.mute || (driver != nullptr && std::strcmp(driver, "dummy") == 0);
}

AudioSystem::AudioSystem()
{
    Application& app = Application::Get();
    bool silent = WantsSilence(app.Options(), SDL_GetHint(SDL_HINT_AUDIODRIVER));
    if (!silent) {
        if (OpenMixer(nullptr)) {
            m_mixer = std::make_unique<DeviceMixer>();
        } else {
            Log::Warning("No audio device (" + m_error + "): sound is silent");
        }
    }
    if (!m_mixer) {
        // Without a device nothing waits for an audio thread at exit; the silent mixer keeps time on its own.
        m_mixer = std::make_unique<SilentMixer>();
    }
    m_hook = app.AddPhaseHook(Application::Phase::Render, [this] { UpdateVolumes(); });
}

AudioSystem::~AudioSystem()
{
    // Stop takes the source out of m_sources, so the loop runs over a copy.
    for (AudioSource* s : std::vector<AudioSource*>(m_sources)) {
        s->Stop();
    }
    // The order matters: the cache lets go of its chunks while SDL_mixer is still open, and the
    // mixer halts its channels before the device closes.
    m_decoded.clear();
    m_mixer.reset();
    CloseMixer();
    if (Application* app = Application::Current()) {
        app->RemovePhaseHook(m_hook);
    }
}

AudioSystem& AudioSystem::Get()
{
    return Application::Get().Service<AudioSystem>();
}

AudioSystem* AudioSystem::Find()
{
    Application* app = Application::Current();
    return app != nullptr ? app->FindService<AudioSystem>() : nullptr;
}

bool AudioSystem::OpenDecoder()
{
    if (m_open) {
        return true;
    }
    if (m_decoderFailed || !IsSilent()) {
        return false;
    }
    if (!OpenMixer("dummy")) {
        // Remembered, so that later clips fail at once instead of trying the driver again.
        m_decoderFailed = true;
        Log::Warning("No audio decoder (" + m_error + "): sounds cannot be loaded");
        return false;
    }
    return true;
}

bool AudioSystem::OpenMixer(const char* driver)
{
    CloseMixer();
    // Copied, because setting the hint below can invalidate the string SDL returned. It is put
    // back after the attempt, so the driver asked for here affects this opening alone.
    std::string previous = SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr ? SDL_GetHint(SDL_HINT_AUDIODRIVER) : "";
    if (driver != nullptr) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    }
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok) {
        Mix_Init(MIX_INIT_OGG);
        ok = Mix_OpenAudio(MixerFrequency, AUDIO_S16SYS, 2, kChunkSize) == 0;
        if (!ok) {
            // Read before the quit calls, which could replace the error text.
            m_error = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    } else {
        m_error = SDL_GetError();
    }
    if (driver != nullptr) {
        if (previous.empty()) {
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        } else {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.c_str());
        }
    }
    m_open = ok;
    return ok;
}

void AudioSystem::CloseMixer()
{
    if (!m_open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

void AudioSystem::AddSource(AudioSource* source)
{
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end()) {
        m_sources.push_back(source);
    }
}

void AudioSystem::RemoveSource(AudioSource* source)
{
    std::erase(m_sources, source);
}

std::shared_ptr<SoundClip> AudioSystem::GetDecoded(const AudioClip& clip)
{
    auto it = m_decoded.find(clip.GetInstanceID());
    // A handle that reads null marks a stale entry, which is overwritten below. A live entry with
    // a null sound is a hit too, so a clip that failed is not decoded again.
    if (it != m_decoded.end() && it->second.clip->object != nullptr) {
        return it->second.sound;
    }
    // The silent mixer needs only the length, which a WAV header tells without a decoder.
    auto sound = IsSilent() && clip.GetFormat() == AudioFormat::Wav && clip.GetLength() > 0
                     ? SoundClip::Timed(clip.GetName(), clip.GetLength())
                     : SoundClip::Decode(clip.GetBytes(), clip.GetName(), clip.GetLength());
    m_decoded[clip.GetInstanceID()] = Decoded{clip.GetHandle(), sound};
    return sound;
}

void AudioSystem::UpdateVolumes()
{
    // This drops only the cache's share. A source still playing the clip holds its own until
    // ApplyVolume, called below, finds the clip destroyed and stops.
    std::erase_if(m_decoded, [](const auto& entry) { return entry.second.clip->object == nullptr; });
    for (AudioSource* s : std::vector<AudioSource*>(m_sources)) {
        s->ApplyVolume();
    }
}

} // namespace engine
