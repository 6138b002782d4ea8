#pragma once

namespace Velk
{

/// The values that drawing code gives to effects, in groups by type. A new one goes inside its group.
enum class EffectParameter
{
    // Matrices. ViewProjection leads to a space where x and y run from -w to w, y upward, and depth from 0 to w.
    World,
    ViewProjection,

    // Vectors, in world space.
    CameraPosition,
    LightPosition,
    ImpactPosition, ///< Where a shot struck a shield, in the shield's own axes.

    // Colours.
    MaterialAmbient,
    MaterialDiffuse,
    MaterialSpecular,
    MaterialEmissive,
    LightDiffuseLite, ///< "Lite" is for the side that faces the light, "Dark" for the other.
    LightDiffuseDark,
    LightAmbientLite,
    LightAmbientDark,
    LightSpecular,
    TeamColor,
    CloudColor,
    CoronaStartColor,
    CoronaEndColor,
    Tint, ///< Multiplies all that is drawn: the colour of a shield.

    // Floats.
    MaterialGlossiness,
    Time,
    Shadow, ///< The least light that any side of a mesh gets.
    BuildPercentage,
    CoronaStartDistance,
    CoronaEndDistance,
    ColorMultiplier,
    IntensityThreshold,
    ImpactSize,  ///< The radius of a shield's lit patch.
    ImpactReach, ///< How far its light runs beyond the patch.

    // Arrays of floats: the taps of a filter.
    SampleOffsets, ///< A u and a v for each tap.
    SampleWeights,

    // Textures.
    DiffuseTexture,
    SecondTexture,
    NormalTexture,
    TeamColorTexture,
    SelfIlluminationTexture,
    CloudTexture,
    ReflectionTexture,
    NoiseTexture,

    Count
};

} // namespace Velk
