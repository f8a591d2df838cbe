/*
 * Stages the god duel: an offer box, the scripts' choice of a general from the current king's
 * court, and the draw of an opponent. Accepting the offer only opens that choice; the duel itself
 * is set up once a name reaches OnSoloGeneralSelect, which draws the opponent and passes both
 * names on through StartupSteps. The god list and the king and general tables are only read here.
 */
#include "framework/startup/GamePublic.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/MessageBox.h"
#include "framework/UtilityRandom.h"
#include "framework/startup/StartupSteps.h"

namespace {
const char* const kSoloOffer = "听闻最近有神仙下凡祸害人间, 是否派人前去讨伐?";
}

void GamePublic::ShowSoloDialogue()
{
    if (m_listGod->empty()) {
        return;
    }
    MessageBox::Show(kSoloOffer, [this] { OnSoloOK(); }, Callback<>());
}

void GamePublic::OnSoloOK()
{
    // Stays empty when the current king is not found; the scripts are called all the same.
    std::vector<std::string> generals;
    if (std::shared_ptr<KingInfo> king = m_datamanager->Kings().Find(*m_currentKing)) {
        generals = king->Generals;
    }
    LuaFunctionHelper::CallFunction("AppointmentControl.InitializeSoloGeneralSelect", generals);
}

void GamePublic::OnSoloGeneralSelect(const std::string& generalName)
{
    m_isInternalAffairsSolo = true;
    m_selectSoloGeneral = generalName;
    const std::string opponent = GetGodSoloGeneral(generalName);
    StartupSteps::SetEventSolo(opponent, m_selectSoloGeneral);
}

std::string GamePublic::GetGodSoloGeneral(const std::string& fightGeneral) const
{
    // A god king who has lost every general still stands on the list; drawing from his empty list would fail.
    std::vector<std::shared_ptr<KingInfo>> gods;
    for (const std::string& name : *m_listGod) {
        std::shared_ptr<KingInfo> king = m_datamanager->Kings().Find(name);
        if (king && !king->Generals.empty()) {
            gods.push_back(std::move(king));
        }
    }
    if (!gods.empty()) {
        // The god is drawn first, then one of his generals, so with even draws a god's only
        // general comes up more often than one of another god's four.
        const KingInfo& god = *gods[static_cast<size_t>(UtilityRandom::RandomInt(0, static_cast<int>(gods.size())))];
        return god.Generals[static_cast<size_t>(UtilityRandom::RandomInt(0, static_cast<int>(god.Generals.size())))];
    }

    // The first other general with the fighter's strength as the bar; a later one above the bar replaces him and
    // raises it.
    std::shared_ptr<GeneralInfo> fighter = m_datamanager->Generals().Find(fightGeneral);
    int bar = fighter ? fighter->Strength : 0;
    std::string chosen;
    for (const auto& [name, general] : m_datamanager->Generals()) {
        if (name == fightGeneral || !general) {
            continue;
        }
        // Fighter 80, others in table order 60, 85, 82, 90: 60 is taken as the first, 85 beats the
        // bar of 80, 82 fails against 85, and 90 wins. With no other general the result is empty.
        if (chosen.empty()) {
            chosen = name;
        } else if (general->Strength > bar) {
            chosen = name;
            bar = general->Strength;
        }
    }
    return chosen;
}
