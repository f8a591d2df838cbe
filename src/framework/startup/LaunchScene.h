#pragma once

#include "engine/core/Component.h"

// The launch scene's one behaviour: it counts scaled time and, once more than WaitTime has been counted, loads
// "MainScene", once.
class LaunchScene : public engine::Component
{
public:
    static inline float WaitTime = 1.4f;

    float time = 0;
    bool changeScene = false;

protected:
    // The test comes before the count, so the load happens on the first frame that begins past WaitTime.
    void Update() override;
};
