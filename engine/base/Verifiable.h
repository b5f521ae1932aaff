// What the tables and the referential of the engine offer to the verification
// of a base: an object that can be asked to verify itself, may be switched
// off, and a program-wide registry of such objects.
//
// Errors are passed as their basic interface: the error results live in a
// higher layer, whose callers obtain IErreur from them by query.
#pragma once

#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/ServicesApplication.h"
#include "foundation/runtime/Types.h"

#include <functional>

enum class TypeOptionVerification : Byte
{
  OV_AvecCorrection,
  OV_ArretSurErreur,
  OV_AvecMessage,
  OV_InvocationManuelle,
  OV_FinDeLecture
};
using TypeOptionsVerification = TEnsembleEnum<TypeOptionVerification, 5>;

// The options of one run, with the flag that tells the checks to stop.
struct IOptionsVerification : virtual IInterface
{
  static constexpr TGUID IID = "{54D36AA6-CA43-401D-A86B-3360684C3DB6}"_guid;

  virtual TypeOptionsVerification GetOptions() = 0;
  virtual Boolean GetArret() = 0;
  virtual void SetArret(Boolean arret) = 0;

protected:
  ~IOptionsVerification() = default;
};

struct IVerifiable : virtual IInterface
{
  static constexpr TGUID IID = "{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}"_guid;

  // Called after a run that found something.
  virtual void SurErreur(const Intf<IOptionsVerification>& AOptions, const Intf<IInterface>& AErreur) = 0;
  virtual Boolean GetVerificationActive() = 0;
  virtual void SetVerificationActive(Boolean AActive) = 0;
  // Nil options: the object's default options. Nil answer: nothing found.
  virtual Intf<IInterface> Verifier(const Intf<IOptionsVerification>& AOptions) = 0;

protected:
  ~IVerifiable() = default;
};

// Told each time the activity flag of a verifiable changes.
using TypeSurChangementVerification = std::function<void(const Intf<IVerifiable>& AVerifiable)>;

// The common part of every verifiable: the activity flag and the default
// options. Descendants do the verifying.
class TCustomVerifiable : public TObjetInterfacable, public virtual IVerifiable
{
  XI_DECLARER_CLASSE(TCustomVerifiable, TObjetInterfacable)

  // ACompte: the last release frees the object (otherwise its owner does).
  TCustomVerifiable(TypeOptionsVerification AOptions, Boolean ACompte);

  // By default a run that found something switches the verification off.
  void SurErreur(const Intf<IOptionsVerification>& AOptions, const Intf<IInterface>& AErreur) override;
  Boolean GetVerificationActive() override { return FVerificationActive; }
  // The handler hears only of real changes.
  void SetVerificationActive(Boolean AActive) override;
  Intf<IInterface> Verifier(const Intf<IOptionsVerification>& AOptions) override;

  // Nothing to verify at this level.
  virtual void Verifier(const Intf<IOptionsVerification>& AOptions, Intf<IInterface>& AErreur);

  TypeOptionsVerification OptionsDefaut() const { return FOptionsDefaut; }

  const TypeSurChangementVerification& SurChangementVerification() const { return FSurChangement; }
  void SetSurChangementVerification(TypeSurChangementVerification AGestionnaire)
  {
    FSurChangement = std::move(AGestionnaire);
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  Boolean FVerificationActive = true;
  TypeSurChangementVerification FSurChangement;
  TypeOptionsVerification FOptionsDefaut;
};

// The registry's service: a list of verifiables per thread. Only objects
// that offer IVerifiable are admitted.
class TServiceVerifiables : public TServiceInterfaces
{
  XI_DECLARER_CLASSE(TServiceVerifiables, TServiceInterfaces)

  using TServiceInterfaces::TServiceInterfaces;

  // False, the list unchanged, for an object without IVerifiable; nil
  // raises EArgumentException.
  Boolean Ajouter(const Intf<IInterface>& interface) override;
  Boolean Enlever(const Intf<IInterface>& interface) override;

protected:
  // The background run belongs to the verification layer, which gathers
  // the errors into a result tree; this registry runs nothing by itself.
  void TraiterService(Intf<IInterface>& erreur) override;
};

// The program-wide registry of verifiables; made on first use, freed at
// program end (TClasseFinalisable::FinaliserClasses).
class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables>
{
  XI_DECLARER_CLASSE(TSingletonVerifiables, TSingletonServiceInterfaces<TSingletonVerifiables>)

  static Intf<IServiceBrovane> GetInstance(Boolean creer);

private:
  static void Finaliser();
  static constexpr TInfoClasseFinalisable InfoFinalisation{"TSingletonVerifiables", &Finaliser};
};
