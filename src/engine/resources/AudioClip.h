#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class AudioFormat
{
    Wav,
    Ogg,
};

// A sound as the content holds it: the encoded file bytes, which the mixer decodes, and what the header tells
// without decoding (a WAV file's rate, channels and length; an OGG file's length stays unknown, 0).
class AudioClip : public Asset
{
public:
    AudioClip(std::string name, AudioFormat format, std::vector<uint8_t> bytes);
    // Reads the header of WAV bytes; null with one log line naming `name` when it is not a WAV file.
    static std::shared_ptr<AudioClip> FromWAV(std::vector<uint8_t> bytes, const std::string& name);
    static std::shared_ptr<AudioClip> FromOGG(std::vector<uint8_t> bytes, const std::string& name);

    AudioFormat GetFormat() const { return m_format; }
    std::span<const uint8_t> GetBytes() const { return m_bytes; }
    double GetLength() const { return m_length; }
    int GetFrequency() const { return m_frequency; }
    int GetChannels() const { return m_channels; }
    int64_t GetSamples() const { return m_samples; }

protected:
    void Release() override;

private:
    AudioFormat m_format;
    std::vector<uint8_t> m_bytes;
    double m_length = 0;
    int m_frequency = 0;
    int m_channels = 0;
    int64_t m_samples = 0;
};

} // namespace engine
