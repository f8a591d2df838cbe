/*
 * Brings fresh men for the caster's army onto the field and shows them with the camera.
 * CreateSoldiers adds the men at once, before the camera sets off; OnCameraArrived may set them
 * running, then moves the view back to the caster and ends the skill. Positions, steps, sound and
 * facing come from a Table, so the same code can serve other layouts.
 */
#include "skills/Magic509.h"

#include "battle/GeneralControl.h"
#include "battle/SoldierControl.h"
#include "battle/WarControl.h"
#include "data/GeneralInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/SoundController.h"
#include "skills/MagicScriptKit.h"

#include <algorithm>

using Kit = MagicScriptKit;

// The values go by position and must follow the order of Table's fields. The left and right places
// mirror each other in x.
const Magic509::Table Magic509::kOwnEdge = {
    {-940, 0, -180}, {940, 0, -180}, {-1000, 180, 0}, {1000, 180, 0}, -36, 36, -36, "M016SND01", false};

Magic509::Magic509(const Table& table)
    : cameraPosLeft(table.cameraPosLeft), cameraPosRight(table.cameraPosRight),
      manPosBaseLeft(table.manPosBaseLeft), manPosBaseRight(table.manPosBaseRight), manYStep(table.manYStep),
      manXStepLeft(table.manXStepLeft), manXStepRight(table.manXStepRight), m_table(table)
{
}

void Magic509::Init(const std::string& magicID, int side)
{
    MagicItemBase::Init(magicID, side);
}

void Magic509::UnInitialize()
{
    MagicItemBase::UnInitialize();
}

void Magic509::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    CreateSoldiers();
    Kit::After(this, 0.3f, [this] {
        Kit::CameraTo(Side() == 1 ? cameraPosLeft : cameraPosRight,
                      Kit::Guarded(this, [this] { OnCameraArrived(); }));
    });
}

void Magic509::OnCameraArrived()
{
    // The leading colons are needed because the method GeneralControl() hides the class of that
    // name here.
    auto* caster = dynamic_cast<::GeneralControl*>(GeneralControl().get());
    if (caster != nullptr && caster->armyAssaultFlag) {
        for (const std::shared_ptr<SoldierControl>& man : listSolider) {
            man->SetRun();
        }
    }
    Kit::After(this, 0.5f, [this] {
        Kit::CameraAt({Kit::PositionOf(GeneralControl()).x, 0, Kit::kCameraZ});
        Kit::After(this, 0.3f, [this] { UnInitialize(); });
    });
}

void Magic509::CreateSoldiers()
{
    if (m_table.sound[0] != '\0') {
        SoundController::Instance().PlaySound(m_table.sound);
    }
    const std::shared_ptr<GeneralInfo> g = Kit::CasterRecord(Side());
    // Without a record no men are added, but the camera trip and the end of the skill still
    // follow.
    if (g == nullptr) {
        return;
    }
    // Both kinds count together: maxima of 80 soldiers and 20 knights with 70 and 15 present leave
    // room for 15. If toAdd is then 10, five knights come first and five soldiers after them. At
    // full strength toAdd is not above 0 and neither loop runs.
    const int room = (g->SoldierMax + g->KnightMax) - (g->SoldierCur() + g->KnightCur());
    int toAdd = std::min(AtLevel(levelNum), room);
    const bool left = Side() == 1;
    const engine::Vector3 base = left ? manPosBaseLeft : manPosBaseRight;
    const float xStep = left ? manXStepLeft : manXStepRight;
    engine::Vector3 place = base;
    int inColumn = 0;
    WarControl& war = WarControl::Instance();
    auto add = [&](bool isCavalry) {
        auto man = std::make_shared<SoldierControl>(g->UseForce, Side(), place, isCavalry);
        if (m_table.facingBack) {
            if (engine::GameObject* go = man->GetEntityObject()) {
                engine::Vector3 scale = go->GetTransform()->GetLocalScale();
                scale.x = -scale.x;
                go->GetTransform()->SetLocalScale(scale);
            }
        }
        listSolider.push_back(man);
        war.AddSolider(Side(), man);
        war.AddBackSolider(Side(), man);
        --toAdd;
        place.y += manYStep;
        // Twelve men stand as one column of ten and one of two; y returns to the base so that the
        // columns start level.
        if (++inColumn == 10) {
            inColumn = 0;
            place.x += xStep;
            place.y = base.y;
        }
    };
    while (toAdd > 0 && g->KnightCur() < g->KnightMax) {
        add(true);
        g->SetKnightCur(g->KnightCur() + 1);
    }
    while (toAdd > 0 && g->SoldierCur() < g->SoldierMax) {
        add(false);
        g->SetSoldierCur(g->SoldierCur() + 1);
    }
}
