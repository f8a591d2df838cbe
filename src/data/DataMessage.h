#pragma once

#include <string>

// One message text of the message sheet.
struct DataMessage
{
    // The name of the text's element; the key.
    std::string Name;
    std::string Value;
};
