/*
 * Ties the popup class and four of its fields to text names through member pointers. The strings
 * are separate from the C++ names: renaming a member leaves its string as it was, and templates
 * depend on the string.
 */
#include "events/EventsComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "events/HistoricalEventsHappenControl.h"

void RegisterEventsComponents(engine::ComponentRegistry& registry)
{
    using P = HistoricalEventsHappenControl;
    registry.Register<P>("HistoricalEventsHappenControl", {
                                                              engine::Field("m_buttonBack", &P::m_buttonBack),
                                                              engine::Field("m_bottom", &P::m_bottom),
                                                              engine::Field("m_image", &P::m_image),
                                                              engine::Field("m_text", &P::m_text),
                                                          });
}
