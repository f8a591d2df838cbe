/*
 * Fills the assault picture view from the table row of one general. Start hides the four picture
 * objects, finds the row and its sprite, and then shows the one object that the row or the
 * assaulting side selects. The static general name and side have to be set before the view starts,
 * because Start reads them and does not look again. After that, Update only waits for the press
 * that closes the view.
 */
#include "campaign/AssaultCGUIControl.h"

#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIManager.h"
#include "framework/UtilityImages.h"

namespace {

void Hide(const engine::Ref<engine::GameObject>& go)
{
    if (engine::GameObject* object = go.Get()) {
        object->SetActive(false);
    }
}

engine::RectTransform* RectOf(engine::GameObject* go)
{
    return go != nullptr ? dynamic_cast<engine::RectTransform*>(go->GetTransform()) : nullptr;
}

void Show(engine::GameObject* go, const std::shared_ptr<engine::Sprite>& sprite)
{
    if (go == nullptr) {
        return;
    }
    engine::Image* image = go->GetComponent<engine::Image>();
    if (image == nullptr) {
        image = go->AddComponent<engine::Image>();
    }
    image->SetSprite(sprite);
    go->SetActive(true);
}

} // namespace

void AssaultCGUIControl::Check(const std::string&, int) {}

float AssaultCGUIControl::ScaledWidth(float width, float height)
{
    // A sprite 200 wide and 100 high becomes 200 * 345 / 100 = 690 wide. A height of zero or less
    // gives width 0 instead of a division by zero.
    return height > 0 ? width * kHeight / height : 0;
}

void AssaultCGUIControl::Close()
{
    UIManager::Instance().DestroyView(m_prefabPath);
}

void AssaultCGUIControl::Start()
{
    if (m_generalName.empty()) {
        Close();
        return;
    }
    // Hidden before the lookups, so the early returns for a missing row or sprite leave no picture
    // object showing.
    for (const auto* go : {&m_image, &m_middle, &m_left, &m_right}) {
        Hide(*go);
    }
    std::shared_ptr<XMLDataAssaultCG> row;
    if (LuaDataManager::AssaultCG) {
        auto it = LuaDataManager::AssaultCG->find(m_generalName);
        row = it != LuaDataManager::AssaultCG->end() ? it->second : nullptr;
    }
    if (!row) {
        engine::Log::Error("AssaultCG row \"" + m_generalName + "\": no such row, no picture shown");
        return;
    }
    // The picture path comes from the table; the lookup refuses paths that climb out of the resources.
    std::shared_ptr<engine::Sprite> sprite = UtilityImages::GetSprite(row->Shape);
    if (!sprite) {
        engine::Log::Error("AssaultCG row \"" + m_generalName + "\": no picture \"" + row->Shape + "\"");
        return;
    }
    if (row->FullScreen == 1) {
        Show(m_image.Get(), sprite);
        // Here only Frame 0 removes the background, while a placed picture below keeps its frame
        // only for Frame 1. A value of 2 would therefore keep this background but hide a side
        // frame.
        if (row->Frame == 0) {
            Hide(m_frameBG);
        }
        return;
    }
    const float w = ScaledWidth(sprite->GetRect().width, sprite->GetRect().height);
    // A non-zero Position in the row overrides the assaulting side. With Position 0 and m_size 2
    // the picture goes right; the middle is reached only when both are 0.
    const int side = row->Position != 0 ? row->Position : m_size;
    engine::GameObject* picture = nullptr;
    engine::GameObject* frame = nullptr;
    float x = 0;
    switch (side) {
    case 2:
        picture = m_right.Get();
        frame = m_frameRight.Get();
        // Half the scaled width, with the sign mirrored between the sides: a width of 690 gives
        // -345 here and +345 on the left.
        x = -w / 2;
        break;
    case 1:
        picture = m_left.Get();
        frame = m_frameLeft.Get();
        x = w / 2;
        break;
    case 0:
        picture = m_middle.Get();
        frame = m_frameMiddle.Get();
        break;
    default:
        return;
    }
    Show(picture, sprite);
    if (engine::RectTransform* rect = RectOf(picture)) {
        rect->SetSizeDelta({w, kHeight});
        // The middle picture keeps its template position; on the sides only x is replaced and y
        // stays as the template set it.
        if (side != 0) {
            rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
        }
    }
    if (row->Frame == 1) {
        if (engine::RectTransform* rect = RectOf(frame)) {
            rect->SetSizeDelta({w, kHeight});
        }
    } else if (frame != nullptr) {
        frame->SetActive(false);
    }
}

void AssaultCGUIControl::Update()
{
    if (engine::Input::GetMouseButtonDown(0)) {
        Close();
    }
}
