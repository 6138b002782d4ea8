/*
 * Turns both directions of archiving into one call of Describe: the Fields made here, reading or
 * writing, decides which way values move.
 */
#include "engine/foundation/records/Record.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void Record::Read(Archive& archive)
{
    Fields fields = Fields::Reading(archive);
    Describe(fields);
}

void Record::Write(Archive& archive) const
{
    Fields fields = Fields::Writing(archive);
    // The cast relies on Describe changing nothing while its fields are writing.
    const_cast<Record&>(*this).Describe(fields);
}

void SingleLineRecord::Read(Label label, Archive& archive)
{
    Fields fields = Fields::Reading(archive);
    Describe(label, fields);
}

void SingleLineRecord::Write(Label label, Archive& archive) const
{
    Fields fields = Fields::Writing(archive);
    const_cast<SingleLineRecord&>(*this).Describe(label, fields);
}

} // namespace Velk
