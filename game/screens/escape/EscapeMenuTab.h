#pragma once

namespace Velk
{

/// The tabs of the escape menu that others may choose: the rest are chosen by their own buttons.
enum class EscapeMenuTab
{
    Invalid = -1,
    QuitGame,
    SaveGame,
    LoadGame,
    NetworkStatus,
    Count
};

} // namespace Velk
