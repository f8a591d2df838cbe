/*
 * Checks that components built from XML templates carry their attribute values, that 2D hit tests
 * list colliders in draw order, and that tweens change a sprite renderer's colour over time. The
 * template tests go through the global component registry, which the fixture fills before each
 * test body. The hit and tween tests create their objects in code and query the Physics2D and
 * TweenManager singletons. Time advances by explicit RunFrame steps, so the expected colours
 * follow from step divided by duration.
 */
#include "RenderFixture.h"

#include "engine/EngineComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RendererTweens.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

class RenderComponentsTest : public RenderTest
{
protected:
    // GoogleTest constructs a new fixture for each test, so the components are registered before
    // any template is parsed or looked up.
    RenderComponentsTest() { RegisterEngineComponents(ComponentRegistry::Global()); }

    // The markup comes from the string; the path is a made-up prefab name passed along with it.
    // Returns the root of the new hierarchy.
    GameObject* Build(const std::string& xml) { return Instantiate(Template::Parse(xml, "Prefabs/Test.prefab.xml")); }
};

TEST_F(RenderComponentsTest, TemplatesKnowTheRenderingAndAudioComponents)
{
    for (const char* name : {"Camera", "SpriteRenderer", "ParticleSystem", "Animation", "AudioSource"}) {
        auto type = ComponentRegistry::Global().Find(name);
        // ASSERT rather than EXPECT, because the next line dereferences the result.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->CanCreate()) << name;
    }
    // Renderer can be found by name but not created, so a template has to name a concrete kind
    // such as SpriteRenderer.
    auto renderer = ComponentRegistry::Global().Find("Renderer");
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->CanCreate());
    EXPECT_NE(ComponentRegistry::Global().Find("SpriteRenderer")->FindField("sortingOrder"), nullptr);
}

TEST_F(RenderComponentsTest, ATemplateBuildsACameraASpriteRendererAndAnEmitterWithTheirFields)
{
    // Enum attributes are written as integers and read back below by name: clearFlags 3 is Depth,
    // shape 2 is Sphere, simulationSpace 1 is World, wrapMode 2 is Loop and rolloffMode 1 is
    // Linear. Renumbering one of these enums changes what existing templates mean.
    GameObject* root = Build(R"(
        <GameObject name="Scene Root">
            <GameObject name="SceneCamera">
                <Transform position="0,0,-30" rotation="20,0,0"/>
                <Camera fieldOfView="38" nearClipPlane="10" farClipPlane="1000" clearFlags="3" depth="2"
                        cullingMask="255" main="true" backgroundColor="0.5,0.25,0,1"/>
            </GameObject>
            <GameObject name="Flag">
                <SpriteRenderer sortingOrder="4" color="1,1,1,0.5" flipX="true"/>
                <AudioSource volume="0.25" loop="true" playOnAwake="false" minDistance="100" rolloffMode="1"/>
            </GameObject>
            <GameObject name="Sparks">
                <ParticleSystem rateOverTime="30" startSpeedMin="2" startSpeedMax="3" endColor="1,0,0,0"
                                shape="2" simulationSpace="1" playOnAwake="false" sortingOrder="7"/>
                <Animation playAutomatically="false" wrapMode="2"/>
            </GameObject>
        </GameObject>)");
    ASSERT_NE(root, nullptr);
    auto* camera = root->GetTransform()->Find("SceneCamera")->GetGameObject()->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    // The template has no attribute for the projection, so this checks the default.
    EXPECT_FALSE(camera->IsOrthographic());
    EXPECT_EQ(camera->GetFieldOfView(), 38);
    EXPECT_EQ(camera->GetNearClipPlane(), 10);
    EXPECT_EQ(camera->GetClearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(camera->GetDepth(), 2);
    EXPECT_EQ(camera->GetCullingMask(), 255);
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(camera->GetBackgroundColor(), Color(0.5f, 0.25f, 0, 1));

    GameObject* flag = root->GetTransform()->Find("Flag")->GetGameObject();
    auto* sprite = flag->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->GetSortingOrder(), 4);
    // Fractions such as 0.5 and 0.25 are exact in binary floating point, so parsed values can be
    // compared without a tolerance.
    EXPECT_EQ(sprite->GetColor().a, 0.5f);
    EXPECT_TRUE(sprite->GetFlipX());
    auto* source = flag->GetComponent<AudioSource>();
    EXPECT_EQ(source->GetVolume(), 0.25f);
    EXPECT_TRUE(source->GetLoop());
    EXPECT_FALSE(source->GetPlayOnAwake());
    EXPECT_EQ(source->GetMinDistance(), 100);
    EXPECT_EQ(source->GetRolloffMode(), AudioRolloffMode::Linear);

    GameObject* sparks = root->GetTransform()->Find("Sparks")->GetGameObject();
    auto* ps = sparks->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->rateOverTime, 30);
    EXPECT_EQ(ps->startSpeedMax, 3);
    EXPECT_EQ(ps->shape, ParticleShape::Sphere);
    EXPECT_EQ(ps->simulationSpace, ParticleSimulationSpace::World);
    EXPECT_EQ(ps->GetSortingOrder(), 7);
    // At 1 the colour is the template's endColor, with nothing of the start colour left in it.
    EXPECT_EQ(ps->ColorAt(1), Color(1, 0, 0, 0));
    EXPECT_FALSE(ps->IsPlaying()); // play-on-awake was off before it woke
    auto* animation = sparks->GetComponent<Animation>();
    EXPECT_FALSE(animation->GetPlayAutomatically());
    EXPECT_EQ(animation->GetWrapMode(), WrapMode::Loop);
}

TEST_F(RenderComponentsTest, AHitTestFindsWhatDrawsOnTopFirst)
{
    // Each box is 10 x 10 around x = y = 0, so a point query at the origin hits them all and only
    // the ordering is under test.
    auto box = [&](const char* name, Vector3 at, int sortingOrder, bool withRenderer = true) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->SetSize({10, 10});
        if (withRenderer) {
            go->AddComponent<SpriteRenderer>()->SetSortingOrder(sortingOrder);
        }
        return go;
    };
    // The army sorts above the city even though the city is nearer the camera and newer.
    GameObject* army = box("army", {0, 0, 5}, 3);
    GameObject* city = box("city", {0, 0, -1}, 1);
    // The nearest and newest of the three, but without a renderer it has no sorting order and is
    // expected last.
    GameObject* label = box("label", {0, 0, -2}, 0, false);
    auto hits = Physics2D::Instance().OverlapPointAll({0, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->GetGameObject(), army);
    EXPECT_EQ(hits[1]->GetGameObject(), city);
    EXPECT_EQ(hits[2]->GetGameObject(), label);
    // With equal sorting orders the nearer one wins, as before.
    army->GetComponent<SpriteRenderer>()->SetSortingOrder(1);
    EXPECT_EQ(Physics2D::Instance().OverlapPoint({0, 0})->GetGameObject(), city);
}

TEST_F(RenderComponentsTest, ColourTweensFadeASpriteRendererAndEndWithIt)
{
    auto* r = AddSprite("fading", FlatSprite(2, 2, kRed), {0, 0, 0});
    r->SetColor(Color(1, 0, 0, 1));
    // Linear easing puts the colour halfway after 0.25 of 0.5 seconds: red falls from 1 to 0.5
    // while blue rises from 0 to 0.5.
    TweenColor(r, Color(0, 0, 1, 1), 0.5f)->SetEase(Ease::Linear);
    app.RunFrame(0.25);
    EXPECT_NEAR(r->GetColor().r, 0.5f, 1e-4f);
    EXPECT_NEAR(r->GetColor().b, 0.5f, 1e-4f);
    app.RunFrame(0.25);
    // Exact comparison: a finished tween has to land on its target, not just close to it.
    EXPECT_EQ(r->GetColor(), Color(0, 0, 1, 1));

    TweenAlpha(r, 0, 1)->SetEase(Ease::Linear);
    app.RunFrame(0.5);
    EXPECT_NEAR(r->GetColor().a, 0.5f, 1e-4f);
    EXPECT_EQ(r->GetColor().b, 1);
    // The count is 1 because the finished colour tween is gone and the alpha tween is still
    // halfway through.
    EXPECT_EQ(TweenManager::Instance().KillTarget(r), 1);

    TweenAlpha(r, 1, 1);
    // The alpha tween has just started when its target goes away, so the next frame meets a tween
    // whose renderer is destroyed.
    Object::DestroyImmediate(r->GetGameObject());
    app.RunFrame(0.5); // ends quietly with its renderer
    // The cast gives the null pointer a type, which selects the SpriteRenderer overload. A null
    // target is refused when the tween is created, not on a later frame.
    EXPECT_THROW(TweenAlpha(static_cast<SpriteRenderer*>(nullptr), 1, 1), std::runtime_error);
}

} // namespace
