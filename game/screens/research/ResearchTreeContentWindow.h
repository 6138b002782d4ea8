#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/tabs/TabContentWindow.h"
#include "game/screens/research/ResearchSubjectBlockWindow.h"
#include "game/screens/research/ResearchTreeDefs.h"

namespace Velk
{

/// One tab of the research screen: the tree of one research field, one to three blocks of subject buttons. The race
/// says where each block lies on the tab and how it looks; each subject's definition says in which block and cell it
/// stands. In the combat and non-combat trees an arrow leads from each prerequisite's button toward the subject that
/// needs it. The record of a tree holds the look of its blocks, "blockWindowSharedDef".
class ResearchTreeContentWindow final : public TabContentWindow, public Record
{
public:
    static constexpr int maxBlockCount = 3;

    /// All borrowed from the screen, which keeps them for its life.
    ResearchTreeContentWindow(StringView name, const ResearchScreenLinks& links,
                              const ResearchSubjectButton::SharedDef& buttonDef, const ResearchTreeSharedDef& treeDef,
                              ResearchField field, int blockCount);
    ~ResearchTreeContentWindow() override;

    /// "blockWindowSharedDef". Nothing is written.
    void Describe(Fields& fields) override;

    ResearchField GetField() const { return field; }

    /// Places the blocks, then fills them anew from the local player's subjects of the field.
    void Refresh();

    /// Where the race puts each block in use; a block that it does not describe stays where it was.
    void LayOutBlocks();

    const Brush* GetTabButtonIcon() const override;
    WindowText GetTabButtonText() const override;

    ResearchSubjectBlockWindow& GetBlock(int index) { return blocks[index]; }
    int GetBlockCount() const { return blockCount; }

private:
    void OnAreaChanged() override { LayOutBlocks(); }
    void Render(Point cursor) override;
    void RenderAfterChildren(Point cursor) override;
    void RenderArrow(Entity& prerequisite, Entity& subject);

    const ResearchScreenLinks& links;
    const ResearchTreeSharedDef& treeDef;
    ResearchField field;
    ResearchSubjectBlockSharedDef blockWindowSharedDef;
    std::array<ResearchSubjectBlockWindow, maxBlockCount> blocks;
    int blockCount;
    /// The subjects placed in this tree that name prerequisites, in placement order.
    DynamicVector<Entity*> subjectsWithPrerequisites;
};

} // namespace Velk
