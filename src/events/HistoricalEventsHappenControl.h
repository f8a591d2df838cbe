#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/HistoricalEventsDefine.h"

#include <memory>
#include <vector>

// The popup that shows fired events one by one: the description and the picture slide in, the back button or the
// back key closes the event, and 0.3 s later its dialogue lines follow one by one through the scripts (the view
// hidden meanwhile), then the next event. After the last one the view goes, and the manager starts a pending
// event duel, checks the events again or lets the world map run.
//
// The popup takes one back per event: further presses while it slides out are ignored, so a double press can
// neither run past the end of the queue nor close the popup twice. A step that comes due after its popup has
// closed does nothing, and a popup closes once and destroys its own view only.
class HistoricalEventsHappenControl : public engine::Component
{
public:
    using EventList = std::vector<std::shared_ptr<HistoricalEventsDefine::Data>>;

    static constexpr const char* m_prefabPath = "Prefabs/UI/HistoricalEventsHappen";
    static constexpr const char* kDialogueFunction = "DialogueControl.ShowEventDialogue";
    // Every picture stands this many units high.
    static constexpr float kPictureHeight = 256;
    static constexpr float kSlideTime = 0.5f;
    // Real time from a back to the next line, event or close.
    static constexpr float kBackWait = 0.3f;
    static constexpr engine::Vector3 kBottomOut{0, -500, 0};
    static constexpr engine::Vector3 kBottomIn{0, -158, 0};
    static constexpr engine::Vector3 kImageOut{-500, 0, 0};
    static constexpr engine::Vector3 kImageIn{0, 40, 0};

    engine::Ref<engine::GameObject> m_buttonBack;
    engine::Ref<engine::GameObject> m_bottom;
    engine::Ref<engine::GameObject> m_image;
    engine::Ref<engine::GameObject> m_text;
    // The manager's queue itself, so that events fired while the popup is open are shown by it too.
    EventList* m_listHappen = nullptr;
    // The lines of the current event still to show.
    std::vector<HistoricalEventsDefine::DialogueData> m_listDialogue;

    // Opens the popup over the queue and shows its first event. Nothing for an empty queue, or while the popup is
    // open (it shows the queued events in turn). False when the popup cannot open.
    static bool Show(EventList& listHappen);
    // The popup that Show opened last, while it is open; null otherwise.
    static HistoricalEventsHappenControl* Instance();

    void Init(EventList& listHappen);
    // The next event of the queue; with none left the popup closes.
    void ShowOneEvent();
    // The next line of the current event, or on to the next event or the close.
    void ShowDialogue();
    void OnEnter();
    void OnExit();
    void OnButtonBack(engine::GameObject* go);
    void OnBack();
    // Closes the popup, once, and hands on to the manager.
    void UnInitialize();
    static void VoidFunction() {}

protected:
    void OnDestroy() override;

private:
    static engine::Ref<HistoricalEventsHappenControl>& InstanceRef();
    // The picture at its own size, scaled to kPictureHeight.
    void FitPicture();
    bool IsOpen() const;
    void ReleaseBackKey();

    // A back has been taken and its step is pending; backs are ignored until the next event is shown.
    bool m_backTaken = false;
    bool m_escapePushed = false;
    bool m_closed = false;
};
