#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Velk
{

/// Sets an environment variable, or with a null value removes it, and puts the old state back in the end.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const char* value) : name(name)
    {
        if (const char* current = std::getenv(name))
            previous = current;
        Set(value);
    }

    ~ScopedVariable() { Set(previous ? previous->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    void Set(const char* value) { value ? setenv(name, value, true) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> previous;
};

} // namespace Velk
