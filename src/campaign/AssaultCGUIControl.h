#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

// The picture of a general shown when his side starts an all-out assault: full screen, or 345 units high on the
// middle, left or right with its frame. A press of the first pointer button closes it.
class AssaultCGUIControl : public engine::Component
{
public:
    static constexpr const char* m_prefabPath = "Prefabs/UI/AssaultCG";
    static constexpr float kHeight = 345;

    engine::Ref<engine::GameObject> m_image, m_middle, m_left, m_right;
    engine::Ref<engine::GameObject> m_frameBG, m_frameMiddle, m_frameLeft, m_frameRight;
    // The assaulting side: 1 left, 2 right.
    static inline int m_size = 0;
    static inline std::string m_generalName;

    // Called by the battle when a side starts an all-out assault. Nothing opens the picture yet.
    static void Check(const std::string& generalName, int size);

    // Width of a picture scaled to the fixed height.
    static float ScaledWidth(float width, float height);

protected:
    void Start() override;
    void Update() override;

private:
    void Close();
};
