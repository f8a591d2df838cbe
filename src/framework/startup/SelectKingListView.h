#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class DataManager;

// The kings as a list of toggles, for one of five uses: the player's king at the start (1), the force map (2, to
// look only), and the diplomacy choices of a partner (3), a common enemy (4) and a gift's receiver (5). The list is
// built when the view first runs and its first king is selected at once; a selection goes to the screen's scripts,
// and for the diplomacy uses a confirmation box next to the item hands the king to the open panel.
class SelectKingListView : public engine::Component
{
public:
    enum Type
    {
        ChooseKing = 1,
        ForceMap = 2,
        AlliancePartner = 3,
        CommonEnemy = 4,
        GiftReceiver = 5,
    };

    int m_type = 0;
    // A toggle with the child labels "LabelNormal" and "LabelCheck".
    engine::Ref<engine::GameObject> m_itemExample;
    // Shown once a king is selected; may be absent.
    engine::Ref<engine::GameObject> m_buttonsRoot;
    // The diplomacy uses need the box; the others work without one.
    engine::Ref<engine::GameObject> m_confirmBoxRoot;
    engine::Ref<engine::GameObject> m_buttonConfirmOK;
    engine::Ref<engine::GameObject> m_buttonConfirmCancel;
    std::string m_currentSelect;
    // Item object (by instance id) to its king.
    std::unordered_map<int, std::string> m_dicKings;

    // Hands a confirmed diplomacy choice (its use and the king) to the panel that asked for it; the campaign's
    // diplomacy panels install it. Without it a confirmation is logged.
    using ConfirmTarget = std::function<void(int type, const std::string& king)>;
    static ConfirmTarget& DiplomacyTarget();

    // The kings the list shows, in the store's king-list order: for the diplomacy uses without the player's king;
    // in the king-select state only those that may be chosen (Select not 0); for a partner only kings without
    // enemies; and always only active kings with at least one general.
    static std::vector<std::string> ListedKings(const DataManager& store, int type, const std::string& playerKing,
                                                bool inSelectKingState);

    void OnToggle(engine::GameObject* go, bool state);
    void OnButtonConfirmOK(engine::GameObject* go);
    void OnButtonConfirmCancel(engine::GameObject* go);

protected:
    void Start() override;

private:
    void BuildList();
};
