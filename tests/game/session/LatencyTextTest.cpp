#include "engine/foundation/text/Utf.h"
#include "game/session/LatencyText.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

class TestColors final : public StandingColors
{
public:
    Color GetNegativeColor() const override { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    Color GetWarningColor() const override { return {1.0f, 1.0f, 0.0f, 0.8f}; }
    Color GetPositiveColor() const override { return {0.0f, 1.0f, 0.0f, 0.6f}; }
};

TEST(LatencyTextTest, HalfTheRoundTripInMillisecondsColouredByHowItStands)
{
    const TestColors colors;
    struct Case
    {
        float latency;
        const char* text;
        Color color;
    };
    const Case cases[] = {
        {0.1f, "50", {0.0f, 1.0f, 0.0f, 0.3f}},    // at 50 ms or less, the positive colour
        {0.02f, "10", {0.0f, 1.0f, 0.0f, 0.3f}},   //
        {1.05f, "525", {1.0f, 1.0f, 0.0f, 0.4f}},  // half way, the warning colour
        {2.0f, "1000", {1.0f, 0.0f, 0.0f, 0.5f}},  // at 1000 ms or more, the negative colour
        {3.0f, "1500", {1.0f, 0.0f, 0.0f, 0.5f}},  //
        {1.62f, "810", {1.0f, 0.4f, 0.0f, 0.46f}}, // a fifth of the way from the negative to the positive
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.latency);
        const LatencyText shown = FormatLatency(test.latency, 0.5f, colors);
        EXPECT_EQ(ToUtf8(shown.text.View()), test.text);
        EXPECT_FLOAT_EQ(shown.color.red, test.color.red);
        EXPECT_FLOAT_EQ(shown.color.green, test.color.green);
        EXPECT_FLOAT_EQ(shown.color.blue, test.color.blue);
        EXPECT_FLOAT_EQ(shown.color.alpha, test.color.alpha);
    }
    EXPECT_EQ(FormatLatency(0.1f, 1.0f).color, Color()) << "white while the HUD gives no colours";
}

} // namespace
} // namespace Velk
