#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// The pacts that two players can hold, each apart from the others.
enum class AllianceType
{
    Invalid = -1,
    Trade,
    ExternalVision,
    InternalVision,
    CeaseFire,
    PeaceTreaty,
    Count
};

constexpr EnumNames<AllianceType> NamesOf(AllianceType)
{
    return {"Trade", "ExternalVision", "InternalVision", "CeaseFire", "PeaceTreaty"};
}

/// The string identifier of the pact's name; empty for Invalid.
constexpr StringView GetAllianceTypeNameStringId(AllianceType type)
{
    switch (type)
    {
    case AllianceType::Trade:
        return u"IDSAllianceTypeNameTrade";
    case AllianceType::ExternalVision:
        return u"IDSAllianceTypeNameExternalVision";
    case AllianceType::InternalVision:
        return u"IDSAllianceTypeNameInternalVision";
    case AllianceType::CeaseFire:
        return u"IDSAllianceTypeNameCeaseFire";
    case AllianceType::PeaceTreaty:
        return u"IDSAllianceTypeNamePeaceTreaty";
    default:
        return {};
    }
}

} // namespace Velk
