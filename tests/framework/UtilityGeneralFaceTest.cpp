/*
 * Shows generals' faces on an image through Utility::SetGeneralFace and checks which picture wins:
 * an animation, the face of the current year or the general's own. The fixture writes pictures of
 * different widths, fills the store with three generals and loads two face tables, so that Shown
 * can name a picture by its width alone. The store, the year, the dungeon winners and the tables
 * are statics that the call reads, so a test sets them before it calls. Badges for dungeon winners
 * appear as children of the face object.
 */
#include "framework/ContentFixture.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationComponent.h"
#include "framework/Utility.h"

#include "TianxiaSourcePaths.h"
#include <memory>
#include <string>

using namespace engine;

namespace {

// A face object of 100 x 120 on a UI image, the game's badge template and sprite
// (content/Prefabs/UI/ButtonExample/ImageExample, content/kqmq2/Shape/AwardIcon), faces told apart by their
// widths, and two generals of the store.
class UtilityGeneralFaceTest : public ContentTest
{
protected:
    UtilityGeneralFaceTest()
    {
        namespace fs = std::filesystem;
        // The badge's template and sprite are the shipped ones, copied into the test's content
        // folder before a call can ask for them.
        for (const char* relative : {"Prefabs/UI/ButtonExample/ImageExample.prefab.xml", "kqmq2/Shape/AwardIcon.png"}) {
            fs::create_directories((content / relative).parent_path());
            fs::copy_file(fs::path(TIANXIA_SOURCE_CONTENT) / relative, content / relative,
                          fs::copy_options::overwrite_existing);
        }
        // The widths tell the faces apart: 30 is Liu Bei's own, 10 and 20 are his faces by year,
        // 40 is Guan Yu's and 50 the animation's frames.
        WritePicture("Shape/Face/LiuBei", 30, 30);
        WritePicture("Shape/Face/LiuBei01", 10, 10);
        WritePicture("Shape/Face/LiuBei02", 20, 20);
        WritePicture("Shape/Face/GuanYu", 40, 40);
        for (const char* frame : {"f0", "f1"}) {
            WritePicture(std::string("Shape/FaceAnim/YuJi/") + frame, 50, 50);
        }
        RecordsWorld::Store = std::make_shared<DataManager>();
        // Yu Ji has the same own face as Guan Yu, 40 wide, so a width of 50 for him can only come
        // from the animation.
        for (auto [name, face] :
             {std::pair{"刘备", "Face/LiuBei"}, std::pair{"关羽", "Face/GuanYu"}, std::pair{"于吉", "Face/GuanYu"}}) {
            auto general = std::make_shared<GeneralInfo>();
            general->Name = name;
            general->Face = face;
            RecordsWorld::Data().SetGeneralInfo(name, general);
        }
        // Years and faces pair up by position: 184 goes with LiuBei01, 10 wide, and 200 with
        // LiuBei02, 20 wide.
        WriteTables(R"(<Row Name="刘备"><Year>184</Year><Year>200</Year><Face>Face/LiuBei01</Face>)"
                    R"(<Face>Face/LiuBei02</Face></Row>)",
                    R"(<Row Name="于吉" Directory="FaceAnim/YuJi" Wait="#3,f0,f1"/>)");
        go = GameObject::Create("Face");
        rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta(Vector2(100, 120));
        image = go->AddComponent<Image>();
    }
    ~UtilityGeneralFaceTest() override
    {
        // These statics outlive the fixture and would carry its generals and tables into the next
        // test.
        RecordsWorld::Reset();
        LuaDataManager::Reset();
    }

    // Each pair of tables under names of its own: the resources keep a text once read.
    void WriteTables(const std::string& faces, const std::string& animated)
    {
        const std::string suffix = std::to_string(++tables);
        const std::filesystem::path folder = content / "kqmq2/Config/Extend";
        std::filesystem::create_directories(folder);
        WriteText(folder / ("GeneralFace" + suffix + ".xml"), "<root>" + faces + "</root>");
        WriteText(folder / ("GeneralFaceAnim" + suffix + ".xml"), "<root>" + animated + "</root>");
        // The loaders take the path without the kqmq2 folder and without ".xml", unlike the files
        // written above.
        LuaDataManager::GeneralFace = XMLDataGeneralFace::LoadConfig("Config/Extend/GeneralFace" + suffix);
        LuaDataManager::GeneralFaceAnim = XMLDataGeneralFaceAnim::LoadConfig("Config/Extend/GeneralFaceAnim" + suffix);
        // A failed ASSERT_NE returns from this function only; a test body that called it goes on.
        ASSERT_NE(LuaDataManager::GeneralFace, nullptr);
        ASSERT_NE(LuaDataManager::GeneralFaceAnim, nullptr);
    }

    // The width of the face shown; 0 for none.
    int Shown() const { return image->GetSprite() != nullptr ? image->GetSprite()->GetTexture()->GetWidth() : 0; }
    // Takes the children of the face object as its badges. The fixture gives it none, so what is
    // found here was added by the calls.
    std::vector<GameObject*> Badges() const
    {
        std::vector<GameObject*> badges;
        for (int i = 0; i < go->GetTransform()->GetChildCount(); ++i) {
            badges.push_back(go->GetTransform()->GetChild(i)->GetGameObject());
        }
        return badges;
    }

    int tables = 0;
    GameObject* go = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
};

struct YearCase
{
    int year;
    int width;
};

TEST_F(UtilityGeneralFaceTest, TheFaceOfTheYearIsTheLastWhoseYearHasCome)
{
    // 150 lies before the first year and still gives the first face, 10 wide, not his own of 30. A
    // year counts from its start: 199 still gives 10, 200 already 20.
    const YearCase cases[] = {{150, 10}, {184, 10}, {199, 10}, {200, 20}, {260, 20}};
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.year);
        RecordsWorld::CurrentYear = c.year;
        Utility::SetGeneralFace(go, "刘备");
        EXPECT_EQ(Shown(), c.width);
    }
    EXPECT_TRUE(go->IsActiveSelf());
    Utility::SetGeneralFace(go, "关羽");
    EXPECT_EQ(Shown(), 40) << "a general without faces by year shows his own";
}

TEST_F(UtilityGeneralFaceTest, AnEmptyFaceOfTheYearIsPassedOver)
{
    // In 210 Liu Bei's entry for 200 is due but empty, so the one for 184 shows, 10 wide. In 190
    // only Guan Yu's empty first entry is due; his later face, 20 wide, is not taken early.
    WriteTables(R"(<Row Name="刘备"><Year>184</Year><Year>200</Year><Face>Face/LiuBei01</Face><Face></Face></Row>)"
                R"(<Row Name="关羽"><Year>184</Year><Year>200</Year><Face></Face><Face>Face/LiuBei02</Face></Row>)",
                "");
    RecordsWorld::CurrentYear = 210;
    Utility::SetGeneralFace(go, "刘备");
    EXPECT_EQ(Shown(), 10);
    RecordsWorld::CurrentYear = 190;
    Utility::SetGeneralFace(go, "关羽");
    EXPECT_EQ(Shown(), 40) << "the first entry is empty: his own face";
}

TEST_F(UtilityGeneralFaceTest, ARowWithOneYearIsIgnored)
{
    // The year 190 is past 184, so a row that counted would show 10; the width of 30 proves that
    // he falls back to his own face.
    WriteTables(R"(<Row Name="刘备"><Year>184</Year><Face>Face/LiuBei01</Face></Row>)", "");
    RecordsWorld::CurrentYear = 190;
    Utility::SetGeneralFace(go, "刘备");
    EXPECT_EQ(Shown(), 30);
}

TEST_F(UtilityGeneralFaceTest, AnAnimatedFacePlaysLoopingOnTheImageAndStopsForTheNextGeneral)
{
    Utility::SetGeneralFace(go, "于吉");
    auto* animation = go->GetComponent<AnimationComponent>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_TRUE(animation->IsLoop());
    EXPECT_EQ(Shown(), 50);
    Utility::SetGeneralFace(go, "于吉");
    EXPECT_EQ(go->GetComponent<AnimationComponent>(), animation) << "the same component plays again";
    Utility::SetGeneralFace(go, "关羽");
    // No frame runs after the call, so the component has to be gone at once and not at the end of
    // a frame.
    EXPECT_EQ(go->GetComponent<AnimationComponent>(), nullptr);
    EXPECT_EQ(Shown(), 40);
}

TEST_F(UtilityGeneralFaceTest, ADungeonWinnerGetsOneMoreBadgeOnEveryCall)
{
    RecordsWorld::FuBenCompleteGenerals = {"关羽"};
    Utility::SetGeneralFace(go, "刘备");
    EXPECT_TRUE(Badges().empty());
    Utility::SetGeneralFace(go, "关羽");
    // Repeated on purpose: a call adds a badge without removing the earlier one, so two calls
    // leave two children.
    Utility::SetGeneralFace(go, "关羽");
    std::vector<GameObject*> badges = Badges();
    ASSERT_EQ(badges.size(), 2u);
    auto* badgeRect = dynamic_cast<RectTransform*>(badges[0]->GetTransform());
    ASSERT_NE(badgeRect, nullptr);
    EXPECT_FLOAT_EQ(badgeRect->GetSizeDelta().x, 25);
    EXPECT_FLOAT_EQ(badgeRect->GetSizeDelta().y, 25);
    // The offset is 0.4 of the face's size: 40 of 100 across and 48 of 120 up. The badge is
    // square, 25 x 25, though the face is not.
    EXPECT_FLOAT_EQ(badgeRect->GetAnchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(badgeRect->GetAnchoredPosition().y, 48);
    auto* badgeImage = badges[0]->GetComponent<Image>();
    ASSERT_NE(badgeImage, nullptr);
    EXPECT_NE(badgeImage->GetSprite(), nullptr);
    EXPECT_EQ(Shown(), 40) << "the face itself";
}

TEST_F(UtilityGeneralFaceTest, AnEmptyNameHidesTheObjectAndAnyOtherShowsIt)
{
    Utility::SetGeneralFace(go, "");
    EXPECT_FALSE(go->IsActiveSelf());
    Utility::SetGeneralFace(go, "关羽");
    EXPECT_TRUE(go->IsActiveSelf());
}

TEST_F(UtilityGeneralFaceTest, WithoutAnImageTheErrorIsLoggedAndNothingShows)
{
    GameObject* bare = GameObject::Create("Bare");
    // Makes him a winner who would get a badge, so the missing child shows that the call stops at
    // the error before adding one.
    RecordsWorld::FuBenCompleteGenerals = {"关羽"};
    Utility::SetGeneralFace(bare, "关羽");
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Function:SetFace; sr == null"});
    EXPECT_EQ(bare->GetTransform()->GetChildCount(), 0);
}

TEST_F(UtilityGeneralFaceTest, ANameOfNoGeneralLeavesTheImageEmpty)
{
    // Puts a face 40 wide on the image first, so the 0 below proves that the old picture is
    // cleared and not merely left unset.
    Utility::SetGeneralFace(go, "关羽");
    Utility::SetGeneralFace(go, "无名");
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"武将不存在, name=无名"});
}

TEST_F(UtilityGeneralFaceTest, WithoutTheFaceTablesEveryGeneralShowsHisOwnFace)
{
    LuaDataManager::GeneralFace.reset();
    LuaDataManager::GeneralFaceAnim.reset();
    Utility::SetGeneralFace(go, "刘备");
    EXPECT_EQ(Shown(), 30);
    Utility::SetGeneralFace(go, "于吉");
    EXPECT_EQ(Shown(), 40);
}

} // namespace
