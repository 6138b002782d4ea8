#pragma once

namespace Velk
{

/// The pages of the NPC screen.
enum class NPCScreenPage
{
    Invalid = -1,
    Pirates,
    Market,
    Count
};

} // namespace Velk
