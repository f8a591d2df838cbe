/*
 * Turns pointer, selection and interactable flags into one state and shows it on a target graphic
 * as a tint or an override sprite. The setters and event handlers here store their value and then
 * call UpdateVisual, which works the look out again from the current fields. A new handler or
 * setter must do the same, or the graphic keeps its old look until the next change.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

Selectable::Selectable() = default;
Selectable::~Selectable() = default;

void Selectable::Awake()
{
    // A graphic assigned earlier is kept; otherwise one on the same object is used, if there is
    // one.
    if (!m_targetGraphic) {
        m_targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable()
{
    UpdateVisual();
}

void Selectable::OnDisable()
{
    // The flags are cleared so that enabling the component again does not bring back a hover,
    // press or selection that has since ended.
    m_pointerInside = false;
    m_pointerDown = false;
    m_selected = false;
    UpdateVisual();
}

void Selectable::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    UpdateVisual();
}

void Selectable::SetTransition(Transition transition)
{
    // What the old transition showed goes first.
    if (Graphic* g = m_targetGraphic.Get()) {
        // White is the neutral tint, so the graphic's own colour shows again even if the new
        // transition never sets a tint.
        g->SetTint(Color::white());
        if (auto* image = dynamic_cast<Image*>(g)) {
            image->SetOverrideSprite(nullptr);
        }
    }
    m_transition = transition;
    UpdateVisual();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_targetGraphic = graphic;
    UpdateVisual();
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_colors = colors;
    UpdateVisual();
}

void Selectable::SetSpriteState(const SpriteState& sprites)
{
    m_sprites = sprites;
    UpdateVisual();
}

// Changes a single entry of the colour block and leaves the others, unlike SetColors, which
// replaces them all.
void Selectable::SetNormalColor(Color c)
{
    m_colors.normal = c;
    UpdateVisual();
}

void Selectable::SetHighlightedColor(Color c)
{
    m_colors.highlighted = c;
    UpdateVisual();
}

void Selectable::SetPressedColor(Color c)
{
    m_colors.pressed = c;
    UpdateVisual();
}

void Selectable::SetDisabledColor(Color c)
{
    m_colors.disabled = c;
    UpdateVisual();
}

void Selectable::SetHighlightedSprite(std::shared_ptr<Sprite> s)
{
    m_sprites.highlighted = std::move(s);
    UpdateVisual();
}

void Selectable::SetPressedSprite(std::shared_ptr<Sprite> s)
{
    m_sprites.pressed = std::move(s);
    UpdateVisual();
}

void Selectable::SetSelectedSprite(std::shared_ptr<Sprite> s)
{
    m_sprites.selected = std::move(s);
    UpdateVisual();
}

void Selectable::SetDisabledSprite(std::shared_ptr<Sprite> s)
{
    m_sprites.disabled = std::move(s);
    UpdateVisual();
}

// The order of the checks is the priority: being disabled hides everything else, and an element
// both hovered and selected shows as highlighted. Selection shows only when neither a press nor a
// hover applies.
Selectable::State Selectable::GetCurrentState() const
{
    if (!m_interactable) {
        return State::Disabled;
    }
    if (IsPressed()) {
        return State::Pressed;
    }
    if (m_pointerInside) {
        return State::Highlighted;
    }
    return m_selected ? State::Selected : State::Normal;
}

void Selectable::UpdateVisual()
{
    Graphic* g = m_targetGraphic.Get();
    if (g == nullptr) {
        return;
    }
    // While inactive, pointer and selection flags are ignored, and only the interactable flag
    // decides the look.
    State state = IsActiveAndEnabled() ? GetCurrentState() : (m_interactable ? State::Normal : State::Disabled);
    if (m_transition == Transition::ColorTint) {
        // Indexed by the numeric value of State, so the order of the entries must follow that
        // enum, as in the sprite table below.
        const Color tints[] = {m_colors.normal, m_colors.highlighted, m_colors.pressed, m_colors.selected,
                               m_colors.disabled};
        g->SetTint(tints[static_cast<int>(state)]);
    } else if (m_transition == Transition::SpriteSwap) {
        // Only an Image can swap sprites; another kind of graphic is left as it is.
        if (auto* image = dynamic_cast<Image*>(g)) {
            // The normal state has no sprite of its own: its null entry removes the override. A
            // state whose sprite was never set passes an empty pointer too.
            const std::shared_ptr<Sprite>* sprites[] = {nullptr, &m_sprites.highlighted, &m_sprites.pressed,
                                                        &m_sprites.selected, &m_sprites.disabled};
            const std::shared_ptr<Sprite>* s = sprites[static_cast<int>(state)];
            image->SetOverrideSprite(s != nullptr ? *s : nullptr);
        }
    }
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_pointerInside = true;
    UpdateVisual();
}

// The pressed flag is left alone, because the pointer can leave while its button is still held;
// OnPointerUp and OnDisable clear it.
void Selectable::OnPointerExit(PointerEventData&)
{
    m_pointerInside = false;
    UpdateVisual();
}

void Selectable::OnPointerDown(PointerEventData&)
{
    m_pointerDown = true;
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    m_pointerDown = false;
    UpdateVisual();
}

// The event data is not read, so a selection made without a pointer can pass null.
void Selectable::OnSelect(PointerEventData*)
{
    m_selected = true;
    UpdateVisual();
}

void Selectable::OnDeselect(PointerEventData*)
{
    m_selected = false;
    UpdateVisual();
}

} // namespace engine
