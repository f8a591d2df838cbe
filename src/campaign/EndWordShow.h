#pragma once

#include "campaign/TypedText.h"
#include "engine/core/Component.h"

// Types the text of its object out over 13 seconds on the ending screen.
class EndWordShow : public engine::Component
{
public:
    const TypedText& Typing() const { return m_typing; }

protected:
    void Start() override;
    void Update() override;

private:
    TypedText m_typing;
};
