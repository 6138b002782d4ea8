#include "tests/support/ErrorCapture.h"

#include "engine/foundation/text/Utf.h"

#include <gtest/gtest.h>

#include <utility>

namespace Velk
{

ErrorCapture::ErrorCapture() : previousHandler(GetErrorHooks().handler)
{
    GetErrorHooks().handler = this;
}

ErrorCapture::~ErrorCapture()
{
    GetErrorHooks().handler = previousHandler;
    for (const std::string& message : messages)
        ADD_FAILURE() << "Unexpected report: " << message;
}

std::vector<std::string> ErrorCapture::Take()
{
    const std::lock_guard lock(mutex);
    return std::exchange(messages, {});
}

void ErrorCapture::HandleError(StringView message)
{
    const std::lock_guard lock(mutex);
    messages.push_back(ToUtf8(message));
}

} // namespace Velk
