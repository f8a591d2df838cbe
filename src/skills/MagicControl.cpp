/*
 * Runs the skills cast in a battle, from the cast to the return to normal fighting. SetMagic
 * builds a skill's object and lists it by id in m_dicMagicObject. If the list was empty, the skill
 * is the main one: it gets the overlay, the caster's pose and a camera move, and
 * OnMoveToGeneralFinish starts it and charges its MP when the camera arrives. A skill added while
 * others run starts at once without these. OnMagicOver removes an entry, and the battle resumes
 * when the list is empty.
 */
#include "skills/MagicControl.h"

#include "battle/BattleFightingControl_CS.h"
#include "battle/GeneralControl.h"
#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "battle/WarStatesManager.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/ResourcesManager.h"
#include "framework/UtilityGeneralTweens.h"
#include "framework/UtilityText.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicItemBase.h"
#include "skills/MagicScriptKit.h"

#include <algorithm>

namespace {

constexpr float kGrayFadeTime = 0.5f;

// A skill whose template is missing or carries no script: it ends as soon as the camera reaches the caster, so
// the cast (overlay, camera, pose, MP) runs like any other and the battle goes on.
class MagicEmptyItem : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override { UnInitialize(); }
};

// Gives null for an empty id or a table that isn't loaded yet, which SetMagic treats like an
// unknown skill.
std::shared_ptr<DataMagic> FindMagic(const std::string& magicID)
{
    const auto& table = LuaDataManager::Magic;
    if (magicID.empty() || !table || !table->Data()) {
        return nullptr;
    }
    return table->Data()->Find(magicID);
}

bool IsGroup(const std::string& magicID)
{
    const auto& groups = LuaDataManager::MagicGroup;
    return groups && groups->contains(magicID);
}

// The picture to fade sits on the overlay's first child, not on its root; null when either is
// missing.
engine::Image* GrayImage(engine::GameObject* overlay)
{
    engine::Transform* root = overlay != nullptr ? overlay->GetTransform() : nullptr;
    if (root == nullptr || root->GetChildCount() == 0) {
        return nullptr;
    }
    return root->GetChild(0)->GetGameObject()->GetComponent<engine::Image>();
}

// Looks the caster up by the name the battle holds for the side; null when there is no store or no
// name, and then no MP is charged.
std::shared_ptr<GeneralInfo> CasterRecord(int side)
{
    const WarControl& war = WarControl::Instance();
    DataManager* store = GamePublic::Instance().DataManager().get();
    const std::string& name = side == 1 ? war.m_generalNameLeft : war.m_generalNameRight;
    return store != nullptr && !name.empty() ? store->Generals().Find(name) : nullptr;
}

void ChangeSubState(const char* name)
{
    if (const auto& states = WarControl::Instance().m_statesManager) {
        states->ChangeState(name);
    }
}

} // namespace

MagicControl::MagicControl() : m_grayValue(0.3137255f), m_grayPanelPrefab("Prefabs/WarScene/GrayPanel") {}

// Does nothing for an unknown id. For a known one the order matters: stale entries go first, then
// the duplicate test, then the new entry, because the size of the list decides between main skill
// and combination member.
void MagicControl::SetMagic(const std::string& magicID, int side)
{
    std::shared_ptr<DataMagic> info = FindMagic(magicID);
    if (info == nullptr) {
        return;
    }
    // Entries whose objects went without an end (a duel torn down mid-cast) must not make this a combo member.
    PurgeDestroyed();
    // OnMagicOver finds an entry by its id alone, so an id may be listed only once.
    if (IsRunning(magicID)) {
        engine::Log::Warning("MagicControl.SetMagic: the skill is already running: " + magicID);
        return;
    }
    WarControl& war = WarControl::Instance();
    m_side = side;
    m_magicInfo = info;
    m_script = info->SCRIPT;
    m_hitSoldier = 0;
    const auto& enemies = side == 1 ? war.rightSoliders : war.leftSoliders;
    m_maxSoldier = enemies ? static_cast<int>(enemies->size()) : 0;

    // All groups share one template, while a single skill names its own through SCRIPT.
    MagicItemBase* item = CreateItem(magicID, IsGroup(magicID) ? kMagicGroupPath : kMagicItemsPath + info->SCRIPT);
    if (item == nullptr) {
        return;
    }
    item->Init(magicID, side);
    // Listed before it is started, so that a skill which ends during its own start can still be
    // found by OnMagicOver.
    m_dicMagicObject.emplace_back(magicID, engine::Ref<engine::GameObject>(item->GetGameObject()));

    // A member leaves m_castMagicInfo untouched, so the MP charge stays that of the main skill.
    if (m_dicMagicObject.size() > 1) {
        item->SetIsNoCameraFollow(true);
        item->OnMoveToGeneralFinish();
        return;
    }
    m_mainMagicItem = item;
    // Members that start later overwrite m_magicInfo and m_side, so the main skill's cost and side
    // are kept apart until the camera arrives.
    m_castMagicInfo = info;
    m_castSide = side;
    m_isCheckGeneral = false;
    SetGray(true);

    WarControl::ManPtr caster = side == 1 ? war.leftGeneral : war.rightGeneral;
    m_currentGeneral = caster;
    m_enemyGeneral = side == 1 ? war.rightGeneral : war.leftGeneral;
    // Without a caster object the camera is sent to where it already is, so the arrival callback
    // still has a move to follow.
    engine::Vector3 target = war.m_cameraPosCur;
    if (caster != nullptr) {
        if (engine::GameObject* go = caster->GetEntityObject()) {
            go->GetTransform()->SetLocalScale(side == 1 ? WarControl::SCALE_LEFT() : WarControl::SCALE_RIGHT());
            target = go->GetTransform()->GetLocalPosition();
        }
        caster->ChangeState("StatesMagic");
    }
    // The camera move may outlast this control; the weak pointer turns a late arrival into a
    // no-op.
    std::weak_ptr<MagicControl> self = SharedInstance();
    war.SetCameraMoveToCS(target, [self] {
        if (auto control = self.lock()) {
            control->OnMoveToGeneralFinish();
        }
    });
    ChangeSubState("WarStatesMagic");
    BattleFightingControl_CS& hud = BattleFightingControl_CS::Instance();
    side == 1 ? hud.SetLeftSwordReset() : hud.SetRightSwordReset();
}

// Covers three cases: the template has a skill script, which is returned; it has none, and a
// MagicEmptyItem is added to its object; or nothing could be made, and a bare object named after
// the path carries the MagicEmptyItem.
MagicItemBase* MagicControl::CreateItem(const std::string& magicID, const std::string& path)
{
    engine::GameObject* root = nullptr;
    if (const auto& scene = WarControl::Instance().m_warScene) {
        root = scene->m_manRoot.Get();
    }
    std::shared_ptr<engine::Template> prefab = ResourcesManager::Instance().Load<engine::Template>(path);
    engine::GameObject* go = prefab != nullptr ? engine::Instantiate(prefab, root ? root->GetTransform() : nullptr)
                                               : nullptr;
    MagicItemBase* item = go != nullptr ? go->GetComponent<MagicItemBase>() : nullptr;
    if (item != nullptr) {
        return item;
    }
    // The insert succeeds only the first time, so each bad path is logged once however often it is
    // cast.
    if (m_reportedPaths.insert(path).second) {
        engine::Log::Error("MagicControl.SetMagic: no skill script in template \"" + path + "\" for skill " +
                           magicID);
    }
    if (go == nullptr) {
        go = engine::GameObject::Create(path, root ? root->GetTransform() : nullptr);
    }
    return go->AddComponent<MagicEmptyItem>();
}

void MagicControl::OnMoveToGeneralFinish()
{
    // Taking the record out makes the start and the charge happen once per cast. After
    // UnInitialize it is null, so a camera arriving late does nothing.
    std::shared_ptr<DataMagic> cost = std::exchange(m_castMagicInfo, nullptr);
    if (cost == nullptr) {
        return;
    }
    WarControl& war = WarControl::Instance();
    std::shared_ptr<HumanEntity> caster = m_currentGeneral.lock();
    // The skill may have gone while the camera travelled. It is then not started, but the MP below
    // is still charged.
    if (MagicItemBase* item = m_mainMagicItem.Get(); item != nullptr && !item->IsDestroyRequested()) {
        if (caster != nullptr) {
            caster->PlayAnimationSpell1();
        }
        item->OnMoveToGeneralFinish();
        // Fetched again because the start above may have ended the skill at once, as
        // MagicEmptyItem does.
        if (MagicItemBase* still = m_mainMagicItem.Get(); still != nullptr && !still->IsDestroyRequested()) {
            still->OnGeneralMagicOver();
        }
    }
    int mp = UtilityText::GetDataInt(cost->MP);
    const bool hasAide = (m_castSide == 1 && !war.m_aideNameLeft.empty()) ||
                         (m_castSide == 2 && !war.m_aideNameRight.empty());
    if (hasAide) {
        // An aide on the caster's side halves the cost, rounding down: 25 becomes 12.
        mp /= 2;
    }
    if (std::shared_ptr<GeneralInfo> record = CasterRecord(m_castSide)) {
        UtilityGeneralTweens::ReduceGeneralMP(record, mp);
    }
}

// Removes one finished skill and, once none is left, hands the battle back. An id that isn't
// listed still reaches the emptiness test, so the hand-back doesn't depend on finding the entry.
void MagicControl::OnMagicOver(const std::string& magicID)
{
    auto it = std::find_if(m_dicMagicObject.begin(), m_dicMagicObject.end(),
                           [&](const auto& entry) { return entry.first == magicID; });
    if (it != m_dicMagicObject.end()) {
        engine::Object::Destroy(it->second.Get());
        m_dicMagicObject.erase(it);
    }
    PurgeDestroyed();
    if (!m_dicMagicObject.empty()) {
        return;
    }
    m_magicInfo = nullptr;
    if (WarControl::Instance().state() != "WarStatesMagic") {
        // The overlay and the sub-state stay (the battle moved on), but a caster still casting would ignore
        // damage for the rest of the duel.
        ReleaseCaster();
        return;
    }
    SetGray(false);
    ChangeSubState("WarStatesRunning");
    // With m_isCheckGeneral set the caster keeps his state; SetMagic resets the flag for each main
    // cast.
    if (!m_isCheckGeneral) {
        ReleaseCaster();
    }
    MagicScriptKit::ClearSkillHits(m_enemyGeneral.lock());
}

// Acts only while the caster is still in StatesMagic, so a state he has entered since is not
// overwritten. He goes back to running or idling by his isRunning flag, and a general's weapon is
// shown again.
void MagicControl::ReleaseCaster()
{
    std::shared_ptr<HumanEntity> caster = m_currentGeneral.lock();
    if (caster == nullptr || caster->GetStateName() != "StatesMagic") {
        return;
    }
    caster->ChangeState(caster->isRunning ? "StatesRun" : "StatesIdle");
    if (auto* general = dynamic_cast<GeneralControl*>(caster.get()); general != nullptr && general->m_weapon) {
        general->m_weapon->SetActive(true);
    }
}

// An object whose destruction has been requested counts as gone already, so a skill that is ending
// can't hold up the return to battle.
void MagicControl::PurgeDestroyed()
{
    std::erase_if(m_dicMagicObject, [](const auto& entry) {
        engine::GameObject* go = entry.second.Get();
        return go == nullptr || go->IsDestroyRequested();
    });
}

// Raising replaces an overlay that is still there, for example one fading out from the previous
// cast. Lowering fades the present overlay and removes it afterwards. Both fades ignore the time
// scale, so they take half a second even when the game is slowed.
void MagicControl::SetGray(bool flag)
{
    if (flag) {
        if (m_grayObject) {
            engine::Object::Destroy(m_grayObject.Get());
        }
        m_grayObject = engine::Instantiate(ResourcesManager::Instance().Load<engine::Template>(m_grayPanelPrefab));
        if (engine::Image* image = GrayImage(m_grayObject.Get())) {
            engine::TweenColor(image, engine::Color(1, 1, 1, m_grayValue), kGrayFadeTime)->SetIgnoreTimeScale(true);
        }
        return;
    }
    engine::Ref<engine::GameObject> overlay = m_grayObject;
    if (!overlay) {
        return;
    }
    engine::Image* image = GrayImage(overlay.Get());
    std::weak_ptr<MagicControl> self = SharedInstance();
    // The callback holds its own reference to this overlay, so it removes the right one even if
    // m_grayObject has changed or the control is gone.
    auto done = [self, overlay] {
        if (auto control = self.lock()) {
            control->OnFadeComplete(overlay);
        } else if (overlay) {
            engine::Object::Destroy(overlay.Get());
        }
    };
    // With no image there is nothing to fade, so the overlay is removed at once.
    if (image == nullptr) {
        done();
        return;
    }
    engine::TweenColor(image, engine::Color(1, 1, 1, 0), kGrayFadeTime)->SetIgnoreTimeScale(true).OnComplete(done);
}

void MagicControl::OnFadeComplete(const engine::Ref<engine::GameObject>& faded)
{
    if (faded) {
        engine::Object::Destroy(faded.Get());
    }
    // A new cast within the half second may have put another overlay in m_grayObject; that one
    // must stay.
    if (m_grayObject == faded) {
        m_grayObject = nullptr;
    }
}

std::shared_ptr<DataThingsMagic> MagicControl::GetThingsMagicInfo(const std::string& sequeue)
{
    if (!LuaDataManager::ThingsMagic) {
        // Before the tables are loaded every name is missing, with the same line as a name the table lacks.
        engine::Log::Error("魔法模型不存在! key: " + sequeue);
        return nullptr;
    }
    return LuaDataManager::ThingsMagic->GetInfoByName(sequeue);
}

std::shared_ptr<XMLDataMagicGroup> MagicControl::GetMagicGroupInfo(const std::string& magicID)
{
    const auto& groups = LuaDataManager::MagicGroup;
    if (groups) {
        auto it = groups->find(magicID);
        if (it != groups->end()) {
            return it->second;
        }
    }
    engine::Log::Error("Function: GetMagicGroupInfo, magicID: " + magicID);
    return nullptr;
}

// False means either that the skill follows the camera or that it isn't running; only the second
// case is logged.
bool MagicControl::GetIsNoCameraFollow(const std::string& magicID)
{
    if (MagicItemBase* item = GetRunningItem(magicID)) {
        return item->IsNoCameraFollow();
    }
    engine::Log::Error("Function: GetIsNoCameraFollow, magicID: " + magicID);
    return false;
}

MagicItemBase* MagicControl::GetRunningItem(const std::string& magicID) const
{
    for (const auto& [id, go] : m_dicMagicObject) {
        if (id == magicID && go) {
            return go->GetComponent<MagicItemBase>();
        }
    }
    return nullptr;
}

// Counts an entry even when its object is gone, unlike GetRunningItem, which is why SetMagic
// purges before asking.
bool MagicControl::IsRunning(const std::string& magicID) const
{
    return std::any_of(m_dicMagicObject.begin(), m_dicMagicObject.end(),
                       [&](const auto& entry) { return entry.first == magicID; });
}

void MagicControl::ReduceGeneralSword(int side)
{
    BattleFightingControl_CS::Instance().ReduceGeneralSword(side);
}

// Tears everything down without a fade and without OnMagicOver, so neither the caster's state nor
// the battle's sub-state is changed here. Clearing m_castMagicInfo also cancels a start still
// waiting for the camera.
void MagicControl::UnInitialize()
{
    if (m_grayObject) {
        engine::Object::Destroy(m_grayObject.Get());
        m_grayObject = nullptr;
    }
    for (const auto& [id, go] : m_dicMagicObject) {
        if (go) {
            engine::Object::Destroy(go.Get());
        }
    }
    m_dicMagicObject.clear();
    m_mainMagicItem = nullptr;
    m_castMagicInfo = nullptr;
}
