/*
 * Holds the naming rules between files and resources as pure string work, without touching the
 * disk. Classify goes from a file name to a name and kind, and Extensions goes from a kind back to
 * the endings to try. Both use the same tables, so an ending added to a table takes effect in both
 * directions, and the order within a table is the order of preference.
 */
#include "engine/resources/ResourcePath.h"

#include <array>

namespace engine::ResourcePath {

namespace {

constexpr std::string_view kTemplateExtension = ".prefab.xml";
constexpr std::array<std::string_view, 1> kPicture{".png"};
constexpr std::array<std::string_view, 3> kText{".txt", ".xml", ".lua"};
constexpr std::array<std::string_view, 1> kTemplate{kTemplateExtension};
constexpr std::array<std::string_view, 2> kAudio{".wav", ".ogg"};
constexpr std::array<std::string_view, 1> kBytes{".bytes"};

// Texture is absent because it shares its endings with Sprite: Classify reports a picture as a
// Sprite, and Serves lets it be loaded as either.
constexpr std::array<AssetKind, 5> kFileKinds{AssetKind::Sprite, AssetKind::Text, AssetKind::AudioClip,
                                              AssetKind::Bytes, AssetKind::Template};

} // namespace

std::span<const std::string_view> Extensions(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Sprite:
    case AssetKind::Texture:
        return kPicture;
    case AssetKind::Text:
        return kText;
    case AssetKind::Template:
        return kTemplate;
    case AssetKind::AudioClip:
        return kAudio;
    case AssetKind::Bytes:
        return kBytes;
    }
    return {};
}

std::optional<FileClass> Classify(std::string_view fileName)
{
    if (fileName.empty() || fileName.front() == '.' || fileName.ends_with(".meta")) {
        return std::nullopt;
    }
    // The compound extension first, so "Panel.prefab.xml" is a template and never the text "Panel.prefab".
    if (fileName.ends_with(kTemplateExtension)) {
        std::string_view name = fileName.substr(0, fileName.size() - kTemplateExtension.size());
        return name.empty() ? std::nullopt : std::optional<FileClass>(FileClass{name, AssetKind::Template});
    }
    // Only the last dot counts from here on, so "a.b.png" gives the name "a.b" and the ending
    // ".png".
    size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    std::string_view extension = fileName.substr(dot);
    for (AssetKind kind : kFileKinds) {
        for (std::string_view e : Extensions(kind)) {
            if (e == extension) {
                return FileClass{fileName.substr(0, dot), kind};
            }
        }
    }
    return std::nullopt;
}

bool Serves(AssetKind fileKind, AssetKind asked)
{
    if (fileKind == AssetKind::Sprite || fileKind == AssetKind::Texture) {
        return asked == AssetKind::Sprite || asked == AssetKind::Texture;
    }
    return fileKind == asked;
}

// Checks one segment per round and cuts it off with its slash. A leading, doubled or trailing
// slash leaves an empty segment and fails: "a/" passes "a", then finds "" and returns false.
bool IsValid(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return false;
    }
    while (true) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        path.remove_prefix(slash + 1);
    }
}

std::string_view LastSegment(std::string_view path)
{
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace engine::ResourcePath
