/*
 * Shows fired events one after another in a single popup, taking them off the front of a list that
 * the caller owns. Show opens the view, and ShowOneEvent fills it and slides it in. OnBack slides
 * it out and, after a wait, continues with the event's dialogue, the next event or closing.
 * ShowDialogue hides the view and hands Lua one line per call. UnInitialize ends the run once and
 * tells the manager.
 */
#include "events/HistoricalEventsHappenControl.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaError.h"
#include "engine/ui/Image.h"
#include "events/HistoricalEventsManager.h"
#include "framework/InputManager.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/TimerManager.h"
#include "framework/UIManager.h"
#include "framework/UtilityImages.h"
#include "framework/UtilityTweens.h"
#include "framework/UtilityWidgets.h"

using HED = HistoricalEventsDefine;

engine::Ref<HistoricalEventsHappenControl>& HistoricalEventsHappenControl::InstanceRef()
{
    // Created on first use, so it does not depend on the order in which global objects are set up.
    static engine::Ref<HistoricalEventsHappenControl> instance;
    return instance;
}

HistoricalEventsHappenControl* HistoricalEventsHappenControl::Instance()
{
    HistoricalEventsHappenControl* popup = InstanceRef().Get();
    // A popup that is closing counts as absent, even while the reference still points to it.
    return popup != nullptr && popup->IsOpen() ? popup : nullptr;
}

bool HistoricalEventsHappenControl::Show(EventList& listHappen)
{
    // True here means there is nothing more to open, not that a popup was made: events in the list
    // wait for the popup already there.
    if (listHappen.empty() || UIManager::Instance().GetView(m_prefabPath) != nullptr) {
        return true;
    }
    engine::GameObject* view = UIManager::Instance().ShowView(m_prefabPath);
    HistoricalEventsHappenControl* popup = view != nullptr ? view->GetComponent<HistoricalEventsHappenControl>() : nullptr;
    if (popup == nullptr) {
        if (view != nullptr) {
            engine::Log::Error(std::string("HistoricalEventsHappenControl: the template ") + m_prefabPath +
                               " carries no popup");
            // A view left behind would be found by the GetView test on the next call, which would
            // then report success with no popup running.
            UIManager::Instance().DestroyView(view);
        }
        return false;
    }
    InstanceRef() = popup;
    popup->Init(listHappen);
    popup->ShowOneEvent();
    return true;
}

void HistoricalEventsHappenControl::Init(EventList& listHappen)
{
    // Keeps the address and not a copy, so the list must outlive the popup. Events appended later
    // are picked up, and shown ones vanish from the caller's list.
    m_listHappen = &listHappen;
    if (engine::GameObject* button = m_buttonBack.Get()) {
        InputManager::Instance().AddOnClickEvent(
            button, InputManager::OnClickDelegate(this, &HistoricalEventsHappenControl::OnButtonBack));
    }
}

bool HistoricalEventsHappenControl::IsOpen() const
{
    return !m_closed && !GetGameObject()->IsDestroyRequested();
}

void HistoricalEventsHappenControl::ShowOneEvent()
{
    if (!IsOpen()) {
        return;
    }
    if (m_listHappen == nullptr || m_listHappen->empty()) {
        UnInitialize();
        return;
    }
    // Brings the view back after ShowDialogue has hidden it.
    UIManager::Instance().ShowView(m_prefabPath);
    // The copied pointer keeps the event alive once its list element is erased.
    const std::shared_ptr<HED::Data> event = m_listHappen->front();
    m_listHappen->erase(m_listHappen->begin());
    m_listDialogue.clear();
    for (const HED::ConditionData& entry : event->ListCondition) {
        if (entry.Is(HED::ConditionType::Dialogue)) {
            if (const auto& line = entry.Get<HED::DialogueData>()) {
                m_listDialogue.push_back(*line);
            }
        }
    }
    UtilityWidgets::SetText(m_text.Get(), event->Descript.value_or(std::string()));
    UtilityImages::SetImage(m_image.Get(), event->Picture.value_or(std::string()));
    // Comes after SetImage, because it measures the sprite that was just set.
    FitPicture();
    OnEnter();
}

void HistoricalEventsHappenControl::FitPicture()
{
    engine::GameObject* go = m_image.Get();
    engine::Image* image = go != nullptr ? go->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr || !image->GetSprite()) {
        return;
    }
    image->SetNativeSize();
    const float height = image->GetSprite()->GetBounds().size.y;
    if (height > 0) {
        // One factor for all axes keeps the proportions: a sprite half as high as kPictureHeight
        // gets scale 2.
        const float scale = kPictureHeight / height;
        go->GetTransform()->SetLocalScale({scale, scale, scale});
    }
}

void HistoricalEventsHappenControl::OnEnter()
{
    // Accepts the back action again for the new event.
    m_backTaken = false;
    // Pushes the handler once until it is released, so pushes and pops stay paired.
    if (!m_escapePushed) {
        InputManager::Instance().PushOnEscapeEventCS(InputManager::Callback(this, &HistoricalEventsHappenControl::OnBack));
        m_escapePushed = true;
    }
    if (engine::GameObject* bottom = m_bottom.Get()) {
        UtilityTweens::TweenMoveCS(bottom, kSlideTime, true, kBottomOut, kBottomIn, &VoidFunction);
    }
    if (engine::GameObject* image = m_image.Get()) {
        UtilityTweens::TweenMoveCS(image, kSlideTime, true, kImageOut, kImageIn, &VoidFunction);
    }
}

// Plays the moves of OnEnter with start and end swapped. The escape handler goes first, so it is
// not active during the slide.
void HistoricalEventsHappenControl::OnExit()
{
    ReleaseBackKey();
    if (engine::GameObject* bottom = m_bottom.Get()) {
        UtilityTweens::TweenMoveCS(bottom, kSlideTime, true, kBottomIn, kBottomOut, &VoidFunction);
    }
    if (engine::GameObject* image = m_image.Get()) {
        UtilityTweens::TweenMoveCS(image, kSlideTime, true, kImageIn, kImageOut, &VoidFunction);
    }
}

void HistoricalEventsHappenControl::OnButtonBack(engine::GameObject*)
{
    OnBack();
}

void HistoricalEventsHappenControl::OnBack()
{
    // A second press while the popup slides out must not start a second timer.
    if (m_backTaken || !IsOpen()) {
        return;
    }
    m_backTaken = true;
    OnExit();
    // Chosen now, as the player saw it, not when the wait ends.
    void (HistoricalEventsHappenControl::*step)() = &HistoricalEventsHappenControl::UnInitialize;
    if (!m_listDialogue.empty()) {
        step = &HistoricalEventsHappenControl::ShowDialogue;
    } else if (m_listHappen != nullptr && !m_listHappen->empty()) {
        step = &HistoricalEventsHappenControl::ShowOneEvent;
    }
    // The popup may be destroyed during the wait, so the timer holds a Ref and checks it instead
    // of using a bare pointer.
    engine::Ref<HistoricalEventsHappenControl> self = this;
    TimerManager::Instance()->WaitForSeconds(kBackWait, [self, step] {
        if (HistoricalEventsHappenControl* popup = self.Get(); popup != nullptr && popup->IsOpen()) {
            (popup->*step)();
        }
    });
}

void HistoricalEventsHappenControl::ShowDialogue()
{
    if (!IsOpen()) {
        return;
    }
    // Reached once the lines are used up; goes on to the next event or closes.
    if (m_listDialogue.empty()) {
        if (m_listHappen == nullptr || m_listHappen->empty()) {
            UnInitialize();
        } else {
            ShowOneEvent();
        }
        return;
    }
    UIManager::Instance().HideView(m_prefabPath);
    // Copied before the erase, which would leave a reference into the vector invalid.
    const HED::DialogueData line = m_listDialogue.front();
    m_listDialogue.erase(m_listDialogue.begin());
    bool shown = false;
    try {
        shown = LuaFunctionHelper::CallFunction(kDialogueFunction, line.GeneralName.Text(), line.Message.Text(), 1)
                    .has_value();
    } catch (const engine::LuaError& error) {
        engine::Log::Error(std::string("HistoricalEventsHappenControl: ") + kDialogueFunction + " failed: " +
                           error.what());
    }
    // Checked again because the Lua call may have closed the popup.
    if (!shown && IsOpen()) {
        // Nothing will call back for these lines: skip them, so the popup goes on rather than staying hidden.
        m_listDialogue.clear();
        // With the list now empty this call takes the branch above and does not call Lua again.
        ShowDialogue();
    }
}

void HistoricalEventsHappenControl::UnInitialize()
{
    if (m_closed) {
        return;
    }
    // Set before the calls below, so that a nested call returns at once.
    m_closed = true;
    ReleaseBackKey();
    if (InstanceRef().Get() == this) {
        InstanceRef() = nullptr;
    }
    UIManager::Instance().DestroyView(GetGameObject());
    HistoricalEventsManager::Instance().OnPopupClosed(true);
}

void HistoricalEventsHappenControl::ReleaseBackKey()
{
    if (m_escapePushed) {
        // Names the same object and method as the push in OnEnter.
        InputManager::Instance().PopOnEscapeEventCS(InputManager::Callback(this, &HistoricalEventsHappenControl::OnBack));
        m_escapePushed = false;
    }
}

// Covers destruction that did not go through UnInitialize; after UnInitialize both steps find
// nothing left to do.
void HistoricalEventsHappenControl::OnDestroy()
{
    ReleaseBackKey();
    if (InstanceRef().Get() == this) {
        InstanceRef() = nullptr;
    }
}
