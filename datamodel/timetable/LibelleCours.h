// The labels a course may carry ("Cours général", "Travaux dirigés",
// "Travaux pratiques" and the user's own). The three predefined labels may
// be neither changed nor deleted.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_LibelleCoursGeneral, u"Cours général");
XI_DECLARER_RS(RS_LibelleCoursTD, u"Travaux dirigés");
XI_DECLARER_RS(RS_LibelleCoursTP, u"Travaux pratiques");

enum TypeOrigineCreationLibelleCours : Byte
{
  OCLC_Utilisateur,
  OCLC_Pre_General,
  OCLC_Pre_TD,
  OCLC_Pre_TP
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationLibelleCours, u"OCLC_Utilisateur", u"OCLC_Pre_General", u"OCLC_Pre_TD",
                       u"OCLC_Pre_TP")

struct TypeLibelleCours
{
  Cardinal Ident = 0;
  TypeOrigineCreationLibelleCours OrigineCreation = OCLC_Utilisateur;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeLibelleCours*);

class TXiLibelleCours : public TXiFen<TypeLibelleCours>
{
  XI_DECLARER_CLASSE(TXiLibelleCours, TXiFen<TypeLibelleCours>)

  TXiLibelleCours();

  void DefautContenu(TypeLibelleCours& AContenu) override;
  // Only a user's label.
  Boolean ModificationAutorisee(Cardinal ANumero) override;
  Boolean SuppressionAutorisee(Cardinal ANumero) override;

  // The predefined label of that origin; 0 for OCLC_Utilisateur or none.
  Cardinal LibelleDOrigine(TypeOrigineCreationLibelleCours AOrigine);

  TIndexComparaison<TypeLibelleCours>* IndexLibelle;
  TIndexComparaison<TypeLibelleCours>* IndexOrigine;
};
