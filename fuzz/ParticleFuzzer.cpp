// Converts any file as a particle simulation.
//
// Seeds: tests/data/samples/*/*.particle tests/data/convert/*.particle examples/*.particle

#include "fuzz/support/ConversionCheck.h"
#include "fuzz/support/FuzzTarget.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckConversion(Velk::DataKind::Particle, Velk::AsBytes(data, size));
    return 0;
}
