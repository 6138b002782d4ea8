/*
 * Links the live scopes of each thread into a list through `outer`, innermost at the head, and
 * gathers their details on request.
 */
#include "engine/foundation/errors/ReportScope.h"

#include <cassert>

namespace Velk
{
namespace
{

constinit thread_local const ReportScope* innermost = nullptr;

} // namespace

ReportScope::ReportScope() : outer(innermost)
{
    innermost = this;
}

ReportScope::~ReportScope()
{
    assert(innermost == this);
    innermost = outer;
}

ReportDetails ReportScope::GetDetails()
{
    ReportDetails details;
    AddOutermostFirst(innermost, details);
    return details;
}

void ReportScope::AddOutermostFirst(const ReportScope* scope, ReportDetails& details)
{
    if (!scope)
        return;
    // Recursing before adding lets an inner scope overwrite what an outer one set.
    AddOutermostFirst(scope->outer, details);
    scope->AddDetails(details);
}

} // namespace Velk
