#pragma once

#include "engine/foundation/records/Enum.h"

// clang-format off

/// Every interface class that an entity may answer, one line each, in the fixed order of the queries. The enumeration
/// below, its names, the declarations of the classes, the query of each class (`entityInterfaceOf`) and Entity's
/// queries (`GetIAttacker()`) all come from this list, so a new interface is one line here and the files of its
/// feature.
#define VELK_ENTITY_INTERFACES(Line) \
    Line(IAbility)                   \
    Line(IAbilityContainer)          \
    Line(IAntiMatterPool)            \
    Line(IArchive)                   \
    Line(IAttacker)                  \
    Line(IBombPlanet)                \
    Line(IBuff)                      \
    Line(IBuffContainer)             \
    Line(IBuildEffectHolder)         \
    Line(ICannonShell)               \
    Line(ICapitalShip)               \
    Line(ICargoShip)                 \
    Line(IChild)                     \
    Line(ICheckSum)                  \
    Line(ICollidable)                \
    Line(IDamage)                    \
    Line(IDebris)                    \
    Line(IEmpireWindow)              \
    Line(IEmpireWindowNode)          \
    Line(IEntryVehicle)              \
    Line(IExperience)                \
    Line(IFleet)                     \
    Line(IFleetMember)               \
    Line(IFormation)                 \
    Line(IFormationMember)           \
    Line(IFrigate)                   \
    Line(IGameEvent)                 \
    Line(IHUD)                       \
    Line(IHyperspace)                \
    Line(ILinearVelocity)            \
    Line(IMainViewIcon)              \
    Line(IMesh)                      \
    Line(IMission)                   \
    Line(IMissionAttackPlanet)       \
    Line(IMissionColonize)           \
    Line(IMissionRosterMember)       \
    Line(IMissionRaid)               \
    Line(IModuleConstructor)         \
    Line(IMove)                      \
    Line(IMovingSound)               \
    Line(IName)                      \
    Line(IOrbitBody)                 \
    Line(IOrbiter)                   \
    Line(IParent)                    \
    Line(IPing)                      \
    Line(IPipCloud)                  \
    Line(IPipCloudContainer)         \
    Line(IPlanet)                    \
    Line(IPlanetBonus)               \
    Line(IPlanetModule)              \
    Line(IPlanetConnection)          \
    Line(IPlayer)                    \
    Line(IPlayerOwned)               \
    Line(IRefinery)                  \
    Line(IQuest)                     \
    Line(IRelease)                   \
    Line(IRender)                    \
    Line(IResearchSubject)           \
    Line(IResourceAsteroid)          \
    Line(IRigidBody)                 \
    Line(IScuttle)                   \
    Line(IShield)                    \
    Line(IShipPhysics)               \
    Line(ISpatial)                   \
    Line(ISpatialModification)       \
    Line(IStar)                      \
    Line(IStats)                     \
    Line(ISquad)                     \
    Line(IFighter)                   \
    Line(ISquadOwner)                \
    Line(ITradePort)                 \
    Line(IUnitSound)                 \
    Line(IUserInterface)             \
    Line(IOrder)                     \
    Line(IWeapon)                    \
    Line(IWeaponOwner)

// clang-format on

namespace Velk
{

#define VELK_DECLARE_ENTITY_INTERFACE(Interface) class Interface;
VELK_ENTITY_INTERFACES(VELK_DECLARE_ENTITY_INTERFACE)
#undef VELK_DECLARE_ENTITY_INTERFACE

/// The features that an entity may have. An entity answers a query with its part of that feature's interface class, or
/// with null when it lacks the feature.
enum class EntityInterface
{
    Invalid = -1,
#define VELK_ENTITY_INTERFACE_VALUE(Interface) Interface,
    VELK_ENTITY_INTERFACES(VELK_ENTITY_INTERFACE_VALUE)
#undef VELK_ENTITY_INTERFACE_VALUE
    Count
};

/// The query that answers with the interface class: `entityInterfaceOf<IAttacker>` is `EntityInterface::IAttacker`.
template<class Interface>
inline constexpr EntityInterface entityInterfaceOf = EntityInterface::Invalid;

#define VELK_ENTITY_INTERFACE_OF(Interface)                                                                            \
    template<>                                                                                                         \
    inline constexpr EntityInterface entityInterfaceOf<Interface> = EntityInterface::Interface;
VELK_ENTITY_INTERFACES(VELK_ENTITY_INTERFACE_OF)
#undef VELK_ENTITY_INTERFACE_OF

constexpr EnumNames<EntityInterface> NamesOf(EntityInterface)
{
#define VELK_ENTITY_INTERFACE_NAME(Interface) #Interface,
    return {VELK_ENTITY_INTERFACES(VELK_ENTITY_INTERFACE_NAME)};
#undef VELK_ENTITY_INTERFACE_NAME
}

} // namespace Velk
