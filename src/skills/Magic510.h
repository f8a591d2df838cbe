#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "skills/MagicItemBase.h"

#include <memory>
#include <string>
#include <vector>

// Thunderbolts: all in one frame once the camera is over the enemy, each on an enemy soldier not yet struck in
// this cast, else now and then (once a cast) on the enemy general, else on a point around the enemy's centre.
class Magic510 : public MagicItemBase
{
public:
    // What the two kinds of thunder differ in.
    struct Table
    {
        int num[3];
        const char* lightSequeue[3];
        int region;
        // A bolt that strikes no man falls within this x of the centre.
        int spreadX;
        float cameraZ;
    };
    static const Table kNarrow;
    static const Table kWide;

    Magic510() : Magic510(kNarrow) {}

    void OnMoveToGeneralFinish() override;

    std::vector<engine::Ref<engine::GameObject>> m_listLightning;
    std::vector<std::weak_ptr<HumanEntity>> m_soliderHit;
    engine::Vector3 m_armyCenterPoint;
    bool m_hitGeneral = false;
    int m_num[3] = {};
    std::string m_lightSequeue[3];
    std::string m_hitSoldierSequeue = "15007";

protected:
    explicit Magic510(const Table& table);
    void Update() override {}

private:
    void CreateLightnings();
    // The point of the next bolt, with a flash on the man it strikes.
    engine::Vector3 PickPoint();
    void Flash(const std::shared_ptr<HumanEntity>& man, engine::Vector3 point);
    bool AlreadyHit(const std::shared_ptr<HumanEntity>& man) const;

    const Table& m_table;
};
