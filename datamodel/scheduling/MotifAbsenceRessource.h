// The reasons of the absences of resources: the users' own and fifteen
// predefined ones, each kept by its origin; a predefined reason may be
// changed but never deleted.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/Couleur.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

enum TypeOrigineCreationMotifAbsenceRessource : Byte
{
  OCMAR_Utilisateur,
  OCMAR_Pre_Maladie,
  OCMAR_Pre_GardeEnfant,
  OCMAR_Pre_EvenementFamilial,
  OCMAR_Pre_ConvenancePersonnel,
  OCMAR_Pre_Examens,
  OCMAR_Pre_Autres,
  OCMAR_Pre_FormationEtConcours,
  OCMAR_Pre_Syndicat,
  OCMAR_Pre_FunctionsElectives,
  OCMAR_Pre_ReunionsInternes,
  OCMAR_Pre_SortiePedagogique,
  OCMAR_Pre_ActiviteSportive,
  OCMAR_Pre_ActiviteCulturelle,
  OCMAR_Pre_Metierama,
  OCMAR_Pre_Stage
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationMotifAbsenceRessource, u"OCMAR_Utilisateur", u"OCMAR_Pre_Maladie",
                       u"OCMAR_Pre_GardeEnfant", u"OCMAR_Pre_EvenementFamilial", u"OCMAR_Pre_ConvenancePersonnel",
                       u"OCMAR_Pre_Examens", u"OCMAR_Pre_Autres", u"OCMAR_Pre_FormationEtConcours",
                       u"OCMAR_Pre_Syndicat", u"OCMAR_Pre_FunctionsElectives", u"OCMAR_Pre_ReunionsInternes",
                       u"OCMAR_Pre_SortiePedagogique", u"OCMAR_Pre_ActiviteSportive", u"OCMAR_Pre_ActiviteCulturelle",
                       u"OCMAR_Pre_Metierama", u"OCMAR_Pre_Stage")
inline constexpr Integer NombreOriginesMotifAbsence = 16;

enum TypeStatutMotif : Byte
{
  SMAucun,
  Administratif,
  Personnel,
  Accompagnateur,
  AbsEleve
};
XI_DECRIRE_ENUMERATION(TypeStatutMotif, u"SMAucun", u"Administratif", u"Personnel", u"Accompagnateur", u"AbsEleve")

// The ministry's classification of absences.
enum TypeStatutDEP : Byte
{
  depAucun,
  depFormationContinue,
  depSystemeEducatif,
  depRaisonIndividuelle
};
XI_DECRIRE_ENUMERATION(TypeStatutDEP, u"depAucun", u"depFormationContinue", u"depSystemeEducatif",
                       u"depRaisonIndividuelle")

// Indexed by TypeGenreRessource.
using TypeTableauStatutsMotifs = TypeStatutMotif[NombreGenresRessource];

struct TypeMotifAbsenceRessource
{
  Cardinal Ident = 0;
  TypeOrigineCreationMotifAbsenceRessource OrigineCreation = OCMAR_Utilisateur;
  TColor CouleurMotif = 0;
  TypeTableauStatutsMotifs StatutMotif = {};
  String Libelle;
  TypeStatutDEP StatutDEP = depAucun;
};

const TDescriptionRecord& DecrireRecord(const TypeMotifAbsenceRessource*);

class TXiMotifAbsenceRessource : public TXiFen<TypeMotifAbsenceRessource>
{
  XI_DECLARER_CLASSE(TXiMotifAbsenceRessource, TXiFen<TypeMotifAbsenceRessource>)

  TXiMotifAbsenceRessource();

  // The number noted for the origin, without lookup (0 until noted).
  Cardinal GetMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine) const
  {
    return NumeroReserve(static_cast<Integer>(AOrigine));
  }
  void NoterMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine, Cardinal AMotif)
  {
    NoterReserve(static_cast<Integer>(AOrigine), AMotif);
  }
  // Through the index of origins; 0 for the user origin.
  Cardinal MotifDOrigine(TypeOrigineCreationMotifAbsenceRessource AOrigine);
  Boolean EstMotifPredefini(Cardinal AMotif) const;
  // SMAucun when the reason does not exist.
  TypeStatutMotif StatutMotifDuMotif(Cardinal AMotif, TypeGenreRessource AGenre) const;

  Boolean SuppressionAutorisee(Cardinal ANumero) override
  {
    return !EstMotifPredefini(ANumero) && inherited::SuppressionAutorisee(ANumero);
  }

  TIndexComparaison<TypeMotifAbsenceRessource>* IndexLibelle;
  TIndexComparaison<TypeMotifAbsenceRessource>* IndexOrigine;
};
