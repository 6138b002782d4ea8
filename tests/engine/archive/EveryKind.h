/*
 * Provides the sample record that the archive tests write, read back and compare. MakeFilled
 * supplies known values, Describe passes them to an archive in a fixed order, and the defaulted
 * comparison tells whether a copy came back whole. The tests spell out the resulting bytes, bit
 * counts and check sums, so a change to the fields, their order or their values has to be carried
 * into those expectations.
 */
#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Quaternion.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"

#include <cstdint>

namespace Velk
{

/// A record with one value of each kind that an archive holds.
struct EveryKind : Record
{
    struct Level : SingleLineRecord
    {
        void Describe(Label label, Fields& fields) override { fields(label, number); }
        bool operator==(const Level&) const = default;

        int number = 0;
    };

    /// No member has its default, and plain text holds every one exactly.
    static EveryKind MakeFilled()
    {
        EveryKind record;
        // 5 is 101 in binary, so it fits the three bits that Describe gives it.
        record.bits = 5;
        record.color = {1.0f, 0.0f, 0.0f, 1.0f};
        record.rectangle = {10, 20, 110, 70};
        record.size = {3, 4};
        record.point = {-1, 2};
        record.quaternion = {0.0f, 0.5f, -1.0f, 2.0f};
        record.matrix44[3] = {2.0f, 0.5f, -1.0f, 1.0f};
        record.matrix33.up = {0.5f, 2.0f, -1.0f};
        record.vector = {1.0f, -1.0f, 0.5f};
        // é lies outside ASCII but below 0x100, so it also survives the bit stream, which keeps
        // one byte of each character.
        record.text = u"a é";
        record.flag = true;
        record.precise = -2.5;
        record.scale = 1.0f;
        // All 32 bits are set. The value lies above the largest int, so a detour through a signed
        // number would show in text.
        record.mask = 4294967295;
        record.level.number = 9;
        record.count = -7;
        return record;
    }

    // Reading and writing share this one description, so the order cannot differ between them.
    void Describe(Fields& fields) override
    {
        // The width of 3 matters to the bit stream; the binary file stores a full word.
        fields.Bits("Bits", bits, 3);
        fields("Color", color);
        fields("Rectangle", rectangle);
        fields("Size", size);
        fields("Point", point);
        fields("Quaternion", quaternion);
        fields("Matrix44", matrix44);
        fields.Nested("Inner", [&] {
            fields("Matrix33", matrix33);
            fields("Vector", vector);
        });
        fields("Text", text);
        fields("Flag", flag);
        fields("Precise", precise);
        fields("Scale", scale);
        fields("Mask", mask);
        fields("Level", level);
        fields("Count", count);
    }

    // Compares every member, so a new one takes part by itself. It still has to be added to
    // Describe and MakeFilled, or a copy that loses it would go unnoticed.
    bool operator==(const EveryKind&) const = default;

    std::uint32_t bits = 0;
    Color color;
    Rectangle rectangle;
    Size size;
    Point point;
    Quaternion quaternion;
    Matrix44 matrix44;
    Matrix33 matrix33;
    Vector3 vector;
    FixedString<16> text;
    bool flag = false;
    double precise = 0.0;
    float scale = 0.0f;
    std::uint32_t mask = 0;
    Level level;
    int count = 0;
};

} // namespace Velk
