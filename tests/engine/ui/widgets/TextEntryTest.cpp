/*
 * Types, clicks, drags and pastes into the text entries of the shared page and checks text, caret,
 * selection and what is drawn. Characters are 8 pixels wide, so a test can turn an index into a
 * cursor position and back. The page records each change the name entry reports, which shows both
 * what the user changed and that failed edits stay silent.
 */
#include "engine/foundation/text/Utf.h"
#include "tests/engine/ui/widgets/WidgetTest.h"

#include <memory>
#include <string>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The name's text runs from x = 87 to x = 259, in characters of 8 pixels.
class TextEntryTest : public WidgetTest
{
protected:
    // The click gives the entry the focus that typing needs.
    TextEntryTest() { Click(entry); }

    // Counts from the first visible character and knows nothing of a prefix or of scrolling.
    static Point BeforeCharacter(int index) { return {87 + 8 * index, 27}; }

    std::string GetText() const { return ToUtf8(entry.GetText()); }
    std::string GetSelection() const { return ToUtf8(entry.GetSelectedText()); }
    std::string GetClipboard() const { return ToUtf8(devices.clipboard.GetText().value_or(u"")); }

    void Paste(StringView text)
    {
        devices.clipboard.SetText(text);
        TypeKey(Key::V, Key::LeftControl);
    }

    TextEntry& entry = page.nameEntry.GetTextEntry();
};

TEST_F(TextEntryTest, EditsAtTheCaretAndTellsOfEachChange)
{
    TypeText(u"a c");
    TypeKey(Key::Left);
    TypeText(u"b");
    TypeKey(Key::Delete);
    // The caret is now behind the last character, so there is nothing to delete and no change is
    // reported. The same holds for Backspace after Home.
    TypeKey(Key::Delete);
    devices.window.TypeKey(Key::Backspace, 2);
    TypeKey(Key::Home);
    TypeKey(Key::Backspace);

    EXPECT_THAT(page.nameChanges, ElementsAre("a", "a ", "a c", "a bc", "a b", "a ", "a"));
    EXPECT_THAT(GetDrawnTexts(), Contains("a"));
}

TEST_F(TextEntryTest, SelectsByDraggingThenCutsAndPastes)
{
    TypeText(u"red giant star");
    // Both ends snap to the nearest gap between characters. The drag starts halfway into character
    // 3 and rounds up to 4, and it ends 3 pixels past gap 10 and rounds down to it.
    Drag(BeforeCharacter(4) - Point{4, 0}, BeforeCharacter(10) + Point{3, 0});
    MoveCursor(BeforeCharacter(0));
    EXPECT_EQ(GetSelection(), "giant ");
    // 87 + 4 * 8 = 119 and 87 + 10 * 8 = 167.
    EXPECT_EQ(entry.GetRenderInfo().selection.area, (Rectangle{119, 17, 167, 37}));
    page.nameChanges.clear();

    TypeKey(Key::X, Key::LeftControl);
    TypeKey(Key::Home);
    TypeKey(Key::V, Key::LeftControl);

    EXPECT_THAT(page.nameChanges, ElementsAre("red star", "giant red star"));
    EXPECT_EQ(entry.GetCaret(), 6);
}

TEST_F(TextEntryTest, ExtendsTheSelectionWithShift)
{
    struct Case
    {
        int caret;
        Key key;
        std::string_view selection;
    };
    // Left and Right extend by words here, not by characters. From 1, Right takes the rest of "ab"
    // and the space; from 2 it takes the space and the whole next word. From 3, Left takes just
    // the space.
    constexpr Case cases[] = {{4, Key::Home, "ab c"}, {1, Key::End, "b cd"}, {1, Key::Right, "b "},
                              {2, Key::Right, " cd"}, {4, Key::Right, "d"},  {5, Key::Right, ""},
                              {5, Key::Left, "cd"},   {3, Key::Left, " "},   {0, Key::Left, ""}};

    TypeText(u"ab cd");
    for (const Case& move : cases)
    {
        Click(BeforeCharacter(move.caret));
        TypeKey(move.key, Key::LeftShift);
        EXPECT_EQ(GetSelection(), move.selection) << "from " << move.caret;
    }
}

TEST_F(TextEntryTest, AFirstClickPastTheTextSelectsAllOfIt)
{
    TypeText(u"Vega");
    Click(page.passwordEntry);
    // The entry had lost the focus, so this click is a first one again. The same click further
    // down finds the entry focused and only sets the caret.
    Click(BeforeCharacter(12));
    EXPECT_EQ(GetSelection(), "Vega");

    // An arrow key first only drops the selection.
    TypeKey(Key::Left);
    EXPECT_EQ(entry.GetCaret(), 4);
    Click(BeforeCharacter(12));
    EXPECT_EQ(entry.GetSelectionLength(), 0);

    TypeKey(Key::Home, Key::LeftShift);
    TypeText(u"Sol");
    EXPECT_EQ(GetText(), "Sol");
}

TEST_F(TextEntryTest, FiltersWhatIsTypedAndWhatIsPasted)
{
    // The page itself refuses '#'.
    constexpr StringView offered = u"1a\\?#\t2";
    const std::pair<TextEntry::Filter, std::string> cases[] = {
        {TextEntry::Filter::Any, "1a\\?2"}, {TextEntry::Filter::FileName, "1a2"}, {TextEntry::Filter::Digits, "12"}};

    for (const auto& [filter, accepted] : cases)
    {
        entry.SetFilter(filter);
        entry.SetText(u"");
        TypeText(offered);
        Paste(offered);
        // The text was offered twice, typed and pasted, and a paste drops the refused characters
        // one by one instead of failing as a whole.
        EXPECT_EQ(GetText(), accepted + accepted);
    }
}

TEST_F(TextEntryTest, StopsAtTheMaximumLength)
{
    Paste(std::u16string(600, u'x'));
    EXPECT_EQ(GetText(), std::string(511, 'x'));
    page.nameChanges.clear();

    entry.SetMaxLength(5);
    entry.SetText(u"<>");
    TypeKey(Key::Left);
    // Two of five places are taken, so three characters fit between the brackets. The "g" then
    // finds no room and reports nothing, and neither does SetText.
    Paste(u"abcdef");
    TypeText(u"g");
    EXPECT_THAT(page.nameChanges, ElementsAre("<abc>"));

    entry.SetText(u"1234567");
    EXPECT_EQ(GetText(), "12345");
}

TEST_F(TextEntryTest, KeepsAPasswordFromTheScreenAndTheClipboard)
{
    devices.clipboard.SetText(u"before");
    TypeKey(Key::Tab);
    TypeText(u"secret");
    EXPECT_EQ(page.passwordEntry.GetText(), u"secret");
    EXPECT_THAT(GetDrawnTexts(), Contains("******"));
    EXPECT_THAT(GetDrawnTexts(), Not(Contains("secret")));

    TypeKey(Key::Home, Key::LeftShift);
    TypeKey(Key::C, Key::LeftControl);
    // Cutting still removes the text, though it leaves the clipboard as it was.
    TypeKey(Key::X, Key::LeftControl);
    EXPECT_EQ(GetClipboard(), "before");
    EXPECT_THAT(page.passwordEntry.GetText(), IsEmpty());
}

TEST_F(TextEntryTest, ScrollsBehindItsPrefixToKeepTheCaretInView)
{
    entry.SetPrefix(u"To: ");
    TypeText(u"abcdefghijklmnopqrstuvwxyz");
    // The prefix takes 32 of the 172 pixels, and 17 characters fit in the other 140. Of 26 letters
    // the last 17 begin at "j", and the caret stands at 87 + 32 + 17 * 8 = 255.
    EXPECT_THAT(GetDrawnTexts(), Contains("jklmnopqrstuvwxyz"));
    EXPECT_EQ(entry.GetRenderInfo().caretArea, (Rectangle{255, 17, 257, 37}));

    Click(BeforeCharacter(5));
    // Gap 5 on the screen lies one character behind the prefix of 4. The first visible letter has
    // index 9, so the caret goes to 10.
    EXPECT_EQ(entry.GetCaret(), 10);
    TypeKey(Key::Home);
    EXPECT_THAT(GetDrawnTexts(), Contains("abcdefghijklmnopq"));

    TypeKey(Key::End);
    // The view was scrolled to the end of the long text and has to come back for the short one.
    entry.SetText(u"short");
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), Contains("short"));
}

TEST_F(TextEntryTest, FadesTheCaretInAndOut)
{
    // A full cycle takes two seconds and begins with the caret invisible.
    for (const float opacity : {0.5f, 1.0f, 0.5f, 0.0f, 0.5f})
    {
        AdvanceTime(0.5);
        RunFrame();
        EXPECT_NEAR(entry.GetRenderInfo().caretOpacity, opacity, 0.002f);
    }
}

TEST_F(TextEntryTest, MayBeDestroyedByItsCallbackInTheMiddleOfAKey)
{
    struct Owner : TextEntryCallback
    {
        // Destroys the entry inside its own call. SetText below does not get here, but the paste
        // does, and it has a selection to replace as well.
        void OnTextChanged(TextEntry&) override { entry.reset(); }
        std::unique_ptr<TextEntry> entry = std::make_unique<TextEntry>(u"doomed", this);
    } owner;
    screen.AddChild(*owner.entry);
    owner.entry->SetText(u"abc");
    owner.entry->TakeFocus();

    TypeKey(Key::Home, Key::LeftShift);
    Paste(u"replacement");

    EXPECT_EQ(owner.entry, nullptr);
}

} // namespace

} // namespace Velk
