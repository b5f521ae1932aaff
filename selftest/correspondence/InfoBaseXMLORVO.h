// The timetable base as a whole in the abstract description: week grid,
// year, calendars and periods, public holidays, half-board, breaks
// between classes, sites and travel times, calculation limits. Written as
// the "InfoBase" element of every document.
#pragma once

#include "datamodel/parameters/ParametresSite.h"
#include "datamodel/parameters/TypesGrille.h"
#include "datamodel/schoolbase/BaseXiFen.h"
#include "datamodel/timetable/Calendrier.h"
#include "datamodel/values/Couleur.h"
#include "datamodel/values/JoursSemaine.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/time/Domaine.h"
#include "foundation/time/Duree.h"
#include "selftest/correspondence/CorrespondanceAbstraite.h"

#include <array>
#include <vector>

XI_DECLARER_RS(RS_InfoBaseAttributRequis_S, u"InfoBase : l'attribut \"%0:s\" est requis");
XI_DECLARER_RS(RS_InfoBaseHorsLimites_S_S_D, u"InfoBase : %0:s \"%1:s\" hors limites (%2:d)");
XI_DECLARER_RS(RS_InfoBaseSansBaseFen,
               u"La description d'une base d'emploi du temps ne lit qu'une base d'établissement");

// The kinds of content a product description can hold.
enum class TypeParametreCreationXML : Byte
{
  AvecClasse,
  AvecGrp,
  AvecProf,
  AvecInfoProf,
  AvecSalles,
  AvecGroupeSalles,
  AvecContr,
  AvecPlace,
  AvecDiag,
  AvecDispo,
  AvecAnonym
};
using TypeParametresXML = TEnsembleEnum<TypeParametreCreationXML, 11>;

// A school base as the description reads it. A description is written
// into it in one transaction of the base: a refused description leaves it
// as it was.
class TAccesBaseXiFen : public TAccesBaseCorrespondance
{
  XI_DECLARER_CLASSE(TAccesBaseXiFen, TAccesBaseCorrespondance)

  explicit TAccesBaseXiFen(TBaseXiFen* ABase) : FBase(ABase) {}
  ~TAccesBaseXiFen() override;
  TBaseXiFen* Base() const { return FBase; }

  void DebuterEcriture() override;
  void ValiderEcriture() override;
  void AnnulerEcriture() override;

private:
  TBaseXiFen* FBase;
  TypeTransactionBaseXi FTransaction;
  Boolean FEnTransaction = false;
};

// The school base behind a description's access; EInvalidCast for any other.
TBaseXiFen& BaseFenDeAcces(TAccesBaseCorrespondance* AIBase);

// Whether the days (bits 0 to 6) are, day by day, the base's half-board days.
Boolean MemesJoursDemiPension(Byte AJours, TAccesBaseCorrespondance* AIBase);
// The relation between two class parts, created through the base's
// service; 0 when anything fails.
Cardinal CreerRelationParties(TAccesBaseCorrespondance* AIBase, Cardinal APartie1, Cardinal APartie2,
                              Boolean AObligatoire);

struct TypeInfoPeriode
{
  String Libelle;
  TypeDomaine Domaine;
  Boolean EstCloturee = false;
};

struct TypeInfoCalendrier
{
  TypeModeleCalendrier Modele = TypeModeleCalendrier::Trimestriel;
  String Libelle;
  Cardinal Rang = 0;
  std::vector<TypeInfoPeriode> Periode;
};

struct TypeJourFerieXML
{
  Cardinal Ident = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  String Libelle;
};

class TInfoBaseXMLORVO : public TInfoBaseXML
{
  XI_DECLARER_CLASSE(TInfoBaseXMLORVO, TInfoBaseXML)

  // Sites and travel times a document may describe.
  static constexpr Cardinal cNombreMaxSites = 256;

  // Refuses (EConvertError) a required attribute missing or malformed, a
  // site, travel time or service outside its range.
  void LireXML(TNoeudXML ANode) override;
  // AIBase must be a TAccesBaseXiFen.
  void LireBase(TAccesBaseCorrespondance* AIBase) override;
  void EcrireXML(TNoeudXML ANode) override;
  // Self read back from a base, AInfos read from a document.
  Boolean ComparerParametres(TInfoBaseXML* AInfos) override;
  // Fills the new base AIBase (a TAccesBaseXiFen) with the description:
  // the parameter blocks, then in one transaction the holidays, calendars
  // and their periods, and the sites (the first the base's principal site)
  // with their travel times; records the numbers of the sites (by "id") and
  // calendars (by rank) for the containers. Saving it under ANomFich is the
  // caller's. False, with nothing done, for any other access.
  Boolean CreerBase(TAccesBaseCorrespondance* AIBase, StringView ANomFich) override;

  // 0 beyond the array; a setter grows it first.
  Cardinal GetNumeroSite(Cardinal I) const { return I < FNumerosSite.size() ? FNumerosSite[I] : 0; }
  void SetNumeroSite(Cardinal I, Cardinal ANumero);
  Cardinal GetNumeroCalendrier(Cardinal I) const { return I < FNumerosCalendrier.size() ? FNumerosCalendrier[I] : 0; }
  void SetNumeroCalendrier(Cardinal I, Cardinal ANumero);

  TypeTableauJours FJoursOuvres{};
  Cardinal FPremierJourSemaine = 0;
  Cardinal FPlacesParSequence = 0;
  Cardinal FSequencesParJour = 0;
  TypeDuree FDureeSequence;
  Cardinal FMaxChangementsProfs = 0;
  Cardinal FMaxChangementsEleves = 0;
  TypeDemiJoursLibres FDemiJoursLibres{};
  Cardinal FJoursParSemaine = 0;
  Cardinal FNombreSemaines = 0;
  Integer FTrouQuinzaine = -1;
  Integer FDemiHeureStupide = -1;
  Cardinal FLimiteMax = 0;
  Cardinal FLimiteMatin = 0;
  Cardinal FLimiteApMidi = 0;
  Cardinal FLimiteJournee = 0;
  Boolean FMaxHoraireMatiereStrictChaqueQuinzaine = false;
  Boolean FMaxHoraireProfStrictChaqueQuinzaine = false;
  Boolean FMaxHoraireClasseStrictChaqueQuinzaine = false;
  TypeGenreActivation FGenreActivation = Aucune;
  std::vector<String> FNomSite;
  std::vector<std::vector<TypeDuree>> FTrajetSites;
  std::vector<std::vector<Boolean>> FHasTrajet;
  std::vector<TypeInfoCalendrier> FCalendriers;
  std::vector<TColor> FCouleurs;
  TDateTime FPremiereDate = 0;
  TDateTime FDerniereDate = 0;
  std::vector<TypeJourFerieXML> FJoursFeries;
  Boolean FActivation = false;
  Boolean FActivationRepartition = false;
  Boolean FRepartitionServicesDP = false;
  Cardinal FDebutDemiPension = 0;
  Cardinal FFinDemiPension = 0;
  TypeTabServiceDP FServices{};
  TypeTableauJours FJoursConcernesDemiPension{};
  std::array<Boolean, 2> FActiveInterClasse{};
  std::array<Byte, 2> FPlaceInterClasse{PlaceInterClasseAucune, PlaceInterClasseAucune};
  TypeDomaine FDomaineH = ToutesLesSemainesXMLORVO();
  TypeDomaine FDomaineQz1 = ToutesLesSemainesXMLORVO();
  TypeDomaine FDomaineQz2 = ToutesLesSemainesXMLORVO();
  TCardinalDynArray FNumerosSite;
  TCardinalDynArray FNumerosCalendrier;

  // Weeks 1 to 52: the default of the year's domains in a document.
  static TypeDomaine ToutesLesSemainesXMLORVO();

private:
  void DimensionnerSites(Cardinal ANombre);
};
