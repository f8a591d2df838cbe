#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

// The king-picking map of the diplomacy panels: its king list hands the confirmed king to the open panel, by the
// list's purpose (partner, enemy or gift receiver).
class ForceMapUIPanel : public engine::Component
{
public:
    static constexpr const char* m_prefabPath = "Prefabs/UI/ForceMap";

    // The object carrying the map's SelectKingListView.
    engine::Ref<engine::GameObject> m_kingListControl;

    static ForceMapUIPanel* Show();
    void SetUIType(int type);

    // Where a confirmed king goes for each purpose; the king list calls it.
    static void HandOn(int type, const std::string& king);
};
