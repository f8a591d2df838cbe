#pragma once

#include <initializer_list>
#include <memory>

class GeneralInfo;
class WiseControl;

// One strategist skill applied for one side of a duel. The constructor does the work: it rolls the skill's chance
// where it has one, keeps the outcome in IsSuccess and applies the effect at once, to the generals' records or to
// the per-side values of the duel's WiseControl. A plain item (a skill without an effect) is this base itself.
class WiseItemBase
{
public:
    WiseItemBase(int side, int level);
    virtual ~WiseItemBase() = default;
    WiseItemBase(const WiseItemBase&) = delete;
    WiseItemBase& operator=(const WiseItemBase&) = delete;

    // Gives back the temporary changes at the end of the duel.
    virtual void UnInitialize() {}
    // The per-frame work of the skills that have it.
    virtual void Update() {}

    bool IsSuccess() const { return m_isSuccess; }

    int Side = 0;
    int Level = 0;

protected:
    static constexpr int kLeft = 1;

    static WiseControl& Control();
    // The general of the item's side and the other one, as the battle names them; null without a record.
    std::shared_ptr<GeneralInfo> OwnGeneral() const;
    std::shared_ptr<GeneralInfo> EnemyGeneral() const;
    // The own side's and the enemy side's member of a pair of WiseControl values (the items that use them include
    // the controller's header).
    template <class T> T& Own(T WiseControl::*left, T WiseControl::*right) const
    {
        return Control().*(Side == kLeft ? left : right);
    }
    template <class T> T& Enemy(T WiseControl::*left, T WiseControl::*right) const
    {
        return Control().*(Side == kLeft ? right : left);
    }
    // The value for levels 1, 2 and 3 in order; `other` at any other level.
    template <class T> T AtLevel(std::initializer_list<T> values, T other = T()) const
    {
        return Level >= 1 && Level <= static_cast<int>(values.size()) ? values.begin()[Level - 1] : other;
    }
    // The value for levels 1, 2 and 3 written to `target`; any other level leaves it.
    template <class T> void SetAtLevel(T& target, std::initializer_list<T> values) const
    {
        if (Level >= 1 && Level <= static_cast<int>(values.size())) {
            target = values.begin()[Level - 1];
        }
    }
    // A roll: a random integer in [0, 100).
    static int Roll();
    // The skill's outcome; a success sets the flag.
    void SucceedAndSet(bool passes, bool& flag)
    {
        m_isSuccess = passes;
        if (passes) {
            flag = true;
        }
    }

    bool m_isSuccess = true;
};
