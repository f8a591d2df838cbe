#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// The colours a colour-tint transition multiplies into the target graphic, by state.
struct ColorBlock
{
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// The sprites a sprite-swap transition shows on the target image, by state; a state without one shows the
// image's own sprite.
struct SpriteState
{
    std::shared_ptr<Sprite> highlighted;
    std::shared_ptr<Sprite> pressed;
    std::shared_ptr<Sprite> selected;
    std::shared_ptr<Sprite> disabled;
};

// The base of interactive widgets: an interactable flag and a state (normal, highlighted under the pointer,
// pressed, selected, disabled) shown on a target graphic, by colour tint or by sprite swap. Without a target set,
// it takes the first graphic on its own object.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    enum class Transition
    {
        None = 0,
        ColorTint = 1,
        SpriteSwap = 2,
    };
    enum class State
    {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4,
    };

    Selectable();
    ~Selectable() override;

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    Transition GetTransition() const { return m_transition; }
    void SetTransition(Transition transition);
    Graphic* GetTargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Ref<Graphic> GetTargetGraphicRef() const { return m_targetGraphic; }
    void SetTargetGraphicRef(Ref<Graphic> graphic) { SetTargetGraphic(graphic.Get()); }
    const ColorBlock& GetColors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return m_sprites; }
    void SetSpriteState(const SpriteState& sprites);

    // Single entries, for templates.
    Color GetNormalColor() const { return m_colors.normal; }
    void SetNormalColor(Color c);
    Color GetHighlightedColor() const { return m_colors.highlighted; }
    void SetHighlightedColor(Color c);
    Color GetPressedColor() const { return m_colors.pressed; }
    void SetPressedColor(Color c);
    Color GetDisabledColor() const { return m_colors.disabled; }
    void SetDisabledColor(Color c);
    const std::shared_ptr<Sprite>& GetHighlightedSprite() const { return m_sprites.highlighted; }
    void SetHighlightedSprite(std::shared_ptr<Sprite> s);
    const std::shared_ptr<Sprite>& GetPressedSprite() const { return m_sprites.pressed; }
    void SetPressedSprite(std::shared_ptr<Sprite> s);
    const std::shared_ptr<Sprite>& GetSelectedSprite() const { return m_sprites.selected; }
    void SetSelectedSprite(std::shared_ptr<Sprite> s);
    const std::shared_ptr<Sprite>& GetDisabledSprite() const { return m_sprites.disabled; }
    void SetDisabledSprite(std::shared_ptr<Sprite> s);

    State GetCurrentState() const;
    bool IsPressed() const { return m_pointerDown && m_pointerInside; }
    bool IsSelected() const { return m_selected; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(PointerEventData* data) override;
    void OnDeselect(PointerEventData* data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the current state on the target graphic.
    void UpdateVisual();

private:
    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    SpriteState m_sprites;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_selected = false;
};

} // namespace engine
