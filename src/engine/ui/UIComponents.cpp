/*
 * Binds the UI component classes to the names and keys that templates use for them. A Register
 * call gives the class, in some cases a base as second template argument, the name, and Property
 * entries that pair a key with a getter and a setter. A type that names a base takes over the
 * base's keys, so they are not listed again. The accessors are member pointers, so renaming one in
 * its class stops the build here; a changed key string still compiles but no longer matches
 * existing templates.
 */
#include "engine/ui/UIComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WorldTextRenderer.h"

namespace engine {

// Derived types follow their bases: Graphic comes before Image and Text, and Selectable before
// Button, Toggle, Slider, Scrollbar and InputField. Keep that order when adding a type.
void RegisterUIComponents(ComponentRegistry& registry)
{
    // Anchors and pivot before the size and the anchored position; each setter keeps the others, so the order
    // only decides between "position" (of Transform) and "anchoredPosition", the later winning.
    registry.Register<RectTransform, Transform>(
        "RectTransform",
        {
            Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin),
            Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax),
            Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot),
            Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta),
            Property("anchoredPosition", &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition),
        });
    // UISystem::GetLayers sorts by the value behind sortOrder, lower first, so a canvas with 5 is
    // drawn over one with 0.
    registry.Register<Canvas>("Canvas",
                              {
                                  Property("designSize", &Canvas::GetDesignSize, &Canvas::SetDesignSize),
                                  Property("match", &Canvas::GetMatch, &Canvas::SetMatch),
                                  Property("sortOrder", &Canvas::GetSortOrder, &Canvas::SetSortOrder),
                                  Property("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting),
                              });
    // Without a property list a template can name this type but has no key to set on it.
    registry.Register<RectMask>("RectMask");
    // Usable by itself and also the base of Image and Text, which get color and raycastTarget from
    // here. A key added here reaches them too.
    registry.Register<Graphic>("Graphic",
                               {
                                   Property("color", &Graphic::GetColor, &Graphic::SetColor),
                                   Property("raycastTarget", &Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget),
                               });
    // The tint is not missing from this list: color comes with Graphic.
    registry.Register<Image, Graphic>("Image", {
                                                   Property("sprite", &Image::GetSprite, &Image::SetSprite),
                                                   Property("type", &Image::GetType, &Image::SetType),
                                                   Property("borderMin", &Image::GetBorderMin, &Image::SetBorderMin),
                                                   Property("borderMax", &Image::GetBorderMax, &Image::SetBorderMax),
                                               });
    // InputField also has a text key and LogViewer a fontSize key. Keys belong to the type they
    // are listed under, so such repeats do not clash.
    registry.Register<Text, Graphic>("Text", {
                                                 Property("text", &Text::GetText, &Text::SetText),
                                                 Property("fontSize", &Text::GetFontSize, &Text::SetFontSize),
                                                 Property("alignment", &Text::GetAlignment, &Text::SetAlignment),
                                                 Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing),
                                                 Property("wrap", &Text::GetWrap, &Text::SetWrap),
                                             });
    // Without its base, so the UI registers alone; a world text takes no renderer properties.
    registry.Register<WorldTextRenderer>("WorldTextRenderer");
    // The colour and sprite keys do not match one to one: colours cover normal, highlighted,
    // pressed and disabled, while sprites cover highlighted, pressed, selected and disabled. A key
    // added here becomes available to the five types below that name Selectable as their base.
    registry.Register<Selectable>(
        "Selectable",
        {
            Property("interactable", &Selectable::IsInteractable, &Selectable::SetInteractable),
            Property("transition", &Selectable::GetTransition, &Selectable::SetTransition),
            Property("targetGraphic", &Selectable::GetTargetGraphicRef, &Selectable::SetTargetGraphicRef),
            Property("normalColor", &Selectable::GetNormalColor, &Selectable::SetNormalColor),
            Property("highlightedColor", &Selectable::GetHighlightedColor, &Selectable::SetHighlightedColor),
            Property("pressedColor", &Selectable::GetPressedColor, &Selectable::SetPressedColor),
            Property("disabledColor", &Selectable::GetDisabledColor, &Selectable::SetDisabledColor),
            Property("highlightedSprite", &Selectable::GetHighlightedSprite, &Selectable::SetHighlightedSprite),
            Property("pressedSprite", &Selectable::GetPressedSprite, &Selectable::SetPressedSprite),
            Property("selectedSprite", &Selectable::GetSelectedSprite, &Selectable::SetSelectedSprite),
            Property("disabledSprite", &Selectable::GetDisabledSprite, &Selectable::SetDisabledSprite),
        });
    // It has no keys of its own; a template sets those of Selectable, such as interactable.
    registry.Register<Button, Selectable>("Button");
    // The setter only stores the flag and does not look at the toggles. Their states are checked
    // against it when the group starts, through EnsureValidState.
    registry.Register<ToggleGroup>(
        "ToggleGroup", {
                           Property("allowSwitchOff", &ToggleGroup::GetAllowSwitchOff, &ToggleGroup::SetAllowSwitchOff),
                       });
    // The state comes after group and graphic, so its setter finds both in place: it can turn off
    // the others in the group and enable the graphic to match. It is the setter without
    // notification, so filling in a template does not raise onValueChanged. The Ref accessors wrap
    // the plain ones, so setting group still leaves the old group and joins the new one.
    registry.Register<Toggle, Selectable>("Toggle",
                                          {
                                              Property("group", &Toggle::GetGroupRef, &Toggle::SetGroupRef),
                                              Property("graphic", &Toggle::GetGraphicRef, &Toggle::SetGraphicRef),
                                              Property("isOn", &Toggle::GetIsOn, &Toggle::SetIsOnWithoutNotify),
                                          });
    // The value stands last so that its setter runs with the final range, rounding and rectangles.
    // With maxValue 10 and value 7, the 10 is in place before the 7 is set. It uses the setter
    // without notification, as isOn of Toggle does.
    registry.Register<Slider, Selectable>(
        "Slider", {
                      Property("minValue", &Slider::GetMinValue, &Slider::SetMinValue),
                      Property("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue),
                      Property("wholeNumbers", &Slider::GetWholeNumbers, &Slider::SetWholeNumbers),
                      Property("direction", &Slider::GetDirection, &Slider::SetDirection),
                      Property("fillRect", &Slider::GetFillRect, &Slider::SetFillRect),
                      Property("handleRect", &Slider::GetHandleRect, &Slider::SetHandleRect),
                      Property("value", &Slider::GetValue, &Slider::SetValueWithoutNotify),
                  });
    // As with Slider, value follows the settings that shape it and is set without notification.
    // There are no minValue and maxValue keys here, so a template cannot give a range.
    registry.Register<Scrollbar, Selectable>(
        "Scrollbar", {
                         Property("direction", &Scrollbar::GetDirection, &Scrollbar::SetDirection),
                         Property("size", &Scrollbar::GetSize, &Scrollbar::SetSize),
                         Property("handleRect", &Scrollbar::GetHandleRect, &Scrollbar::SetHandleRect),
                         Property("value", &Scrollbar::GetValue, &Scrollbar::SetValueWithoutNotify),
                     });
    // It names no base, so the keys of Selectable, such as interactable, are not available on it.
    // Scrolling can be switched separately for the two axes, but only the vertical one has a key
    // for a scrollbar.
    registry.Register<ScrollRect>(
        "ScrollRect",
        {
            Property("content", &ScrollRect::GetContent, &ScrollRect::SetContent),
            Property("viewport", &ScrollRect::GetViewport, &ScrollRect::SetViewport),
            Property("horizontal", &ScrollRect::GetHorizontal, &ScrollRect::SetHorizontal),
            Property("vertical", &ScrollRect::GetVertical, &ScrollRect::SetVertical),
            Property("scrollSensitivity", &ScrollRect::GetScrollSensitivity, &ScrollRect::SetScrollSensitivity),
            Property("verticalScrollbar", &ScrollRect::GetVerticalScrollbar, &ScrollRect::SetVerticalScrollbar),
        });
    // Unlike value in Slider, text stands first, so contentType and characterLimit are set with
    // the text already in place. It too is set without notification.
    registry.Register<InputField, Selectable>(
        "InputField", {
                          Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify),
                          Property("contentType", &InputField::GetContentType, &InputField::SetContentType),
                          Property("characterLimit", &InputField::GetCharacterLimit, &InputField::SetCharacterLimit),
                          Property("textComponent", &InputField::GetTextComponent, &InputField::SetTextComponent),
                          Property("placeholder", &InputField::GetPlaceholder, &InputField::SetPlaceholder),
                          Property("caretColor", &InputField::GetCaretColor, &InputField::SetCaretColor),
                      });
    // As with RectMask, only the name is registered; there are no keys for its contents.
    registry.Register<EventTrigger>("EventTrigger");
    // Visibility comes last, after the line limit, the key and the font size have been set.
    registry.Register<LogViewer>("LogViewer",
                                 {
                                     Property("maxLines", &LogViewer::GetMaxLines, &LogViewer::SetMaxLines),
                                     Property("toggleKey", &LogViewer::GetToggleKey, &LogViewer::SetToggleKey),
                                     Property("fontSize", &LogViewer::GetFontSize, &LogViewer::SetFontSize),
                                     Property("visible", &LogViewer::IsVisible, &LogViewer::SetVisible),
                                 });
}

} // namespace engine
