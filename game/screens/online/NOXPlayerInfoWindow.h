#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/painter/PaintRecords.h"
#include "game/net/transport/lobby/records/NOXPlayerInfo.h"

namespace Velk
{

/// Supplies the record that a NOXPlayerInfoWindow shows.
class NOXPlayerInfoWindowCallback
{
public:
    virtual ~NOXPlayerInfoWindowCallback() = default;

    /// Read in every frame.
    virtual const NOXPlayerInfo& GetPlayerInfo() const = 0;
};

/// What the online lobby service knows of one player: where the player is, the latency to them, the channel or game
/// they are in and their game counts. Only the rows that the player's status has are shown.
class NOXPlayerInfoWindow final : public ScreenWindow, private ScreenLabelCallback
{
public:
    /// The callback is borrowed.
    explicit NOXPlayerInfoWindow(const NOXPlayerInfoWindowCallback& callback);
    ~NOXPlayerInfoWindow() override;

    /// "area", the labels and their values, the texts of the statuses under "statusStringId-%s", then
    /// "gameCountsTextFormat".
    void Describe(Fields& fields) override;

    const ScreenLabel& GetChannelNameLabel() const { return channelName; }
    const ScreenLabel& GetGameNameLabel() const { return gameName; }
    const ScreenLabel& GetLatencyLabel() const { return latency; }
    const ScreenLabel& GetGameCountsLabel() const { return gameCounts; }

private:
    void Render(Point cursor) override;
    WindowText GetLabelText(const ScreenLabel& label) const override;
    Color GetLabelTextColor(const ScreenLabel& label) const override;

    const NOXPlayerInfoWindowCallback& callback;
    FixedTextScreenLabel statusLabel{u"statusLabel"};
    ScreenLabel status{u"status", *this};
    FixedTextScreenLabel latencyLabel{u"latencyLabel"};
    ScreenLabel latency{u"latency", *this};
    FixedTextScreenLabel channelNameLabel{u"channelNameLabel"};
    ScreenLabel channelName{u"channelName", *this};
    FixedTextScreenLabel gameNameLabel{u"gameNameLabel"};
    ScreenLabel gameName{u"gameName", *this};
    FixedTextScreenLabel gameCountsLabel{u"gameCountsLabel"};
    ScreenLabel gameCounts{u"gameCounts", *this};

    // Made in each frame from the record.
    NOXPlayerInfoStatus shownStatus = NOXPlayerInfoStatus::NotLoggedIn;
    WindowText latencyText;
    Color latencyColor;
    WindowText gameCountsText;

    EnumArray<NOXPlayerInfoStatus, StringId> statusStringIds;
    StringId gameCountsTextFormat;
};

} // namespace Velk
