#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class HumanEntity;
struct DataMagic;

// The base of every general-skill script: a component on the skill's template object, started by MagicControl
// (Init, then OnMoveToGeneralFinish at the camera's arrival or at once for a combo member) and ended by its own
// UnInitialize.
class MagicItemBase : public engine::Component
{
public:
    using GeneralPtr = std::shared_ptr<HumanEntity>;

    const std::string& MagicID() const { return m_magicID; }
    void SetMagicID(std::string value) { m_magicID = std::move(value); }
    int Side() const { return m_side; }
    void SetSide(int value) { m_side = value; }
    int EnemySide() const { return m_enemySide; }
    void SetEnemySide(int value) { m_enemySide = value; }
    const std::shared_ptr<DataMagic>& MagicInfo() const { return m_magicInfo; }
    void SetMagicInfo(std::shared_ptr<DataMagic> value) { m_magicInfo = std::move(value); }
    int MagicAttack() const { return m_magicAttack; }
    void SetMagicAttack(int value) { m_magicAttack = value; }
    GeneralPtr GeneralControl() const { return m_generalControl.lock(); }
    void SetGeneralControl(const GeneralPtr& value) { m_generalControl = value; }
    GeneralPtr EnemyGeneralControl() const { return m_enemyGeneralControl.lock(); }
    void SetEnemyGeneralControl(const GeneralPtr& value) { m_enemyGeneralControl = value; }
    bool IsNoCameraFollow() const { return m_isNoCameraFollow; }
    void SetIsNoCameraFollow(bool value) { m_isNoCameraFollow = value; }

    // Fills the properties from the skill's row and the duel's pair, and marks the caster as not yet released.
    virtual void Init(const std::string& magicID, int side);
    // Ends the skill: MagicControl takes it out of the running table and destroys its object.
    virtual void UnInitialize();
    // The script's entry point; empty here.
    virtual void OnMoveToGeneralFinish() {}
    // How long the caster keeps his casting pose, in seconds of game time.
    virtual float GetMagicTime() { return 1.0f; }

    // Starts the cast-pose routine on this component.
    void OnGeneralMagicOver();
    // Waits GetMagicTime(), then releases the caster if he is still casting.
    engine::Routine OnGeneralMagicOverIenum();

    // The skill level, a value of the template object; scripts index their per-level arrays with Level().
    int m_level = 0;

protected:
    // m_level as an index into a per-level array of `count` entries: a level outside it is brought into range
    // with one error line naming the template.
    size_t Level(size_t count) const;
    template <class T, size_t N> const T& AtLevel(const T (&values)[N]) const { return values[Level(N)]; }

    // A skill of the table joining this cast after a wait of game time.
    struct Member
    {
        double wait;
        std::string magicID;
    };
    // A fixed combination: each member started on the caster's side after its wait, then this skill ends.
    engine::Routine StartInTurn(std::vector<Member> members);

private:
    std::string m_magicID;
    int m_side = 0;
    int m_enemySide = 0;
    std::shared_ptr<DataMagic> m_magicInfo;
    int m_magicAttack = 0;
    std::weak_ptr<HumanEntity> m_generalControl;
    std::weak_ptr<HumanEntity> m_enemyGeneralControl;
    bool m_isNoCameraFollow = false;
    mutable bool m_levelReported = false;
};
