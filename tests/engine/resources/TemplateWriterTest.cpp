/*
 * Writes live GameObject trees to prefab XML with WriteTemplate and checks the text against what
 * the template reader accepts. One test pins the exact output, one sends it through Parse and
 * Instantiate and compares the copy with the original, and one checks what is left out. Writer and
 * reader share the same text forms, so a change to one has to keep the round trip working.
 */
#include "ResourceTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"

#include <gtest/gtest.h>

using namespace engine;
using resources_test::Holder;
using resources_test::Mood;
using resources_test::ResourceTest;

namespace {

TEST_F(ResourceTest, AWrittenTemplateHasEveryRegisteredFieldInItsTextForm)
{
    GameObject* root = GameObject::Create("Root");
    root->GetTransform()->SetLocalPosition({1, 2, 0});
    auto* h = root->AddComponent<Holder>();
    GameObject* child = GameObject::Create("Child", root->GetTransform());
    child->SetActive(false);
    child->SetLayer(3);
    h->target = child;
    h->count = 4;
    h->label = "a\nb";
    h->mood = Mood::Angry;
    // The whole text is compared, so attribute order, indentation and the final newline count.
    // Active and layer appear only on Child, where they were changed, while Holder's plain values
    // are written even when untouched. The unset peer has no attribute at all, but null assets
    // become empty text. The label's line break is written as &#10; because an XML reader turns a
    // raw one inside an attribute into a space.
    EXPECT_EQ(WriteTemplate(*root), R"(<?xml version="1.0" encoding="utf-8"?>
<GameObject name="Root">
    <Transform position="1,2,0" rotation="0,0,0" scale="1,1,1" />
    <resources.Holder target="Child" count="4" speed="0" flag="false" label="a&#10;b" offset="0,0" direction="0,0,0" tint="1,1,1,1" mood="2" sprite="" notes="" />
    <GameObject name="Child" active="false" layer="3">
        <Transform position="0,0,0" rotation="0,0,0" scale="1,1,1" />
    </GameObject>
</GameObject>
)");
}

TEST_F(ResourceTest, AWrittenTemplateReadsBackToAnEqualTree)
{
    WritePNG("Shape/Icon.png", 2, 2);
    GameObject* root = GameObject::Create("Root");
    auto* h = root->AddComponent<Holder>();
    GameObject* a = GameObject::Create("A", root->GetTransform());
    GameObject* b = GameObject::Create("B", a->GetTransform());
    b->GetTransform()->SetLocalEulerAngles({10, 20, 30});
    auto* bh = b->AddComponent<Holder>();
    bh->SetEnabled(false);
    h->target = root;
    h->peer = bh;
    // One third has no exact decimal form, so the text needs enough digits to give back the
    // identical float; the check below uses plain equality, without a tolerance.
    h->speed = 1.0f / 3.0f;
    h->tint = {0.1f, 0.2f, 0.3f, 0.4f};
    // These characters have a meaning in XML, and a raw tab in an attribute would be read back as
    // a space.
    h->label = "<\"&'>\t";
    h->sprite = Res().LoadSprite("Shape/Icon");
    bh->target = a;
    bh->notes = Res().LoadText("Texts/Hello");

    auto t = Template::Parse(WriteTemplate(*root), "Prefabs/Written.prefab.xml");
    GameObject* copy = Instantiate(t);
    auto* ch = copy->GetComponent<Holder>();
    GameObject* ca = copy->GetTransform()->Find("A")->GetGameObject();
    GameObject* cb = copy->GetTransform()->Find("A/B")->GetGameObject();
    auto* cbh = cb->GetComponent<Holder>();
    EXPECT_EQ(ch->target.Get(), copy);
    EXPECT_EQ(ch->peer.Get(), cbh);
    EXPECT_EQ(ch->speed, h->speed);
    EXPECT_EQ(ch->tint, h->tint);
    EXPECT_EQ(ch->label, h->label);
    EXPECT_EQ(ch->sprite, h->sprite);
    EXPECT_EQ(cbh->target.Get(), ca);
    EXPECT_EQ(cbh->notes, bh->notes);
    EXPECT_FALSE(cbh->IsEnabled());
    EXPECT_EQ(cb->GetTransform()->GetLocalEulerAngles(), Vector3(10, 20, 30));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(ResourceTest, ReferencesOutsideTheTreeAndAssetsMadeInCodeAreLeftOutOfTheText)
{
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    auto* h = root->AddComponent<Holder>();
    // Outside is not below Root, so no path within the template can name it.
    h->target = outside;
    h->sprite = Sprite::Create(Texture::Create(1, 1), Rect{0, 0, 1, 1});
    root->AddComponent<resources_test::Stranger>();
    std::string text = WriteTemplate(*root);
    // Such fields lose the attribute entirely, whereas notes, which is merely null, is still
    // written as empty text. Only the unregistered component draws a warning; the two dropped
    // fields do not.
    EXPECT_EQ(text.find("target="), std::string::npos);
    EXPECT_EQ(text.find("sprite="), std::string::npos);
    EXPECT_NE(text.find("notes=\"\""), std::string::npos);
    EXPECT_EQ(
        log.Texts(LogType::Warning),
        std::vector<std::string>{"WriteTemplate: resources_test::Stranger on \"Root\" is not registered; left out"});
}

} // namespace
