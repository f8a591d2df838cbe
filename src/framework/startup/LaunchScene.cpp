/*
 * Loads the main scene after a wait; the flag, set before the load, keeps later frames from
 * repeating it.
 */
#include "framework/startup/LaunchScene.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

void LaunchScene::Update()
{
    if (!changeScene && time > WaitTime) {
        changeScene = true;
        engine::Application::Get().Scenes().LoadScene("MainScene");
    }
    time += engine::Time::deltaTime();
}
