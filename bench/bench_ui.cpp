/*
 * Builds one fixed tree of interface elements and times whole frames of it with the text cache on
 * or off. Element makes a sized and placed node, Label puts text on such a node, and the benchmark
 * uses both to fill a canvas before its loop. The loop itself changes nothing in the tree, so the
 * two runs differ in the cache setting alone.
 */
#include "BenchApp.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/Toggle.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace engine;

namespace {

RectTransform* Element(Transform* parent, Vector2 position, Vector2 size)
{
    auto* rt = GameObject::Create("e", parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* Label(Transform* parent, Vector2 position, Vector2 size, std::string text)
{
    auto* t = Element(parent, position, size)->GetGameObject()->AddComponent<Text>();
    t->SetText(std::move(text));
    t->SetFontSize(18);
    return t;
}

// One whole offscreen 1280x720 frame (events, steps, drawing) of a canvas with 200 text labels of mixed Chinese
// and Latin text, wrapped, and 50 widgets (buttons, toggles, sliders and input fields, each with its image and
// label). Argument 1: the text cache on; 0: every label rendered afresh each frame.
void BM_UiFrameOf200LabelsAnd50Widgets(benchmark::State& state)
{
    auto app = MakeBenchApp();
    RenderSystem::Get().UseOffscreen(1280, 720);
    TextCache::Get().SetEnabled(state.range(0) != 0);
    auto* rootGo = GameObject::Create("UI Root");
    rootGo->AddComponent<RectTransform>();
    rootGo->AddComponent<Canvas>();
    Transform* root = rootGo->GetTransform();
    for (int i = 0; i < 200; ++i) {
        // Five columns and 40 rows: label 7 is in column 2 of row 1, at x = -160, y = 313. Rows
        // are 17 apart but the boxes are 40 high, so neighbouring rows overlap.
        float x = -560.0f + static_cast<float>(i % 5) * 200.0f;
        float y = 330.0f - static_cast<float>(i / 5) * 17.0f;
        std::string text = "第";
        text += std::to_string(i);
        text += "行 天下大势，分久必合 Three Kingdoms";
        Label(root, {x, y}, {190, 40}, std::move(text));
    }
    for (int i = 0; i < 50; ++i) {
        float x = 500.0f;
        float y = 340.0f - static_cast<float>(i) * 14.0f;
        RectTransform* rt = Element(root, {x, y}, {200, 12});
        rt->GetGameObject()->AddComponent<Image>()->SetColor(Color(0.3f, 0.4f, 0.5f, 1));
        // The kinds alternate with i, which gives 13 buttons, 13 toggles, 12 sliders and 12 input
        // fields.
        switch (i % 4) {
        case 0:
            rt->GetGameObject()->AddComponent<Button>();
            break;
        case 1:
            rt->GetGameObject()->AddComponent<Toggle>()->SetIsOn(true);
            break;
        case 2: {
            auto* slider = rt->GetGameObject()->AddComponent<Slider>();
            RectTransform* fill = Element(rt, {0, 0}, {0, 0});
            fill->SetAnchorMin({0, 0});
            fill->GetGameObject()->AddComponent<Image>();
            slider->SetFillRect(fill);
            slider->SetValue(0.5f);
            break;
        }
        default: {
            auto* field = rt->GetGameObject()->AddComponent<InputField>();
            // The field gets a child label of its own for its text, attached before SetText. With
            // the name label added below, an input field has two texts, so the canvas holds 262 in
            // all.
            field->SetTextComponent(Label(rt, {0, 0}, {200, 12}, {}));
            std::string text = "输入";
            text += std::to_string(i);
            field->SetText(std::move(text));
            break;
        }
        }
        std::string name = "控件";
        name += std::to_string(i);
        Label(rt, {0, 0}, {200, 12}, std::move(name));
    }
    // Two frames run unmeasured, so that work done when the elements first appear, such as the
    // first rendering of the labels, stays out of the timing.
    app->RunFrames(2);
    for (auto _ : state) {
        app->RunFrame();
    }
    state.SetLabel(state.range(0) != 0 ? "text cache on" : "text cache off");
}
BENCHMARK(BM_UiFrameOf200LabelsAnd50Widgets)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
