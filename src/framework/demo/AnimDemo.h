#pragma once

#include "engine/core/Component.h"
#include "framework/Entity.h"
#include "framework/MovmentComponent.h"

#include <memory>
#include <string>

// The animation demo ("--scene anim-demo"): with the scripts and the global config loaded, a troop walks a round
// of roads between two towns in its six facings, its flag waving above it, and a glow pulses on each town.
void BuildAnimDemo();

// The troop's movement: instead of turning its object it plays the walk of the facing of each stretch of road.
class TroopMovment : public MovmentComponent
{
public:
    // LU, LM, LD, RD, RM, RU: left or right, then up, level or down (more than 30 degrees off level).
    static std::string FacingOf(engine::Vector3 start, engine::Vector3 end);
    void SetDirection(engine::Vector3 start, engine::Vector3 end) override;

    std::string m_facing;
};

// A troop of the demo: a walking spearman with a flag.
class DemoTroop : public Entity
{
public:
    void CreateEntityObject() override;
    void AddRoleComponents() override;
};

// Steps the demo's troop, as the world map steps its armies.
class DemoTroopOwner : public engine::Component
{
public:
    std::shared_ptr<DemoTroop> troop;

protected:
    void Update() override;
};
