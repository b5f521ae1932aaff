// The labels put on a course for given weeks (cancelled, moved, replaced
// ...), seventeen of them predefined and never deleted, and the weeks in
// which a course carries a label (one label per course and week).
#pragma once

#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/CollectionsTransactionnelles.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"
#include "foundation/time/VecteurSemaine.h"

enum TypeOrigineCreationEtiquetteCours : Byte
{
  OCEC_Utilisateur,
  OCEC_Pre_AbsProfMotifAdmn,
  OCEC_Pre_AbsProfMotifPerso,
  OCEC_Pre_AbsProfMotifAcc,
  OCEC_Pre_AbsenceClasse,
  OCEC_Pre_AnnuleParConseil,
  OCEC_Pre_Annule,
  OCEC_Pre_Deplace,
  OCEC_Pre_Exceptionnel,
  OCEC_Pre_Maintenu,
  OCEC_Pre_Modifie,
  OCEC_Pre_Permanence,
  OCEC_Pre_Remplacement,
  OCEC_Pre_ATraiter,
  OCEC_Pre_Reporte,
  OCEC_Pre_Report,
  OCEC_Pre_ReservationSalle,
  OCEC_Pre_ChangementSalle
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationEtiquetteCours, u"OCEC_Utilisateur", u"OCEC_Pre_AbsProfMotifAdmn",
                       u"OCEC_Pre_AbsProfMotifPerso", u"OCEC_Pre_AbsProfMotifAcc", u"OCEC_Pre_AbsenceClasse",
                       u"OCEC_Pre_AnnuleParConseil", u"OCEC_Pre_Annule", u"OCEC_Pre_Deplace", u"OCEC_Pre_Exceptionnel",
                       u"OCEC_Pre_Maintenu", u"OCEC_Pre_Modifie", u"OCEC_Pre_Permanence", u"OCEC_Pre_Remplacement",
                       u"OCEC_Pre_ATraiter", u"OCEC_Pre_Reporte", u"OCEC_Pre_Report", u"OCEC_Pre_ReservationSalle",
                       u"OCEC_Pre_ChangementSalle")

// The predefined origins: 1 to 17.
inline constexpr Boolean EstOriginePredefinie(TypeOrigineCreationEtiquetteCours AOrigine)
{
  return AOrigine >= OCEC_Pre_AbsProfMotifAdmn && AOrigine <= OCEC_Pre_ChangementSalle;
}
using TypeOriginesCreationEtiquetteCours = TEnsembleEnum<TypeOrigineCreationEtiquetteCours, 18>;
// The same as a set, for walking them.
inline constexpr TypeOriginesCreationEtiquetteCours OriginesPredefinies = [] {
  TypeOriginesCreationEtiquetteCours origines = TypeOriginesCreationEtiquetteCours::Tout();
  origines.Exclure(OCEC_Utilisateur);
  return origines;
}();

// Indexed by TypeGenreRessource.
using TypeLibellesEtiquettesParGenre = String[NombreGenresRessource];

struct TypeEtiquetteCours
{
  Cardinal Ident = 0;
  TypeOrigineCreationEtiquetteCours OrigineCreation = OCEC_Utilisateur;
  // The label's name, unique.
  String Raison;
  String Code;
  // The text in the timetable of a resource of each kind.
  TypeLibellesEtiquettesParGenre Libelles;
};

const TDescriptionRecord& DecrireRecord(const TypeEtiquetteCours*);

class TXiEtiquetteCours : public TXiFen<TypeEtiquetteCours>
{
  XI_DECLARER_CLASSE(TXiEtiquetteCours, TXiFen<TypeEtiquetteCours>)

  TXiEtiquetteCours();

  void DefautContenu(TypeEtiquetteCours& AContenu) override;
  // Never a default label.
  Boolean SuppressionAutorisee(Cardinal ANumero) override;

  Cardinal GetNumeroStd(TypeOrigineCreationEtiquetteCours AOrigine);
  Cardinal GetNumeroStdSiIndexe(TypeOrigineCreationEtiquetteCours AOrigine);
  // The label of exactly that reason; 0 when none.
  Cardinal EtiquetteDeRaison(const String& ARaison);
  String GetRaisonEtiquette(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeEtiquetteCours::Raison); }
  String GetCodeEtiquette(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeEtiquetteCours::Code); }
  String GetLibelleEtiquette(Cardinal ANumero, TypeGenreRessource AGenre) const;
  String GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigine);
  // Raises EExceptionArticleInexistant when no label of that origin exists.
  String GetCodeStd(TypeOrigineCreationEtiquetteCours AOrigine);
  String GetLibelleStd(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre);
  void MarquerEtiquetteParDefaut(Cardinal ANumero) { FParDefaut->Add(ANumero); }
  Boolean EstEtiquetteParDefaut(Cardinal ANumero) const { return FParDefaut->Contains(ANumero); }
  // The label of a teacher-absence reason's status (1 to 4); "to be
  // handled" for any other.
  static TypeOrigineCreationEtiquetteCours OrigineStdDeStatutMotif(Integer AStatut);

  TIndexComparaison<TypeEtiquetteCours>* IndexRaison;
  TIndexComparaison<TypeEtiquetteCours>* IndexOrigine;

private:
  // Owned by the table through its hook; follows its transactions.
  TEnsembleNumerosArticles* FParDefaut;
};

struct TypeRelationCoursEtiquette
{
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  Cardinal NumeroEtiquetteCours = 0;
  // 1 to 55.
  Cardinal Semaine = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationCoursEtiquette*);

class TXiRelationCoursEtiquette : public TXiFen<TypeRelationCoursEtiquette>
{
  XI_DECLARER_CLASSE(TXiRelationCoursEtiquette, TXiFen<TypeRelationCoursEtiquette>)

  TXiRelationCoursEtiquette(TXiCours* ACours, TXiEtiquetteCours* AEtiquettes);

  Cardinal GetRelation(Cardinal ANumeroCours, Cardinal ASemaine);
  Cardinal GetEtiquette(Cardinal ANumeroCours, Cardinal ASemaine);
  Cardinal GetEtiquetteDeRelation(Cardinal ANumeroRelation) const
  {
    return ValeurChamp(ANumeroRelation, &TypeRelationCoursEtiquette::NumeroEtiquetteCours);
  }
  TCardinalDynArray GetRelationsDeCours(Cardinal ANumeroCours);
  TCardinalDynArray GetRelationsDEtiquette(Cardinal ANumeroEtiquette);
  TCardinalDynArray GetRelationsDeCoursSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine);
  // Each labelled week of the domain gets its label; the vector holds weeks
  // 1 to 52, later weeks are left out.
  void GetEtiquettesParSemaine(TVecteurSemaineCardinal& AVecteur, Cardinal ANumeroCours, const TypeDomaine& ADomaine);
  // Every week of a non-empty domain labelled alike.
  Boolean EtiquetteUniqueSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine, Cardinal& AEtiquette);

  TIndexComparaison<TypeRelationCoursEtiquette>* IndexCoursEtiquetteSemaine;
  TIndexComparaison<TypeRelationCoursEtiquette>* IndexEtiquetteCoursSemaine;
  TIndexComparaison<TypeRelationCoursEtiquette>* IndexCoursSemaine;
};
