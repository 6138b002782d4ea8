/*
 * Checks how a quest definition accepts or refuses a candidate for its target, and how an unset
 * bound comes through saving. The stub candidate answers every query from fixed numbers, so
 * AreConstraintsMet runs without players or a galaxy. Its boolean argument picks the list to test:
 * true takes receiverConstraints, false takes targetConstraints.
 */
#include "game/player/quests/IQuestDefinition.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <limits>

namespace Velk
{
namespace
{

using QuestDefinitionTest = EngineTest;

constexpr int giver = 0;
constexpr int receiver = 1;
constexpr int bystander = 2;

/// A candidate who is three jumps away, and toward whom the giver feels as given.
struct Candidate : IQuestDefinition::TargetValidation
{
    Candidate(int index, float happiness) : happiness(happiness)
    {
        giverIndex = giver;
        referenceIndex = receiver;
        candidateIndex = index;
    }

    float GetValue(QuestConstraintType type) const override
    {
        // Every type other than TargetHappiness reads as 3, so TargetDist is 3 as well.
        return type == QuestConstraintType::TargetHappiness ? happiness : 3.0f;
    }

    float happiness = 0.0f;
};

void AddConstraint(IQuestDefinition::Constraints& constraints, QuestConstraintType type, float min, float max)
{
    IQuestDefinition::MinMax& constraint = constraints.EmplaceBack();
    constraint.type = type;
    constraint.min = min;
    constraint.max = max;
}

TEST_F(QuestDefinitionTest, TheGiverAndTheReferencePlayerNeverQualify)
{
    // With no constraints in the definition, the candidate's index alone decides.
    const IQuestDefinition quest;

    EXPECT_FALSE(quest.AreConstraintsMet(Candidate(giver, 1.0f), false));
    EXPECT_FALSE(quest.AreConstraintsMet(Candidate(receiver, 1.0f), false));
    EXPECT_TRUE(quest.AreConstraintsMet(Candidate(bystander, 1.0f), false));
}

TEST_F(QuestDefinitionTest, EveryConstraintOfTheChosenListMustHoldBoundsIncluded)
{
    IQuestDefinition quest;
    AddConstraint(quest.receiverConstraints, QuestConstraintType::TargetDist, 0.0f, 3.0f);
    AddConstraint(quest.receiverConstraints, QuestConstraintType::TargetHappiness, 0.7f, 0.9f);
    // The distance of 3 passes the receiver list (0 to 3) and fails this one (0 to 2), so the
    // result shows which list was used.
    AddConstraint(quest.targetConstraints, QuestConstraintType::TargetDist, 0.0f, 2.0f);

    for (float happiness : {0.7f, 0.9f})
        EXPECT_TRUE(quest.AreConstraintsMet(Candidate(bystander, happiness), true)) << happiness;
    // Every comparison with NaN is false, so a test that only rejects values below min or above
    // max would let it through.
    for (float happiness : {0.69f, 0.91f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(quest.AreConstraintsMet(Candidate(bystander, happiness), true)) << happiness;
    EXPECT_FALSE(quest.AreConstraintsMet(Candidate(bystander, 0.8f), false));
}

TEST_F(QuestDefinitionTest, AConstraintWithoutAnUpperBoundSurvivesBothEncodings)
{
    IQuestDefinition quest;
    // Only the type is set, so max keeps its default; the exact comparison fails if an encoding
    // rounds it.
    quest.targetConstraints.EmplaceBack().type = QuestConstraintType::TargetDist;

    for (ArchiveType type : bothArchiveTypes)
        EXPECT_EQ(CopyThrough(type, quest).targetConstraints[0].max, std::numeric_limits<float>::max());
}

} // namespace
} // namespace Velk
