#pragma once

#include "game/session/devtools/ContextDebugMenuItem.h"

namespace Velk
{

class DebugMenuContext;

class StoreCameraPosDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

class ResetCameraAnglesDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

/// A shake from the selection's primary entity.
class ShakeCameraDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

} // namespace Velk
