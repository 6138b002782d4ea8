#include "engine/foundation/time/Fader.h"

#include "engine/foundation/math/Scalar.h"

#include <utility>

namespace Velk
{

bool Fader::Update(float rate, AtEnd atEnd)
{
    const float step = sinceUpdate.IsStarted() ? rate * sinceUpdate.GetElapsedTime() : 0.0f;
    sinceUpdate.Start();

    const float end = isRising ? 1.0f : 0.0f;
    const bool moves = value != end;
    value = Clamp(isRising ? value + step : value - step, 0.0f, 1.0f);

    // Also when it lay there already, or a fader that begins at an end would never swing.
    if (atEnd == AtEnd::Reverse && value == end)
        isRising = !isRising;
    return std::exchange(isChanged, false) || moves;
}

void Fader::SetValue(float newValue)
{
    value = newValue;
    isChanged = true;
}

void Fader::Turn(bool rises)
{
    isRising = rises;
    if (sinceUpdate.IsStarted())
        sinceUpdate.Start();
}

} // namespace Velk
