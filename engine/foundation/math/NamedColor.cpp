/*
 * Gives each named colour its channel values and looks them up by name. The table stands in the
 * order of the enumeration, so a name's numeric value is also its index and the lookup needs no
 * search. A check at compile time walks the table and stops the build if an entry is out of place
 * or missing. The lookup itself is a member of Color, defined here beside the table that it reads,
 * and the other ways of making a colour from a name go through it.
 */
#include "engine/foundation/math/NamedColor.h"

#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Enum.h"

namespace Velk
{
namespace
{

// A row of the table. The lookup reads only the colour; the name is there so that the compile-time
// check can compare it with the row's position.
struct NamedColorValue
{
    NamedColor name;
    // The rows give three channels, so alpha takes the constructor's default of 1 and the colours
    // are opaque.
    Color color;
};

// A new name needs its row at the same position that it has in the enumeration. Two names may
// share a colour, as Aqua and Cyan do, or Fuchsia and Magenta, but each still needs a row of its
// own, and a colour therefore cannot be traced back to a single name. Channels have two decimals
// and need not fall on a whole 8-bit step: the 0.50 of Gray is 127.5 of 255 and packs to 128.
// Being constexpr, the table is ready before any dynamic initialisation runs, so static objects
// can read it too.
constexpr NamedColorValue namedColors[] = {
    {NamedColor::AliceBlue, {0.94f, 0.97f, 1.00f}},
    {NamedColor::AntiqueWhite, {0.98f, 0.92f, 0.84f}},
    {NamedColor::Aqua, {0.00f, 1.00f, 1.00f}},
    {NamedColor::Aquamarine, {0.50f, 1.00f, 0.83f}},
    {NamedColor::Azure, {0.94f, 1.00f, 1.00f}},
    {NamedColor::Beige, {0.96f, 0.96f, 0.86f}},
    {NamedColor::Bisque, {1.00f, 0.89f, 0.77f}},
    {NamedColor::Black, {0.00f, 0.00f, 0.00f}},
    {NamedColor::BlanchedAlmond, {1.00f, 0.92f, 0.80f}},
    {NamedColor::Blue, {0.00f, 0.00f, 1.00f}},
    {NamedColor::BlueViolet, {0.54f, 0.17f, 0.89f}},
    {NamedColor::Brown, {0.65f, 0.16f, 0.16f}},
    {NamedColor::BurlyWood, {0.87f, 0.72f, 0.53f}},
    {NamedColor::CadetBlue, {0.37f, 0.62f, 0.63f}},
    {NamedColor::Chartreuse, {0.50f, 1.00f, 0.00f}},
    {NamedColor::Chocolate, {0.82f, 0.41f, 0.12f}},
    {NamedColor::Coral, {1.00f, 0.50f, 0.31f}},
    {NamedColor::Cornsilk, {1.00f, 0.97f, 0.86f}},
    {NamedColor::Crimson, {0.86f, 0.08f, 0.24f}},
    {NamedColor::Cyan, {0.00f, 1.00f, 1.00f}},
    {NamedColor::DarkBlue, {0.00f, 0.00f, 0.55f}},
    {NamedColor::DarkCyan, {0.00f, 0.55f, 0.55f}},
    {NamedColor::DarkGoldenrod, {0.72f, 0.53f, 0.04f}},
    {NamedColor::DarkGray, {0.66f, 0.66f, 0.66f}},
    {NamedColor::DarkGreen, {0.00f, 0.39f, 0.00f}},
    {NamedColor::DarkKhaki, {0.74f, 0.72f, 0.42f}},
    {NamedColor::DarkMagenta, {0.55f, 0.00f, 0.55f}},
    {NamedColor::DarkOliveGreen, {0.33f, 0.42f, 0.18f}},
    {NamedColor::DarkOrange, {1.00f, 0.55f, 0.00f}},
    {NamedColor::DarkOrchid, {0.60f, 0.20f, 0.80f}},
    {NamedColor::DarkRed, {0.55f, 0.00f, 0.00f}},
    {NamedColor::DarkSalmon, {0.91f, 0.59f, 0.48f}},
    {NamedColor::DarkSeaGreen, {0.56f, 0.74f, 0.55f}},
    {NamedColor::DarkSlateBlue, {0.28f, 0.24f, 0.55f}},
    {NamedColor::DarkSlateGray, {0.18f, 0.31f, 0.31f}},
    {NamedColor::DarkTurquoise, {0.00f, 0.81f, 0.82f}},
    {NamedColor::DarkViolet, {0.58f, 0.00f, 0.83f}},
    {NamedColor::DeepPink, {1.00f, 0.08f, 0.58f}},
    {NamedColor::DeepSkyBlue, {0.00f, 0.75f, 1.00f}},
    {NamedColor::DimGray, {0.41f, 0.41f, 0.41f}},
    {NamedColor::DodgerBlue, {0.12f, 0.56f, 1.00f}},
    {NamedColor::FireBrick, {0.70f, 0.13f, 0.13f}},
    {NamedColor::FloralWhite, {1.00f, 0.98f, 0.94f}},
    {NamedColor::ForestGreen, {0.13f, 0.55f, 0.13f}},
    {NamedColor::Fuchsia, {1.00f, 0.00f, 1.00f}},
    {NamedColor::Gainsboro, {0.86f, 0.86f, 0.86f}},
    {NamedColor::GhostWhite, {0.97f, 0.97f, 1.00f}},
    {NamedColor::Gold, {1.00f, 0.84f, 0.00f}},
    {NamedColor::Goldenrod, {0.85f, 0.65f, 0.13f}},
    {NamedColor::Gray, {0.50f, 0.50f, 0.50f}},
    {NamedColor::Green, {0.00f, 0.50f, 0.00f}},
    {NamedColor::GreenYellow, {0.68f, 1.00f, 0.18f}},
    {NamedColor::Honeydew, {0.94f, 1.00f, 0.94f}},
    {NamedColor::HotPink, {1.00f, 0.41f, 0.71f}},
    {NamedColor::IndianRed, {0.80f, 0.36f, 0.36f}},
    {NamedColor::Indigo, {0.29f, 0.00f, 0.51f}},
    {NamedColor::Ivory, {1.00f, 1.00f, 0.94f}},
    {NamedColor::Khaki, {0.94f, 0.90f, 0.55f}},
    {NamedColor::Lavender, {0.90f, 0.90f, 0.98f}},
    {NamedColor::LavenderBlush, {1.00f, 0.94f, 0.96f}},
    {NamedColor::LawnGreen, {0.49f, 0.99f, 0.00f}},
    {NamedColor::LemonChiffon, {1.00f, 0.98f, 0.80f}},
    {NamedColor::LightBlue, {0.68f, 0.85f, 0.90f}},
    {NamedColor::LightCoral, {0.94f, 0.50f, 0.50f}},
    {NamedColor::LightCyan, {0.88f, 1.00f, 1.00f}},
    {NamedColor::LightGoldenrodYellow, {0.98f, 0.98f, 0.82f}},
    {NamedColor::LightGray, {0.83f, 0.83f, 0.83f}},
    {NamedColor::LightGreen, {0.56f, 0.93f, 0.56f}},
    {NamedColor::LightPink, {1.00f, 0.71f, 0.76f}},
    {NamedColor::LightSalmon, {1.00f, 0.63f, 0.48f}},
    {NamedColor::LightSeaGreen, {0.13f, 0.70f, 0.67f}},
    {NamedColor::LightSkyBlue, {0.53f, 0.81f, 0.98f}},
    {NamedColor::LightSlateGray, {0.47f, 0.53f, 0.60f}},
    {NamedColor::LightSteelBlue, {0.69f, 0.77f, 0.87f}},
    {NamedColor::LightYellow, {1.00f, 1.00f, 0.88f}},
    {NamedColor::Lime, {0.00f, 1.00f, 0.00f}},
    {NamedColor::LimeGreen, {0.20f, 0.80f, 0.20f}},
    {NamedColor::Linen, {0.98f, 0.94f, 0.90f}},
    {NamedColor::Magenta, {1.00f, 0.00f, 1.00f}},
    {NamedColor::Maroon, {0.50f, 0.00f, 0.00f}},
    {NamedColor::MediumAquamarine, {0.40f, 0.80f, 0.67f}},
    {NamedColor::MediumBlue, {0.00f, 0.00f, 0.80f}},
    {NamedColor::MediumOrchid, {0.73f, 0.33f, 0.83f}},
    {NamedColor::MediumPurple, {0.58f, 0.44f, 0.86f}},
    {NamedColor::MediumSeaGreen, {0.24f, 0.70f, 0.44f}},
    {NamedColor::MediumSlateBlue, {0.48f, 0.41f, 0.93f}},
    {NamedColor::MediumSpringGreen, {0.00f, 0.98f, 0.60f}},
    {NamedColor::MediumTurquoise, {0.28f, 0.82f, 0.80f}},
    {NamedColor::MediumVioletRed, {0.78f, 0.08f, 0.52f}},
    {NamedColor::MidnightBlue, {0.10f, 0.10f, 0.44f}},
    {NamedColor::MintCream, {0.96f, 1.00f, 0.98f}},
    {NamedColor::MistyRose, {1.00f, 0.89f, 0.88f}},
    {NamedColor::Moccasin, {1.00f, 0.89f, 0.71f}},
    {NamedColor::NavajoWhite, {1.00f, 0.87f, 0.68f}},
    {NamedColor::Navy, {0.00f, 0.00f, 0.50f}},
    {NamedColor::OldLace, {0.99f, 0.96f, 0.90f}},
    {NamedColor::Olive, {0.50f, 0.50f, 0.00f}},
    {NamedColor::OliveDrab, {0.42f, 0.56f, 0.14f}},
    {NamedColor::Orange, {1.00f, 0.65f, 0.00f}},
    {NamedColor::OrangeRed, {1.00f, 0.27f, 0.00f}},
    {NamedColor::Orchid, {0.85f, 0.44f, 0.84f}},
    {NamedColor::PaleGoldenrod, {0.93f, 0.91f, 0.67f}},
    {NamedColor::PaleGreen, {0.60f, 0.98f, 0.60f}},
    {NamedColor::PaleTurquoise, {0.69f, 0.93f, 0.93f}},
    {NamedColor::PaleVioletRed, {0.86f, 0.44f, 0.58f}},
    {NamedColor::PapayaWhip, {1.00f, 0.94f, 0.84f}},
    {NamedColor::PeachPuff, {1.00f, 0.85f, 0.73f}},
    {NamedColor::Peru, {0.80f, 0.52f, 0.25f}},
    {NamedColor::Pink, {1.00f, 0.75f, 0.80f}},
    {NamedColor::Plum, {0.87f, 0.63f, 0.87f}},
    {NamedColor::PowderBlue, {0.69f, 0.88f, 0.90f}},
    {NamedColor::Purple, {0.50f, 0.00f, 0.50f}},
    {NamedColor::Red, {1.00f, 0.00f, 0.00f}},
    {NamedColor::RosyBrown, {0.74f, 0.56f, 0.56f}},
    {NamedColor::RoyalBlue, {0.25f, 0.41f, 0.88f}},
    {NamedColor::SaddleBrown, {0.55f, 0.27f, 0.07f}},
    {NamedColor::Salmon, {0.98f, 0.50f, 0.45f}},
    {NamedColor::SandyBrown, {0.96f, 0.64f, 0.38f}},
    {NamedColor::SeaGreen, {0.18f, 0.55f, 0.34f}},
    {NamedColor::SeaShell, {1.00f, 0.96f, 0.93f}},
    {NamedColor::Sienna, {0.63f, 0.32f, 0.18f}},
    {NamedColor::Silver, {0.75f, 0.75f, 0.75f}},
    {NamedColor::SkyBlue, {0.53f, 0.81f, 0.92f}},
    {NamedColor::SlateBlue, {0.42f, 0.35f, 0.80f}},
    {NamedColor::SlateGray, {0.44f, 0.50f, 0.56f}},
    {NamedColor::Snow, {1.00f, 0.98f, 0.98f}},
    {NamedColor::SpringGreen, {0.00f, 1.00f, 0.50f}},
    {NamedColor::SteelBlue, {0.27f, 0.51f, 0.71f}},
    {NamedColor::Tan, {0.82f, 0.71f, 0.55f}},
    {NamedColor::Teal, {0.00f, 0.50f, 0.50f}},
    {NamedColor::Thistle, {0.85f, 0.75f, 0.85f}},
    {NamedColor::Tomato, {1.00f, 0.39f, 0.28f}},
    {NamedColor::Turquoise, {0.25f, 0.88f, 0.82f}},
    {NamedColor::Violet, {0.93f, 0.51f, 0.93f}},
    {NamedColor::Wheat, {0.96f, 0.87f, 0.70f}},
    {NamedColor::White, {1.00f, 1.00f, 1.00f}},
    {NamedColor::WhiteSmoke, {0.96f, 0.96f, 0.96f}},
    {NamedColor::Yellow, {1.00f, 1.00f, 0.00f}},
    {NamedColor::YellowGreen, {0.60f, 0.80f, 0.20f}},
};

// Holds when the row at position i names the enumerator of value i, for every i, and there are as
// many rows as names. Being consteval, it runs only in the compiler and adds no work to the
// program.
consteval bool ListsEveryNameInOrder()
{
    int index = 0;
    for (const NamedColorValue& entry : namedColors)
    {
        // The increment comes after the comparison, so the first row is compared with 0, and after
        // the loop the index equals the number of rows. Two swapped rows, a repeated one or one
        // left out in the middle fail at the first row that is off its position.
        if (entry.name != NamedColor(index++))
            return false;
    }
    // The loop cannot notice names missing at the end of the table. With three names and two
    // correct rows it would pass and leave the index at 2, and this comparison with 3 catches it.
    return index == enumCount<NamedColor>;
}

// The lookup relies on this and does not compare names itself: without it, a misplaced row would
// silently give its neighbours the wrong colours.
static_assert(ListsEveryNameInOrder());

} // namespace

// The result is a copy, so it outlives the fallback even when that is the temporary made by the
// default argument. The fallback is handed back as it is, without clamping. FromNamedColorAlpha
// and the implicit constructor pass none, so with them an unknown name turns white.
Color Color::FromNamedColor(NamedColor name, const Color& fallback)
{
    // The check must come before the indexing, because the value is used directly as a position:
    // AliceBlue reads row 0 and AntiqueWhite row 1.
    return IsValid(name) ? namedColors[int(name)].color : fallback;
}

} // namespace Velk
