/*
 * Takes the text already set on its object as the words to type, blanks it, then shows the typed
 * part again whenever a step in Update reports true.
 */
#include "campaign/EndWordShow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void EndWordShow::Start()
{
    engine::Text* text = GetGameObject()->GetComponent<engine::Text>();
    // Read before the blanking below, or there would be nothing to type.
    m_typing = TypedText(text != nullptr ? text->GetText() : std::string());
    if (text != nullptr) {
        text->SetText("");
    }
    engine::Time::SetTimeScale(1);
}

void EndWordShow::Update()
{
    if (m_typing.Step(engine::Time::deltaTime())) {
        if (engine::Text* text = GetGameObject()->GetComponent<engine::Text>()) {
            text->SetText(m_typing.Shown());
        }
    }
}
