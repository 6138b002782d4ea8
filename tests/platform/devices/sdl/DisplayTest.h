#pragma once

#include "platform/devices/sdl/SdlDevices.h"
#include "tests/support/EngineTest.h"

#include <memory>

namespace Velk
{

/// Opens the SDL devices on a display of the test's own; a test is skipped, saying why, where there can be none.
class DisplayTest : public EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Creates the graphics device in a window of that size.
    void StartGraphics(Size size);

    std::unique_ptr<SdlDevices> devices;
};

/// The mean of the differences of all channels but alpha, from 0 to 255, between two pictures of one size.
double GetMeanDifference(const Bitmap& a, const Bitmap& b);

/// The largest difference of a channel, but alpha.
int GetChannelDifference(Pixel a, Pixel b);

} // namespace Velk
