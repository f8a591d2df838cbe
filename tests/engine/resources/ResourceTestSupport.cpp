/*
 * Sets up what the resource tests run on: the registered test components, a private copy of the
 * fixture content, an application reading from it, and helpers that add files. Construction order
 * matters: the content folder is filled first, because its path goes into the application's
 * options. The component types are then registered and an empty scene is loaded, so a test body
 * can create objects straight away.
 */
#include "ResourceTestSupport.h"

#include "engine/core/Transform.h"
#include "TianxiaSourcePaths.h"

using namespace engine;

namespace resources_test {

// Runs for every fixture against the one global registry, which works because registering the same
// type again replaces its entry. Branch has to come before Leaf, which names it as its base.
void RegisterTestComponents()
{
    ComponentRegistry& r = ComponentRegistry::Global();
    // "tint" goes in as a getter and setter pair where the others are plain members; its setter
    // also counts its calls in tintSets.
    r.Register<Holder>("resources.Holder", {
                                               Field("target", &Holder::target),
                                               Field("peer", &Holder::peer),
                                               Field("count", &Holder::count),
                                               Field("speed", &Holder::speed),
                                               Field("flag", &Holder::flag),
                                               Field("label", &Holder::label),
                                               Field("offset", &Holder::offset),
                                               Field("direction", &Holder::direction),
                                               Property("tint", &Holder::GetTint, &Holder::SetTint),
                                               Field("mood", &Holder::mood),
                                               Field("sprite", &Holder::sprite),
                                               Field("notes", &Holder::notes),
                                           });
    r.Register<Branch>("resources.Branch", {Field("level", &Branch::level)});
    r.Register<Leaf, Branch>("resources.Leaf", {Field("weight", &Leaf::weight)});
    r.Register<WideTransform, Transform>("resources.WideTransform", {Field("width", &WideTransform::width)});
}

// Writes a 44-byte header followed by the samples. For 1 channel, 44100 Hz and 22050 frames, a
// frame takes 2 bytes, the data 44100 bytes, the RIFF size is 44136 and the whole file 44144
// bytes.
std::vector<uint8_t> MakeWav(int channels, int rate, int frames)
{
    std::vector<uint8_t> out;
    // Shifting puts the lowest byte first on any host, as WAV requires.
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    auto u16 = [&out](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    // Copies exactly four characters and no terminator, which is why "fmt " carries a trailing
    // space.
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
    uint32_t dataSize = blockAlign * static_cast<uint32_t>(frames);
    tag("RIFF");
    // The RIFF size leaves out the 8 bytes of the tag and the size itself: 44 - 8 = 36, plus the
    // data.
    u32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, for example 44100 * 2 = 88200 for mono.
    u32(static_cast<uint32_t>(rate) * blockAlign);
    u16(static_cast<uint16_t>(blockAlign));
    u16(16);
    tag("data");
    u32(dataSize);
    out.resize(out.size() + dataSize, 0);
    return out;
}

// Members are built in the order log, content, app, so the log capture is already there while the
// application starts.
ResourceTest::ResourceTest() : content(MakeContent()), app(Options(content))
{
    Log::SetEcho(false);
    RegisterTestComponents();
    app.Scenes().RegisterScene("TestScene", [] {});
    app.Scenes().LoadSceneNow("TestScene");
}

// Static because it runs in the initializer list, before the application member exists.
std::filesystem::path ResourceTest::MakeContent()
{
    // The test main gives every test a fresh data home, removed after the test.
    const char* home = std::getenv("XDG_DATA_HOME");
    std::filesystem::path folder = std::filesystem::path(home != nullptr ? home : "/tmp") / "content";
    std::filesystem::create_directories(folder);
    // The overwrite option lets the copy succeed when the folder already holds these files;
    // without it an existing file makes the copy throw.
    std::filesystem::copy(std::filesystem::path(TIANXIA_FIXTURES) / "resources" / "content", folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return folder;
}

AppOptions ResourceTest::Options(const std::filesystem::path& content)
{
    AppOptions o;
    o.manualClock = true;
    o.seed = 12345;
    o.contentFolder = content.string();
    return o;
}

// A failed assertion in these void helpers returns from the helper only, so the calling test
// carries on with the failure recorded.
void ResourceTest::Write(const std::string& relative, const std::string& contents)
{
    ASSERT_TRUE(FileSystem::WriteAllText(content / relative, contents));
}

void ResourceTest::WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes)
{
    ASSERT_TRUE(FileSystem::WriteAllBytes(content / relative, bytes));
}

// Goes through the engine's own encoder, so tests get a real PNG of any size without a fixture
// file.
void ResourceTest::WritePNG(const std::string& relative, int width, int height, Color32 color)
{
    auto t = Texture::Create(width, height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), color);
    t->SetPixels32(pixels);
    WriteBytes(relative, t->EncodeToPNG());
}

} // namespace resources_test
