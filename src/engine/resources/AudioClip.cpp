/*
 * Turns encoded sound bytes into clips without decoding any audio. Both factories take over the
 * caller's buffer, and only the WAV path fills the figures beside it.
 */
#include "engine/resources/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/WavHeader.h"

namespace engine {

AudioClip::AudioClip(std::string name, AudioFormat format, std::vector<uint8_t> bytes)
    : Asset(std::move(name)), m_format(format), m_bytes(std::move(bytes))
{}

std::shared_ptr<AudioClip> AudioClip::FromWAV(std::vector<uint8_t> bytes, const std::string& name)
{
    WavHeader header;
    try {
        // Parse before the bytes are moved into the clip below, since the moved-from vector has
        // nothing left to read.
        header = ReadWavHeader(bytes, name);
    } catch (const ResourceError& e) {
        Log::Error(std::string("Cannot read sound ") + e.what());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(name, AudioFormat::Wav, std::move(bytes));
    clip->m_frequency = header.frequency;
    clip->m_channels = header.channels;
    clip->m_samples = header.Samples();
    clip->m_length = header.LengthSeconds();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOGG(std::vector<uint8_t> bytes, const std::string& name)
{
    return std::make_shared<AudioClip>(name, AudioFormat::Ogg, std::move(bytes));
}

void AudioClip::Release()
{
    // clear() alone keeps the capacity, so the shrink asks for the memory back. Spans from
    // GetBytes() dangle after this, while format and length stay readable.
    m_bytes.clear();
    m_bytes.shrink_to_fit();
}

} // namespace engine
