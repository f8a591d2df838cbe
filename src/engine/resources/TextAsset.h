#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// The contents of a text or raw byte resource, kept exactly as the file holds them: the text is the bytes
// read as UTF-8 (a byte order mark stays), the bytes are the same data.
class TextAsset : public Asset
{
public:
    explicit TextAsset(std::string contents, std::string name = {});
    static std::shared_ptr<TextAsset> Create(std::string contents, std::string name = {});

    const std::string& GetText() const { return m_contents; }
    std::span<const uint8_t> GetBytes() const;
    size_t GetSize() const { return m_contents.size(); }

protected:
    void Release() override;

private:
    std::string m_contents;
};

} // namespace engine
