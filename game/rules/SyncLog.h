#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/files/File.h"

namespace Velk
{

/// The synchronisation log of the running game, open only while the developer logs a game's sums. The game opens it;
/// the simulation adds lines of its own, which show where two peers' decisions parted.
class SyncLog : public GlobalSystem<SyncLog>
{
public:
    /// Borrowed; null for none. A closed file writes nothing.
    void SetFile(File* logFile) { file = logFile; }

    /// For the owner of the file, before it goes.
    void Forget(const File& logFile)
    {
        if (file == &logFile)
            file = nullptr;
    }

    bool IsOpen() const { return file && *file; }

    /// Writes nothing while no log is open, or where the system is not built.
    template<class... Arguments>
    static void Printf(FormatText format, const Arguments&... arguments)
    {
        if (SyncLog* log = Find(); log && log->IsOpen())
            log->file->Printf(format, arguments...);
    }

private:
    File* file = nullptr;
};

} // namespace Velk
