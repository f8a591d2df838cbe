#pragma once

#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace resources_test {

enum class Mood
{
    Calm = 0,
    Angry = 2,
};

// A component with a field of every kind; Awake notes what it saw.
class Holder : public engine::Component
{
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<Holder> peer;
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    engine::Vector2 offset;
    engine::Vector3 direction;
    engine::Color tint = engine::Color::white();
    Mood mood = Mood::Calm;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::TextAsset> notes;

    const engine::Color& GetTint() const { return tint; }
    void SetTint(const engine::Color& c)
    {
        tint = c;
        ++tintSets;
    }

    int tintSets = 0;
    bool awoke = false;
    bool targetSetAtAwake = false;
    bool peerSetAtAwake = false;
    int countAtAwake = -1;
    int peerCountAtAwake = -1;

protected:
    void Awake() override
    {
        awoke = true;
        targetSetAtAwake = static_cast<bool>(target);
        peerSetAtAwake = static_cast<bool>(peer);
        countAtAwake = count;
        peerCountAtAwake = peer ? peer->count : -1;
    }
};

// Registered for its fields only; a base of Leaf.
class Branch : public engine::Component
{
public:
    virtual int Kind() const = 0;
    int level = 0;
};

class Leaf : public Branch
{
public:
    int Kind() const override { return 1; }
    float weight = 0;
};

// A derived transform, as UI rectangles are.
class WideTransform : public engine::Transform
{
public:
    float width = 0;
};

// Never registered.
class Stranger : public engine::Component
{
};

void RegisterTestComponents();

// "RIFF/WAVE" bytes of 16-bit PCM silence.
std::vector<uint8_t> MakeWav(int channels, int rate, int frames);

// An engine over a fresh content folder: a copy of tests/fixtures/resources/content that tests may add files to.
class ResourceTest : public testing::Test
{
protected:
    ResourceTest();

    engine::Resources& Res() { return engine::Resources::Get(); }
    void Write(const std::string& relative, const std::string& contents);
    void WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes);
    // A width x height PNG filled with one colour.
    void WritePNG(const std::string& relative, int width, int height, engine::Color32 color = {255, 0, 0, 255});

    engine::LogCapture log;
    std::filesystem::path content;
    engine::Application app;

private:
    static std::filesystem::path MakeContent();
    static engine::AppOptions Options(const std::filesystem::path& content);
};

} // namespace resources_test
