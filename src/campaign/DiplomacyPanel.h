#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/InputManager.h"

#include <memory>
#include <string>
#include <vector>

class DataManager;
class GeneralInfo;
class KingInfo;

// What the alliance and gift panels share: the frame slides in from the left when the panel starts and out to
// the right on close, the close step sits on the escape stack, and 0.2 s after the slide-out starts the view goes
// and the internal-affairs menu comes back. Both send a general to another king and show his answer.
class DiplomacyPanel : public engine::Component
{
public:
    static constexpr float kCloseWait = 0.2f;

    engine::Ref<engine::GameObject> m_frame;
    // The general who carries out the proposal.
    std::string m_general;

    // The player's king's generals who may carry out diplomacy: active, intellect at least 90, in list order.
    static std::vector<std::string> ExecutingGenerals(const DataManager& store, const std::string& king);

    void MoveExit();

protected:
    void Start() override;
    virtual const char* PrefabPath() const = 0;
    virtual void InitButtons() = 0;

    template <class P> void OnClick(engine::Ref<engine::GameObject>& button, void (P::*handler)(engine::GameObject*));

    // Offers the executing generals; the pick goes to `m_general` and its label.
    void PickGeneral(engine::Ref<engine::GameObject> label);
    // The executing general is used up whatever the answer.
    void UseGeneral() const;
    // The other king's answer through the dialogue, then the panel closes.
    void Answer(const std::string& text);

    static std::shared_ptr<KingInfo> King(const std::string& name);
    static std::shared_ptr<GeneralInfo> General(const std::string& name);
    static const std::string& PlayerKing();
    static void ShowChoice(const engine::Ref<engine::GameObject>& label, const std::string& text);

private:
    void Close();
    bool m_closing = false;
};

template <class P>
void DiplomacyPanel::OnClick(engine::Ref<engine::GameObject>& button, void (P::*handler)(engine::GameObject*))
{
    if (engine::GameObject* go = button.Get()) {
        InputManager::Instance().AddOnClickEvent(go, InputManager::OnClickDelegate(static_cast<P*>(this), handler));
    }
}
