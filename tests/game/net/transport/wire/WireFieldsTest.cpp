/*
 * Checks the byte layout that one Describe method gives for both writing and reading, and the
 * message header around it. Beacon is a small record with text, padding, an array, a float and an
 * end point, and GetBeaconBytes spells out its 32 bytes by hand. Other tests damage or shorten
 * such bytes to see what the reader refuses.
 */
#include "engine/foundation/text/FixedString.h"
#include "game/net/transport/wire/GameOptionsLayout.h"
#include "game/net/transport/wire/Message.h"
#include "game/net/transport/wire/WireFields.h"
#include "game/rules/records/GameOptions.h"
#include "tests/support/Printers.h"
#include "tests/support/network/RawBytes.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

struct Beacon
{
    static constexpr std::uint32_t kind = 7;

    // The order of these calls is the layout, for both directions. Align fills the gap after the
    // single byte of isLit, so that the offsets start at byte 12.
    void Describe(WireFields& wire)
    {
        wire(name);
        wire(isLit);
        wire.Align();
        wire(offsets);
        wire(brightness);
        wire(keeper);
    }

    bool operator==(const Beacon&) const = default;

    FixedString<5> name;
    bool isLit = false;
    std::array<int, 2> offsets = {};
    float brightness = 0.0f;
    Os::EndPoint keeper;
};

const Beacon beacon = {u"Ω", true, {-2, 0x01020304}, 1.5f, {6112, {192, 168, 0, 7}}};

RawBytes GetBeaconBytes()
{
    // The text takes 5 units of two bytes, of which one is used. Then come 1 and a padding byte,
    // -2 and 0x01020304 with the low byte first, 1.5 as 0x3FC00000, and port 6112 as 0x17E0 in
    // four bytes before the address.
    return Octets({0xA9, 0x03}) + Zeros(8) + Octets({1, 0}) + Octets({0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1}) +
           Octets({0, 0, 0xC0, 0x3F}) + Octets({0xE0, 0x17, 0, 0, 192, 168, 0, 7});
}

TEST(WireFieldsTest, OneDescriptionWritesAndReadsTheLittleEndianLayout)
{
    EXPECT_EQ(RawBytes(EncodeRecord(beacon)), GetBeaconBytes());
    EXPECT_EQ(DecodeRecord<Beacon>(GetBeaconBytes()), beacon);
}

TEST(WireFieldsTest, WhatALongerTextLeftBehindIsNotSent)
{
    Beacon renamed = beacon;
    // The longer name may leave letters behind the new terminator, and these must go out as zeros.
    renamed.name = u"pass";
    renamed.name = u"Ω";
    EXPECT_EQ(RawBytes(EncodeRecord(renamed)), GetBeaconBytes());
}

TEST(WireFieldsTest, AnUnterminatedTextEndsWithItsFieldAndAnyByteButZeroIsTrue)
{
    // Five letters fill the field with no terminator, so the last gives way to one. 0x80 counts as
    // true, and the 0xFF in the padding is ignored.
    const auto read = DecodeRecord<Beacon>(TextField(u"abcde", 5) + Octets({0x80, 0xFF}) + Zeros(20));
    EXPECT_EQ(read, (Beacon{.name = u"abcd", .isLit = true}));
}

TEST(WireFieldsTest, EveryShortenedRecordIsRefused)
{
    const RawBytes bytes = GetBeaconBytes();
    for (int length = 0; length < std::ssize(bytes); ++length)
        EXPECT_EQ(DecodeRecord<Beacon>(ByteSpan(bytes).first(length)), std::nullopt) << length;
}

TEST(WireFieldsTest, GameOptionsTakeThirtyTwoBytesAndCarryAnyPace)
{
    GameOptions options;
    const RawBytes paces = Words({0, 2, -1, 1, 9, 2});
    // The first word and the two 0xFF bytes have no place in the options, so they are written back
    // as zeros. The paces return unchanged, even -1 and 9.
    const RawBytes received = Words({0xDEAD}) + Octets({0, 1, 0xFF, 0xFF}) + paces;
    WireFields reader = WireFields::Reading(received);
    DescribeGameOptions(reader, options);
    EXPECT_FALSE(options.arePiratesActive);
    EXPECT_EQ(options.researchSpeed, GameSpeed::Invalid);
    EXPECT_EQ(options.fleetSupplyScalar, FleetSupply::Large);

    ByteVector sent;
    WireFields writer = WireFields::Writing(sent);
    DescribeGameOptions(writer, options);
    EXPECT_EQ(RawBytes(sent), Zeros(4) + Octets({0, 1, 0, 0}) + paces);
}

TEST(MessageTest, TheHeaderHoldsTheKindAndTheWholeSize)
{
    // The size of 40 counts the 8 bytes of the header as well as the 32 of the record.
    const RawBytes bytes = Words({7, 40}) + GetBeaconBytes();
    EXPECT_EQ(RawBytes(EncodeMessage(beacon)), bytes);

    const auto message = ReceivedMessage::Parse(bytes);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetKind<int>(), 7);
    EXPECT_EQ(message->Read<Beacon>(), beacon);
}

TEST(MessageTest, ASizeThatDoesNotFitTheFrameIsRefused)
{
    // No bytes, less than a header, a size below the header's own 8, a size of 13 in a frame of
    // 12, and the largest size there is.
    for (const RawBytes& frame : {RawBytes(), Zeros(7), Words({2, 7}), Words({2, 13, 0}), Words({2, 0xFFFFFFFF, 0})})
        EXPECT_FALSE(ReceivedMessage::Parse(frame)) << testing::PrintToString(frame);
}

TEST(MessageTest, TheMessageEndsWhereItsSizeSays)
{
    // A size of 10 leaves a body of 2 bytes, though 32 follow the header. The rest must not be
    // read, so the record is too short.
    const RawBytes frame = Words({7, 10}) + GetBeaconBytes();
    const auto message = ReceivedMessage::Parse(frame);
    ASSERT_TRUE(message);
    EXPECT_EQ(RawBytes(message->GetBody()), Octets({0xA9, 0x03}));
    EXPECT_FALSE(message->Read<Beacon>());
}

} // namespace
} // namespace Velk
