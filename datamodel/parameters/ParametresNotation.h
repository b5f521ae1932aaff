// The grading options of the sibling grades product, kept and forwarded.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "datamodel/values/GenreNotation.h"

#include <array>

XI_DECLARER_RS(RS_GenreAppreciationIncorrect_D, u"Genre d'appréciation incorrect (%d)");

enum TypeGenreHyperNote : Byte
{
  SansHyperNote,
  SurUnNiveau,
  SurLEtablissement
};

enum TypeGenreAppreciation : Byte
{
  GA_Bulletin_Professeur,
  GA_Bulletin_Generale,
  GA_Bulletin_CPE,
  GA_Releve_Professeur,
  GA_Releve_Generale,
  GA_BilanAnnuel_Professeur,
  GA_BilanAnnuel_Generale
};
inline constexpr Integer NombreGenresAppreciation = 7;
using TypeTaillesMaxAppreciation = std::array<Cardinal, NombreGenresAppreciation>;

class TParametresNotation : public TParametresDecrits<TParametresNotation>
{
  XI_DECLARER_CLASSE(TParametresNotation, TParametresDecrits<TParametresNotation>)

  enum : Cardinal
  {
    iGenreHyperNoteParDefaut = 0,
    iEcartHyperNoteHaut = 1,
    iEcartHyperNoteBas = 2,
    iAfficherMoyenneGenerale = 3,
    iResultatAfficherRegroupement = 4,
    iNotationParDefaut = 5,
    iBaremeServiceNotation = 6,
    iTaillesMaxAppreciation = 7,
    iAfficherMoyenneAnnuelleDesServices = 8,
    iAfficherMoyenneGeneraleSuiviPluriannuel = 9,
    iAfficherAbbreviationNiveauDAcquisition = 10,
    iVerrouValidationsAnneesPrecedentes = 11,
    iVerrouValidationsAnneesEnCours = 12,
    iVerrouApresNbJours = 13
  };

  TParametresNotation() = default;

  static const TDescriptionParametres<TParametresNotation>& Description();

  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresNotation& AAutre) const;

  void ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote AValeur);
  void ModifierEcartHyperNoteHaut(Cardinal AValeur);
  void ModifierEcartHyperNoteBas(Cardinal AValeur);
  void ModifierAfficherMoyenneGenerale(Boolean AValeur);
  void ModifierResultatAfficherRegroupement(Boolean AValeur);
  void ModifierNotationParDefaut(TypeGenreNotation AValeur);
  void ModifierBaremeServiceNotation(Cardinal AValeur);
  void ModifierTailleMaxAppreciation(const TypeTaillesMaxAppreciation& ATailles);
  void ModifierAfficherMoyenneAnnuelleDesServices(Boolean AValeur);
  void ModifierAfficherMoyenneGeneraleSuiviPluriannuel(Boolean AValeur);
  void ModifierAfficherAbbreviationNiveauDAcquisition(Boolean AValeur);
  void ModifierVerrouValidationsAnneesPrecedentes(Boolean AValeur);
  void ModifierVerrouValidationsAnneesEnCours(Boolean AValeur);
  void ModifierVerrouApresNbJours(Integer AValeur);

  // ERangeError for a kind out of the enumeration.
  Cardinal GetTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation) const;
  TypeGenreHyperNote GenreHyperNoteParDefaut() const { return FGenreHyperNoteParDefaut; }
  TypeGenreNotation NotationParDefaut() const { return FNotationParDefaut; }
  Cardinal BaremeServiceNotation() const { return FBaremeServiceNotation; }
  Integer VerrouApresNbJours() const { return FVerrouApresNbJours; }

private:
  TypeGenreHyperNote FGenreHyperNoteParDefaut = SurLEtablissement;
  Cardinal FEcartHyperNoteHaut = 2;
  Cardinal FEcartHyperNoteBas = 2;
  Boolean FAfficherMoyenneGenerale = true;
  Boolean FResultatAfficherRegroupement = false;
  TypeGenreNotation FNotationParDefaut = Trimestrielle;
  Cardinal FBaremeServiceNotation = 5120;
  TypeTaillesMaxAppreciation FTaillesMaxAppreciation{};
  Boolean FAfficherMoyenneAnnuelleDesServices = false;
  Boolean FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  Boolean FAfficherAbbreviationNiveauDAcquisition = false;
  Boolean FVerrouValidationsAnneesPrecedentes = true;
  Boolean FVerrouValidationsAnneesEnCours = false;
  Integer FVerrouApresNbJours = 1;
};
