#pragma once

#include "engine/foundation/records/Archive.h"

#include <cstdint>

namespace Velk
{

/// The base of an archive that only takes writes: every read leaves its value as it was, and no input is left.
class WriteOnlyArchive : public Archive
{
public:
    void ReadColor(Label, Color&) override {}
    void ReadRectangle(Label, Rectangle&) override {}
    void ReadSize(Label, Size&) override {}
    void ReadPoint(Label, Point&) override {}
    void ReadQuaternion(Label, Quaternion&) override {}
    void ReadMatrix44(Label, Matrix44&) override {}
    void ReadMatrix33(Label, Matrix33&) override {}
    void ReadVector3(Label, Vector3&) override {}
    void ReadString(Label, StringBuffer) override {}
    void ReadBool(Label, bool&) override {}
    void ReadDouble(Label, double&) override {}
    void ReadFloat(Label, float&) override {}
    void ReadUnsignedInt(Label, std::uint32_t&) override {}
    void ReadInt(Label, int&) override {}
    void ReadArchivable(Label, Archivable&) override {}

    std::int64_t GetRemainingInput() const override { return 0; }
};

} // namespace Velk
