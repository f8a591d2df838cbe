#pragma once

#include <stdexcept>

// A slot file or template that cannot be read or written as it stands; the text says what and where.
class RecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
