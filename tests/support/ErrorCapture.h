#pragma once

#include "engine/foundation/errors/Errors.h"

#include <mutex>
#include <string>
#include <vector>

namespace Velk
{

/// Collects every report while it lives, and fails the running test on each one that nobody took.
class ErrorCapture final : private ErrorHandler
{
public:
    ErrorCapture();
    ~ErrorCapture() override;

    /// The reports since the last call, in UTF-8.
    std::vector<std::string> Take();

private:
    void HandleError(StringView message) override;

    ErrorHandler* previousHandler = nullptr;
    std::mutex mutex;
    std::vector<std::string> messages;
};

} // namespace Velk
