/*
 * Ties the component names used in templates to their classes, and field names to the members that
 * receive the template's values. Each entry pairs a string with a pointer to member: the compiler
 * checks the pointer but not the string, so renaming a member is only half of a change if the
 * templates use the old name. Registration has to happen before a template naming one of these
 * components is loaded.
 */
#include "campaign/CampaignComponents.h"

#include "campaign/AllianceUIPanel.h"
#include "campaign/AssaultCGUIControl.h"
#include "campaign/EndWordShow.h"
#include "campaign/ForceMapUIPanel.h"
#include "campaign/GiftUIPanel.h"
#include "campaign/PromotionPanel.h"
#include "campaign/SetGeneralSkillPanel.h"
#include "campaign/UsePlotPanel.h"
#include "engine/resources/ComponentRegistry.h"

void RegisterCampaignComponents(engine::ComponentRegistry& registry)
{
    // m_frame is the object that the shared DiplomacyPanel code slides in and out. The chosen
    // general, m_general, is not listed, because PickGeneral fills it while the panel runs.
    registry.Register<AllianceUIPanel>(
        "AllianceUIPanel", {
                               engine::Field("m_frame", &AllianceUIPanel::m_frame),
                               engine::Field("m_buttonOK", &AllianceUIPanel::m_buttonOK),
                               engine::Field("m_buttonCancel", &AllianceUIPanel::m_buttonCancel),
                               engine::Field("m_buttonAlliance", &AllianceUIPanel::m_buttonAlliance),
                               engine::Field("m_buttonAllianceTime", &AllianceUIPanel::m_buttonAllianceTime),
                               engine::Field("m_buttonEnemy", &AllianceUIPanel::m_buttonEnemy),
                               engine::Field("m_buttonEnemyCity", &AllianceUIPanel::m_buttonEnemyCity),
                               engine::Field("m_buttonGeneral", &AllianceUIPanel::m_buttonGeneral),
                               engine::Field("m_labelAlliance", &AllianceUIPanel::m_labelAlliance),
                               engine::Field("m_labelAllianceTime", &AllianceUIPanel::m_labelAllianceTime),
                               engine::Field("m_labelEnemy", &AllianceUIPanel::m_labelEnemy),
                               engine::Field("m_labelEnemyCity", &AllianceUIPanel::m_labelEnemyCity),
                               engine::Field("m_labelGeneral", &AllianceUIPanel::m_labelGeneral),
                           });
    // The shared m_frame is named here again, as each panel has its own list. A template-filled
    // field added to DiplomacyPanel therefore needs a line both here and in the alliance panel's
    // list.
    registry.Register<GiftUIPanel>("GiftUIPanel", {
                                                      engine::Field("m_frame", &GiftUIPanel::m_frame),
                                                      engine::Field("m_buttonOK", &GiftUIPanel::m_buttonOK),
                                                      engine::Field("m_buttonCancel", &GiftUIPanel::m_buttonCancel),
                                                      engine::Field("m_buttonTarget", &GiftUIPanel::m_buttonTarget),
                                                      engine::Field("m_buttonThing", &GiftUIPanel::m_buttonThing),
                                                      engine::Field("m_buttonGeneral", &GiftUIPanel::m_buttonGeneral),
                                                      engine::Field("m_labelTarget", &GiftUIPanel::m_labelTarget),
                                                      engine::Field("m_labelThing", &GiftUIPanel::m_labelThing),
                                                      engine::Field("m_labelGeneral", &GiftUIPanel::m_labelGeneral),
                                                  });
    // Only m_kingListControl is bound; other members of the panel would get no value through this
    // registration.
    registry.Register<ForceMapUIPanel>("ForceMapUIPanel",
                                       {
                                           engine::Field("m_kingListControl", &ForceMapUIPanel::m_kingListControl),
                                       });
    // The name m_buttonAlliance also occurs in the alliance panel's list. The two do not mix,
    // since each list belongs to one component and points at that class's own member.
    registry.Register<UsePlotPanel>("UsePlotPanel",
                                    {
                                        engine::Field("m_root", &UsePlotPanel::m_root),
                                        engine::Field("m_buttonBack", &UsePlotPanel::m_buttonBack),
                                        engine::Field("m_buttonDivide", &UsePlotPanel::m_buttonDivide),
                                        engine::Field("m_buttonSurrender", &UsePlotPanel::m_buttonSurrender),
                                        engine::Field("m_buttonAlliance", &UsePlotPanel::m_buttonAlliance),
                                        engine::Field("m_buttonGift", &UsePlotPanel::m_buttonGift),
                                        engine::Field("m_buttonFire", &UsePlotPanel::m_buttonFire),
                                        engine::Field("m_buttonPromotion", &UsePlotPanel::m_buttonPromotion),
                                        engine::Field("m_buttonKill", &UsePlotPanel::m_buttonKill),
                                    });
    // The button names differ between panels: m_buttonClose here, m_buttonBack in the plot panel,
    // m_buttonCancel in others. Take the string from the class at hand when copying a list.
    registry.Register<PromotionPanel>(
        "PromotionPanel", {
                              engine::Field("m_buttonClose", &PromotionPanel::m_buttonClose),
                              engine::Field("m_scrollViewContentRoot", &PromotionPanel::m_scrollViewContentRoot),
                              engine::Field("m_example", &PromotionPanel::m_example),
                              engine::Field("m_scrollViewRoot", &PromotionPanel::m_scrollViewRoot),
                          });
    // The template argument and the name string are independent. Renaming the class alone leaves
    // the registered name as it was, while changing the string cuts off templates that still use
    // the old one.
    registry.Register<SetGeneralSkillPanel>("SetGeneralSkillPanel",
                                            {
                                                engine::Field("m_textTitle", &SetGeneralSkillPanel::m_textTitle),
                                                engine::Field("m_buttonOK", &SetGeneralSkillPanel::m_buttonOK),
                                                engine::Field("m_buttonCancel", &SetGeneralSkillPanel::m_buttonCancel),
                                                engine::Field("m_itemRoot", &SetGeneralSkillPanel::m_itemRoot),
                                                engine::Field("m_itemExample", &SetGeneralSkillPanel::m_itemExample),
                                            });
    // These eight members all have the same type, so pairing "m_left" with the pointer to m_right
    // would still compile and put pictures on the wrong side. The static m_size and m_generalName
    // are left out: they belong to no instance and are set from code.
    registry.Register<AssaultCGUIControl>("AssaultCGUIControl",
                                          {
                                              engine::Field("m_image", &AssaultCGUIControl::m_image),
                                              engine::Field("m_middle", &AssaultCGUIControl::m_middle),
                                              engine::Field("m_left", &AssaultCGUIControl::m_left),
                                              engine::Field("m_right", &AssaultCGUIControl::m_right),
                                              engine::Field("m_frameBG", &AssaultCGUIControl::m_frameBG),
                                              engine::Field("m_frameMiddle", &AssaultCGUIControl::m_frameMiddle),
                                              engine::Field("m_frameLeft", &AssaultCGUIControl::m_frameLeft),
                                              engine::Field("m_frameRight", &AssaultCGUIControl::m_frameRight),
                                          });
    // The empty list still matters: it makes the component's name known to the registry even
    // though no field is filled.
    registry.Register<EndWordShow>("EndWordShow", {});
}
