#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"

namespace Velk
{

class NOXClient;

/// A notice over the online lobby's host pages while the lobby client tests whether this computer can be reached as
/// a game host; nothing at other times.
class NOXTestGameHostingStatusWindow final : public ScreenWindow
{
public:
    /// The client is borrowed.
    explicit NOXTestGameHostingStatusWindow(const NOXClient& client);

    /// "area", "fontId", "isTestingStringId".
    void Describe(Fields& fields) override;

private:
    void Render(Point cursor) override;

    const NOXClient& client;
    FontId fontId = FontId::Invalid;
    StringId isTestingStringId;
};

} // namespace Velk
