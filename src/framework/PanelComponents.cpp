/*
 * Fills the component registry with panel types, pairing each type name with its C++ class and
 * each field name with a pointer to the member it stands for. The strings are what templates refer
 * to, so renaming a class or member in C++ must leave them alone unless the templates change too.
 */
#include "framework/PanelComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/MessageBox.h"
#include "framework/ScrollViewMoveControl.h"
#include "framework/ScrollViewPanel.h"
#include "framework/SetScrollTextHeight.h"
#include "framework/TextInputPanel.h"

// The registry is borrowed for the call and takes all the entries; nothing is kept here.
void RegisterPanelComponents(engine::ComponentRegistry& registry)
{
    using engine::Field;
    // The member pointers must be reachable from this function, which is why the fields listed
    // here are public in their classes.
    registry.Register<MessageBox>("MessageBox", {
                                                    Field("m_message", &MessageBox::m_message),
                                                    Field("m_buttonOK", &MessageBox::m_buttonOK),
                                                    Field("m_buttonCancel", &MessageBox::m_buttonCancel),
                                                    Field("m_content", &MessageBox::m_content),
                                                });
    // A new member of the prompt that templates should set needs its own row in this list;
    // declaring it in the class is not enough.
    registry.Register<TextInputPanel>("TextInputPanel", {
                                                            Field("m_textTitle", &TextInputPanel::m_textTitle),
                                                            Field("m_inputField", &TextInputPanel::m_inputField),
                                                            Field("m_buttonOK", &TextInputPanel::m_buttonOK),
                                                            Field("m_buttonCancel", &TextInputPanel::m_buttonCancel),
                                                            Field("m_isCanEmpty", &TextInputPanel::m_isCanEmpty),
                                                        });
    // Registered by name alone, with no field table passed.
    registry.Register<ScrollViewMoveControl>("ScrollViewMoveControl");
    // Each string repeats its member's name exactly, so a row can be checked by reading across it.
    registry.Register<ScrollViewPanel>("ScrollViewPanel",
                                       {
                                           Field("m_buttonClose", &ScrollViewPanel::m_buttonClose),
                                           Field("m_scrollViewTitle", &ScrollViewPanel::m_scrollViewTitle),
                                           Field("m_scrollViewContentRoot", &ScrollViewPanel::m_scrollViewContentRoot),
                                           Field("m_buttonExample", &ScrollViewPanel::m_buttonExample),
                                           Field("m_scrollViewRoot", &ScrollViewPanel::m_scrollViewRoot),
                                           Field("m_inputSearch", &ScrollViewPanel::m_inputSearch),
                                           Field("m_buttonSearch", &ScrollViewPanel::m_buttonSearch),
                                       });
    registry.Register<SetScrollTextHeight>("SetScrollTextHeight", {
                                                                      Field("m_text", &SetScrollTextHeight::m_text),
                                                                  });
}
