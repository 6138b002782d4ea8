#pragma once

#include "engine/foundation/text/Utf.h"
#include "engine/ui/windows/FocusWindow.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{

/// The handlers that probes have run, each with the name of its window.
struct ProbeLog
{
    /// The windows that ran the handler since the last call, in order.
    std::vector<std::string> Take(const std::string& handler)
    {
        std::vector<std::string> names;
        for (const auto& [name, heard] : std::exchange(entries, {}))
        {
            if (heard == handler)
                names.push_back(name);
        }
        return names;
    }

    std::vector<std::pair<std::string, std::string>> entries;
};

/// A window that logs its handlers, and lets a test say what they do.
template<class Base>
class Probe : public Base
{
public:
    /// True consumes the event.
    using Reaction = std::function<bool()>;

    Probe(StringView name, ProbeLog& log, Window& parent) : Base(name), log(log)
    {
        parent.AddChild(*this);
        this->SetArea(parent.GetArea());
    }

    void On(std::string handler, Reaction newReaction)
    {
        reactingHandler = std::move(handler);
        reaction = std::move(newReaction);
    }

    void Consume(std::string handler)
    {
        On(std::move(handler), [] { return true; });
    }

    KeyEvent lastKey;

protected:
    bool Hear(const std::string& handler)
    {
        log.entries.emplace_back(ToUtf8(this->GetName()), handler);

        // A copy runs, since the reaction may destroy the probe.
        return handler == reactingHandler && Reaction(reaction)();
    }

    bool OnCursorDown(Point, CursorButton) override { return Hear("down"); }
    bool OnCursorUp(Point, CursorButton) override { return Hear("up"); }
    void OnCursorUpAnywhere(Point, CursorButton) override { Hear("anywhere"); }
    void OnPreCursorQuery() override { Hear("prequery"); }
    bool OnCursorQuery(Point) override { return Hear("query"); }
    bool OnScrollWheelMoved(Point, float) override { return Hear("wheel"); }
    bool OnInputEventFirst(const InputEvent&) override { return Hear("first"); }
    bool OnInputEvent(const InputEvent&) override { return Hear("input"); }
    void Render(Point) override { Hear("render"); }
    void RenderAfterChildren(Point) override { Hear("after"); }
    void OnAddedToTree() override { Hear("added"); }

    bool OnKeyEvent(const KeyEvent& event) override
    {
        lastKey = event;
        return Hear("key");
    }

private:
    ProbeLog& log;
    std::string reactingHandler;
    Reaction reaction;
};

using ProbeWindow = Probe<Window>;

} // namespace Velk
