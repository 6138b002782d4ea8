/*
 * Formats an error and gives it to the handler alone if one is set, else to the debugger, the log
 * and the display in turn.
 */
#include "engine/foundation/errors/Errors.h"

#include "engine/foundation/text/StringUtilities.h"
#include "engine/foundation/text/Utf.h"
#include "platform/os/Console.h"

namespace Velk
{
namespace
{

// Initialised at compile time, so errors can be reported even while other globals are being
// constructed.
constinit ErrorHooks hooks;

} // namespace

ErrorHooks& GetErrorHooks()
{
    return hooks;
}

void ReportFormatted(FormatText format, FormatArguments arguments)
{
    ErrorMessage message;
    message.GetBuffer().FormatAt(0, format, arguments);

    if (hooks.handler)
        return hooks.handler->HandleError(message);

    Os::WriteDebuggerOutput(ToUtf8(message));
    if (hooks.log)
        hooks.log->LogError(message);
    if (hooks.display && hooks.isDisplayEnabled)
    {
        // Done last, since it changes the message that the log has read.
        StringReplace(message, u"\n", u"\r\n");
        hooks.display->ShowError(u"Error", message);
    }
}

} // namespace Velk
