#pragma once

#include "tests/support/InterfaceTest.h"

#include <functional>
#include <utility>

namespace Velk
{

/// Lets a test paint as a window would.
class PaintingTest : public InterfaceTest
{
protected:
    /// Runs one frame in which the function paints.
    void Paint(std::function<void()> paint)
    {
        Canvas canvas(std::move(paint));
        GetRoot().AddChild(canvas);
        RunFrame();
    }

private:
    class Canvas final : public Window
    {
    public:
        explicit Canvas(std::function<void()> paint) : Window(u"Canvas"), paint(std::move(paint)) {}

    private:
        void Render(Point) override { paint(); }

        std::function<void()> paint;
    };
};

} // namespace Velk
