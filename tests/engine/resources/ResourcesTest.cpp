/*
 * Drives the Resources loader against real files in the per-test content folder. The tests follow
 * a request from path and kind to a file, through decoding and any .meta file, into the cache and
 * out again by unloading or destruction. Failures are checked in pairs: a null result and the
 * exact log lines. Cache counts start at zero for each test, so they cover only what that test
 * loaded.
 */
#include "ResourceTestSupport.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Template.h"

#include <gtest/gtest.h>

using namespace engine;
using resources_test::MakeWav;
using resources_test::ResourceTest;

namespace {

TEST_F(ResourceTest, TextResourcesKeepTheFileExactly)
{
    auto hello = Res().LoadText("Texts/Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->GetText(), "天下三分\nline two\n");
    EXPECT_EQ(hello->GetName(), "Hello");
    EXPECT_EQ(hello->GetResourcePath(), "Texts/Hello");

    auto blob = Res().LoadBytes("Data/blob");
    ASSERT_NE(blob, nullptr);
    // The zero byte would cut a C string short, and 0xFF and 0xFE are never valid in UTF-8, so the
    // bytes must pass through untouched by any text handling.
    std::vector<uint8_t> expected{0x00, 0x01, 0x02, 0xFF, 0xFE, 'e', 'n', 'd'};
    EXPECT_EQ(std::vector<uint8_t>(blob->GetBytes().begin(), blob->GetBytes().end()), expected);
}

TEST_F(ResourceTest, TheKindAskedForDecidesBetweenFilesThatDifferOnlyInKind)
{
    // Three files share the path "Both/a". The sprite and the texture both come from the one PNG.
    WritePNG("Both/a.png", 4, 2);
    Write("Both/a.txt", "words");
    Write("Both/a.prefab.xml", "<GameObject name=\"A\"/>");

    auto text = Res().LoadText("Both/a");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "words");
    auto sprite = Res().LoadSprite("Both/a");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetRect(), (Rect{0, 0, 4, 2}));
    auto texture = Res().LoadTexture("Both/a");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 4);
    auto tmpl = Res().LoadTemplate("Both/a");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->GetRoot().name, "A");
    // No file of these kinds exists under the path, and the loader does not fall back to another
    // kind.
    EXPECT_EQ(Res().LoadAudioClip("Both/a"), nullptr);
    EXPECT_EQ(Res().LoadBytes("Both/a"), nullptr);
}

TEST_F(ResourceTest, ATemplateFileIsNeverATextAndAMetaFileIsNeverAResource)
{
    WritePNG("Shape/City.png", 2, 2);
    Write("Shape/City.png.meta", "<Sprite/>");

    EXPECT_NE(Res().LoadTemplate("Prefabs/UI/Panel"), nullptr);
    EXPECT_EQ(Res().LoadText("Prefabs/UI/Panel"), nullptr);
    // This is the name the file would have if only ".xml" were taken off.
    EXPECT_EQ(Res().LoadText("Prefabs/UI/Panel.prefab"), nullptr);
    // Likewise the name that would be left if ".meta" were treated as an ordinary extension.
    EXPECT_EQ(Res().LoadText("Shape/City.png"), nullptr);
    EXPECT_EQ(Res().LoadBytes("Shape/City.png"), nullptr);
    for (const auto& e : Res().List("Shape")) {
        EXPECT_EQ(e.path, "Shape/City");
    }
    EXPECT_EQ(Res().List("Shape").size(), 1u);
}

TEST_F(ResourceTest, NamesAreCaseSensitive)
{
    EXPECT_NE(Res().LoadText("Texts/Hello"), nullptr);
    // The folder differs in case here and the file name in the next check; both must match
    // exactly.
    EXPECT_EQ(Res().LoadText("texts/hello"), nullptr);
    EXPECT_EQ(Res().LoadText("Texts/HELLO"), nullptr);
}

TEST_F(ResourceTest, AMissingResourceGivesNullAndOneLogLine)
{
    const AssetKind kinds[] = {AssetKind::Sprite,   AssetKind::Texture,   AssetKind::Text,
                               AssetKind::Template, AssetKind::AudioClip, AssetKind::Bytes};
    for (AssetKind kind : kinds) {
        SCOPED_TRACE(AssetKindName(kind));
        // Cleared on every pass so that the comparison sees the line of this kind alone.
        log.Clear();
        EXPECT_EQ(Res().Load("Nothing/Here", kind), nullptr);
        EXPECT_EQ(log.Texts(),
                  std::vector<std::string>{"Resources: no " + std::string(AssetKindName(kind)) + " \"Nothing/Here\""});
    }
}

TEST_F(ResourceTest, APathOutsideTheContentFolderIsRefusedWithOneLogLine)
{
    // The file really exists beside the content folder, so the null below comes from refusing the
    // path and not from a missing file.
    Write("../outside.txt", "secret");
    // One path for each way to be refused: a parent segment, an absolute path, an empty segment
    // and a dot segment.
    for (std::string path : {"../outside", "/etc/hostname", "Texts//Hello", "./Texts/Hello"}) {
        SCOPED_TRACE(path);
        log.Clear();
        EXPECT_EQ(Res().LoadText(path), nullptr);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"Resources: \"" + path + "\" is not a resource path"});
    }
    EXPECT_TRUE(Res().List("../").empty());
}

TEST_F(ResourceTest, ListingGivesEveryResourceOfAFolderRecursivelyInSortedPathOrder)
{
    struct Expected
    {
        AssetKind kind;
        std::string name;
        std::string path;
    };
    // The order is by plain character value of the full path, so capitals come first: "Main", then
    // "UI/...", then "b". Files of a folder are not grouped ahead of its subfolders.
    const Expected expected[] = {
        {AssetKind::Text, "Main", "gamelua/Main"},
        {AssetKind::Text, "Layout", "gamelua/UI/Layout"},
        {AssetKind::Text, "Menu", "gamelua/UI/Menu"},
        {AssetKind::Text, "b", "gamelua/b"},
    };
    // A trailing slash is allowed on a folder, although it would make a resource path invalid.
    for (std::string folder : {"gamelua", "gamelua/"}) {
        SCOPED_TRACE(folder);
        auto entries = Res().LoadAll(folder);
        // Asserted because the loop indexes the expected table by the same counter.
        ASSERT_EQ(entries.size(), std::size(expected));
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].kind, expected[i].kind);
            EXPECT_EQ(entries[i].name, expected[i].name);
            EXPECT_EQ(entries[i].path, expected[i].path);
            ASSERT_NE(entries[i].asset, nullptr);
        }
        // Entry 2 is the Menu text. The static cast relies on the kind having been compared in the
        // loop.
        EXPECT_EQ(std::static_pointer_cast<TextAsset>(entries[2].asset)->GetText(), "return \"menu\"\n");
    }
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(ResourceTest, ListingWithAKindKeepsOnlyWhatLoadsAsThatKind)
{
    WritePNG("gamelua/UI/Icon.png", 1, 1);
    auto all = Res().List("gamelua");
    // The folder's four texts plus the new picture. "UI/Icon" sorts after "Main" and before
    // "UI/Layout", hence index 1.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1].path, "gamelua/UI/Icon");
    EXPECT_EQ(all[1].kind, AssetKind::Sprite);

    auto textures = Res().LoadAll("gamelua", AssetKind::Texture);
    ASSERT_EQ(textures.size(), 1u);
    // Without a kind the picture was listed as a Sprite; here the entry carries the kind asked
    // for, and its asset is a Texture.
    EXPECT_EQ(textures[0].kind, AssetKind::Texture);
    EXPECT_NE(std::dynamic_pointer_cast<Texture>(textures[0].asset), nullptr);
    EXPECT_EQ(Res().List("gamelua", AssetKind::Text).size(), 4u);
    EXPECT_TRUE(Res().List("gamelua", AssetKind::AudioClip).empty());
}

TEST_F(ResourceTest, ListingTheWholeContentAndAMissingFolder)
{
    // An empty folder name means the whole content folder, although an empty string is not a valid
    // resource path.
    auto all = Res().List("");
    ASSERT_FALSE(all.empty());
    for (size_t i = 1; i < all.size(); ++i) {
        // Equal neighbours are allowed, since files of different kinds can share one path.
        EXPECT_LE(all[i - 1].path, all[i].path);
    }
    EXPECT_TRUE(Res().List("No/Such/Folder").empty());
    EXPECT_TRUE(Res().LoadAll("No/Such/Folder").empty());
}

TEST_F(ResourceTest, OfTwoFilesGivingOneResourceTheListingShowsTheOneALoadFinds)
{
    auto entries = Res().LoadAll("Dup");
    ASSERT_EQ(entries.size(), 1u);
    // The listing and a direct load have to agree on the file, so both are checked for the text of
    // a.txt.
    EXPECT_EQ(entries[0].file.filename(), "a.txt");
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(entries[0].asset)->GetText(), "from txt\n");
    EXPECT_EQ(Res().LoadText("Dup/a")->GetText(), "from txt\n");
}

TEST_F(ResourceTest, SpritesTakePivotAndPixelsPerUnitFromTheMetaFileBesideThePicture)
{
    WritePNG("Shape/Flag.png", 40, 20);
    Write("Shape/Flag.png.meta", "<Sprite pivot=\"0,1\" pixelsPerUnit=\"2\"/>");
    WritePNG("Shape/Plain.png", 30, 10);

    auto flag = Res().LoadSprite("Shape/Flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->GetPivot(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(flag->GetPixelsPerUnit(), 2);
    // Size in units is pixels divided by pixels per unit: 40 / 2 = 20 and 20 / 2 = 10.
    EXPECT_EQ(flag->GetBounds().size, Vector3(20, 10, 0));
    EXPECT_EQ(flag->GetName(), "Flag");

    auto plain = Res().LoadSprite("Shape/Plain");
    ASSERT_NE(plain, nullptr);
    // Without a .meta file the pivot is the centre and one pixel is one unit, so the bounds equal
    // the picture's size.
    EXPECT_EQ(plain->GetPivot(), Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(plain->GetPixelsPerUnit(), 1);
    EXPECT_EQ(plain->GetBounds().size, Vector3(30, 10, 0));
    EXPECT_EQ(plain->GetTexture()->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
}

TEST_F(ResourceTest, ABadMetaFileGivesNullAndALineNamingTheFile)
{
    struct Case
    {
        std::string meta;
        std::string line;
    };
    const Case cases[] = {
        {"<Sprite pivot=\"left\"/>",
         "Shape/Bad.png.meta:1: <Sprite pivot>: expected two numbers \"x,y\", got \"left\""},
        {"\n<Sprite pixelsPerUnit=\"0\"/>",
         "Shape/Bad.png.meta:2: <Sprite pixelsPerUnit>: expected a positive number, got \"0\""},
        {"<Sprite size=\"3\"/>", "Shape/Bad.png.meta:1: <Sprite size>: unknown attribute"},
        {"<Picture/>", "Shape/Bad.png.meta:1: expected a <Sprite> element, got <Picture>"},
    };
    WritePNG("Shape/Bad.png", 2, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meta);
        // Rewriting the same file works as a new case because a failed load is not remembered: the
        // next call reads the file again.
        Write("Shape/Bad.png.meta", c.meta);
        log.Clear();
        EXPECT_EQ(Res().LoadSprite("Shape/Bad"), nullptr);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    }
    // The texture has no pivot, so the meta file does not matter to it.
    EXPECT_NE(Res().LoadTexture("Shape/Bad"), nullptr);
}

TEST_F(ResourceTest, APictureThatDoesNotDecodeGivesNullAndOneLine)
{
    Write("Shape/Broken.png", "not a picture");
    EXPECT_EQ(Res().LoadSprite("Shape/Broken"), nullptr);
    ASSERT_EQ(log.Texts().size(), 1u);
    // Only the start is compared, as the rest is the decoder's own reason.
    EXPECT_TRUE(log.Texts()[0].starts_with("Cannot decode picture Shape/Broken.png: ")) << log.Texts()[0];
}

TEST_F(ResourceTest, LoadsAreCachedByPathAndKind)
{
    WritePNG("Shape/City.png", 2, 2);
    auto sprite = Res().LoadSprite("Shape/City");
    EXPECT_EQ(Res().LoadSprite("Shape/City"), sprite);
    EXPECT_EQ(Res().Load("Shape/City", AssetKind::Sprite), sprite);
    EXPECT_EQ(Res().Load<Sprite>("Shape/City"), sprite);
    auto texture = Res().LoadTexture("Shape/City");
    // Loading the sprite also put its texture in the cache, and asking for the texture gives that
    // same object.
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(Res().LoadText("Texts/Hello"), Res().LoadText("Texts/Hello"));
    // One sprite, one texture and one text; repeated loads add nothing.
    EXPECT_EQ(Res().CachedCount(), 3u);
}

TEST_F(ResourceTest, ADestroyedCachedSpriteCountsAsAbsentAndIsReadAgain)
{
    WritePNG("Shape/City.png", 2, 2);
    auto first = Res().LoadSprite("Shape/City");
    // A Ref does not keep its target alive and reads as empty once the target is destroyed, even
    // though the shared pointer still holds the memory.
    Ref<Sprite> weak(first.get());
    Object::DestroyImmediate(first.get());
    EXPECT_FALSE(weak);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(first->GetTexture(), nullptr);

    auto second = Res().LoadSprite("Shape/City");
    ASSERT_NE(second, nullptr);
    // The first sprite is still held, so its address cannot be reused and the comparison is
    // reliable.
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsDestroyed());

    // A deferred destroy takes effect at the end of the frame.
    Object::Destroy(second.get());
    // Until the frame ends the sprite is only marked, so the cache still hands it out.
    EXPECT_EQ(Res().LoadSprite("Shape/City"), second);
    app.RunFrame();
    auto third = Res().LoadSprite("Shape/City");
    EXPECT_NE(third, second);
    EXPECT_FALSE(third->IsDestroyed());
}

TEST_F(ResourceTest, ASpriteWhoseTextureWasDestroyedIsReadAgain)
{
    WritePNG("Shape/City.png", 2, 2);
    auto sprite = Res().LoadSprite("Shape/City");
    // Only the texture is destroyed, not the sprite, so the cache has to look at the sprite's
    // texture as well before giving the sprite out again.
    Object::DestroyImmediate(sprite->GetTexture().get());
    auto again = Res().LoadSprite("Shape/City");
    ASSERT_NE(again, sprite);
    EXPECT_EQ(again->GetTexture()->GetWidth(), 2);
}

TEST_F(ResourceTest, UnloadUnusedAssetsDropsWhatOnlyTheCacheHoldsAndKeepsWhatIsReferenced)
{
    WritePNG("Shape/Kept.png", 2, 2);
    WritePNG("Shape/Dropped.png", 3, 3);
    auto kept = Res().LoadSprite("Shape/Kept");
    // The temporary shared pointer is gone at the end of the statement, which leaves the cache as
    // the only owner. The Ref watches without holding.
    Ref<Sprite> dropped(Res().LoadSprite("Shape/Dropped").get());
    Ref<TextAsset> text(Res().LoadText("Texts/Hello").get());
    ASSERT_TRUE(dropped);
    // Two sprites, their two textures and one text.
    ASSERT_EQ(Res().CachedCount(), 5u);

    // The dropped sprite, its texture (which only the sprite and the cache held) and the text go.
    EXPECT_EQ(Res().UnloadUnusedAssets(), 3);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(text);
    EXPECT_EQ(Res().CachedCount(), 2u);
    // The kept sprite is held by this test, and its texture by the sprite, so both are still the
    // cached objects.
    EXPECT_EQ(Res().LoadSprite("Shape/Kept"), kept);
    EXPECT_EQ(Res().LoadTexture("Shape/Kept"), kept->GetTexture());

    auto reloaded = Res().LoadSprite("Shape/Dropped");
    ASSERT_NE(reloaded, nullptr);
    // The width of 3 shows that the dropped picture was read from its file again.
    EXPECT_EQ(reloaded->GetRect().width, 3);

    kept.reset();
    reloaded.reset();
    // Both sprites and both textures go in a single call, although each texture was held by its
    // sprite until that sprite was dropped.
    EXPECT_EQ(Res().UnloadUnusedAssets(), 4);
    EXPECT_EQ(Res().CachedCount(), 0u);
}

TEST_F(ResourceTest, UnloadAssetForgetsOneAssetWhileItsHoldersKeepTheirs)
{
    auto text = Res().LoadText("Texts/Hello");
    EXPECT_TRUE(Res().UnloadAsset(text.get()));
    // The second call finds nothing cached for this object and says so by returning false.
    EXPECT_FALSE(Res().UnloadAsset(text.get()));
    auto again = Res().LoadText("Texts/Hello");
    EXPECT_NE(again, text);
    EXPECT_EQ(text->GetText(), again->GetText());
    // Unloading only removes the cache's hold; unlike a destroy, it leaves the asset usable for
    // those who still have it.
    EXPECT_FALSE(text->IsDestroyed());
}

TEST_F(ResourceTest, AudioClipsKeepTheFileAndReadTheLengthFromAWavHeader)
{
    // 22050 frames at 44100 per second last 0.5 seconds.
    WriteBytes("Sound/Hit.wav", MakeWav(1, 44100, 22050));
    WriteBytes("Sound/Loop.ogg", {'O', 'g', 'g', 'S', 0});

    auto hit = Res().LoadAudioClip("Sound/Hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetName(), "Hit");
    EXPECT_EQ(hit->GetFormat(), AudioFormat::Wav);
    EXPECT_DOUBLE_EQ(hit->GetLength(), 0.5);
    EXPECT_EQ(hit->GetFrequency(), 44100);
    EXPECT_EQ(hit->GetChannels(), 1);
    EXPECT_EQ(hit->GetSamples(), 22050);
    // The clip keeps the entire file: the 44-byte header plus two bytes for each mono frame.
    EXPECT_EQ(hit->GetBytes().size(), 44u + 22050 * 2);

    auto loop = Res().LoadAudioClip("Sound/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->GetFormat(), AudioFormat::Ogg);
    // The length stays 0 for an Ogg file, whose bytes are kept as they are. That is why this
    // five-byte stub loads without an error.
    EXPECT_EQ(loop->GetLength(), 0);
    EXPECT_EQ(loop->GetBytes().size(), 5u);
}

TEST_F(ResourceTest, AWavFileWithABadHeaderGivesNullAndALineNamingFileAndPlace)
{
    // The file ends right after the 12-byte RIFF header, so the search for a chunk stops at byte
    // 12, the place named in the log line.
    WriteBytes("Sound/Bad.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
    EXPECT_EQ(Res().LoadAudioClip("Sound/Bad"), nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Cannot read sound Sound/Bad.wav: no fmt chunk at byte 12"});
}

TEST_F(ResourceTest, ABrokenTemplateGivesNullAndTheErrorAsItsLogLine)
{
    EXPECT_EQ(Res().LoadTemplate("Prefabs/UI/Broken"), nullptr);
    // The single line gives the file, the line in it, the element and the object that contains it.
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"Prefabs/UI/Broken.prefab.xml:2: <Frobnicator> in \"Broken\": unknown component "
                                       "\"Frobnicator\""});
}

TEST_F(ResourceTest, ExistsAndFindFileLookWithoutLoadingOrLogging)
{
    EXPECT_TRUE(Res().Exists("Texts/Hello", AssetKind::Text));
    EXPECT_FALSE(Res().Exists("Texts/Hello", AssetKind::Sprite));
    // The result is the full file path with its whole extension, which the resource path leaves
    // out.
    EXPECT_EQ(Res().FindFile("Prefabs/UI/Panel", AssetKind::Template), content / "Prefabs/UI/Panel.prefab.xml");
    // A path that LoadText would refuse with a log line gives an empty result here, in silence.
    EXPECT_FALSE(Res().FindFile("../x", AssetKind::Text));
    EXPECT_EQ(Res().CachedCount(), 0u);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(ResourceTest, ResourcesCanReadAnyFolderOfTheirOwn)
{
    // A second loader rooted in a subfolder: its paths start from that folder, so "Hello" is
    // enough, and it caches for itself, which leaves the application's loader at zero.
    Resources other(content / "Texts");
    auto hello = other.LoadText("Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->GetResourcePath(), "Hello");
    EXPECT_EQ(Res().CachedCount(), 0u);
}

} // namespace
