#pragma once

#include <string_view>
#include <type_traits>

namespace engine {

class Sprite;
class Texture;
class TextAsset;
class AudioClip;
class Template;

// What a resource is loaded as. A .png file serves as a sprite and as a texture; every other file has one kind.
enum class AssetKind
{
    Sprite,
    Texture,
    Text,     // .txt, .xml, .lua
    Template, // .prefab.xml
    AudioClip,
    Bytes, // .bytes
};

constexpr std::string_view AssetKindName(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Sprite:
        return "Sprite";
    case AssetKind::Texture:
        return "Texture";
    case AssetKind::Text:
        return "Text";
    case AssetKind::Template:
        return "Template";
    case AssetKind::AudioClip:
        return "AudioClip";
    case AssetKind::Bytes:
        return "Bytes";
    }
    return "?";
}

// The kind a typed load or an asset field of type A asks for (a TextAsset field loads text).
template <class A> constexpr AssetKind AssetKindOf()
{
    if constexpr (std::is_same_v<A, Sprite>) {
        return AssetKind::Sprite;
    } else if constexpr (std::is_same_v<A, Texture>) {
        return AssetKind::Texture;
    } else if constexpr (std::is_same_v<A, TextAsset>) {
        return AssetKind::Text;
    } else if constexpr (std::is_same_v<A, AudioClip>) {
        return AssetKind::AudioClip;
    } else {
        static_assert(std::is_same_v<A, Template>, "not a resource type");
        return AssetKind::Template;
    }
}

} // namespace engine
