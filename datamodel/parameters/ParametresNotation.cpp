#include "datamodel/parameters/ParametresNotation.h"

#include "foundation/runtime/Format.h"

namespace {
String TagAppreciation(Integer AGenre)
{
  return Format(u"App%d", {AGenre});
}
} // namespace

const TDescriptionParametres<TParametresNotation>& TParametresNotation::Description()
{
  using T = TParametresNotation;
  static const TDescriptionParametres<T> d{
    Valeur<CodecEnumCardinal<TypeGenreHyperNote>>(iGenreHyperNoteParDefaut, &T::FGenreHyperNoteParDefaut,
                                                  SurLEtablissement),
    Valeur(iEcartHyperNoteHaut, &T::FEcartHyperNoteHaut, 2),
    Valeur(iEcartHyperNoteBas, &T::FEcartHyperNoteBas, 2),
    Valeur(iAfficherMoyenneGenerale, &T::FAfficherMoyenneGenerale, true),
    Valeur(iResultatAfficherRegroupement, &T::FResultatAfficherRegroupement, false),
    Valeur<CodecEnumCardinal<TypeGenreNotation>>(iNotationParDefaut, &T::FNotationParDefaut, Trimestrielle),
    Valeur(iBaremeServiceNotation, &T::FBaremeServiceNotation, 5120),
    Valeur(iAfficherMoyenneAnnuelleDesServices, &T::FAfficherMoyenneAnnuelleDesServices, false),
    Valeur(iAfficherMoyenneGeneraleSuiviPluriannuel, &T::FAfficherMoyenneGeneraleSuiviPluriannuel, true),
    Valeur(iAfficherAbbreviationNiveauDAcquisition, &T::FAfficherAbbreviationNiveauDAcquisition, false),
    Valeur(iVerrouValidationsAnneesPrecedentes, &T::FVerrouValidationsAnneesPrecedentes, true),
    Valeur(iVerrouValidationsAnneesEnCours, &T::FVerrouValidationsAnneesEnCours, false),
    Valeur(iVerrouApresNbJours, &T::FVerrouApresNbJours, 1)};
  return d;
}

void TParametresNotation::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  FTaillesMaxAppreciation.fill(255);
}

Boolean TParametresNotation::MemesValeurs(const TParametresNotation& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FTaillesMaxAppreciation == AAutre.FTaillesMaxAppreciation;
}

void TParametresNotation::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  if (AIndice == iTaillesMaxAppreciation)
  {
    TypeTaillesMaxAppreciation tailles = FTaillesMaxAppreciation;
    for (Integer genre = 0; genre < NombreGenresAppreciation; ++genre)
      P.TryGetCardinal(TagAppreciation(genre), tailles[static_cast<std::size_t>(genre)]);
    ModifierTailleMaxAppreciation(tailles);
  }
}

#define XI_SETTER_NOTATION(Nom, Type)                                                                                  \
  void TParametresNotation::Modifier##Nom(Type AValeur)                                                                \
  {                                                                                                                    \
    ModifierValeur(i##Nom, &TParametresNotation::F##Nom, AValeur);                                                     \
  }

XI_SETTER_NOTATION(GenreHyperNoteParDefaut, TypeGenreHyperNote)
XI_SETTER_NOTATION(EcartHyperNoteHaut, Cardinal)
XI_SETTER_NOTATION(EcartHyperNoteBas, Cardinal)
XI_SETTER_NOTATION(AfficherMoyenneGenerale, Boolean)
XI_SETTER_NOTATION(ResultatAfficherRegroupement, Boolean)
XI_SETTER_NOTATION(NotationParDefaut, TypeGenreNotation)
XI_SETTER_NOTATION(BaremeServiceNotation, Cardinal)
XI_SETTER_NOTATION(AfficherMoyenneAnnuelleDesServices, Boolean)
XI_SETTER_NOTATION(AfficherMoyenneGeneraleSuiviPluriannuel, Boolean)
XI_SETTER_NOTATION(AfficherAbbreviationNiveauDAcquisition, Boolean)
XI_SETTER_NOTATION(VerrouValidationsAnneesPrecedentes, Boolean)
XI_SETTER_NOTATION(VerrouValidationsAnneesEnCours, Boolean)
XI_SETTER_NOTATION(VerrouApresNbJours, Integer)

#undef XI_SETTER_NOTATION

void TParametresNotation::ModifierTailleMaxAppreciation(const TypeTaillesMaxAppreciation& ATailles)
{
  TypeListeParametres valeurs;
  for (Integer genre = 0; genre < NombreGenresAppreciation; ++genre)
    if (FTaillesMaxAppreciation[static_cast<std::size_t>(genre)] != ATailles[static_cast<std::size_t>(genre)])
      valeurs.push_back(CreerParametreCardinal(ATailles[static_cast<std::size_t>(genre)], TagAppreciation(genre)));
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iTaillesMaxAppreciation, FTaillesMaxAppreciation, ATailles, [&] { return valeurs; });
}

Cardinal TParametresNotation::GetTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation) const
{
  if (AGenreAppreciation >= NombreGenresAppreciation)
    throw ERangeError(Format(RS_GenreAppreciationIncorrect_D, {Integer(AGenreAppreciation)}));
  return FTaillesMaxAppreciation[AGenreAppreciation];
}
