// A counter that locks a feature while it is positive. A transaction keeps
// the counter's value in its rollback information, so that a rollback
// restores the lock state the transaction started with.
#pragma once

#include "engine/tables/TransactionsXi.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

class TGestionCompteurVerrouillage : public TObject
{
  XI_DECLARER_CLASSE(TGestionCompteurVerrouillage, TObject)

  TGestionCompteurVerrouillage() = default;

  Boolean EstVerrouille() const { return FCompteur > 0; }
  Integer Compteur() const { return FCompteur; }
  // ADelta negative unlocks; the counter never goes below 0. A change made
  // for a connection (AIdConnexion not 0) is told to SurIncrement. Answers
  // whether the counter is now locked.
  Boolean IncCompteur(Integer ADelta, Cardinal AIdConnexion = 0);

  // Told of each change made for a connection; nothing here.
  virtual void SurIncrement(Integer ADelta, Cardinal AIdConnexion);
  virtual void Reinitialiser() { FCompteur = 0; }
  // The current value, for the transaction that is opening; its Rollback
  // puts it back. The counter must outlive it.
  virtual Possede<TInfosTransactionSupplementaire> CreateInfosRollback();

private:
  friend class TInfosRollbackCompteurVerrouillageSimple;
  Integer FCompteur = 0;
};

class TInfosRollbackCompteurVerrouillageSimple : public TInfosTransactionSupplementaire
{
  XI_DECLARER_CLASSE(TInfosRollbackCompteurVerrouillageSimple, TInfosTransactionSupplementaire)

  TInfosRollbackCompteurVerrouillageSimple(TGestionCompteurVerrouillage* ACompteurPere, Integer AValeur)
    : FCompteurPere(ACompteurPere), FValeur(AValeur)
  {
  }

  // A simulated transaction is restored the same way.
  void Rollback(Boolean AEtaitSimulation) override;
  Integer Valeur() const { return FValeur; }

private:
  TGestionCompteurVerrouillage* FCompteurPere;
  Integer FValeur;
};
