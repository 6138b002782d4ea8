#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;

/// The name that a player gives a capital ship, or that a planet or star gets when the galaxy is made.
class IName
{
public:
    /// Code units, the terminator included.
    static constexpr int nameCapacity = 25;

    explicit IName(Entity& owner) : owner(owner) {}
    virtual ~IName() = default;

    StringView GetName() const { return name.View(); }

    /// Copies as much of the name as fits, then tells the entity.
    void SetName(StringView newName);

    /// What the renaming window lets the user type.
    virtual int GetMaxNameLength() const { return nameCapacity - 1; }

    virtual void OnNameChanged() {}

    /// "Name", summed as its code units.
    void DescribeState(Fields& fields);

    /// The sum of the code units; 0 for no name.
    std::uint32_t GetNameCheckSum() const;

private:
    Entity& owner;
    FixedString<nameCapacity> name;
};

} // namespace Velk
