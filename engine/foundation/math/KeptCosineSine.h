#pragma once

namespace Velk
{

/// The cosine and sine of an angle, kept with the angle that they were made from, compared by its bits, and made
/// again for any other: a turn by the same angle again and again takes them once, to the same bits as Cos and Sin.
class KeptCosineSine
{
public:
    /// Makes them for `angle` unless they are kept for it.
    void For(float angle);

    float GetCosine() const { return cosine; }
    float GetSine() const { return sine; }

private:
    float angle = 0.0f;
    float cosine = 1.0f; ///< Of +0, to begin with.
    float sine = 0.0f;
};

} // namespace Velk
