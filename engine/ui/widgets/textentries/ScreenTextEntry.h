#pragma once

#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/widgets/textentries/TextEntry.h"

namespace Velk
{

/// What the text entries of one screen share.
struct ScreenTextEntryDef
{
    void Describe(Fields& fields);

    FontId labelFontId = FontId::Invalid;
    FontId textEntryFontId = FontId::Invalid;
};

/// A text entry with a label at its left, placed by its definition.
class ScreenTextEntry : public ScreenWindow
{
public:
    /// The shared definition and the callback, if any, are borrowed.
    ScreenTextEntry(StringView name, const ScreenTextEntryDef& def, TextEntryCallback* callback = nullptr);

    /// For a child that its owner describes, which is named by its label.
    explicit ScreenTextEntry(const ScreenTextEntryDef& def, TextEntryCallback* callback = nullptr)
        : ScreenTextEntry(StringView(), def, callback)
    {}

    void Describe(Fields& fields) override;

    StringView GetText() const { return textEntry.GetText(); }
    void SetText(StringView text) { textEntry.SetText(text); }

    /// It is the entry inside that holds the focus.
    void TakeFocus() { textEntry.TakeFocus(); }

    TextEntry& GetTextEntry() { return textEntry; }
    const TextEntry& GetTextEntry() const { return textEntry; }

protected:
    void OnAreaChanged() override;
    void Render(Point cursor) override;

private:
    const ScreenTextEntryDef& def;
    int labelWidth = 0;
    StringId labelText;
    TextEntry textEntry;
};

} // namespace Velk
