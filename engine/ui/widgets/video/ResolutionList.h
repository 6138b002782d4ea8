#pragma once

#include "engine/ui/widgets/video/VideoModeList.h"

#include <optional>

namespace Velk
{

/// The full-screen sizes that the game fits into, at the refresh rate of the user's settings.
class ResolutionList final : public VideoModeList
{
public:
    ResolutionList() : VideoModeList(u"ResolutionList", u"ResolutionList_TextList") {}

    std::optional<Size> GetSelectedSize() const;

private:
    void AddRows() override;
};

} // namespace Velk
