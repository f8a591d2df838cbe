#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/Singleton.h"

#include <map>
#include <string>

// The open views, keyed by the path of the template each was made from. Views are made below "UI Root" and named
// after the last segment of their path ("Prefabs/UI/ScrollViewPanel" gives "ScrollViewPanel"). A hidden view
// stays open and comes back with the next ShowView of its name; a view destroyed by other code counts as closed.
class UIManager : public Singleton<UIManager>
{
public:
    UIManager() = default;

    std::map<std::string, engine::Ref<engine::GameObject>> m_dicUIView;

    // The object "UI Root", looked up again whenever the one held is gone.
    engine::GameObject* UIRoot();

    // The open view of that name activated (not re-created, moved or brought to the front), else a new one from
    // the template at that path; null with an error log when there is no such template.
    engine::GameObject* ShowView(const std::string& name);
    // Deactivates the open view; other names do nothing.
    void HideView(const std::string& name);
    // Closes and destroys the view, then lets the engine drop the assets nothing refers to any more.
    void DestroyView(const std::string& name);
    // Closes and destroys the view held under the first name that holds it (no asset unload); a view not held
    // is logged.
    void DestroyView(engine::GameObject* view);
    // Destroys every open view (no asset unload).
    void DestroyAllView();
    // The open view of that name, or null.
    engine::GameObject* GetView(const std::string& viewName);

private:
    // The entry of an open view; an entry whose view was destroyed elsewhere is dropped and gives null.
    engine::GameObject* OpenView(const std::string& name);

    std::string m_uiRootName = "UI Root";
    engine::Ref<engine::GameObject> m_uiRoot;
};
