#include "skills/WiseControl.h"

#include "battle/WarControl.h"
#include "data/LuaDataManager.h"

void WiseControl::UnInitialize()
{
    m_HiddenAttributesGeneralName.clear();
    m_HiddenAttributesWords.clear();
}

void WiseControl::ShowHiddenAttributesWord()
{
    WarControl::Instance().EnterWarScene();
}

void WiseControl::CheckHouXuanChuZhen()
{
    IsHouXuanChuZhen = false;
}

std::shared_ptr<XMLDataObjectHiddenAttributes> WiseControl::GetObjectHiddenAttributes(const std::string& itemName) const
{
    const auto& table = LuaDataManager::ObjectHiddenAttributes;
    if (!table) {
        return nullptr;
    }
    auto it = table->find(itemName);
    return it == table->end() ? nullptr : it->second;
}
