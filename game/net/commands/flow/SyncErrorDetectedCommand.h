#pragma once

#include "game/net/commands/Command.h"
#include "game/rules/records/SyncErrorInfo.h"

namespace Velk
{

/// The host's finding that two peers' checksums differ, which every peer handles at the same tick.
class SyncErrorDetectedCommand final : public Command
{
public:
    SyncErrorDetectedCommand() : Command(CommandId::SyncErrorDetected) {}

    /// "info".
    void Describe(Fields& fields) override;

    /// Only the host finds one.
    void Execute(CommandSystem& commands) override;

    SyncErrorInfo info;
};

} // namespace Velk
