/*
 * Builds the nine states of one man, keeps each in a typed field and registers it with the base
 * machine. The base Initialize has to run first, because GetEntity then supplies the pointer that
 * each state is made with.
 */
#include "battle/HumanFSM.h"

#include "battle/StatesAttack.h"
#include "battle/StatesDefense.h"
#include "battle/StatesDie.h"
#include "battle/StatesEscape.h"
#include "battle/StatesHit.h"
#include "battle/StatesIdle.h"
#include "battle/StatesMagic.h"
#include "battle/StatesMagicExtend.h"
#include "battle/StatesRun.h"

void HumanFSM::Initialize(std::any owner)
{
    FSMBase::Initialize(std::move(owner));
    Entity* entity = GetEntity();
    // Inside the class the field hides the state class of the same name, so the leading :: is
    // needed to reach the type.
    StatesIdle = std::make_shared<::StatesIdle>(entity);
    StatesRun = std::make_shared<::StatesRun>(entity);
    StatesDefense = std::make_shared<::StatesDefense>(entity);
    StatesHit = std::make_shared<::StatesHit>(entity);
    StatesEscape = std::make_shared<::StatesEscape>(entity);
    StatesDie = std::make_shared<::StatesDie>(entity);
    StatesAttack = std::make_shared<::StatesAttack>(entity);
    StatesMagic = std::make_shared<::StatesMagic>(entity);
    StatesMagicExtend = std::make_shared<::StatesMagicExtend>(entity);
    AddState(StatesIdle);
    AddState(StatesRun);
    AddState(StatesDefense);
    AddState(StatesHit);
    AddState(StatesEscape);
    AddState(StatesDie);
    AddState(StatesAttack);
    AddState(StatesMagic);
    AddState(StatesMagicExtend);
}
