/*
 * Checks text from font metrics through wrapping and preferred sizes to drawn pixels and the cache
 * of rendered text. The tests put a Text on a canvas and either ask for its lines and sizes, which
 * needs no frame, or run frames and look at the captured picture or the cache's render counter.
 * The font is a real one, so expected heights are built from its own line skip, and widths from
 * its Chinese characters being one em wide. The cache is reached through a shared instance, so
 * render counts are compared as differences within a test.
 */
#include "UiFixture.h"

#include "engine/render/Surface.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

class TextTest : public UiTest
{
protected:
    // Makes a new canvas on each call, with the text at its centre; a second text for the same
    // canvas has to be added to that canvas directly.
    Text* MakeText(const std::string& content, Vector2 size, int fontSize = 20)
    {
        Canvas* canvas = MakeCanvas();
        auto* t = Element("Text", canvas->GetTransform(), {0, 0}, size)->GetGameObject()->AddComponent<Text>();
        t->SetText(content);
        t->SetFontSize(fontSize);
        return t;
    }

    // Inked: at least half covered. The rows of the rendered text whose inked columns differ from the screen's,
    // the two aligned on their inked bounds (the text is the only thing on a black screen).
    static int BrokenInkRows(const Texture& text, const Surface& screen)
    {
        // The rendered text has its coverage in alpha, while on a black screen the red channel
        // shows it, which needs a text colour with full red. Half of 255 is taken as 128 on both
        // sides.
        auto inkedText = [&](int x, int y) { return text.GetPixel32(x, y).a >= 128; };
        auto inkedScreen = [&](int x, int y) { return screen.GetPixel(x, y).r >= 128; };
        // Finds the leftmost inked column and the topmost inked row. Both start one past the far
        // edge, so without ink they stay at w and h; a blank screen then puts the text's ink
        // outside the screen, and each inked row counts as broken.
        auto bounds = [](int w, int h, const auto& inked, int& x0, int& y0) {
            x0 = w;
            y0 = h;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    if (inked(x, y)) {
                        x0 = std::min(x0, x);
                        y0 = std::min(y0, y);
                    }
                }
            }
        };
        int tx = 0, ty = 0, sx = 0, sy = 0;
        bounds(text.GetWidth(), text.GetHeight(), inkedText, tx, ty);
        bounds(screen.GetWidth(), screen.GetHeight(), inkedScreen, sx, sy);
        int broken = 0;
        for (int y = 0; y < text.GetHeight(); ++y) {
            bool same = true;
            // Stops at the first differing column, so a row counts once however many columns
            // differ.
            for (int x = 0; x < text.GetWidth() && same; ++x) {
                // Shifts by the distance between the two corners: with ink starting at column 2 in
                // the text and 50 on the screen, column 5 is compared with column 53.
                int px = x - tx + sx;
                int py = y - ty + sy;
                // A place outside the screen counts as not inked and is not read, so ink cut off
                // at an edge shows up as a difference.
                bool onScreen = px >= 0 && py >= 0 && px < screen.GetWidth() && py < screen.GetHeight();
                same = inkedText(x, y) == (onScreen && inkedScreen(px, py));
            }
            broken += same ? 0 : 1;
        }
        return broken;
    }
};

TEST_F(TextTest, TheCjkFontIsThere)
{
    FontLibrary& fonts = FontLibrary::Get();
    // An assertion and not an expectation, because the metrics below mean nothing without the
    // font.
    ASSERT_TRUE(fonts.IsAvailable()) << "fonts-wqy-microhei is needed (tools/install-deps.sh)";
    // The font's Chinese characters are square: one em wide.
    EXPECT_FLOAT_EQ(fonts.Advance(20, U'天'), 20);
    EXPECT_FLOAT_EQ(fonts.Advance(20, U'，'), 20);
    EXPECT_GT(fonts.Advance(20, U'a'), 0);
    EXPECT_LT(fonts.Advance(20, U'a'), 20);
    // The distance between lines is more than the font size, so heights have to be worked out from
    // LineSkip and not from the size.
    EXPECT_GT(fonts.LineSkip(20), 20);
}

TEST_F(TextTest, PreferredHeightCountsTheWrappedLines)
{
    // 26 characters of 20 units in a 200 wide box: ten a line, so three lines.
    Text* t = MakeText("周末七国分争并入于秦及秦灭之后楚汉分争又并入于汉汉朝", {200, 40});
    // The preferred height is this skip times the number of lines, so wrapping can be checked
    // without knowing the font's value.
    int skip = FontLibrary::Get().LineSkip(20);
    EXPECT_EQ(t->GetLines(),
              (std::vector<std::string>{"周末七国分争并入于秦", "及秦灭之后楚汉分争又", "并入于汉汉朝"}));
    EXPECT_FLOAT_EQ(t->GetLineHeight(), static_cast<float>(skip));
    EXPECT_FLOAT_EQ(t->GetPreferredHeight(), 3.0f * static_cast<float>(skip));

    // Half the width: five a line, six lines.
    dynamic_cast<RectTransform*>(t->GetTransform())->SetSizeDelta({100, 40});
    EXPECT_FLOAT_EQ(t->GetPreferredHeight(), 6.0f * static_cast<float>(skip));

    // The spacing multiplies the height of every line, the last one included: six lines need 9
    // skips, not 8.5.
    t->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(t->GetPreferredHeight(), 6.0f * 1.5f * static_cast<float>(skip));

    // Without wrapping the box no longer matters: one line remains, still with the spacing of 1.5,
    // and its width of 520 goes far beyond the 100 of the box.
    t->SetWrap(false);
    EXPECT_FLOAT_EQ(t->GetPreferredHeight(), 1.5f * static_cast<float>(skip));
    EXPECT_FLOAT_EQ(t->GetPreferredWidth(), 26 * 20);
}

TEST_F(TextTest, PreferredHeightKeepsPunctuationRules)
{
    // Five full-width characters of 20 fit into 100, so the comma and the full stop each take the
    // fifth and last place of a line.
    Text* t = MakeText("天下大势，分久必合。合久必分", {100, 40});
    for (const std::string& line : t->GetLines()) {
        // The lines are UTF-8, where front() would give a single byte; decoding gives the whole
        // first character.
        std::u32string decoded = Utf8::Decode(line);
        ASSERT_FALSE(decoded.empty());
        EXPECT_FALSE(LineBreaker::IsClosingPunctuation(decoded.front())) << line;
    }
    EXPECT_FLOAT_EQ(t->GetPreferredHeight(),
                    static_cast<float>(t->GetLines().size()) * static_cast<float>(FontLibrary::Get().LineSkip(20)));
}

TEST_F(TextTest, EmptyTextNeedsNoHeight)
{
    Text* t = MakeText("", {100, 40});
    // An empty text has no lines, not one blank line, so its height is 0 and not one line skip.
    EXPECT_EQ(t->GetPreferredHeight(), 0);
    EXPECT_TRUE(t->GetLines().empty());
}

TEST_F(TextTest, TextDrawsInItsColour)
{
    UseOffscreen(100, 60);
    Text* t = MakeText("田", {100, 60}, 40);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(Color(1, 0, 0, 1));
    app.RunFrame();
    Surface frame = RenderSystem::Get().CaptureLastFrame();
    int red = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            Color32 p = frame.GetPixel(x, y);
            // Half covered edge pixels mix red with black, so they get darker but never gain
            // green.
            EXPECT_EQ(p.g, 0);
            red += p.r > 128 ? 1 : 0;
            // A glyph of 40 in the middle of 100 covers about columns 30 to 70, which leaves a
            // margin of 10 before these side strips.
            if (x < 20 || x >= 80) {
                EXPECT_EQ(p.r, 0) << x << "," << y; // centred: nothing at the sides
            }
        }
    }
    // A low bound, since the number of covered pixels depends on the font's strokes; it is enough
    // to show that the character was drawn.
    EXPECT_GT(red, 60);
}

TEST_F(TextTest, RenderedTextIsCachedPerStringAndSize)
{
    UseOffscreen(200, 100);
    Text* a = MakeText("天下", {100, 40});
    Canvas* canvas = a->GetCanvas();
    auto* b = Element("B", canvas->GetTransform(), {0, 30}, {100, 40})->GetGameObject()->AddComponent<Text>();
    b->SetText("天下");
    b->SetFontSize(20);
    TextCache& cache = TextCache::Get();
    // Read before the first frame runs, because it is drawing that renders a text and raises the
    // count.
    int64_t before = cache.GetRenderCount();
    app.RunFrames(10);
    EXPECT_EQ(cache.GetRenderCount() - before, 1); // one string, one size, drawn once
    b->SetFontSize(30);
    app.RunFrames(3);
    // Just the new size is rendered, once for three frames; the other text still uses its entry
    // for size 20.
    EXPECT_EQ(cache.GetRenderCount() - before, 2);
    b->SetText("大势");
    app.RunFrame();
    EXPECT_EQ(cache.GetRenderCount() - before, 3);

    cache.SetEnabled(false);
    int64_t off = cache.GetRenderCount();
    app.RunFrames(4);
    EXPECT_EQ(cache.GetRenderCount() - off, 8); // both texts every frame
}

TEST_F(TextTest, AMissingFontLogsOneLineAndTextDrawsNothing)
{
    UseOffscreen(100, 60);
    // Set before the text exists, so neither its layout nor its drawing finds a font.
    FontLibrary::Get().SetFontPath("/no/such/font.ttc");
    Text* t = MakeText("天下大势", {100, 60}, 30);
    t->SetColor(Color(1, 1, 1, 1));
    app.RunFrames(3);
    EXPECT_EQ(t->GetPreferredHeight(), 0);
    size_t lines = 0;
    for (const std::string& m : log.Texts(LogType::Error)) {
        // Compares the beginning alone, so the rest of the message may vary. Three frames and the
        // height query all need the font, yet the error has to appear once.
        lines += m.starts_with("Cannot open the font /no/such/font.ttc") ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u);
    Surface frame = RenderSystem::Get().CaptureLastFrame();
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            // An assertion, so the test ends at the first lit pixel and does not report up to 6000
            // of them.
            ASSERT_EQ(frame.GetPixel(x, y), (Color32{0, 0, 0, 255}));
        }
    }
}

// Text on a canvas designed for 1280x720, shown on smaller and larger screens and placed between pixels: every
// row of the drawn glyphs holds the same inked columns as the rendered text itself, none dropped or doubled.
TEST_F(TextTest, TextKeepsEveryStrokeOnSmallerAndLargerScreens)
{
    struct Case
    {
        int width;
        int height;
    };
    // Against the design size of 1280 x 720 these give scales of 0.5, 0.75 and 1.5.
    const Case cases[] = {{640, 360}, {960, 540}, {1920, 1080}};
    for (const Case& c : cases) {
        // The positions fall between pixels once scaled: -301 units at a scale of 0.5 are -150.5
        // pixels. Drawing there without snapping to whole pixels would smear or drop strokes.
        for (Vector2 at : {Vector2{-301, 13}, Vector2{-300.5f, 12.75f}, Vector2{-300.3f, 12.1f}}) {
            UseOffscreen(c.width, c.height);
            Canvas* canvas = MakeCanvas("UI Root " + std::to_string(c.width));
            canvas->SetDesignSize({1280, 720});
            canvas->UpdateLayout();
            auto* t = Element("Text", canvas->GetTransform(), at, {600, 40})->GetGameObject()->AddComponent<Text>();
            t->SetText("Three Kingdoms 天下大势，分久必合");
            t->SetFontSize(18);
            app.RunFrame();
            // Finds the texture that was really drawn by its name among the last frame's quads;
            // some quads may have no texture, so that is tested first. The pointer is used before
            // another frame runs and before the canvas goes.
            const Texture* block = nullptr;
            for (const DrawPass& pass : RenderSystem::Get().GetLastFrame().passes) {
                for (const DrawQuad& q : pass.quads) {
                    block = q.texture != nullptr && q.texture->GetName() == "Text" ? q.texture : block;
                }
            }
            ASSERT_NE(block, nullptr) << c.width;
            Surface screen = RenderSystem::Get().CaptureLastFrame();
            EXPECT_EQ(BrokenInkRows(*block, screen), 0) << c.width << "x" << c.height << " at " << at.x << "," << at.y;
            // Removed at once, since the next round makes another canvas and the row comparison
            // needs its text to be the only thing on the screen.
            GameObject::DestroyImmediate(canvas->GetGameObject());
        }
    }
}

} // namespace
