/*
 * Keeps a resource's bytes in one string and hands them out as text or as a byte view, which does
 * not own them and ends with Release or the asset.
 */
#include "engine/resources/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string contents, std::string name) : Asset(std::move(name)), m_contents(std::move(contents))
{}

std::shared_ptr<TextAsset> TextAsset::Create(std::string contents, std::string name)
{
    return std::make_shared<TextAsset>(std::move(contents), std::move(name));
}

std::span<const uint8_t> TextAsset::GetBytes() const
{
    return {reinterpret_cast<const uint8_t*>(m_contents.data()), m_contents.size()};
}

void TextAsset::Release()
{
    m_contents.clear();
    // Clearing alone may keep the capacity, so this asks for the memory back.
    m_contents.shrink_to_fit();
}

} // namespace engine
