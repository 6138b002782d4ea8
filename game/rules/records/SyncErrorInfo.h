#pragma once

namespace Velk
{

class Fields;

/// What the host found when two players' checksums for one stretch of ticks differed. Every peer receives it and
/// writes its own state file for the tick. It travels in the command that tells them.
struct SyncErrorInfo
{
    void Describe(Fields& fields);

    bool isDetected = false;
    int playerIndexA = -1; ///< The player whose checksum was taken as the reference.
    int playerIndexB = -1; ///< The player whose checksum differed from it.
    int tick = -1;         ///< The tick that the differing player reported.
};

} // namespace Velk
