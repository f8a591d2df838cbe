/*
 * Opens one tip view and slides its background in, then slides it out and destroys the view when
 * that tween ends. The text travels through the static m_tips, and Instance links a Show to the
 * Hide that follows.
 */
#include "framework/FloatTipsControl.h"

#include "framework/MyTween.h"
#include "framework/UIManager.h"

void FloatTipsControl::Start()
{
    ShowText();
}

void FloatTipsControl::ShowText()
{
    if (engine::Text* text = m_text.Get()) {
        text->SetText(m_tips);
    }
}

void FloatTipsControl::Slide(float fromY, float toY, bool thenDestroy)
{
    engine::GameObject* bg = m_BG.Get();
    if (bg == nullptr) {
        return;
    }
    Callback<> done;
    if (thenDestroy) {
        // Captures nothing and calls a static method, so the callback holds no pointer to this
        // tip.
        done = [] { DestroyView(); };
    }
    // A repeated slide reuses the mover already on the background.
    bg->GetOrAddComponent<MyTween>()->TweenMoveCS(kSlideTime, false, {0, fromY, 0}, {0, toY, 0}, 0, std::move(done));
}

void FloatTipsControl::Show(const std::string& tips)
{
    // Set before the view opens, because the tip takes its text from here.
    m_tips = tips;
    engine::GameObject* view = UIManager::Instance().ShowView(TemplatePath);
    Instance = view != nullptr ? view->GetComponent<FloatTipsControl>() : nullptr;
    if (FloatTipsControl* tip = Instance.Get()) {
        // A tip already open shows the new text now, not only when it first runs.
        tip->ShowText();
        tip->Slide(kHiddenY, kShownY, false);
    }
}

void FloatTipsControl::Hide()
{
    if (FloatTipsControl* tip = Instance.Get()) {
        tip->Slide(kShownY, kHiddenY, true);
    }
}

void FloatTipsControl::DestroyView()
{
    UIManager::Instance().DestroyView(TemplatePath);
}
