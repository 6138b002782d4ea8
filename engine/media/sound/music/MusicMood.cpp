/*
 * Turns supply, weapon fire and zoom into shares from which tracks are chosen; a share of nothing
 * counts as 0.
 */
#include "engine/media/sound/music/MusicMood.h"

#include "engine/foundation/math/Scalar.h"

#include <algorithm>

namespace Velk
{
namespace
{

float GetShare(float part, float whole)
{
    return whole > 0.0f ? Clamp(part / whole, 0.0f, 1.0f) : 0.0f;
}

} // namespace

MusicMood MusicMood::Measure(const MusicSituation& situation)
{
    const float presentSupply = situation.localFriendlySupply + situation.localEnemySupply;
    // With 30 friendly and 10 enemy supply and 80 as important, danger is 0.25, importance 0.5,
    // action from supply 0.25 and emotion 0.125.
    const float opposedSupply = 2.0f * Min(situation.localFriendlySupply, situation.localEnemySupply);

    MusicMood mood;
    mood.danger = GetShare(situation.localEnemySupply, presentSupply);
    mood.importance = GetShare(presentSupply, situation.importantSupply);
    mood.actionFromSupply = GetShare(opposedSupply, situation.importantSupply);
    mood.action = Min(std::max({mood.actionFromSupply, situation.weaponFire, situation.fighterZoom}), 1.0f);
    mood.emotion = mood.danger * mood.importance;
    return mood;
}

} // namespace Velk
