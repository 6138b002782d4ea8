/*
 * Walks a research subject's state, dumps its checksum and decides whether its icon shows.
 */
#include "game/entitytypes/player/ResearchSubject.h"

#include "engine/foundation/files/File.h"

namespace Velk
{

void ResearchSubject::DescribeState(Fields& fields)
{
    IPlayerOwned::DescribeState(fields);
    IResearchSubject::DescribeState(fields);
}

void ResearchSubject::WriteSyncDump(File& file)
{
    file.Printf("ResearchSubject:%d\n", int(GetCheckSum()));
}

// Returns null while the artifact is missing, so callers must handle having no icon.
const Brush* ResearchSubject::GetHUDIcon() const
{
    return IsArtifactMissing() ? nullptr : IHUD::GetHUDIcon();
}

} // namespace Velk
