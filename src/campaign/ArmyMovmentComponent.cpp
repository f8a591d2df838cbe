/*
 * Ties an army's walk to its record and its picture. Each step runs the base movement first, so
 * the position stored and checked for contact is the new one; each new leg stores the next point
 * and turns the army.
 */
#include "campaign/ArmyMovmentComponent.h"

#include "campaign/ArmyControl.h"
#include "data/ArmyInfo.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

// A step straight up has an angle of 90, which shifts to 0 and gives sector 0; a step to the right
// shifts from 0 to 270 and gives 4.
int ArmyMovmentComponent::DirectionOf(engine::Vector3 start, engine::Vector3 end)
{
    const engine::Vector3 d = end - start;
    const double squared = static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                           static_cast<double>(d.z) * d.z;
    double a = 0;
    if (squared * 1.0 >= 1e-15) {
        a = std::acos(std::clamp(d.x / std::sqrt(squared), -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
    }
    if (d.y < 0) {
        a = 360.0 - a;
    }
    double s = a - 90.0;
    if (s < 0) {
        s += 360.0;
    }
    // The cap covers a shifted angle that rounds up to 360, which would otherwise give 6.
    return std::min(5, static_cast<int>(s / 60.0));
}

void ArmyMovmentComponent::Move()
{
    MovmentComponent::Move();
    if (m_owner == nullptr || m_owner->ArmyInfo() == nullptr) {
        return;
    }
    const engine::Vector3 position = GetTransform()->GetLocalPosition();
    m_owner->ArmyInfo()->Position = position;
    m_owner->CheckMovePoint(position);
}

void ArmyMovmentComponent::NextPoint()
{
    MovmentComponent::NextPoint();
    if (isMoving && m_owner != nullptr && m_owner->ArmyInfo() != nullptr && m_listPoints != nullptr &&
        !m_listPoints->empty()) {
        m_owner->ArmyInfo()->NextPosition = m_listPoints->front();
    }
}

void ArmyMovmentComponent::SetDirection(engine::Vector3 start, engine::Vector3 end)
{
    if (m_owner != nullptr) {
        m_owner->SetDirection(DirectionOf(start, end));
    }
}
