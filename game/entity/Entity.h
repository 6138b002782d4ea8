#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/records/EntityType.h"

namespace Velk
{

class EntityDef;
class Galaxy;

class IAbility;
class IAbilityContainer;
class IAntiMatterPool;
class IArchive;
class IAttacker;
class IBombPlanet;
class IBuff;
class IBuffContainer;
class IBuildEffectHolder;
class ICannonShell;
class ICapitalShip;
class ICargoShip;
class ICheckSum;
class IChild;
class ICollidable;
class IDamage;
class IDebris;
class IEmpireWindow;
class IEmpireWindowNode;
class IEntryVehicle;
class IExperience;
class IFighter;
class IFleet;
class IFleetMember;
class IFormation;
class IFormationMember;
class IFrigate;
class IGameEvent;
class IHUD;
class IHyperspace;
class ILinearVelocity;
class IMainViewIcon;
class IMesh;
class IMission;
class IMissionAttackPlanet;
class IMissionColonize;
class IMissionRaid;
class IMissionRosterMember;
class IModuleConstructor;
class IMove;
class IMovingSound;
class IName;
class IOrbitBody;
class IOrbiter;
class IOrder;
class IParent;
class IPing;
class IPipCloud;
class IPipCloudContainer;
class IPlanet;
class IPlanetBonus;
class IPlanetConnection;
class IPlanetModule;
class IPlayer;
class IPlayerOwned;
class IQuest;
class IRefinery;
class IRelease;
class IRender;
class IResearchSubject;
class IResourceAsteroid;
class IRigidBody;
class IScuttle;
class IShield;
class IShipPhysics;
class ISpatial;
class ISpatialModification;
class ISquad;
class ISquadOwner;
class IStar;
class IStats;
class ITradePort;
class IUnitSound;
class IUserInterface;
class IWeapon;
class IWeaponOwner;

/// The base of every game object. An entity is composed of features: its class derives from Entity and from one
/// interface class per feature, and answers exactly the queries of those features, with its own part of each. Code
/// never casts an entity to its class; it asks for a feature, and null means that the entity lacks it.
class Entity
{
public:
    /// A new entity belongs to no galaxy and has no identifier; the galaxy gives it both when it joins.
    explicit Entity(const EntityDef& definition) : definition(&definition) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// The entity as its base, for the constructors of its parts: calling a member of the derived class before
    /// that class is built would be undefined.
    Entity& AsEntity() { return *this; }

    /// Owned by the entity system, which outlives every entity.
    const EntityDef& GetDefinition() const { return *definition; }

    /// An entity keeps the definition that it was made of for its life, but for a developer's change of a player's
    /// race, which gives it another of its own type (and refuses any other).
    bool ChangeDefinition(const EntityDef& newDefinition);
    EntityType GetEntityType() const;

    /// Null for a prototype and for an entity that no galaxy has taken in.
    Galaxy* GetGalaxy() const { return galaxy; }

    /// What saved games and network messages store for the entity; -1 until a galaxy numbers it.
    int GetID() const { return id; }

    /// For the galaxy, which numbers an entity when it is created or loaded.
    void SetGalaxyAndID(Galaxy* newGalaxy, int newID)
    {
        galaxy = newGalaxy;
        id = newID;
    }

    /// "Name:id", for debug texts and order logs.
    FixedString<256> GetDebugName() const;

    /// Whether the entity has the feature.
    bool Answers(EntityInterface feature) { return FindInterface(feature) != nullptr; }

    // The queries, in their fixed order.

    IAbility* GetIAbility() { return Query<IAbility>(EntityInterface::IAbility); }
    IAbilityContainer* GetIAbilityContainer() { return Query<IAbilityContainer>(EntityInterface::IAbilityContainer); }
    IAntiMatterPool* GetIAntiMatterPool() { return Query<IAntiMatterPool>(EntityInterface::IAntiMatterPool); }
    IArchive* GetIArchive() { return Query<IArchive>(EntityInterface::IArchive); }
    IAttacker* GetIAttacker() { return Query<IAttacker>(EntityInterface::IAttacker); }
    IBombPlanet* GetIBombPlanet() { return Query<IBombPlanet>(EntityInterface::IBombPlanet); }
    IBuff* GetIBuff() { return Query<IBuff>(EntityInterface::IBuff); }
    IBuffContainer* GetIBuffContainer() { return Query<IBuffContainer>(EntityInterface::IBuffContainer); }
    IBuildEffectHolder* GetIBuildEffectHolder()
    {
        return Query<IBuildEffectHolder>(EntityInterface::IBuildEffectHolder);
    }
    ICannonShell* GetICannonShell() { return Query<ICannonShell>(EntityInterface::ICannonShell); }
    ICapitalShip* GetICapitalShip() { return Query<ICapitalShip>(EntityInterface::ICapitalShip); }
    ICargoShip* GetICargoShip() { return Query<ICargoShip>(EntityInterface::ICargoShip); }
    IChild* GetIChild() { return Query<IChild>(EntityInterface::IChild); }
    ICheckSum* GetICheckSum() { return Query<ICheckSum>(EntityInterface::ICheckSum); }
    ICollidable* GetICollidable() { return Query<ICollidable>(EntityInterface::ICollidable); }
    IDamage* GetIDamage() { return Query<IDamage>(EntityInterface::IDamage); }
    IDebris* GetIDebris() { return Query<IDebris>(EntityInterface::IDebris); }
    IEmpireWindow* GetIEmpireWindow() { return Query<IEmpireWindow>(EntityInterface::IEmpireWindow); }
    IEmpireWindowNode* GetIEmpireWindowNode() { return Query<IEmpireWindowNode>(EntityInterface::IEmpireWindowNode); }
    IEntryVehicle* GetIEntryVehicle() { return Query<IEntryVehicle>(EntityInterface::IEntryVehicle); }
    IExperience* GetIExperience() { return Query<IExperience>(EntityInterface::IExperience); }
    IFleet* GetIFleet() { return Query<IFleet>(EntityInterface::IFleet); }
    IFleetMember* GetIFleetMember() { return Query<IFleetMember>(EntityInterface::IFleetMember); }
    IFormation* GetIFormation() { return Query<IFormation>(EntityInterface::IFormation); }
    IFormationMember* GetIFormationMember() { return Query<IFormationMember>(EntityInterface::IFormationMember); }
    IFrigate* GetIFrigate() { return Query<IFrigate>(EntityInterface::IFrigate); }
    IGameEvent* GetIGameEvent() { return Query<IGameEvent>(EntityInterface::IGameEvent); }
    IHUD* GetIHUD() { return Query<IHUD>(EntityInterface::IHUD); }
    IHyperspace* GetIHyperspace() { return Query<IHyperspace>(EntityInterface::IHyperspace); }
    ILinearVelocity* GetILinearVelocity() { return Query<ILinearVelocity>(EntityInterface::ILinearVelocity); }
    IMainViewIcon* GetIMainViewIcon() { return Query<IMainViewIcon>(EntityInterface::IMainViewIcon); }
    IMesh* GetIMesh() { return Query<IMesh>(EntityInterface::IMesh); }
    IMission* GetIMission() { return Query<IMission>(EntityInterface::IMission); }
    IMissionAttackPlanet* GetIMissionAttackPlanet()
    {
        return Query<IMissionAttackPlanet>(EntityInterface::IMissionAttackPlanet);
    }
    IMissionColonize* GetIMissionColonize() { return Query<IMissionColonize>(EntityInterface::IMissionColonize); }
    IMissionRosterMember* GetIMissionRosterMember()
    {
        return Query<IMissionRosterMember>(EntityInterface::IMissionRosterMember);
    }
    IMissionRaid* GetIMissionRaid() { return Query<IMissionRaid>(EntityInterface::IMissionRaid); }
    IModuleConstructor* GetIModuleConstructor()
    {
        return Query<IModuleConstructor>(EntityInterface::IModuleConstructor);
    }
    IMove* GetIMove() { return Query<IMove>(EntityInterface::IMove); }
    IMovingSound* GetIMovingSound() { return Query<IMovingSound>(EntityInterface::IMovingSound); }
    IName* GetIName() { return Query<IName>(EntityInterface::IName); }
    IOrbitBody* GetIOrbitBody() { return Query<IOrbitBody>(EntityInterface::IOrbitBody); }
    IOrbiter* GetIOrbiter() { return Query<IOrbiter>(EntityInterface::IOrbiter); }
    IParent* GetIParent() { return Query<IParent>(EntityInterface::IParent); }
    IPing* GetIPing() { return Query<IPing>(EntityInterface::IPing); }
    IPipCloud* GetIPipCloud() { return Query<IPipCloud>(EntityInterface::IPipCloud); }
    IPipCloudContainer* GetIPipCloudContainer()
    {
        return Query<IPipCloudContainer>(EntityInterface::IPipCloudContainer);
    }
    IPlanet* GetIPlanet() { return Query<IPlanet>(EntityInterface::IPlanet); }
    IPlanetBonus* GetIPlanetBonus() { return Query<IPlanetBonus>(EntityInterface::IPlanetBonus); }
    IPlanetModule* GetIPlanetModule() { return Query<IPlanetModule>(EntityInterface::IPlanetModule); }
    IPlanetConnection* GetIPlanetConnection() { return Query<IPlanetConnection>(EntityInterface::IPlanetConnection); }
    IPlayer* GetIPlayer() { return Query<IPlayer>(EntityInterface::IPlayer); }
    IPlayerOwned* GetIPlayerOwned() { return Query<IPlayerOwned>(EntityInterface::IPlayerOwned); }
    IRefinery* GetIRefinery() { return Query<IRefinery>(EntityInterface::IRefinery); }
    IQuest* GetIQuest() { return Query<IQuest>(EntityInterface::IQuest); }
    IRelease* GetIRelease() { return Query<IRelease>(EntityInterface::IRelease); }
    IRender* GetIRender() { return Query<IRender>(EntityInterface::IRender); }
    IResearchSubject* GetIResearchSubject() { return Query<IResearchSubject>(EntityInterface::IResearchSubject); }
    IResourceAsteroid* GetIResourceAsteroid() { return Query<IResourceAsteroid>(EntityInterface::IResourceAsteroid); }
    IRigidBody* GetIRigidBody() { return Query<IRigidBody>(EntityInterface::IRigidBody); }
    IScuttle* GetIScuttle() { return Query<IScuttle>(EntityInterface::IScuttle); }
    IShield* GetIShield() { return Query<IShield>(EntityInterface::IShield); }
    IShipPhysics* GetIShipPhysics() { return Query<IShipPhysics>(EntityInterface::IShipPhysics); }
    ISpatial* GetISpatial() { return Query<ISpatial>(EntityInterface::ISpatial); }
    ISpatialModification* GetISpatialModification()
    {
        return Query<ISpatialModification>(EntityInterface::ISpatialModification);
    }
    IStar* GetIStar() { return Query<IStar>(EntityInterface::IStar); }
    IStats* GetIStats() { return Query<IStats>(EntityInterface::IStats); }
    ISquad* GetISquad() { return Query<ISquad>(EntityInterface::ISquad); }
    IFighter* GetIFighter() { return Query<IFighter>(EntityInterface::IFighter); }
    ISquadOwner* GetISquadOwner() { return Query<ISquadOwner>(EntityInterface::ISquadOwner); }
    ITradePort* GetITradePort() { return Query<ITradePort>(EntityInterface::ITradePort); }
    IUnitSound* GetIUnitSound() { return Query<IUnitSound>(EntityInterface::IUnitSound); }
    IUserInterface* GetIUserInterface() { return Query<IUserInterface>(EntityInterface::IUserInterface); }
    IOrder* GetIOrder() { return Query<IOrder>(EntityInterface::IOrder); }
    IWeapon* GetIWeapon() { return Query<IWeapon>(EntityInterface::IWeapon); }
    IWeaponOwner* GetIWeaponOwner() { return Query<IWeaponOwner>(EntityInterface::IWeaponOwner); }

protected:
    /// The entity's part of the feature's interface, or null. A class answers through its EntityAnswers.
    virtual void* FindInterface(EntityInterface feature) = 0;

private:
    template<class Interface>
    Interface* Query(EntityInterface feature)
    {
        return static_cast<Interface*>(FindInterface(feature));
    }

    const EntityDef* definition;
    Galaxy* galaxy = nullptr;
    int id = -1;
};

} // namespace Velk
