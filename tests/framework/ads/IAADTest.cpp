#include "AdsTestSupport.h"

#include "framework/StartUpFixture.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "framework/UtilityWidgets.h"
#include "framework/ads/IAAD.h"
#include "framework/startup/GamePublic.h"

#include <filesystem>
#include <string>

using namespace engine;

namespace {

// The game started over the demo content with the first era loaded and the ads service on the stand-in; the
// offer is built from its template (content/Prefabs/UI/ADOffer.prefab.xml, and the simulated video of
// content/Prefabs/UI/RewardedVideo.prefab.xml).
class IAADTest : public StartUpTest
{
protected:
    IAADTest()
    {
        namespace fs = std::filesystem;
        fs::create_directories(content / "Prefabs" / "UI");
        for (const char* name : {"ADOffer.prefab.xml", "RewardedVideo.prefab.xml"}) {
            fs::copy_file(fs::path(TIANXIA_SOURCE_CONTENT) / "Prefabs" / "UI" / name, content / "Prefabs" / "UI" / name,
                          fs::copy_options::overwrite_existing);
        }
    }

    static GamePublic& Game() { return GamePublic::Instance(); }
    static InputManager& input() { return InputManager::Instance(); }

    // Starts the game with the service, loads the first era and makes every general of the king idle.
    void StartGame(bool withAds = true)
    {
        if (withAds) {
            AdsProbe::MakeService();
        }
        StartUp();
        ASSERT_TRUE(Game().LoadTimesInfo(1));
        SetKingsGeneralsActive(false);
    }
    // The offer below `parent`, by default the UI root.
    IAAD* MakeOffer(Transform* parent = nullptr)
    {
        auto prefab = ResourcesManager::Instance().Load<Template>("Prefabs/UI/ADOffer");
        GameObject* go = Instantiate(prefab, parent != nullptr ? parent : GameObject::Find("UI Root")->GetTransform());
        IAAD* offer = go->GetComponent<IAAD>();
        UtilityWidgets::SetButtonEnable(offer->autonomyDo.Get(), false);
        app.RunFrame();
        return offer;
    }
    static std::vector<std::shared_ptr<GeneralInfo>> KingsGenerals()
    {
        std::vector<std::shared_ptr<GeneralInfo>> generals;
        const auto& store = Game().DataManager();
        for (const std::string& name : store->GetKingInfo(Game().CurrentKing())->Generals) {
            generals.push_back(store->GetGeneralInfo(name));
        }
        return generals;
    }
    static void SetKingsGeneralsActive(bool active)
    {
        for (const auto& general : KingsGenerals()) {
            general->IsActive = active;
        }
    }
    static int ActiveCount()
    {
        int count = 0;
        for (const auto& general : KingsGenerals()) {
            count += general->IsActive ? 1 : 0;
        }
        return count;
    }
    static bool Offered(IAAD* offer) { return offer->watchAd.Get()->IsActiveSelf(); }
    static bool OrdersEnabled(IAAD* offer) { return offer->autonomyDo.Get()->GetComponent<Button>()->IsInteractable(); }
    // Taps the ad button, lets the video play for `watched` seconds and closes it.
    void WatchAndClose(IAAD* offer, double watched)
    {
        input().OnClick(offer->btnAD.Get());
        ASSERT_NE(AdsProbe::Overlay(), nullptr);
        app.Advance(watched);
        input().OnClick(AdsProbe::Overlay()->m_buttonClose.Get());
        app.Advance(1.5);
    }
    // Hides and shows the part of the view the offer follows.
    void HideAndShowTheView(IAAD* offer)
    {
        offer->buttonRight.Get()->SetActive(false);
        app.RunFrame();
        offer->buttonRight.Get()->SetActive(true);
        app.RunFrame();
    }
};

TEST_F(IAADTest, TheRewardIsGivenOncePerGameAndLetsEveryGeneralOfTheKingActAgain)
{
    StartGame();
    ASSERT_FALSE(KingsGenerals().empty());
    IAAD* offer = MakeOffer();
    EXPECT_EQ(Game().CanShowAD(), 1);
    EXPECT_TRUE(Offered(offer));

    WatchAndClose(offer, 5.1);
    EXPECT_EQ(log.Count("ShowRewardVideoCB:True"), 1u);
    EXPECT_EQ(Game().CanShowAD(), 0);
    EXPECT_FALSE(Offered(offer));
    EXPECT_TRUE(OrdersEnabled(offer));
    EXPECT_EQ(ActiveCount(), static_cast<int>(KingsGenerals().size()));

    // The allowance is spent: a tap shows nothing, and the offer stays hidden though an ad is ready.
    SetKingsGeneralsActive(false);
    input().OnClick(offer->btnAD.Get());
    EXPECT_EQ(AdsProbe::Overlay(), nullptr);
    HideAndShowTheView(offer);
    EXPECT_TRUE(ADUtils::Instance()->IsRewardVideoAvailable());
    EXPECT_FALSE(Offered(offer));
    EXPECT_EQ(ActiveCount(), 0);

    // A new game from a scenario brings the allowance back.
    ASSERT_TRUE(Game().LoadTimesInfo(1));
    HideAndShowTheView(offer);
    EXPECT_TRUE(Offered(offer));
}

TEST_F(IAADTest, ClosingTheVideoEarlyGivesNothingAndKeepsTheOffer)
{
    StartGame();
    IAAD* offer = MakeOffer();
    WatchAndClose(offer, 2);
    EXPECT_EQ(log.Count("ShowRewardVideoCB:False"), 1u);
    EXPECT_EQ(Game().CanShowAD(), 1);
    EXPECT_TRUE(Offered(offer));
    EXPECT_FALSE(OrdersEnabled(offer));
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(IAADTest, WithoutAnAdServiceTheOfferStaysHiddenAndATapDoesNothing)
{
    StartGame(false);
    IAAD* offer = MakeOffer();
    EXPECT_FALSE(Offered(offer));
    input().OnClick(offer->btnAD.Get());
    EXPECT_EQ(AdsProbe::Overlay(), nullptr);
    EXPECT_EQ(Game().CanShowAD(), 1);
}

TEST_F(IAADTest, WithoutALoadedAdTheOfferStaysHiddenAndATapDoesNothing)
{
    Settings::SetString(DesktopAdsPlatform::LoadFailsKey, "True");
    StartGame();
    IAAD* offer = MakeOffer();
    EXPECT_FALSE(Offered(offer));
    input().OnClick(offer->btnAD.Get());
    EXPECT_EQ(AdsProbe::Overlay(), nullptr);
    app.Advance(2);
    EXPECT_EQ(log.Count("ShowRewardVideoCB:False") + log.Count("ShowRewardVideoCB:True"), 0u);
    EXPECT_EQ(Game().CanShowAD(), 1);
}

TEST_F(IAADTest, TappingTheAdButtonPlaysTheVideoAndTheRewardComesOnce)
{
    StartGame();
    // The view's canvas, of the design size.
    GameObject* view = GameObject::Create("View");
    view->AddComponent<RectTransform>();
    auto* canvas = view->AddComponent<Canvas>();
    canvas->SetDesignSize({1280, 720});
    canvas->UpdateLayout();
    IAAD* offer = MakeOffer(view->GetTransform());
    InputDriver& driver = Input::Driver();

    ASSERT_EQ(driver.TapObject("View/ADOffer/WatchAd/BtnAD"), 2);
    app.RunFrames(3);
    ASSERT_NE(AdsProbe::Overlay(), nullptr);
    app.Advance(5.1);
    ASSERT_EQ(driver.TapObject("RewardedVideo/Panel/ButtonClose"), 2);
    app.RunFrames(3);
    app.Advance(1.5);
    EXPECT_EQ(AdsProbe::Overlay(), nullptr);
    EXPECT_EQ(log.Count("ShowRewardVideoCB:True"), 1u);
    EXPECT_EQ(Game().CanShowAD(), 0);
    EXPECT_EQ(ActiveCount(), static_cast<int>(KingsGenerals().size()));
    EXPECT_FALSE(Offered(offer));

    // The hidden button takes no tap, and the reward is not given again.
    SetKingsGeneralsActive(false);
    driver.TapObject("View/ADOffer/WatchAd/BtnAD");
    app.RunFrames(3);
    app.Advance(6);
    EXPECT_EQ(AdsProbe::Overlay(), nullptr);
    EXPECT_EQ(log.Count("ShowRewardVideoCB:True"), 1u);
    EXPECT_EQ(ActiveCount(), 0);
}

} // namespace
