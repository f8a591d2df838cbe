/*
 * Plays a frame script through an AnimationComponent and refits the UI image whenever the frame
 * changes. Frame 0 sets m_centerPoint and later frames are placed from it, so frame 0 has to be
 * handled first.
 */
#include "framework/ImageAnimationView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationComponent.h"

namespace {

constexpr float kMaxHeight = 400;

} // namespace

void ImageAnimationView::Play(const std::string& directory, const std::string& animString)
{
    auto* animation = GetGameObject()->GetOrAddComponent<AnimationComponent>();
    animation->Play(directory, animString, true, false);
    // The callback may outlast this view, so it holds a reference that can read null instead of a
    // bare pointer.
    engine::Ref<ImageAnimationView> self(this);
    animation->SetOnIndexChange([self](int index) {
        if (ImageAnimationView* view = self.Get()) {
            view->OnIndexChange(index);
        }
    });
    // The callback is attached after Play has begun, so the first frame is placed by hand.
    OnIndexChange(0);
}

void ImageAnimationView::OnIndexChange(int index)
{
    auto* image = GetComponent<engine::Image>();
    if (image == nullptr || image->GetSprite() == nullptr) {
        return;
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (rect == nullptr) {
        return;
    }
    const engine::Bounds b = image->GetSprite()->GetBounds();
    if (index == 0) {
        m_centerPoint = {-b.center.x, -b.center.y};
        rect->SetAnchoredPosition(m_centerPoint);
    } else {
        // With a first centre at x 10, m_centerPoint.x is -10; a later centre at 12 gives -20 + 12
        // = -8, a shift of 2, the difference between the centres.
        rect->SetAnchoredPosition({2 * m_centerPoint.x + b.center.x, 2 * m_centerPoint.y + b.center.y});
    }
    if (b.size.y < kMaxHeight) {
        rect->SetSize({b.size.x, b.size.y});
    } else {
        // A sprite of 300 by 600 becomes 200 by 400. The height is at least 400 here, so the
        // division is sound.
        rect->SetSize({b.size.x * kMaxHeight / b.size.y, kMaxHeight});
    }
}
