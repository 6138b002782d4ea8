#pragma once

#include "game/screens/options/OptionTabContentWindow.h"

namespace Velk
{

/// The cinematics tab: whether a new game opens with its cinematic. No reset covers it.
class CinematicOptionsTabContentWindow final : public OptionTabContentWindow
{
public:
    explicit CinematicOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef);
};

} // namespace Velk
