#include "framework/UtilityDialogue.h"

#include "framework/LuaFunctionHelper.h"

#include <utility>

void UtilityDialogue::ShowSingleWord(const std::string& generalName, const std::string& message, int pos,
                                     Callback<> callback)
{
    m_dialogCallback = std::move(callback);
    LuaFunctionHelper::CallFunction(kShowFunction, generalName, message, pos);
}

void UtilityDialogue::OnDialogCallback()
{
    // A copy: the callback may show the next line, which replaces the stored one while it runs.
    Callback<> callback = m_dialogCallback;
    if (callback) {
        callback();
    }
}
