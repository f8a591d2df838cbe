/*
 * Binds class names used in template data to the C++ component types, so that the registry can
 * create them by name and fill in their listed fields. It runs as one flat list of registrations
 * and keeps no state of its own. Names become known only through this call, so it has to come
 * before anything asks the registry for one of these components.
 */
#include "framework/WidgetComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "framework/FloatTipsControl.h"
#include "framework/KeyboardMenu.h"
#include "framework/MyTween.h"
#include "framework/ProgressControl.h"
#include "framework/ScreenAdaptive.h"
#include "framework/ScreenAdaptive2.h"
#include "framework/TweenComponent.h"
#include "framework/UIButton.h"
#include "framework/UIDragEvent.h"
#include "framework/UINormalToggle.h"
#include "framework/UIScrollbar.h"
#include "framework/UIToggle.h"

// Each Field pairs a name with a member pointer. The compiler checks the pointer but not the
// string, so renaming a member does not rename its key, and changing a key breaks templates that
// still use the old one.
void RegisterWidgetComponents(engine::ComponentRegistry& registry)
{
    using engine::Field;
    registry.Register<UIButton>("UIButton");
    registry.Register<UIToggle>("UIToggle");
    // The second type argument ties the class to UIToggle, which is registered just above under
    // its own name.
    registry.Register<UINormalToggle, UIToggle>("UINormalToggle");
    registry.Register<UIScrollbar>("UIScrollbar", {
                                                      Field("m_buttonAdd", &UIScrollbar::m_buttonAdd),
                                                      Field("m_buttonSubtract", &UIScrollbar::m_buttonSubtract),
                                                      Field("m_scrollbar", &UIScrollbar::m_scrollbar),
                                                      Field("m_stepSize", &UIScrollbar::m_stepSize),
                                                      Field("m_size", &UIScrollbar::m_size),
                                                  });
    // The related type here is an engine class, EventTrigger, which this function does not
    // register itself.
    registry.Register<UIDragEvent, engine::EventTrigger>("UIDragEvent");
    registry.Register<FloatTipsControl>("FloatTipsControl", {
                                                                Field("m_BG", &FloatTipsControl::m_BG),
                                                                Field("m_text", &FloatTipsControl::m_text),
                                                            });
    registry.Register<ProgressControl>("ProgressControl", {
                                                              Field("m_slider", &ProgressControl::m_slider),
                                                              Field("m_progress", &ProgressControl::m_progress),
                                                              Field("m_message", &ProgressControl::m_message),
                                                          });
    // No field list is given, so templates can name this component but have no values to set on it
    // through this registration.
    registry.Register<MyTween>("MyTween");
    registry.Register<KeyboardMenu>("KeyboardMenu",
                                    {
                                        Field("m_itemsRoot", &KeyboardMenu::m_itemsRoot),
                                        Field("m_focusMark", &KeyboardMenu::m_focusMark),
                                        Field("m_enterPressesFirst", &KeyboardMenu::m_enterPressesFirst),
                                    });
    registry.Register<TweenComponent>("TweenComponent");
    // The type is the one value templates can choose here; ScreenAdaptive2 below takes none.
    registry.Register<ScreenAdaptive>("ScreenAdaptive", {
                                                            Field("m_type", &ScreenAdaptive::m_type),
                                                        });
    registry.Register<ScreenAdaptive2>("ScreenAdaptive2");
}
