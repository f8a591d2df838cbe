#pragma once

#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <vector>

// The skills demo ("--scene skills-demo"): a duel of scenario 1's first generals, each side with soldiers in a
// block, in which every skill of the skill table is cast in turn by the Left general and then by the Right one,
// each cast waiting for the battle to run again, for a person to watch the effects. The generals cannot fall and
// get their MP back before each cast. At the end one line names the casts and how many ended, and the run quits.
// With --screenshot the run quits in the middle of the first cast that shows effects, so the picture catches it.
class SkillsDemo : public engine::Component
{
public:
    // Frames between one cast's end and the next cast.
    static constexpr int kGapFrames = 30;
    // The frame of a cast the screenshot is taken at.
    static constexpr int kScreenshotFrame = 70;
    // A cast that runs longer than this many frames is cut off and counted as not ended.
    static constexpr int kCastFrames = 1800;

    const std::string& Summary() const { return m_summary; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool SetUpField();
    void CastNext();
    void Finish(const std::string& why);

    std::vector<std::pair<std::string, int>> m_casts;
    size_t m_next = 0;
    bool m_casting = false;
    int m_frames = 0;
    int m_ended = 0;
    bool m_shot = false;
    std::string m_summary;
};

// Builds the demo's scene: the scene root with its camera, the UI root, and the demo.
void BuildSkillsDemo();
