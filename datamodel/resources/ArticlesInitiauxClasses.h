// The managers that create the protected rows of the class structure's
// tables (and of the least tables they point to) when a base is made or
// read, and note their numbers: each finds its row first and creates it
// only when it is missing.
#pragma once

#include "datamodel/resources/Contrat.h"
#include "datamodel/resources/EtablissementBase.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/MaquetteReleve.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "engine/tables/ArticlesInitiaux.h"
#include "foundation/runtime/Types.h"

class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxMaquetteReleve, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxMaquetteReleve(TXiMaquetteReleve* ATable) : FTable(ATable) {}
  // "Standard".
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiMaquetteReleve* FTable;
};

class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxContrat, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxContrat(TXiContrat* ATable) : FTable(ATable) {}
  // The contract with the empty name.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiContrat* FTable;
};

class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxEtablissementBase, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxEtablissementBase(TXiEtablissementBase* ATable) : FTable(ATable) {}
  // The principal establishment.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiEtablissementBase* FTable;
};

class TGestionnaireArticlesInitiauxPartieDeClasse : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxPartieDeClasse, TGestionnaireArticlesInitiaux)

  // AClasses: for the empty class the empty part belongs to.
  TGestionnaireArticlesInitiauxPartieDeClasse(TXiPartieDeClasse* ATable, TXiClasse* AClasses)
    : FTable(ATable), FClasses(AClasses)
  {
  }
  // The part with the empty name in no partition.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiPartieDeClasse* FTable;
  TXiClasse* FClasses;
};

class TGestionnaireArticlesInitiauxGroupe : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxGroupe, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxGroupe(TXiGroupe* ATable) : FTable(ATable) {}
  // The group of origin OCGr_Vide, else the one with an empty name made so,
  // with both names emptied.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiGroupe* FTable;
};
