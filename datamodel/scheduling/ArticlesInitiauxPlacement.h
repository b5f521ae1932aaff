// The managers that create the protected rows of the scheduling tables when
// a base is made or read, and note their numbers in the tables: each finds
// its row first and creates it only when it is missing.
#pragma once

#include "datamodel/scheduling/MotifAbsenceRessource.h"
#include "datamodel/scheduling/RelationAssouplissementMatiereRessource.h"
#include "engine/tables/ArticlesInitiaux.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_MotifMaladie, u"Maladie");
XI_DECLARER_RS(RS_MotifGardeEnfant, u"Garde d'enfant");
XI_DECLARER_RS(RS_MotifEvenementFamilial, u"Evènement familial");
XI_DECLARER_RS(RS_MotifConvenancePersonnelle, u"Convenance personnelle");
XI_DECLARER_RS(RS_MotifExamens, u"Examens");
XI_DECLARER_RS(RS_MotifAutres, u"Autres");
XI_DECLARER_RS(RS_MotifFormationsEtConcours, u"Formations et concours");
XI_DECLARER_RS(RS_MotifSyndicat, u"Syndicat");
XI_DECLARER_RS(RS_MotifFonctionsElectives, u"Fonctions électives");
XI_DECLARER_RS(RS_MotifReunionsInternes, u"Réunions internes");
XI_DECLARER_RS(RS_MotifSortiePedagogique, u"Sortie pédagogique");

// The predefined reasons of origins 1 to 11.
class TGestionnaireArticlesInitiauxMotifAbsenceRessource : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceRessource, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxMotifAbsenceRessource(TXiMotifAbsenceRessource* ATable) : FTable(ATable) {}
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiMotifAbsenceRessource* FTable;
};

// The empty relaxation: no diagnostic, the empty class, the blank subject.
class TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource,
                     TGestionnaireArticlesInitiaux)

  TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource(
    TXiRelationAssouplissementMatiereRessource* ATable, TXiClasse* AClasses, TXiMatiere* AMatieres)
    : FTable(ATable), FClasses(AClasses), FMatieres(AMatieres)
  {
  }
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiRelationAssouplissementMatiereRessource* FTable;
  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
};
