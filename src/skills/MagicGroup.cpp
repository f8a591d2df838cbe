/*
 * Runs a group skill: Init loads the group's row, and a routine then passes its member ids to
 * MagicControl::SetMagic with a wait before each.
 */
#include "skills/MagicGroup.h"

#include "data/XMLDataMagicGroup.h"
#include "skills/MagicControl.h"

namespace {

// The wait before each member, in seconds of game time.
constexpr float kMemberWaits[] = {0.3f, 0.5f, 1.0f};

} // namespace

void MagicGroup::Init(const std::string& magicID, int side)
{
    MagicItemBase::Init(magicID, side);
    m_dataMagicGroup = MagicControl::Instance().GetMagicGroupInfo(magicID);
}

void MagicGroup::OnMoveToGeneralFinish()
{
    StartRoutine(StartMembers());
}

engine::Routine MagicGroup::StartMembers()
{
    // A missing row or list gives no members, and the routine goes straight to UnInitialize, so
    // the entry still ends.
    const std::vector<std::string> members =
        m_dataMagicGroup && m_dataMagicGroup->Group ? *m_dataMagicGroup->Group : std::vector<std::string>();
    for (size_t i = 0; i < std::size(kMemberWaits) && i < members.size(); ++i) {
        co_await engine::WaitForSeconds(kMemberWaits[i]);
        MagicControl::Instance().SetMagic(members[i], Side());
        if (i + 1 >= members.size() || members[i + 1].empty()) {
            break;
        }
    }
    UnInitialize();
}
