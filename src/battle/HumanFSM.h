#pragma once

#include "framework/FSMBase.h"

#include <any>
#include <memory>

class StatesIdle;
class StatesRun;
class StatesDefense;
class StatesHit;
class StatesEscape;
class StatesDie;
class StatesAttack;
class StatesMagic;
class StatesMagicExtend;

// The state machine of one man of a battle, with the one instance of each of his nine states.
class HumanFSM : public FSMBase
{
public:
    using FSMBase::Initialize;
    // The owner becomes the machine's entity; then the nine states are made for him and registered, in the order
    // of the properties below. No state is current afterwards. The states read the owner's kind and object, so
    // both exist before this runs.
    void Initialize(std::any owner) override;

    std::shared_ptr<::StatesIdle> StatesIdle;
    std::shared_ptr<::StatesRun> StatesRun;
    std::shared_ptr<::StatesDefense> StatesDefense;
    std::shared_ptr<::StatesHit> StatesHit;
    std::shared_ptr<::StatesEscape> StatesEscape;
    std::shared_ptr<::StatesDie> StatesDie;
    std::shared_ptr<::StatesAttack> StatesAttack;
    std::shared_ptr<::StatesMagic> StatesMagic;
    std::shared_ptr<::StatesMagicExtend> StatesMagicExtend;
};
