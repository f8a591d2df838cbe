/*
 * Checks how long textures and sprites live when scripts create them from a picture file. The
 * fixture writes a small PNG and gives its path to Lua; tests create an object, force a garbage
 * collection, and follow the object through a weak pointer. Collecting once while the global is
 * set and once after it is cleared shows that the script's reference alone decides the lifetime.
 */
#include "bindings/BindingFixture.h"
#include "engine/core/FileSystem.h"
#include "engine/lua/LuaStub.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace {

// The game binds no texture class of its own; scripts here read a texture's size through this one.
const LuaMethodEntry kTextureMethods[] = {
    {"New", LuaNoConstructor},
};
const LuaFieldEntry kTextureFields[] = {
    {"width", LuaGetter<&Texture::GetWidth>},
    {"height", LuaGetter<&Texture::GetHeight>},
};

class UtilityPictureBindingsTest : public BindingTest
{
protected:
    UtilityPictureBindingsTest()
    {
        // Without this registration a script could hold a texture but not read `width` or `height`
        // from it.
        LuaRegister<Texture, Asset>(Lua().State(), "Texture", kTextureMethods, kTextureFields);
        Run("import('Utility') import('Sprite')");
        const auto folder = app.DataFolder() / "pictures";
        std::filesystem::create_directories(folder);
        // Sides of 5 and 3 differ, so swapped width and height would show up in the tests.
        const auto png = Texture::Create(5, 3, "face")->EncodeToPNG();
        EXPECT_TRUE(FileSystem::WriteAllBytes(folder / "face.png", png));
        Lua().Globals().Set("path", Value((folder / "face.png").string()));
        // Nothing is written under this name, which makes it the path for the failing load.
        Lua().Globals().Set("missing", Value((folder / "none.png").string()));
    }

    // The asset a global names, watched without keeping it.
    template <class A> std::weak_ptr<A> Watch(const std::string& global)
    {
        Value v = Eval(global);
        A* asset = v.AsObject<A>();
        // The locked pointer is only a temporary and gives up its ownership on return. A global
        // that holds no such object yields an empty pointer, which counts as expired, so tests
        // assert on that first.
        return asset != nullptr ? std::static_pointer_cast<A>(asset->weak_from_this().lock()) : nullptr;
    }
};

TEST_F(UtilityPictureBindingsTest, ATextureMadeFromAPictureLivesWhileTheScriptHoldsIt)
{
    // The collection directly after creation would destroy the texture if the Lua value did not
    // own it.
    Run("t = Utility.CreateTexture(path) collectgarbage()");
    std::weak_ptr<Texture> watch = Watch<Texture>("t");
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(Eval("t.width").AsInt(), 5);
    EXPECT_EQ(Eval("t.height").AsInt(), 3);
    // Clearing the global is not enough; the object is released when the collector finalizes the
    // Lua value.
    Run("t = nil collectgarbage()");
    EXPECT_TRUE(watch.expired());
}

TEST_F(UtilityPictureBindingsTest, ASpriteMadeFromAPictureKeepsItsTextureWhileTheScriptHoldsIt)
{
    Run("s = Utility.CreateSprite(path) collectgarbage()");
    std::weak_ptr<Sprite> watch = Watch<Sprite>("s");
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(Eval("s.width").AsNumber(), 5);
    EXPECT_EQ(Eval("s.height").AsNumber(), 3);
    // The script never had the texture in a variable, so only the sprite can have kept it alive
    // through the collection.
    EXPECT_EQ(watch.lock()->GetTexture()->GetWidth(), 5);
    Run("s = nil collectgarbage()");
    EXPECT_TRUE(watch.expired());
}

TEST_F(UtilityPictureBindingsTest, AMissingPictureGivesNil)
{
    // A failed load is reported to the script as nil, not as a Lua error.
    EXPECT_TRUE(Eval("Utility.CreateTexture(missing)").IsNil());
    EXPECT_TRUE(Eval("Utility.CreateSprite(missing)").IsNil());
}

} // namespace
