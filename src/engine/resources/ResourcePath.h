#pragma once

#include "engine/resources/AssetKind.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {

// How content file names map to resources. A resource is named by its path from the content folder without its
// whole extension: "Prefabs/UI/Panel.prefab.xml" is the template "Prefabs/UI/Panel", "Shape/City01.png" the
// sprite or texture "Shape/City01". Extensions are matched case-sensitively, like names. Files ending in ".meta"
// (the ".png.meta" beside a picture), hidden files and unknown extensions are no resources.
namespace ResourcePath {

struct FileClass
{
    std::string_view name; // the file name without its whole extension
    AssetKind kind;        // Sprite for pictures, which serve as textures too
};

std::optional<FileClass> Classify(std::string_view fileName);

// The extensions tried, in order, for a resource of a kind.
std::span<const std::string_view> Extensions(AssetKind kind);

// Whether a file of kind `fileKind` (as Classify gives) can be loaded as `asked`.
bool Serves(AssetKind fileKind, AssetKind asked);

// A resource path: relative, "/"-separated, with no empty, "." or ".." segments and no NUL, so that it cannot
// name anything outside the content folder.
bool IsValid(std::string_view path);

// The part after the last "/".
std::string_view LastSegment(std::string_view path);

} // namespace ResourcePath

} // namespace engine
