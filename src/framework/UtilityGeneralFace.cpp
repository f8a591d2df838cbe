/*
 * Chooses what a general's portrait object shows. An empty name hides the object; otherwise an
 * animated face comes first, then the face for the current year, then the one in the general's own
 * record, and finally no sprite. Generals listed in FuBenCompleteGenerals also get a badge. The
 * same object can be given another general later, so visibility and a leftover animation are reset
 * on the way.
 */
#include "framework/UtilityGeneralFace.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityImages.h"
#include "framework/UtilityScene.h"

#include <algorithm>

namespace {

// The object's rectangle size; (0, 0) without a rect transform.
engine::Vector2 SizeOf(engine::GameObject* go)
{
    auto* rect = dynamic_cast<engine::RectTransform*>(go->GetTransform());
    return rect != nullptr ? rect->GetRect().size() : engine::Vector2();
}

void AddBadge(engine::GameObject* go)
{
    engine::GameObject* badge = UtilityScene::AddChild(go, std::string_view(UtilityGeneralFace::kBadgeTemplate));
    if (badge == nullptr) {
        return;
    }
    if (auto* image = badge->GetComponent<engine::Image>()) {
        image->SetSprite(UtilityImages::GetSprite(UtilityGeneralFace::kBadgeSprite));
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(badge->GetTransform())) {
        const engine::Vector2 size = SizeOf(go);
        // Width is used for both sides to keep the badge square: a 100 by 120 face gives a 25 by
        // 25 badge, offset by 40 and 48 from its anchor.
        rect->SetSizeDelta(engine::Vector2(size.x / 4, size.x / 4));
        rect->SetAnchoredPosition(engine::Vector2(size.x / 2.5f, size.y / 2.5f));
    }
}

// The face of the current year from the table of faces by year; empty when the table has no usable row.
std::string FaceOfTheYear(const std::string& generalName)
{
    if (!LuaDataManager::GeneralFace) {
        return std::string();
    }
    auto it = LuaDataManager::GeneralFace->find(generalName);
    if (it == LuaDataManager::GeneralFace->end() || !it->second->Year || !it->second->Face) {
        return std::string();
    }
    const std::vector<int>& years = *it->second->Year;
    const std::vector<std::string>& faces = *it->second->Face;
    // Needs two years or more and a face for each of them, which also keeps the index into faces
    // in range; otherwise the caller falls back to the general's record.
    if (years.size() < 2 || faces.size() < years.size()) {
        return std::string();
    }
    size_t chosen = 0;
    for (size_t i = 0; i < years.size(); ++i) {
        // The last matching row wins, not the highest year, so rows should be in ascending order.
        // With years 190, 200, 210, faces "a", "", "c" and current year 205, row 0 stays chosen
        // and "a" is returned. Before the first year, row 0 is used as well.
        if (years[i] <= RecordsWorld::CurrentYear && !faces[i].empty()) {
            chosen = i;
        }
    }
    return faces[chosen];
}

} // namespace

void UtilityGeneralFace::SetGeneralFace(engine::GameObject* go, const std::string& generalName)
{
    if (go == nullptr) {
        return;
    }
    if (generalName.empty()) {
        go->SetActive(false);
        return;
    }
    // An earlier call with an empty name may have switched the object off.
    go->SetActive(true);
    auto* image = go->GetComponent<engine::Image>();
    if (image == nullptr) {
        engine::Log::Error("Function:SetFace; sr == null");
        return;
    }
    const std::vector<std::string>& winners = RecordsWorld::FuBenCompleteGenerals;
    // Done before the animated branch returns, so animated and still faces both get the badge.
    if (std::find(winners.begin(), winners.end(), generalName) != winners.end()) {
        AddBadge(go);
    }
    if (LuaDataManager::GeneralFaceAnim) {
        auto it = LuaDataManager::GeneralFaceAnim->find(generalName);
        if (it != LuaDataManager::GeneralFaceAnim->end() && !it->second->Wait.empty()) {
            auto* animation = go->GetComponent<AnimationComponent>();
            if (animation == nullptr) {
                animation = go->AddComponent<AnimationComponent>();
            }
            animation->Play(it->second->Directory, it->second->Wait, true, false);
            return;
        }
    }
    // Reached for a still face: an animation left from an earlier general is removed so it does
    // not go on driving the picture.
    if (auto* animation = go->GetComponent<AnimationComponent>()) {
        engine::Object::Destroy(animation);
    }
    std::string face = FaceOfTheYear(generalName);
    if (face.empty()) {
        // An unknown general gives a null pointer and so an empty face, which clears the sprite
        // below instead of leaving the previous one.
        std::shared_ptr<GeneralInfo> general = RecordsWorld::Data().GetGeneralInfo(generalName);
        face = general ? general->Face : std::string();
    }
    image->SetSprite(face.empty() ? nullptr : UtilityImages::GetSprite(face));
}
