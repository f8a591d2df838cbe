#pragma once

#include "data/XMLDataMagicExtend.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "framework/Callback.h"
#include "framework/Singleton.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class AnimationComponent;
class GeneralControl;
class GeneralInfo;
class HumanEntity;

// The special-kill controller of a duel; the battle makes a fresh instance for every duel. A general's attack tick
// asks it whether his special kill fires instead of the blow; one that fires shows its tip, holds the general in his
// special-kill state and plays up to three animations one after another (release at him, flight between the two
// generals, hit at the enemy), the effect landing at the hit. One special kill plays at a time, of either side.
class MagicExtendControl : public Singleton<MagicExtendControl>,
                           public std::enable_shared_from_this<MagicExtendControl>
{
public:
    // The distance between the generals at which a special kill may fire, and the hit's sorting order.
    static constexpr float kReach = 80;
    static constexpr int kSortingOrder = 100;

    // Decides for the general of `side` (1 Left, 2 Right) and, when it fires, starts the special kill; true then.
    bool CheckIsCanRelease(int side);
    // Starts the special kill `magicID` of `side`: the tip, the cast pose, the special-kill state, the release.
    void Show(int side, int magicID);
    // The three phases; each starts the next once its animation finishes, or at once without one.
    void PlayRelease();
    void PlayFly();
    void PlayHit();
    // Plays the animation row `sequeue` under the battle's man root at `position`, once, mirrored and scaled by the
    // running special kill; null when the row is missing or plays no frame.
    AnimationComponent* PlayAnimation(int sequeue, engine::Vector3 position, Callback<> onFinish);
    // -1 when the running special kill's animations face the other way for its side, else 1.
    int GetDirection() const;
    // The effect of the running special kill by its kind; the text is the frame event's and is not read.
    void OnHit(const std::string& attack);
    // Ends the special kill and returns its general to running or idle when he is still performing it.
    void OnFinish();

    // The special kills the record's tables name, in their order; ids without a MagicExtend row are left out (one
    // log line for each such id in a duel).
    std::vector<int> Candidates(const GeneralInfo& general);

    bool IsRunning() const { return m_isRunning; }
    int m_side = 0;
    std::shared_ptr<XMLDataMagicExtend> m_magicInfo;
    engine::Ref<AnimationComponent> m_animRelease;
    engine::Ref<AnimationComponent> m_animFly;
    engine::Ref<AnimationComponent> m_animHit;
    // Real time since start-up of the last release.
    float m_releaseTime = 0;

private:
    // Whether the battle has reached its dead or end sub-state.
    static bool IsBattleOver();
    // The chain's check at every phase: over a finished battle (or without a special kill) it stops, no longer
    // running.
    bool ChainStopped();
    // The general's or the enemy's man while he exists.
    GeneralControl* Releaser() const;
    GeneralControl* Enemy() const;
    // A finish callback that reaches this controller only while it still exists.
    Callback<> Later(void (MagicExtendControl::*phase)());
    void AddMagic(std::vector<int>& into, int id);

    std::weak_ptr<HumanEntity> m_generalControl;
    std::weak_ptr<HumanEntity> m_enemyGeneralControl;
    bool m_isRunning = false;
    std::set<int> m_missingLogged;
};
