/*
 * Builds TGA and DDS files byte by byte, decodes them and compares the pixels with expected packed
 * values, then checks the bitmap and PNG files that are written. The header helpers hold defaults
 * for a valid file, so a case names just the fields it changes. Damaged and cut files must give no
 * image and exactly one error each, which TakeErrors hands over before the next file is tried.
 */
#include "platform/devices/graphics/images/ImageFile.h"
#include "platform/devices/graphics/images/PngFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MediaFiles.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Pixels = std::vector<std::uint32_t>;

using ImageFileTest = EngineTest;

// Packed pixels hold alpha in the top byte, then red, green and blue.
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t green = 0xFF00FF00;
constexpr std::uint32_t blue = 0xFF0000FF;

// A file that is refused makes value() throw, so a case meant to decode cannot pass with an empty
// result.
Image Decode(const std::string& file)
{
    return DecodeImageFile(u"Test.image", AsBytes(file)).value();
}

Pixels GetPixels(const Image& image, int level = 0, int layer = 0)
{
    const Bitmap bitmap = image.Decode(level, layer);
    Pixels pixels;
    for (const Pixel pixel : bitmap.GetPixels())
        pixels.push_back(pixel.ToPacked());
    return pixels;
}

// A TGA header of 18 bytes followed by a two-byte id, which the decoder has to skip to reach the
// map or the pixels. The order of the fields matters, as some cases fill them by position.
struct TgaHeader
{
    std::string ToBytes() const
    {
        const std::string id = "id";
        return std::string{char(id.size()), char(mapLength > 0), imageType} + ToLittleEndian(firstMapIndex, 2) +
               ToLittleEndian(mapLength, 2) + char(24) + ToLittleEndian(0, 4) + ToLittleEndian(size.width, 2) +
               ToLittleEndian(size.height, 2) + bitsPerPixel + descriptor + id;
    }

    char imageType = 2;
    char bitsPerPixel = 24;
    // Bit 0x20 puts the top row first and bit 0x10 the right column first; the low four bits count
    // the alpha bits.
    char descriptor = 0x20;
    Size size = {2, 2};
    int firstMapIndex = 0;
    int mapLength = 0;
};

// Pixels are stored blue first, so 00 00 FF is red. The `s` suffix keeps the zero bytes, at which
// a plain literal would end.
const std::string redGreenBlueBlack = "\0\0\xFF\0\xFF\0\xFF\0\0\0\0\0"s;
// 0x82 has the run bit set and a count of 2 + 1 = 3, so three red pixels pass from the first row
// of two into the second. The packet after it holds one blue pixel as it is.
const std::string runOfThreeThenOne = TgaHeader{.imageType = 10}.ToBytes() + "\x82\0\0\xFF\0\xFF\0\0"s;
// The map holds two entries numbered from 5, so 5 is red and 6 is green.
const std::string mapFromFive =
    TgaHeader{.imageType = 1, .bitsPerPixel = 8, .firstMapIndex = 5, .mapLength = 2}.ToBytes() + "\0\0\xFF\0\xFF\0"s;

/// A colour block whose rows all choose the colours 0, 1, 2 and 3.
std::string MakeColorBlock(int firstColor, int secondColor)
{
    // 0xE4 is 11 10 01 00 in binary, and the lowest pair of bits belongs to the leftmost pixel.
    return ToLittleEndian(firstColor, 2) + ToLittleEndian(secondColor, 2) + "\xE4\xE4\xE4\xE4";
}

// Stores one grey byte a pixel, so a letter in `values` can be recognised in the decoded colour:
// 'A' becomes 0xFF414141.
std::string MakeLuminanceFile(DdsHeader header, const std::string& values)
{
    header.pixelFlags = 0x20000;
    header.bitsPerPixel = 8;
    header.masks[0] = 0xFF;
    return header.ToBytes() + values;
}

TEST_F(ImageFileTest, ReadsEachKindOfTga)
{
    constexpr std::uint32_t black = 0xFF000000;
    const struct
    {
        const char* name;
        std::string file;
        Pixels expected;
    } cases[] = {
        {"top first", TgaHeader{}.ToBytes() + redGreenBlueBlack, {red, green, blue, black}},
        {"bottom first", TgaHeader{.descriptor = 0}.ToBytes() + redGreenBlueBlack, {blue, black, red, green}},
        {"right first", TgaHeader{.descriptor = 0x30}.ToBytes() + redGreenBlueBlack, {green, red, black, blue}},
        {"alpha", MakeTgaFile({1, 1}, 0x80112233), {0x80112233}},
        {"16 bits", TgaHeader{2, 16, 0x21, {2, 1}}.ToBytes() + "\x00\xFC\x1F\x00"s, {red, 0x000000FF}},
        {"grey", TgaHeader{3, 8, 0x20, {1, 1}}.ToBytes() + "\x40", {0xFF404040}},
        {"a run across rows", runOfThreeThenOne, {red, red, red, blue}},
        {"colour map", mapFromFive + "\5\6\6\5", {red, green, green, red}},
    };
    for (const auto& [name, file, expected] : cases)
        EXPECT_EQ(GetPixels(Decode(file)), expected) << name;
}

TEST_F(ImageFileTest, ReadsEachPixelFormatOfDds)
{
    // The image is one row high, so just the top row of its 4 by 4 block shows.
    const auto row = [](std::string_view tag) { return DdsHeader{.size = {4, 1}, .formatTag = tag}.ToBytes(); };
    // The first colour is the larger number, which gives DXT1 two colours in between, at one third
    // and two thirds.
    const std::string redToBlue = MakeColorBlock(0xF800, 0x001F);
    // With the smaller number first, DXT1 has one colour halfway and a transparent fourth. DXT2 to
    // DXT5 have no such mode.
    const std::string blueToRed = MakeColorBlock(0x001F, 0xF800);
    // Four bits a pixel, lowest first: 0, 1, 8 and F widen to 0x00, 0x11, 0x88 and 0xFF.
    const std::string explicitAlphas = ToLittleEndian(0xF810, 8);
    // Each octal digit is one three-bit choice, lowest first: 1, 2, 6 and 7. With end alphas 0x70
    // and 0 these give 0, 0x60, 0x20 and 0x10. When the first alpha is not the larger, as with 0
    // and 0x50, choices 6 and 7 are the fixed values 0 and 0xFF.
    const std::string alphaChoices1267 = ToLittleEndian(07621, 6);
    const struct
    {
        const char* name;
        std::string file;
        Pixels expected;
    } cases[] = {
        {"DXT1", row("DXT1") + redToBlue, {red, blue, 0xFFAA0055, 0xFF5500AA}},
        {"DXT1 with a hole", row("DXT1") + blueToRed, {blue, red, 0xFF800080, 0}},
        {"DXT2", row("DXT2") + explicitAlphas + redToBlue, {0x00FF0000, 0x110000FF, 0x88AA0055, 0xFF5500AA}},
        {"DXT3 has no hole",
         row("DXT3") + explicitAlphas + blueToRed,
         {0x000000FF, 0x11FF0000, 0x885500AA, 0xFFAA0055}},
        {"DXT4, eight alphas",
         row("DXT4") + "\x70\x00"s + alphaChoices1267 + redToBlue,
         {0x00FF0000, 0x600000FF, 0x20AA0055, 0x105500AA}},
        {"DXT5, six alphas",
         row("DXT5") + "\x00\x50"s + alphaChoices1267 + redToBlue,
         {0x50FF0000, 0x100000FF, 0x00AA0055, 0xFF5500AA}},
        {"32 bits", DdsHeader{.size = {1, 1}}.ToBytes() + "\x33\x22\x11\x80", {0x80112233}},
        {"unused alpha", DdsHeader{.size = {1, 1}, .pixelFlags = 0x40}.ToBytes() + "\x33\x22\x11\x80", {0xFF112233}},
        {"16 bits",
         DdsHeader{.size = {1, 1}, .bitsPerPixel = 16, .masks = {0xF00, 0xF0, 0xF, 0xF000}}.ToBytes() + "\x23\x41",
         {0x44112233}},
    };
    for (const auto& [name, file, expected] : cases)
        EXPECT_EQ(GetPixels(Decode(file)), expected) << name;
}

TEST_F(ImageFileTest, PlacesBlocksAndCutsThemAtTheEdges)
{
    std::string file = DdsHeader{.size = {5, 5}, .formatTag = "DXT1"}.ToBytes();
    // Five pixels need two blocks each way, stored row by row. The second block starts at x = 4,
    // so that column shows its first colour and the other three are cut off.
    for (const int color : {0xF800, 0x07E0, 0x001F, 0xFFFF})
        file += MakeColorBlock(color, 0);

    const Bitmap bitmap = Decode(file).Decode();
    EXPECT_EQ(bitmap.At(0, 3).ToPacked(), red);
    EXPECT_EQ(bitmap.At(4, 3).ToPacked(), green);
    EXPECT_EQ(bitmap.At(0, 4).ToPacked(), blue);
    EXPECT_EQ(bitmap.At(4, 4).ToPacked(), 0xFFFFFFFF);
}

TEST_F(ImageFileTest, FindsTheLayersOfCubesAndVolumes)
{
    // The faces follow one another, each with its levels: four bytes for 2 by 2 and one for 1 by
    // 1. The 30 pixels take 4 bytes each once decoded, which makes 120.
    Image cube = Decode(MakeLuminanceFile({.size = {2, 2}, .levelCount = 2, .shape = DdsHeader::cubeShape},
                                          "AAAAaBBBBbCCCCcDDDDdEEEEeFFFFf"));
    EXPECT_EQ(cube.GetDescription().kind, TextureKind::Cube);
    EXPECT_EQ(cube.GetDescription().GetByteCount(), 120);
    EXPECT_EQ(GetPixels(cube, 0, 2), Pixels(4, 0xFF434343));
    EXPECT_THAT(GetPixels(cube, 1, 5), ElementsAre(0xFF666666));

    // A volume stores level by level instead, and the depth halves too: four layers, then two,
    // then one.
    Image volume = Decode(
        MakeLuminanceFile({.size = {1, 1}, .depth = 4, .levelCount = 3, .shape = DdsHeader::volumeShape}, "ABCDabx"));
    EXPECT_THAT(GetPixels(volume, 0, 3), ElementsAre(0xFF444444));
    EXPECT_THAT(GetPixels(volume, 2, 0), ElementsAre(0xFF787878));

    volume.DropLargestLevels(1);
    EXPECT_EQ(volume.GetDescription().depth, 2);
    EXPECT_THAT(GetPixels(volume, 0, 1), ElementsAre(0xFF626262));
    // Asking for more levels than there are leaves the smallest one.
    cube.DropLargestLevels(9);
    EXPECT_EQ(cube.GetDescription().levelCount, 1);
    EXPECT_THAT(GetPixels(cube, 0, 1), ElementsAre(0xFF626262));
}

TEST_F(ImageFileTest, ReportsDamagedImages)
{
    // Long enough that the cases with a bad header fail for that reason and not for missing data.
    const std::string filler(64, '\1');
    // The two index cases fall just above and just below the map's entries 5 and 6. The last
    // volume has 2 to the power of 42 pixels in its largest level, so a size worked out in 32 bits
    // would overflow instead of exceeding the file.
    const std::pair<std::string, const char*> cases[] = {
        {TgaHeader{.imageType = 7}.ToBytes() + filler, "format is not supported"},
        {TgaHeader{.bitsPerPixel = 0}.ToBytes() + filler, "format is not supported"},
        {TgaHeader{.size = {0, 2}}.ToBytes() + filler, "size is out of range"},
        {TgaHeader{.imageType = 10, .size = {16384, 16384}}.ToBytes() + filler, "ends too soon"},
        {mapFromFive + "\5\6\7\5", "outside the colour map"},
        {mapFromFive + "\5\4\6\5", "outside the colour map"},
        {DdsHeader{.size = {-1, 1}}.ToBytes() + filler, "size is out of range"},
        {DdsHeader{.size = {1, 1}, .formatTag = "DX10"}.ToBytes() + filler, "format is not supported"},
        {DdsHeader{.size = {1, 1}, .bitsPerPixel = 64}.ToBytes() + filler, "format is not supported"},
        {DdsHeader{.size = {1, 1}, .shape = 0x600}.ToBytes() + filler, "lacks a face"},
        {DdsHeader{{16384, 16384}, 16384, 99, DdsHeader::volumeShape}.ToBytes() + filler, "ends too soon"},
    };
    for (const auto& [file, reason] : cases)
    {
        EXPECT_FALSE(DecodeImageFile(u"Bad.image", AsBytes(file))) << reason;
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("'Bad.image'"), HasSubstr(reason))));
    }
}

TEST_F(ImageFileTest, RefusesAFileThatIsCutAnywhere)
{
    const std::string withTwoLevels =
        DdsHeader{.size = {2, 2}, .levelCount = 2, .formatTag = "DXT1"}.ToBytes() + std::string(16, '\0');
    for (const std::string& file : {withTwoLevels, runOfThreeThenOne, mapFromFive + "\5\6\6\5"})
    {
        // The whole file has to decode, or the failures below would prove nothing about the cut.
        EXPECT_TRUE(DecodeImageFile(u"Whole.image", AsBytes(file)));
        for (std::size_t length = 0; length < file.size(); ++length)
        {
            EXPECT_FALSE(DecodeImageFile(u"Cut.image", AsBytes(file.substr(0, length))));
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ends too soon"))) << length;
        }
    }
}

TEST_F(ImageFileTest, WritesABitmapFileBottomUpWithPaddedRows)
{
    WriteWholeFile("Textures/Column.tga", MakeTgaFile({1, 2}, Pixels{0xFF112233, 0x80445566}));
    // The name differs from the written one in case and in its separator, and must still find the
    // file.
    ASSERT_TRUE(SaveBitmapFile(u"Column.bmp", LoadImageFile(u"textures\\column.TGA").value().Decode()));

    // Two rows of three bytes, each padded to four, follow 54 bytes of headers, so the file has 62
    // (0x3E) bytes. The lower pixel comes first, and alpha is dropped.
    EXPECT_EQ(ReadWholeFile("Column.bmp"), "BM\x3E\0\0\0\0\0\0\0\x36\0\0\0"
                                           "\x28\0\0\0\1\0\0\0\2\0\0\0\1\0\x18\0\0\0\0\0\x08\0\0\0"
                                           "\xC4\x0E\0\0\xC4\x0E\0\0\0\0\0\0\0\0\0\0"
                                           "\x66\x55\x44\0\x33\x22\x11\0"s);

    EXPECT_FALSE(SaveBitmapFile(u"Missing/Column.bmp", Bitmap({1, 1})));
    EXPECT_FALSE(LoadImageFile(u"Missing.tga"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Column.bmp"), HasSubstr("Missing.tga")));
}

TEST_F(ImageFileTest, WritesAScreenshotAsPngByItsNameAndAsBitmapOtherwise)
{
    Bitmap bitmap({3, 2});
    bitmap.At(2, 1) = {0xCC, 0xBB, 0xAA, 0x40};
    ASSERT_TRUE(SaveScreenshotFile(u"Shot.PNG", bitmap));
    // The last extension decides, and the capitals of the other name make no difference.
    ASSERT_TRUE(SaveScreenshotFile(u"Shot.png.bmp", bitmap));

    const std::vector<std::uint8_t> png = EncodePngFile(bitmap);
    EXPECT_EQ(ReadWholeFile("Shot.PNG"), std::string(png.begin(), png.end()));
    EXPECT_EQ(ReadWholeFile("Shot.png.bmp").substr(0, 2), "BM");

    EXPECT_FALSE(SaveScreenshotFile(u"Missing/Shot.png", bitmap));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shot.png")));
}

} // namespace
} // namespace Velk
