#pragma once

namespace Velk
{

/// The degrees that a file gave an angle which is held in radians. No factor turns every float of degrees into radians
/// and back unchanged, so a record that is to be written as it was read keeps them beside the angle.
///
/// They are no part of the record's value: two records that hold the same angles are equal, whatever their files said.
class DegreesRead
{
public:
    /// What to write: the degrees that were read, while the angle still holds what they gave; otherwise the angle
    /// in the factor of its record.
    float GetDegrees(float radians, float degreesPerRadian) const;

    void Remember(float radians, float degrees);

    bool operator==(const DegreesRead&) const { return true; }

private:
    bool hasRead = false;
    float readRadians = 0.0f;
    float readDegrees = 0.0f;
};

} // namespace Velk
