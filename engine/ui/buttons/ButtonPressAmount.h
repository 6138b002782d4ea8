#pragma once

namespace Velk
{

class Fields;

/// The steps of a pair of increase and decrease buttons, held in the definition of the window that owns them. That
/// window takes the large step while the modifier key is held, and the small one otherwise.
struct ButtonPressAmount
{
    void Describe(Fields& fields);

    float smallAmount = 0.0f;
    float largeAmount = 0.0f;
};

} // namespace Velk
