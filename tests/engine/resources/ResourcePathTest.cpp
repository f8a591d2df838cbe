/*
 * Checks the rules that tie file names to resource paths: which kind and name a file gives, which
 * kinds of file can serve a request, and which strings are accepted as paths. These are pure
 * functions on strings and enum values, so the tests need neither files nor an engine.
 */
#include "engine/resources/ResourcePath.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace engine;

namespace {

TEST(ResourcePathTest, FileNamesGiveTheirResourceNameWithoutTheWholeExtension)
{
    struct Case
    {
        std::string file;
        // Empty for a file that is no resource; the name is then not compared.
        std::optional<AssetKind> kind;
        std::string name;
    };
    // The longer ending ".prefab.xml" must win over ".xml", or Panel would become a text called
    // "Panel.prefab". Otherwise only the last extension goes, so "Magic.v2.txt" keeps "Magic.v2".
    // Endings are case-sensitive, and a name that starts with a dot is refused even with a known
    // ending.
    const Case cases[] = {
        {"Panel.prefab.xml", AssetKind::Template, "Panel"},
        {"City01.png", AssetKind::Sprite, "City01"},
        {"Magic.xml", AssetKind::Text, "Magic"},
        {"Notes.txt", AssetKind::Text, "Notes"},
        {"GamePublic.lua", AssetKind::Text, "GamePublic"},
        {"Hit.wav", AssetKind::AudioClip, "Hit"},
        {"Loop.ogg", AssetKind::AudioClip, "Loop"},
        {"Pack.bytes", AssetKind::Bytes, "Pack"},
        {"Magic.v2.txt", AssetKind::Text, "Magic.v2"},
        {"Odd.prefab.txt", AssetKind::Text, "Odd.prefab"},
        {"City01.png.meta", std::nullopt, ""},
        {"Folder.meta", std::nullopt, ""},
        {"Main.lua.meta", std::nullopt, ""},
        {"City.PNG", std::nullopt, ""},
        {"README.md", std::nullopt, ""},
        {"noextension", std::nullopt, ""},
        {".hidden.txt", std::nullopt, ""},
        {".prefab.xml", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto cls = ResourcePath::Classify(c.file);
        // Asserted, not just expected, because the branch below dereferences the expected kind.
        ASSERT_EQ(cls.has_value(), c.kind.has_value());
        if (cls) {
            EXPECT_EQ(cls->kind, *c.kind);
            EXPECT_EQ(cls->name, c.name);
        }
    }
}

TEST(ResourcePathTest, PicturesServeAsSpritesAndTexturesOtherFilesAsTheirOwnKind)
{
    // The first argument is the kind of the file, the second the kind asked for. A picture file
    // counts as Sprite and also answers for Texture.
    EXPECT_TRUE(ResourcePath::Serves(AssetKind::Sprite, AssetKind::Sprite));
    EXPECT_TRUE(ResourcePath::Serves(AssetKind::Sprite, AssetKind::Texture));
    EXPECT_TRUE(ResourcePath::Serves(AssetKind::Text, AssetKind::Text));
    EXPECT_FALSE(ResourcePath::Serves(AssetKind::Text, AssetKind::Bytes));
    EXPECT_FALSE(ResourcePath::Serves(AssetKind::Template, AssetKind::Text));
    EXPECT_FALSE(ResourcePath::Serves(AssetKind::Sprite, AssetKind::Text));
}

TEST(ResourcePathTest, OnlyRelativePathsWithoutDotSegmentsAreResourcePaths)
{
    struct Case
    {
        std::string path;
        bool valid;
    };
    // A dot inside a segment is fine, as in "a.b/c"; a segment that is only "." or ".." is not.
    // The last case passes its length, because a plain literal would end at the zero byte and
    // become the valid path "a".
    const Case cases[] = {
        {"a", true},
        {"Prefabs/UI/Panel", true},
        {"kqmq2/Config/kq02/Magic", true},
        {"名字/图片", true},
        {"a.b/c", true},
        {"", false},
        {"/etc/passwd", false},
        {"a//b", false},
        {"a/", false},
        {"../secret", false},
        {"a/../../b", false},
        {"a/./b", false},
        {".", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ResourcePath::IsValid(c.path), c.valid);
    }
}

} // namespace
