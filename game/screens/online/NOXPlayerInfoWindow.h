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
    const ScreenLabel& GetLatencyLabel() const { return latency; }

private:
    void Render(Point cursor) override;
    WindowText GetLabelText(const ScreenLabel& label) const override;
    Color GetLabelTextColor(const ScreenLabel& label) const override;

    const NOXPlayerInfoWindowCallback& callback;
    FixedTextScreenLabel statusLabel;
    ScreenLabel status{*this};
    FixedTextScreenLabel latencyLabel;
    ScreenLabel latency{*this};
    FixedTextScreenLabel channelNameLabel;
    ScreenLabel channelName{*this};
    FixedTextScreenLabel gameNameLabel;
    ScreenLabel gameName{*this};
    FixedTextScreenLabel gameCountsLabel;
    ScreenLabel gameCounts{*this};

    // Made in each frame from the record.
    NOXPlayerInfoStatus shownStatus = NOXPlayerInfoStatus::NotLoggedIn;
    WindowText latencyText;
    Color latencyColor;
    WindowText gameCountsText;

    EnumArray<NOXPlayerInfoStatus, StringId> statusStringIds;
    StringId gameCountsTextFormat;
};

} // namespace Velk
