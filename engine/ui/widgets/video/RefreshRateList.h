#pragma once

#include "engine/ui/widgets/video/VideoModeList.h"

#include <optional>

namespace Velk
{

/// The refresh rates of the full-screen size that the resolution list chooses: the user's settings' where the display
/// offers it.
class RefreshRateList final : public VideoModeList
{
public:
    RefreshRateList() : VideoModeList(u"RefreshRateList", u"RefreshRateList_TextList") {}

    /// Hertz.
    std::optional<int> GetSelectedRate() const;

private:
    void AddRows() override;
};

} // namespace Velk
