// The availabilities (wishes, unavailabilities, priorities) of a teacher,
// a class, a room, a room group or a course: a sub-container that writes
// onto its primary's element. In a document they are grouped by day and
// places; in a base they are runs of consecutive week places.
#pragma once

#include "datamodel/values/GenreRessource.h"
#include "foundation/time/Domaine.h"
#include "selftest/correspondence/CorrespondanceAbstraite.h"

#include <vector>

class TBaseXiFen;

XI_DECLARER_RS(RS_DispoHorsGrille_S_S_D, u"Disponibilité \"%0:s\" : %1:s %2:d hors de la grille");
XI_DECLARER_RS(RS_DispoRefusee_S_D_D, u"Disponibilité de %0:s (places %1:d à %2:d) refusée par la base");

struct TypeRessourceDispo
{
  // Days from 0.
  TypeEnsembleCardinal Jour;
  // Places of the day, from 0; ignored for a whole day.
  TypeEnsembleCardinal Places;
  Boolean JourEntier = false;
  String GenreDisponibilite;
  TypeDomaine DomaineDisponibilite;
};
// One list per kind.
using TypeRessourcesDispo = std::vector<std::vector<TypeRessourceDispo>>;

// One availability of a base: its kind, its first and last week place.
struct TypeDispoLue
{
  Cardinal Genre = 0;
  Cardinal PlaceDebut = 0;
  Cardinal PlaceFin = 0;
  TypeDomaine Domaine;
};

class TConteneurDispo : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurDispo, TConteneur)

  TConteneurDispo(Cardinal ANumabs, TCorrespondance* ACorrespondant);

  // Refuses (EConvertError) a day or place outside the grid of the base
  // description; weeks outside 1 to 52 are refused by the domain's reader.
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;
  void SetGenre(StringView AGenre) override { FPGenre = AGenre; }

  virtual TypeDispoLue LireDispoBase(Cardinal ANumero) = 0;
  // The availability's number, 0 when none was created.
  virtual Cardinal CreerDispoBase(TAccesBaseCorrespondance* AIBase, Cardinal AArticle, Cardinal AGenre,
                                  Cardinal APlaceDebut, Cardinal APlaceFin, const TypeDomaine& ADomaine) = 0;

  // The kind's position in FTypesDispo, -1 when absent.
  Integer IndiceTypeDispo(StringView ANom) const;
  // The availabilities (all of one kind) gathered into records.
  void AjouterDisposBase(TAccesBaseCorrespondance* AIBase, const TCardinalDynArray& AListe);
  // The kind's records as runs of consecutive week places.
  void EcrireDisposBase(TAccesBaseCorrespondance* AIBase, Cardinal AGenre, Cardinal AArticle);

  TypeRessourcesDispo FDispo;
  TypeEnsembleCardinal FRscCree;
  String FPGenre;
  Cardinal FPlacesJour = 0;
  Cardinal FJourSemaine = 0;
  Cardinal FPNum = 0;
  std::vector<String> FTypesDispo;
};

class TConteneurDispoORVO : public TConteneurDispo
{
  XI_DECLARER_CLASSE(TConteneurDispoORVO, TConteneurDispo)

  TConteneurDispoORVO(Cardinal ANumabs, TCorrespondance* ACorrespondant) : TConteneurDispo(ANumabs, ACorrespondant) {}

  void SetGenre(StringView AGenre) override;
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;
  // Of the base LectureBase read.
  TypeDispoLue LireDispoBase(Cardinal ANumero) override;
  // Through the base's service; a refusal raises EConteneurBase, so that
  // nothing of the document is written.
  Cardinal CreerDispoBase(TAccesBaseCorrespondance* AIBase, Cardinal AArticle, Cardinal AGenre, Cardinal APlaceDebut,
                          Cardinal APlaceFin, const TypeDomaine& ADomaine) override;

  TypeGenreArticleDispo FGenre = GA_Professeur;

private:
  TBaseXiFen* FBaseLue = nullptr;
};
