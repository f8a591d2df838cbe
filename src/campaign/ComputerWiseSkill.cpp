#include "campaign/ComputerWiseSkill.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/RecordsWorld.h"

#include <memory>

void ComputerWiseSkill::Apply(const std::string& generalName)
{
    if (generalName.empty()) {
        return;
    }
    std::shared_ptr<GeneralInfo> general = RecordsWorld::Data().GetGeneralInfo(generalName);
    if (!general) {
        return;
    }
    // The two lists are parallel; a shorter skill list ends the walk rather than read past it.
    for (size_t i = 0; i < general->WiseSkillLevel.size() && i < general->WiseSkill.size(); ++i) {
        if (general->Level >= general->WiseSkillLevel[i] && general->UseWiseSkill < general->WiseSkill[i]) {
            general->UseWiseSkill = general->WiseSkill[i];
        }
    }
}
