#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

class DataManager;

// The king's plot menu: divide, persuade to surrender, alliance, gift, exile, titles and beheading. The chosen
// action runs once the menu has slid out.
class UsePlotPanel : public engine::Component
{
public:
    static constexpr const char* m_prefabPath = "Prefabs/UI/UsePlotPanel";
    static constexpr float kCloseWait = 0.2f;

    enum Select
    {
        None = 0,
        Divide = 1,
        Surrender = 2,
        Alliance = 3,
        Gift = 4,
    };

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_buttonBack, m_buttonDivide, m_buttonSurrender, m_buttonAlliance, m_buttonGift,
        m_buttonFire, m_buttonPromotion, m_buttonKill;
    int m_currentSelect = None;
    std::string m_currentGeneralSelect;

    static void Show();
    // The king's generals who may be exiled or beheaded: in a city, neither its governor nor its strategist, and
    // not the king himself.
    static std::vector<std::string> Candidates(const DataManager& store, const std::string& king);
    // Takes the general off the map with the given status ("未" exiled, "斩" beheaded).
    static void Remove(const DataManager& store, const std::string& general, const std::string& status);

    void MoveEnter();
    void MoveExit();

    void OnButtonBack(engine::GameObject* go);
    void OnButtonDivide(engine::GameObject* go);
    void OnButtonSurrender(engine::GameObject* go);
    void OnButtonAlliance(engine::GameObject* go);
    void OnButtonGift(engine::GameObject* go);
    void OnButtonFire(engine::GameObject* go);
    void OnButtonPromotion(engine::GameObject* go);
    void OnButtonKill(engine::GameObject* go);

protected:
    void Start() override;

private:
    void Choose(int select);
    void AskAndRemove(const char* title, const char* question, const char* status);
    void Close();
    bool m_closing = false;
};
