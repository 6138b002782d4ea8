#pragma once

// Errors are reported, not thrown: the operation says what is wrong and goes on with an unchanged or empty value.
// Messages carry their own line ends. Any thread may report.

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/Format.h"

namespace Velk
{

using ErrorMessage = FixedString<2000>;

/// Takes every report, in place of the debugger output, the log and the display.
class ErrorHandler
{
public:
    virtual ~ErrorHandler() = default;
    virtual void HandleError(StringView message) = 0;
};

/// Keeps a copy of every report.
class ErrorLog
{
public:
    virtual ~ErrorLog() = default;
    virtual void LogError(StringView message) = 0;
};

/// Shows a report to the user.
class ErrorDisplay
{
public:
    virtual ~ErrorDisplay() = default;
    virtual void ShowError(StringView title, StringView text) = 0;
};

/// Where reports go. A host sets its hooks while no other thread runs; none is owned.
struct ErrorHooks
{
    ErrorHandler* handler = nullptr;
    ErrorLog* log = nullptr;
    ErrorDisplay* display = nullptr;
    bool isDisplayEnabled = true; ///< Follows "ShowErrors" once the settings are in force.
};

ErrorHooks& GetErrorHooks();

void ReportFormatted(FormatText format, FormatArguments arguments);

template<class... Arguments>
void ReportError(FormatText format, const Arguments&... arguments)
{
    ReportFormatted(format, MakeFormatArguments(arguments...));
}

/// For what is less serious. It takes the same way as an error.
template<class... Arguments>
void ReportWarning(FormatText format, const Arguments&... arguments)
{
    ReportError(format, arguments...);
}

} // namespace Velk
