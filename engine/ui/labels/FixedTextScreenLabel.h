#pragma once

#include "engine/ui/definitions/StringId.h"
#include "engine/ui/labels/ScreenLabel.h"

namespace Velk
{

/// A label whose definition names its text too.
class FixedTextScreenLabel : public ScreenLabel
{
public:
    explicit FixedTextScreenLabel(StringView name = {});

    void Describe(Fields& fields) override;

private:
    StringId text;
};

} // namespace Velk
