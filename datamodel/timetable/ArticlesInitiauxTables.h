// The managers that create the protected rows of the school tables when a
// base is made or read, and note their numbers in the tables: each finds
// its row first and creates it only when it is missing.
#pragma once

#include "datamodel/timetable/Alternance.h"
#include "datamodel/timetable/EtiquetteCours.h"
#include "datamodel/timetable/LibelleCours.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/Modalite.h"
#include "datamodel/timetable/Niveau.h"
#include "datamodel/timetable/PeriodeCalendrier.h"
#include "datamodel/timetable/Ponderation.h"
#include "datamodel/timetable/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "datamodel/timetable/Salle.h"
#include "datamodel/timetable/Site.h"
#include "engine/tables/ArticlesInitiaux.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

#include <utility>
#include <vector>

XI_DECLARER_RS(RS_PeriodeAnneeComplete, u"Année complète");

XI_DECLARER_RS(RS_Niveau6EME, u"6EME");
XI_DECLARER_RS(RS_Niveau5EME, u"5EME");
XI_DECLARER_RS(RS_Niveau4EME, u"4EME");
XI_DECLARER_RS(RS_Niveau3EME, u"3EME");
XI_DECLARER_RS(RS_Niveau2NDE, u"2NDE");
XI_DECLARER_RS(RS_Niveau1ERE, u"1ERE");
XI_DECLARER_RS(RS_NiveauTERMINALE, u"TERMINALE");

class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxMatiere(TXiMatiere* ATable) : FTable(ATable) {}
  // The blank subject.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiMatiere* FTable;
};

class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxSite, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxSite(TXiSite* ATable) : FTable(ATable) {}
  // The principal site.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiSite* FTable;
};

class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxSalle, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxSalle(TXiSalle* ATable) : FTable(ATable) {}
  // The blank room, on the principal site.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiSalle* FTable;
};

class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxLibelleCours, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxLibelleCours(TXiLibelleCours* ATable) : FTable(ATable) {}
  // The three predefined labels.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiLibelleCours* FTable;
};

class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxModalite, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxModalite(TXiModalite* ATable) : FTable(ATable) {}
  // The empty modality and the default modality "CG".
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiModalite* FTable;
};

// The ratios (numerator, denominator) of the protected weightings beside the
// default one.
using TRatiosPonderations = std::vector<std::pair<Double, Double>>;

class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiaux)

  TGestionnaireArticlesInitiauxPonderation(TXiPonderation* ATable, TRatiosPonderations AProtegees)
    : FTable(ATable), FProtegees(std::move(AProtegees))
  {
  }
  // The default weighting (1 / 1), then the protected ones.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiPonderation* FTable;
  TRatiosPonderations FProtegees;
};

class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxAlternance, TGestionnaireArticlesInitiaux)

  // ANombreSemaines: the weeks of the school year.
  TGestionnaireArticlesInitiauxAlternance(TXiAlternance* ATable, Cardinal ANombreSemaines)
    : FTable(ATable), FNombreSemaines(ANombreSemaines)
  {
  }
  // The empty alternance, "H", "Q", "Q1" and "Q2".
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiAlternance* FTable;
  Cardinal FNombreSemaines;
};

class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxPeriodeCalendrier, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxPeriodeCalendrier(TXiPeriodeCalendrier* ATable) : FTable(ATable) {}
  // The whole-year period.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiPeriodeCalendrier* FTable;
};

class TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier,
                     TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier(
    TXiRelationAlternancePeriodeCalendrierCalendrier* ATable)
    : FTable(ATable)
  {
  }
  // The empty relation (the empty alternance on the whole year, without
  // calendar): found by its origin, else created unless looking up only;
  // noted by the table (0 when missing).
  void CreerArticlesSysteme(Boolean ARechercheSeule) override;
  // Unless looking up only: the whole-year rows without calendar
  // (CreerAnnuellesCalendrier(0)).
  void CreerArticlesStandard(Boolean ARechercheSeule) override;

protected:
  TXiRelationAlternancePeriodeCalendrierCalendrier* FTable;
};

class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiaux)

  // ARenommer: a predefined level whose label differs from its text takes
  // the text back.
  explicit TGestionnaireArticlesInitiauxNiveau(TXiNiveau* ATable, Boolean ARenommer = false)
    : FTable(ATable), FRenommer(ARenommer)
  {
  }
  // The seven predefined levels, found by origin, else by label (the level
  // found then takes the origin), else created.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiNiveau* FTable;
  Boolean FRenommer;
};

// The reason, the texts for each kind of resource and the code of a
// predefined course label.
struct TypeEtiquettePredefinie
{
  TypeOrigineCreationEtiquetteCours Origine;
  const TChaineRessource* Raison;
  const TChaineRessource* Professeurs;
  const TChaineRessource* Classes;
  const TChaineRessource* Salles;
  const Char* Code;
};

// The seventeen predefined labels, in origin order.
const std::vector<TypeEtiquettePredefinie>& EtiquettesPredefinies();

class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxEtiquetteCours, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxEtiquetteCours(TXiEtiquetteCours* ATable) : FTable(ATable) {}
  // Each predefined label, found by origin (its reason put back when it
  // differs), else by reason (it then takes the origin), else created;
  // marked as a default label.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiEtiquetteCours* FTable;
};
