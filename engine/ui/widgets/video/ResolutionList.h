#pragma once

#include "engine/ui/widgets/video/VideoModeList.h"

#include <optional>

namespace Velk
{

/// The full-screen sizes that the game fits into, at the refresh rate of the user's settings or at a rate that the
/// display does not report. A display without a mode at the settings' rate offers each of its sizes once.
class ResolutionList final : public VideoModeList
{
public:
    ResolutionList() : VideoModeList(u"ResolutionList", u"ResolutionList_TextList") {}

    std::optional<Size> GetSelectedSize() const;

    /// The modes of the rows, in their order.
    static DynamicVector<DisplayMode> GetOfferedModes();

    /// The size of the row that a refill selects: the settings' size where it is offered, else the last offered.
    static std::optional<Size> GetChosenSize();

private:
    void AddRows() override;
};

} // namespace Velk
