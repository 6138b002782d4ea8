#pragma once

#include "engine/foundation/records/Label.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;

/// A small piece of work of one entity's AI that runs over many updates: begun when its owner selects it, updated
/// while it is not done, and ended by itself or by its owner. Owners embed a fixed set of routines and run at most one
/// of them at a time; a routine that was never begun counts as done.
class Routine
{
public:
    explicit Routine(Entity& owner) : owner(owner) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    virtual ~Routine() = default;

    Entity& GetOwner() const { return owner; }
    bool IsDone() const { return isDone; }

    /// Starts a run, or starts it again when it is running.
    void Begin();

    /// Finishes a run; OnEnd runs at most once per run, however often this is called.
    void End();

    /// One step of the work. Every caller passes 0 and no routine reads it.
    virtual void Update(float dt) = 0;

    /// The routine's saved state, without a label of its own: its owner saves its routines in a fixed order. The
    /// checksum is the sum of what is saved.
    virtual void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

protected:
    virtual void OnBegin() = 0;
    virtual void OnEnd() = 0;

    /// Stops the owner's movement, when it has any.
    void StopMovement();

    /// An integer state from -1, idle, to `lastState`, which reads as -1 when the saved game holds none; one beyond
    /// them is reported where it stands.
    static void DescribeIntegerState(Fields& fields, Label label, int& state, int lastState);

private:
    Entity& owner;
    bool isDone = true;
};

} // namespace Velk
