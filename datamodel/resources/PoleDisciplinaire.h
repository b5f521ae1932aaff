// The subject poles (artistic, literary, scientific, or the school's own),
// each with a coordinating teacher. The empty pole is the table's default
// article and is protected.
#pragma once

#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_PoleArtistique, u"Pôle artistique");
XI_DECLARER_RS(RS_PoleLitteraire, u"Pôle littéraire");
XI_DECLARER_RS(RS_PoleScientifique, u"Pôle scientifique");

enum TypeOrigineCreationPoleDisciplinaire : Byte
{
  OCPD_Utilisateur,
  OCPD_Vide,
  OCPD_Expl_Artistique,
  OCPD_Expl_Litteraire,
  OCPD_Expl_Scientifique
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationPoleDisciplinaire, u"OCPD_Utilisateur", u"OCPD_Vide", u"OCPD_Expl_Artistique",
                       u"OCPD_Expl_Litteraire", u"OCPD_Expl_Scientifique")

struct TypePoleDisciplinaire
{
  Cardinal Ident = 0;
  TypeOrigineCreationPoleDisciplinaire OrigineCreation = OCPD_Utilisateur;
  String Libelle;
  Cardinal NumeroCoordinateur = 0;
};

const TDescriptionRecord& DecrireRecord(const TypePoleDisciplinaire*);

class TXiPoleDisciplinaire_Base : public TXiFen<TypePoleDisciplinaire>
{
  XI_DECLARER_CLASSE(TXiPoleDisciplinaire_Base, TXiFen<TypePoleDisciplinaire>)

  static constexpr Integer cReserveArticleParDefaut = 0;

  explicit TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs);

  TIndexComparaison<TypePoleDisciplinaire>* IndexLibelle;
  TIndexComparaison<TypePoleDisciplinaire>* IndexCoordinateur;
  // Each system origin once.
  TIndexComparaison<TypePoleDisciplinaire>* IndexOrigine;
};

class TXiPoleDisciplinaire : public TXiPoleDisciplinaire_Base
{
  XI_DECLARER_CLASSE(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base)

  using TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base;

  // The empty pole; 0 until the initial rows exist and after Vider.
  Cardinal ArticleParDefaut() const { return NumeroReserve(cReserveArticleParDefaut); }
  void NoterArticleParDefaut(Cardinal ANumero) { NoterReserve(cReserveArticleParDefaut, ANumero); }
  // 0 for the user origin or when absent.
  Cardinal PoleDOrigine(TypeOrigineCreationPoleDisciplinaire AOrigine);
  TCardinalDynArray PolesDuCoordinateur(Cardinal AProfesseur);
};
