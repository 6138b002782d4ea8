/*
 * Breaks compound values down into runs of single ReadFloat, ReadInt, WriteFloat and WriteInt
 * calls on the encoding behind the class. The caller's labels are dropped and the parts carry
 * empty ones, so position alone tells values apart. Each reader must therefore take its parts in
 * the order in which the writer of the same type puts them. Nested records are handed this same
 * archive and continue the one run of values.
 */
#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Quaternion.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Archive.h"

namespace Velk
{

/// What the encodings without labels have in common: a compound value is its floats or ints in a row, and a nested
/// record is just its own values. `Base` is Archive or a class derived from it.
template<class Base>
class UnlabelledArchive : public Base
{
public:
    using Base::Base;

    bool WritesLabels() const final { return false; }

    void ReadColor(Label, Color& value) final { ReadFloats(value.red, value.green, value.blue, value.alpha); }
    void ReadRectangle(Label, Rectangle& value) final { ReadInts(value.left, value.top, value.right, value.bottom); }
    void ReadSize(Label, Size& value) final { ReadInts(value.width, value.height); }
    void ReadPoint(Label, Point& value) final { ReadInts(value.x, value.y); }
    void ReadQuaternion(Label, Quaternion& value) final { ReadFloats(value.x, value.y, value.z, value.w); }
    void ReadVector3(Label, Vector3& value) final { ReadFloats(value.x, value.y, value.z); }
    // Nothing marks where the record starts or ends, so one that reads fewer or more values than
    // were written shifts everything read after it.
    void ReadArchivable(Label, Archivable& record) final { record.Read(*this); }

    void ReadMatrix44(Label, Matrix44& value) final
    {
        for (Matrix44::Row& row : value.rows)
            ReadFloats(row[0], row[1], row[2], row[3]);
    }

    void ReadMatrix33(Label label, Matrix33& value) final
    {
        // Pointers, because a braced list holds const copies of its elements: a list of the
        // vectors themselves would give ReadVector3 nothing that it could write to.
        for (Vector3* row : {&value.right, &value.up, &value.forward})
            ReadVector3(label, *row);
    }

    void WriteColor(Label, const Color& value) final { WriteFloats(value.red, value.green, value.blue, value.alpha); }
    void WriteSize(Label, const Size& value) final { WriteInts(value.width, value.height); }
    void WritePoint(Label, const Point& value) final { WriteInts(value.x, value.y); }
    void WriteQuaternion(Label, const Quaternion& value) final { WriteFloats(value.x, value.y, value.z, value.w); }
    void WriteVector3(Label, const Vector3& value) final { WriteFloats(value.x, value.y, value.z); }
    void WriteArchivable(Label, const Archivable& record) final { record.Write(*this); }

    void WriteRectangle(Label, const Rectangle& value) final
    {
        WriteInts(value.left, value.top, value.right, value.bottom);
    }

    void WriteMatrix44(Label, const Matrix44& value) final
    {
        for (const Matrix44::Row& row : value.rows)
            WriteFloats(row[0], row[1], row[2], row[3]);
    }

    void WriteMatrix33(Label label, const Matrix33& value) final
    {
        for (const Vector3& row : {value.right, value.up, value.forward})
            WriteVector3(label, row);
    }

private:
    // The comma fold runs from left to right, so the order of the arguments is the order in the
    // data: a Vector3 takes x, then y, then z. The base depends on a template parameter, so its
    // members are found only through `this->`.
    void ReadFloats(auto&... parts) { (this->ReadFloat({}, parts), ...); }
    void ReadInts(auto&... parts) { (this->ReadInt({}, parts), ...); }
    void WriteFloats(auto... parts) { (this->WriteFloat({}, parts), ...); }
    void WriteInts(auto... parts) { (this->WriteInt({}, parts), ...); }
};

} // namespace Velk
