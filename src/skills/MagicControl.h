#pragma once

#include "data/DataMagic.h"
#include "data/DataThingsMagic.h"
#include "data/XMLDataMagicGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/Singleton.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class HumanEntity;
class MagicItemBase;

// The general-skill driver: starts skills by id, keeps the running ones, charges the caster's MP, shows the grey
// overlay, switches the battle between its magic and running sub-states and ends a cast when its last skill ends.
// One instance lives for the whole run.
class MagicControl : public Singleton<MagicControl>
{
public:
    MagicControl();

    // Starts the skill `magicID` for `side` (1 Left, anything else Right). The first skill of a cast greys the
    // screen, puts the caster in his casting state and flies the camera to him; a skill started while another
    // runs joins the cast at once. An empty id or one the skill table lacks is ignored; an id already running is
    // refused with one log line.
    void SetMagic(const std::string& magicID, int side);
    // Ends a skill: takes it out of the running table, destroys its object and drops entries whose objects are
    // gone; the last one ends the cast.
    void OnMagicOver(const std::string& magicID);
    // The camera has reached the caster: his cast pose, the first skill's entry, the pose's routine, the MP.
    void OnMoveToGeneralFinish();
    // Shows (true) or fades out (false) the grey overlay.
    void SetGray(bool flag);
    // The end of an overlay's fade: that overlay goes, not one shown since.
    void OnFadeComplete(const engine::Ref<engine::GameObject>& faded);

    // The effect-sprite record of the sequence name; none after the error "魔法模型不存在! key: " + name.
    std::shared_ptr<DataThingsMagic> GetThingsMagicInfo(const std::string& sequeue);
    static int GetEnemySide(int side) { return side == 1 ? 2 : 1; }
    // The group row of the id; none after an error line.
    std::shared_ptr<XMLDataMagicGroup> GetMagicGroupInfo(const std::string& magicID);
    // Whether the running skill joined a cast already going; false after an error line when it is not running.
    bool GetIsNoCameraFollow(const std::string& magicID);
    // The side's gauge drops by half a gauge, never below a twentieth.
    void ReduceGeneralSword(int side);
    // Destroys the overlay and every running skill's object, and empties the running table.
    void UnInitialize() override;
    void LoadConfig() {}

    // The running skill's component, or null.
    MagicItemBase* GetRunningItem(const std::string& magicID) const;
    bool IsRunning(const std::string& magicID) const;
    size_t RunningCount() const { return m_dicMagicObject.size(); }
    // Releases the caster from his casting state (to running or idle) if he is still in it.
    void ReleaseCaster();

    static constexpr const char* kMagicItemsPath = "Army/MagicItems/";
    static constexpr const char* kMagicGroupPath = "Army/MagicItems/MagicGroup";

    int m_side = 0;
    std::string m_script;
    std::shared_ptr<DataMagic> m_magicInfo;
    bool m_isCheckGeneral = false;
    // The running skill's count of enemy soldiers it has struck, and the enemy soldiers there were when it
    // started; at the highest difficulty a skill cannot strike more than about half of them.
    int m_hitSoldier = 0;
    int m_maxSoldier = 0;
    engine::Ref<MagicItemBase> m_mainMagicItem;
    // Skill id to the skill's object, in the order the skills started.
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> m_dicMagicObject;
    engine::Ref<engine::GameObject> m_grayObject;
    float m_grayValue = 0;
    std::string m_grayPanelPrefab;
    std::weak_ptr<HumanEntity> m_currentGeneral;
    std::weak_ptr<HumanEntity> m_enemyGeneral;

private:
    // The object of a new skill under the battle's man root and its script, or an empty skill when the template
    // is missing or carries no script.
    MagicItemBase* CreateItem(const std::string& magicID, const std::string& path);
    void PurgeDestroyed();

    // What the first skill of the cast pays at the camera's arrival, fixed when the cast starts.
    std::shared_ptr<DataMagic> m_castMagicInfo;
    int m_castSide = 0;
    // Template paths already reported missing in this run.
    std::set<std::string> m_reportedPaths;
};
