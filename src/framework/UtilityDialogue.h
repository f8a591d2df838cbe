#pragma once

#include "framework/Callback.h"

#include <string>

// The dialogue line of Utility: the scripts show one line of a general and call back when it is closed.
struct UtilityDialogue
{
    // The Lua function that shows the line.
    static constexpr const char* kShowFunction = "DialogueControl.ShowSingleWordWithCallback";

    // The callback of the last ShowSingleWord; it stays until the next one replaces it.
    static inline Callback<> m_dialogCallback;

    // Stores the callback and asks the scripts to show the line with (generalName, message, pos).
    static void ShowSingleWord(const std::string& generalName, const std::string& message, int pos,
                               Callback<> callback);
    // Runs the stored callback, when there is one; the scripts call it when the line closes.
    static void OnDialogCallback();
};
