#pragma once

#include "engine/ui/widgets/video/VideoModeList.h"

#include <optional>

namespace Velk
{

/// The kinds of multisampling, of up to four samples, that go with the device's present formats.
class MultiSampleTypeList final : public VideoModeList
{
public:
    MultiSampleTypeList() : VideoModeList(u"MultiSampleTypeList", u"MultiSampleTypeList_TextList") {}

    std::optional<MultiSampleType> GetSelectedType() const;

private:
    void AddRows() override;
};

} // namespace Velk
