#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A record that can be filled from a ".window" file, now and whenever the file changes. It may as well be nested in
/// another one. Destroying it unregisters it.
class WindowDef : public Record
{
public:
    ~WindowDef() override;

    /// Reads the file of that name; a definition that is itself a window is laid out after every read. A window's
    /// definitions are better given to Window::UseDefinition, which reads them once the window lies in the tree. In a
    /// constructor, call it last, and only in that of a final class.
    void RegisterDef(StringView name);
    void UnregisterDef();
};

} // namespace Velk
