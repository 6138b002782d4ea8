/*
 * Follows reported warnings and errors to standard error, the log and the display, and shows that
 * a handler, while one is installed, receives them instead of the log and display.
 */
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/Utf.h"
#include "tests/support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using testing::ElementsAre;

struct Host : ErrorLog, ErrorDisplay
{
    Host() { GetErrorHooks() = {.log = this, .display = this}; }
    // The hooks hold plain pointers to this object, so they are cleared before it goes.
    ~Host() override { GetErrorHooks() = {}; }

    void LogError(StringView message) override { logged += ToUtf8(message); }
    void ShowError(StringView title, StringView text) override { shown += ToUtf8(title) + ": " + ToUtf8(text); }

    std::string logged;
    std::string shown;
};

TEST(Errors, ReachTheDebuggerTheLogAndAnEnabledDisplay)
{
    Host host;
    testing::internal::CaptureStderr();
    // The argument contains a conversion of its own, which must come out as text and not be
    // formatted a second time.
    ReportWarning("bad %s\n", "%d.mesh");
    GetErrorHooks().isDisplayEnabled = false;
    ReportError("worse");

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "bad %d.mesh\nworse");
    EXPECT_EQ(host.logged, "bad %d.mesh\nworse");
    // The display gets Windows line ends, and nothing of the second message, as it was disabled by
    // then.
    EXPECT_EQ(host.shown, "Error: bad %d.mesh\r\n");
}

TEST(Errors, AHandlerTakesThemAloneCutToLength)
{
    Host host;
    ErrorCapture handler;
    ReportError("%s", std::string(2500, 'x'));

    EXPECT_THAT(handler.Take(), ElementsAre(std::string(1999, 'x')));
    EXPECT_EQ(host.logged + host.shown, "");
}

} // namespace
} // namespace Velk
