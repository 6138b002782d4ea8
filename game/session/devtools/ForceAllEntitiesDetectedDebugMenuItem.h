#pragma once

#include "engine/core/debug/BoolDebugMenuItem.h"

namespace Velk
{

class DebugMenuContext;
struct PlayerOrbitBodyInfo;

/// The player learns who owns the body now, and when that is news to it, what the body holds.
void RefreshOwnerKnowledge(PlayerOrbitBodyInfo& info);

/// The switch "All Entities Detected", which also brings every player's knowledge of every orbit body up to date at
/// once, rather than at the next sensor pass.
class ForceAllEntitiesDetectedDebugMenuItem final : public BoolDebugMenuItem
{
public:
    /// Each borrowed.
    ForceAllEntitiesDetectedDebugMenuItem(DebugMenuContext& context, bool& value)
        : BoolDebugMenuItem(u"All Entities Detected", value), context(context)
    {}

    void Activate(bool isForward) override;

private:
    DebugMenuContext& context;
};

} // namespace Velk
