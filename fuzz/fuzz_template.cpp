// Template text from outside: parsing gives a tree or a TemplateError, and a parsed tree builds.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// A component for templates to fill, with one field of each of five kinds: a reference to an
// object, a reference to another Holder, a number, a colour and a string.
class Holder : public engine::Component
{
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<Holder> peer;
    int count = 0;
    engine::Color tint;
    std::string label;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Set up once, on the first input, and never deleted, so the application, its loaded scene and
    // the registration of Holder serve every later input.
    static engine::Application* app = [] {
        engine::Log::SetEnabled(false);
        auto* a = new engine::Application();
        a->Scenes().RegisterScene("Fuzz", [] {});
        a->Scenes().LoadSceneNow("Fuzz");
        engine::ComponentRegistry::Global().Register<Holder>(
            "Holder", {engine::Field("target", &Holder::target), engine::Field("peer", &Holder::peer),
                       engine::Field("count", &Holder::count), engine::Field("tint", &Holder::tint),
                       engine::Field("label", &Holder::label)});
        return a;
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto t = engine::Template::Parse(text, "fuzz.prefab.xml");
        // The built tree is destroyed at once, so objects from one input do not pile up or carry
        // over into the next. A TemplateError from Parse skips this line.
        engine::Object::DestroyImmediate(engine::Instantiate(t));
    } catch (const engine::TemplateError&) {
    }
    (void)app;
    return 0;
}
