#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

// Makes an ad button breathe so that it draws the eye: it grows to breathScale times its size over breathDuration
// seconds and shrinks back as long, without end and in real time, whatever the game's time scale.
class ADButtonAni : public engine::Component
{
public:
    // Seconds of each half breath.
    float breathDuration = 1;
    float breathScale = 1.2f;
    bool isBreathing = false;
    engine::Vector3 originalScale{1, 1, 1};

protected:
    void Start() override;
    void OnEnable() override;
    // A routine does not outlive its object's visibility: the next enable starts a fresh breath.
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;

private:
    engine::Routine Breath();
    engine::Routine ScaleBetween(float from, float to);
};
