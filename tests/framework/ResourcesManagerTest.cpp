/*
 * Exercises the resource manager against files that each test writes into temporary content.
 * LoadFromPak reads below the mod folder kqmq2 and caches sprites by normalised path; the typed
 * Load and LoadText fall back to the plain path; GetPicture reads loose SHP or PNG files with a
 * cache of its own. The tests look into the manager's maps and the log, because a cache hit, a
 * fallback and a failed lookup can otherwise give the same result. Many files differ only in size
 * or text, which shows the one that was chosen.
 */
#include "framework/ResourcesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/ContentFixture.h"
#include "framework/ShpReader.h"
#include "framework/ShpWriter.h"
#include "framework/Utility.h"

using namespace engine;

namespace {

using ResourcesManagerTest = ContentTest;

const LuaType& SpriteType()
{
    return LuaTypeOf<Sprite>();
}
const LuaType& TextureType()
{
    return LuaTypeOf<Texture>();
}
const LuaType& TextType()
{
    return LuaTypeOf<std::string>();
}

std::shared_ptr<Sprite> PakSprite(const std::string& path)
{
    // The static cast checks nothing at run time; it holds because the sprite type is what was
    // requested. A null asset stays null.
    return std::static_pointer_cast<Sprite>(ResourcesManager::Instance().LoadFromPak(path, SpriteType()).asset);
}

// A pack of one texture and a sprite per name over it.
std::vector<uint8_t> PackOf(const std::vector<std::string>& spriteNames)
{
    // Every sprite covers the same corner of this one texture, so tests can tell sprites apart
    // only by name.
    auto texture = Texture::Create(4, 4);
    AssetBundleWriter writer;
    size_t t = writer.AddTexture("atlas", *texture);
    for (const std::string& name : spriteNames) {
        writer.AddSprite(name, t, Rect{0, 0, 2, 2});
    }
    return writer.Write();
}

TEST_F(ResourcesManagerTest, PathsAreNormalisedInOneLeftToRightPass)
{
    struct Case
    {
        const char* path;
        const char* key;
    };
    // Each pair of slashes becomes one and the scan moves on without looking back: three give one
    // plus the one left over, and four give two. Backslashes count as slashes, outer blanks are
    // trimmed and a leading slash stays.
    const Case cases[] = {
        {"Shape/A", "Shape/A"},     {"Shape\\A", "Shape/A"},
        {"Shape//A", "Shape/A"},    {"  Shape/A \t", "Shape/A"},
        {"Shape\\\\A", "Shape/A"},  {"Shape///A", "Shape//A"},
        {"Shape////A", "Shape//A"}, {"\\Shape\\Army\\A", "/Shape/Army/A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourcesManager::NormalisePath(c.path), c.key) << c.path;
    }
}

TEST_F(ResourcesManagerTest, NormalisedPathsFindTheSameCacheEntry)
{
    WritePicture("kqmq2/Shape/Army/A");
    auto clean = PakSprite("Shape/Army/A");
    ASSERT_NE(clean, nullptr);
    for (const char* path : {"Shape\\Army\\A", "Shape//Army//A", " Shape/Army/A  ", "Shape\\\\Army/A"}) {
        EXPECT_EQ(PakSprite(path), clean) << path;
    }
    // Every spelling led to the same key, so the picture is held once.
    EXPECT_EQ(Resources().m_dicAllSprite.size(), 1u);
    // Three slashes keep two, which names no resource.
    EXPECT_EQ(PakSprite("Shape///Army/A"), nullptr);
    EXPECT_TRUE(log.Contains("LoadFromPak no res: Shape//Army/A"));
}

TEST_F(ResourcesManagerTest, ACachedSpriteIsLoadedAgainAfterUnloadUnusedAssets)
{
    WritePicture("kqmq2/Shape/A");
    auto first = PakSprite("Shape/A");
    ASSERT_NE(first, nullptr);
    // The id is kept because the sprite is released below. A new sprite could be given the same
    // address, so comparing pointers would prove nothing.
    const int firstId = first->GetInstanceID();
    EXPECT_EQ(PakSprite("Shape/A")->GetInstanceID(), firstId);
    // The test's own reference is dropped first, so that only the manager and the engine can still
    // be holding the sprite.
    first.reset();
    Resources().UnloadUnusedAssets();
    EXPECT_TRUE(Resources().m_dicAllSprite.empty());
    auto again = PakSprite("Shape/A");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), firstId);
}

TEST_F(ResourcesManagerTest, ADestroyedCachedSpriteIsLoadedAgainAndItsEntryReplaced)
{
    WritePicture("kqmq2/Shape/A");
    auto first = PakSprite("Shape/A");
    // The cache still holds a pointer to the destroyed sprite, so a lookup that tested only for
    // null would hand back a dead object.
    Object::DestroyImmediate(first.get());
    auto again = PakSprite("Shape/A");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsDestroyed());
    EXPECT_EQ(Resources().m_dicAllSprite.at("Shape/A"), again);
}

TEST_F(ResourcesManagerTest, APackGivesTheSpriteNamedAfterTheFileElseItsFirstSprite)
{
    // The matching sprite is second in the pack, so falling back to the first one would be
    // noticed.
    WriteBytes(content / "kqmq2/Shape/Named.bytes", PackOf({"other", "Named"}));
    WriteBytes(content / "kqmq2/Shape/Unnamed.bytes", PackOf({"first", "second"}));
    WriteBytes(content / "kqmq2/Shape/Dotted.png.bytes", PackOf({"x", "Dotted"}));
    EXPECT_EQ(PakSprite("Shape/Named")->GetName(), "Named");
    EXPECT_EQ(PakSprite("Shape/Unnamed")->GetName(), "first");
    // The file name is taken without its extension.
    EXPECT_EQ(PakSprite("Shape/Dotted.png")->GetName(), "Dotted");
}

TEST_F(ResourcesManagerTest, APackWithoutSpritesCachesNullAndTheNextRequestTriesAgain)
{
    WriteBytes(content / "kqmq2/Shape/Empty.bytes", PackOf({}));
    EXPECT_EQ(PakSprite("Shape/Empty"), nullptr);
    // The entry exists and holds null, which differs from having no entry; code that reads the map
    // has to expect both.
    ASSERT_EQ(Resources().m_dicAllSprite.count("Shape/Empty"), 1u);
    EXPECT_EQ(Resources().m_dicAllSprite.at("Shape/Empty"), nullptr);

    // The engine forgets the raw bytes it holds; the null entry does not stop the next request.
    engine::Resources::Get().UnloadUnusedAssets();
    // The file now holds a sprite, so success shows that the request read it again instead of
    // trusting the null entry.
    WriteBytes(content / "kqmq2/Shape/Empty.bytes", PackOf({"late"}));
    auto late = PakSprite("Shape/Empty");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->GetName(), "late");
}

TEST_F(ResourcesManagerTest, ARawByteResourceThatIsNoPackGivesNullWithAnErrorNamingIt)
{
    WriteBytes(content / "kqmq2/Shape/Junk.bytes", {'n', 'o', 'p', 'e'});
    EXPECT_EQ(PakSprite("Shape/Junk"), nullptr);
    auto errors = log.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The error names the full resource path with the mod folder, not the shorter path the caller
    // passed.
    EXPECT_NE(errors[0].find("kqmq2/Shape/Junk"), std::string::npos);
}

TEST_F(ResourcesManagerTest, TexturesComeFromTheModFolderOrItsPacksAndAreNotCached)
{
    WritePicture("kqmq2/Shape/T", 8, 2);
    auto texture = std::static_pointer_cast<Texture>(Resources().LoadFromPak("Shape\\T", TextureType()).asset);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 8);
    EXPECT_TRUE(Resources().m_dicAllSprite.empty());

    WriteBytes(content / "kqmq2/Shape/atlas.bytes", PackOf({"s"}));
    auto packed = std::static_pointer_cast<Texture>(Resources().LoadFromPak("Shape/atlas", TextureType()).asset);
    ASSERT_NE(packed, nullptr);
    // For a pack the texture inside it is returned, recognised by the name PackOf gives it.
    EXPECT_EQ(packed->GetName(), "atlas");
}

TEST_F(ResourcesManagerTest, MissingResourcesGiveNothingWithTheirLogLines)
{
    EXPECT_EQ(PakSprite("Shape/None"), nullptr);
    EXPECT_EQ(Resources().LoadFromPak("Shape/None", TextureType()).asset, nullptr);
    EXPECT_FALSE(Resources().LoadFromPak("Config/None", TextType()).text.has_value());
    // The wording depends on the type: a missing sprite logs \"no res\", while a missing texture
    // or text logs only the path. All three are plain log lines, not warnings or errors.
    EXPECT_EQ(log.Texts(LogType::Log),
              (std::vector<std::string>{"LoadFromPak no res: Shape/None", "LoadFromPak: Shape/None",
                                        "LoadFromPak: Config/None"}));
    EXPECT_TRUE(log.Texts(LogType::Warning).empty());
}

TEST_F(ResourcesManagerTest, AnotherTypeIsNamedInItsLogLine)
{
    auto result = Resources().LoadFromPak("Shape/A", LuaTypeOf<GameObject>());
    EXPECT_EQ(result.asset, nullptr);
    EXPECT_FALSE(result.text.has_value());
    EXPECT_TRUE(log.Contains("Unknow Resources Type: Shape/A, type: GameObject"));
}

TEST_F(ResourcesManagerTest, TypedLoadsLookUnderTheModFolderFirstThenAtThePlainPath)
{
    WritePicture("kqmq2/Shape/Both", 2, 2);
    WritePicture("Shape/Both", 6, 6);
    WritePicture("Shape/PlainOnly", 3, 3);
    // The widths mark the source: 2 is the mod folder's picture, 6 the plain one that must lose,
    // and 3 exists only at the plain path.
    EXPECT_EQ(Resources().Load<Sprite>("Shape/Both")->GetRect().width, 2);
    EXPECT_EQ(Resources().Load<Sprite>("Shape/PlainOnly")->GetRect().width, 3);
    // The mod folder was tried first, and its miss is logged even though the load then succeeded.
    EXPECT_TRUE(log.Contains("LoadFromPak no res: Shape/PlainOnly"));
    EXPECT_EQ(Resources().Load<Texture>("Shape/Both")->GetWidth(), 2);
    EXPECT_EQ(Resources().Load<Sprite>("Shape/Nowhere"), nullptr);
}

TEST_F(ResourcesManagerTest, TemplatesAreNeverLookedUpUnderTheModFolder)
{
    const std::string view = R"(<GameObject name="ModView"/>)";
    WriteText(content / "kqmq2/Prefabs/UI/View.prefab.xml", view);
    // The mod folder's file exists, yet the result is null, because templates are looked up at the
    // plain path alone.
    EXPECT_EQ(Resources().Load<Template>("Prefabs/UI/View"), nullptr);
    WriteText(content / "Prefabs/UI/View.prefab.xml", R"(<GameObject name="PlainView"/>)");
    auto found = Resources().Load<Template>("Prefabs/UI/View");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetRoot().name, "PlainView");
    // The absence of this line shows that the mod folder lookup was skipped, not tried without
    // success.
    EXPECT_FALSE(log.Contains("LoadFromPak no res: Prefabs/UI/View"));
}

TEST_F(ResourcesManagerTest, TextResourcesOfATypedLoadComeFromThePlainPath)
{
    WriteText(content / "kqmq2/Config/T.txt", "mod");
    WriteText(content / "Config/T.txt", "plain");
    // LoadFromPak does not know TextAsset, so it logs the type and finds nothing, and the plain
    // file wins even though the mod folder has one. LoadText below prefers the mod folder.
    EXPECT_EQ(Resources().Load<TextAsset>("Config/T")->GetText(), "plain");
    EXPECT_TRUE(log.Contains("Unknow Resources Type: Config/T, type: TextAsset"));
}

TEST_F(ResourcesManagerTest, LoadTextTakesTheModFolderFirst)
{
    WriteText(content / "kqmq2/Config/Extend/God.txt", "mod");
    WriteText(content / "Config/Extend/God.txt", "plain");
    WriteText(content / "Config/Extend/CityHide.txt", "plain only");
    EXPECT_EQ(Resources().LoadText("Config/Extend/God"), "mod");
    EXPECT_EQ(Resources().LoadText("Config/Extend/CityHide"), "plain only");
    EXPECT_FALSE(Resources().LoadText("Config/Extend/None").has_value());
}

TEST_F(ResourcesManagerTest, LoadTakesWhateverThePlainPathHoldsAndLogsAnErrorForNothing)
{
    WriteText(content / "Config/Plain.txt", "text");
    // An untyped load may return any kind of asset, so the dynamic cast checks that this one
    // really is text.
    auto text = std::dynamic_pointer_cast<TextAsset>(Resources().Load("Config/Plain"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "text");
    EXPECT_TRUE(log.Contains("Unknow Resources Type: Config/Plain, type: Object"));
    EXPECT_EQ(Resources().Load("Config/None"), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Resources Load Error! : Config/None"});
}

TEST_F(ResourcesManagerTest, LoadUIViewPutsTheInstanceAtItsParentsOrigin)
{
    WriteText(content / "Prefabs/UI/Panel.prefab.xml", R"(<GameObject name="Panel" active="false">
    <Transform position="5,6,7" rotation="0,0,0" scale="2,2,2"/>
</GameObject>)");
    GameObject* root = GameObject::Create("UI Root");
    GameObject* view = Resources().LoadUIView("Prefabs/UI/Panel", root);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform()->GetParent(), root->GetTransform());
    // The template's position 5,6,7 and scale 2 are overwritten with the origin and 1, but its
    // inactive state is kept, so the caller has to activate the view.
    EXPECT_EQ(view->GetTransform()->GetLocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(view->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_EQ(Resources().LoadUIView("Prefabs/UI/None", root), nullptr);
}

TEST_F(ResourcesManagerTest, IsAssetBundleLooksAtTheFirstFiveBytes)
{
    struct Case
    {
        std::string bytes;
        bool expected;
    };
    // The five bytes must match exactly, including case. Shorter input, even empty, is refused
    // rather than read past its end, and whatever follows the mark is not examined.
    const Case cases[] = {
        {"", false},      {"TXP", false},   {"TXPA", false}, {"TXPAK", true}, {"TXPAK\x01rest", true},
        {"TXPAQ", false}, {"txpak", false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(ResourcesManager::IsAssetBundle(bytes), c.expected) << c.bytes;
    }
    EXPECT_TRUE(ResourcesManager::IsAssetBundle(PackOf({"s"})));
}

TEST_F(ResourcesManagerTest, UnloadAssetClosesTheFirstOpenPackHoldingItsName)
{
    auto pack = AssetBundle::LoadFromMemory(PackOf({"s"}), "pack");
    Resources().m_dicAsset["pack"] = pack;
    auto sprite = pack->LoadSprite("s");
    // The pack is found by the sprite's name \"s\". Closing it leaves the sprite alive, so holders
    // can go on using it.
    Resources().UnloadAsset(sprite.get());
    EXPECT_TRUE(Resources().m_dicAsset.empty());
    EXPECT_TRUE(pack->IsUnloaded());
    EXPECT_FALSE(sprite->IsDestroyed());
    Resources().UnloadAsset(nullptr);

    // Not in a pack: the engine forgets its copy, so the next load reads the file again.
    WritePicture("Shape/Loose");
    // Inside a test, Resources() is the fixture's accessor to the manager, so the engine's own
    // class needs its namespace.
    auto loose = engine::Resources::Get().LoadSprite("Shape/Loose");
    Resources().UnloadAsset(loose.get());
    // The old sprite is still held here, so its address cannot be reused and unequal pointers do
    // prove a new load.
    EXPECT_NE(engine::Resources::Get().LoadSprite("Shape/Loose"), loose);
}

TEST_F(ResourcesManagerTest, UnloadUnusedAssetsClosesThePacksAndEmptiesTheMaps)
{
    auto pack = AssetBundle::LoadFromMemory(PackOf({"s"}), "pack");
    Resources().m_dicAsset["pack"] = pack;
    WritePicture("kqmq2/Shape/A");
    PakSprite("Shape/A");
    Resources().UnloadUnusedAssets();
    // The packs are really closed, not just dropped from the map; the reference held here lets the
    // test see that.
    EXPECT_TRUE(pack->IsUnloaded());
    EXPECT_TRUE(Resources().m_dicAsset.empty());
    EXPECT_TRUE(Resources().m_dicAllSprite.empty());
    EXPECT_TRUE(Resources().m_dicSprite.empty());
}

// Builds an SHP file of one 16-bit colour. The encoder's result is dereferenced unchecked, so the
// sizes passed in must be ones it accepts.
std::vector<uint8_t> ShpOf(int w, int h, uint16_t color)
{
    ShpPicture picture;
    picture.width = w;
    picture.height = h;
    picture.hotSpotX = 1;
    picture.hotSpotY = 1;
    picture.pixels.assign(static_cast<size_t>(w * h), ShpReader::ShortToColor(color));
    return *ShpWriter::Encode(picture);
}

TEST_F(ResourcesManagerTest, GetPictureTakesTheShpFileFirstThenThePng)
{
    const std::string both = (files / "both").string();
    WriteBytes(both + ".SHP", ShpOf(5, 4, 0xF800));
    WriteBytes(both + ".png", Png(9, 9));
    // Both files exist under one base path. Width 5 identifies the SHP; the PNG would give 9.
    auto sprite = std::static_pointer_cast<Sprite>(Resources().GetPicture(both, SpriteType()));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetRect().width, 5);
    EXPECT_EQ(sprite->GetPixelsPerUnit(), 1.0f);
    EXPECT_EQ(Resources().GetPicture(both, SpriteType()), sprite);
    // The cache key includes the extension that was found, so it differs from the path the caller
    // passed.
    EXPECT_EQ(Resources().m_dicSprite.count(both + ".SHP"), 1u);

    const std::string png = (files / "face").string();
    WriteBytes(png + ".png", Png(9, 7));
    auto face = std::static_pointer_cast<Sprite>(Resources().GetPicture(png, SpriteType()));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetRect().height, 7);
    EXPECT_EQ(face->GetPivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(Resources().m_dicSprite.count(png + ".png"), 1u);
}

TEST_F(ResourcesManagerTest, GetPictureWithNeitherFileGivesNullAndCachesNothing)
{
    const std::string none = (files / "none").string();
    EXPECT_EQ(Resources().GetPicture(none, SpriteType()), nullptr);
    EXPECT_EQ(Resources().GetPicture(none, TextureType()), nullptr);
    EXPECT_TRUE(Resources().m_dicSprite.empty());
    // The extension is upper case: a lower-case one is another file.
    WriteBytes(none + ".shp", ShpOf(2, 2, 0));
    EXPECT_EQ(Resources().GetPicture(none, SpriteType()), nullptr);
    // A type other than sprite or texture gives null as well.
    EXPECT_EQ(Resources().GetPicture(none, LuaTypeOf<GameObject>()), nullptr);
}

TEST_F(ResourcesManagerTest, GetPictureTexturesAreDecodedEachTimeAndAnShpOneRepeats)
{
    const std::string shp = (files / "tile").string();
    WriteBytes(shp + ".SHP", ShpOf(3, 3, 0x07E0));
    auto first = std::static_pointer_cast<Texture>(Resources().GetPicture(shp, TextureType()));
    auto second = std::static_pointer_cast<Texture>(Resources().GetPicture(shp, TextureType()));
    ASSERT_NE(first, nullptr);
    // Both textures are held at once, so different pointers mean that the file was decoded twice.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetWrapMode(), TextureWrapMode::Repeat);
    // 0x07E0 sets all six green bits, which is 63. Shifted left by two that is 252, not 255,
    // because the low bits are not filled in.
    EXPECT_EQ(first->GetPixel32(0, 0), (Color32{0, 252, 0, 255}));

    const std::string png = (files / "plain").string();
    WriteBytes(png + ".png", Png(4, 2));
    auto plain = std::static_pointer_cast<Texture>(Resources().GetPicture(png, TextureType()));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetWidth(), 4);
}

TEST_F(ResourcesManagerTest, AMalformedShpFileFallsBackToThePngAfterItsErrorLine)
{
    const std::string path = (files / "broken").string();
    WriteBytes(path + ".SHP", {1, 2, 3});
    WriteBytes(path + ".png", Png(2, 3));
    auto sprite = std::static_pointer_cast<Sprite>(Resources().GetPicture(path, SpriteType()));
    ASSERT_NE(sprite, nullptr);
    // Height 3 is the PNG's, so the bad SHP did not end the lookup; it cost one error line.
    EXPECT_EQ(sprite->GetRect().height, 3);
    EXPECT_EQ(log.Texts(LogType::Error).size(), 1u);
}

TEST_F(ResourcesManagerTest, CreateTextureAndCreateSpriteReadPngFiles)
{
    const std::string path = (files / "face.png").string();
    // A file that does not exist gives null silently, whereas one that cannot be decoded, as at
    // the end of this test, also logs an error.
    EXPECT_EQ(Utility::CreateTexture(path), nullptr);
    EXPECT_EQ(Utility::CreateSprite(path), nullptr);
    EXPECT_TRUE(log.Texts().empty());

    WriteBytes(path, Png(12, 5, {1, 2, 3, 255}));
    auto texture = Utility::CreateTexture(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 12);
    EXPECT_EQ(texture->GetHeight(), 5);
    EXPECT_EQ(texture->GetPixel32(3, 3), (Color32{1, 2, 3, 255}));
    auto sprite = Utility::CreateSprite(path);
    ASSERT_NE(sprite, nullptr);
    // The sprite covers the whole picture with its pivot in the middle, at one pixel per unit.
    EXPECT_EQ(sprite->GetRect(), (Rect{0, 0, 12, 5}));
    EXPECT_EQ(sprite->GetPivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->GetPixelsPerUnit(), 1.0f);

    const std::string junk = (files / "junk.png").string();
    WriteBytes(junk, {'n', 'o'});
    EXPECT_EQ(Utility::CreateSprite(junk), nullptr);
    EXPECT_FALSE(log.Texts(LogType::Error).empty());
}

} // namespace
