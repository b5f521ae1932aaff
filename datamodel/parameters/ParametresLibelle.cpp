#include "datamodel/parameters/ParametresLibelle.h"

#include "datamodel/values/Times.h"
#include "datamodel/values/UtilitaireFormatage.h"
#include "foundation/runtime/Format.h"

#include <algorithm>
#include <cmath>

void DecomposerHeure(StringView ATexte, Integer& AHeures, Integer& AMinutes)
{
  const std::size_t h = ATexte.find(u'h');
  const String heures = Rogner(h == StringView::npos ? ATexte : ATexte.substr(0, h));
  String minutes = h == StringView::npos ? String(u"0") : Rogner(ATexte.substr(h + 1));
  if (minutes.empty())
    minutes = u"0";
  try
  {
    AHeures = StrToInt(heures);
    AMinutes = StrToInt(minutes);
  }
  catch (const EConvertError&)
  {
    AHeures = 0;
    AMinutes = 0;
  }
}

TDateTime ChaineEnHeure(StringView ATexte)
{
  if (ATexte.empty())
    return 0;
  Integer heures, minutes;
  DecomposerHeure(ATexte, heures, minutes);
  return TCustomTime::EncoderHeures(heures, minutes);
}

void NormaliserChaineHeure(String& ATexte)
{
  if (ATexte.size() == 4)
    ATexte = u"0" + ATexte;
  if (ATexte.size() == 5 && ATexte[2] != u'h')
    ATexte[2] = u'h';
}

String FormaterHeureLibelle(TDateTime AHeure)
{
  const Integer minutes = TCustomTime::DateTimeEnMinutes(AHeure);
  return Format(u"%.2d", {minutes / 60}) + CaractereHeure + Format(u"%.2d", {minutes % 60});
}

namespace {

void VerifierPosition(Integer APosition)
{
  if (APosition != H_Debut && APosition != H_Fin)
    throw ERangeError(Format(RS_PlaceLibelleIncorrecte_D, {APosition}));
}

void VerifierSortie(Integer ASortie)
{
  if (ASortie != Ecran && ASortie != Imprimante)
    throw ERangeError(Format(RS_PlaceLibelleIncorrecte_D, {ASortie}));
}
} // namespace

TParametresLibelle::TParametresLibelle(TParametresGrille* AGrille) : FGrille(AGrille)
{
}

const TDescriptionParametres<TParametresLibelle>& TParametresLibelle::Description()
{
  static const TDescriptionParametres<TParametresLibelle> d{
    Valeur(iLibelleSemaineA, &TParametresLibelle::FLibelleSemaineA, String(u"Q1")),
    Valeur(iLibelleSemaineB, &TParametresLibelle::FLibelleSemaineB, String(u"Q2"))};
  return d;
}

void TParametresLibelle::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  InitialiserLibellesHoraires();
  RemplirLibelleHeures(0, H_Debut, false, false, 1.0 / 3);
  FSequences.assign(FGrille->SequencesParJour(), TypeSequence{});
  RemplirSequencesParDefaut();
}

Boolean TParametresLibelle::MemesValeurs(const TParametresLibelle& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FLibellesHoraires == AAutre.FLibellesHoraires &&
         FSequences == AAutre.FSequences;
}

TypeInfosLibelleHoraire& TParametresLibelle::Entree(TypePositionPlage APosition, Cardinal APlace)
{
  VerifierPosition(APosition);
  TypeLibellesHoraire& libelles = FLibellesHoraires[APosition];
  if (APlace >= libelles.size())
    throw ERangeError(Format(RS_PlaceLibelleIncorrecte_D, {APlace}));
  return libelles[APlace];
}

TypeSequence& TParametresLibelle::Sequence(Cardinal APlace)
{
  if (APlace >= FSequences.size())
    throw ERangeError(Format(RS_SequenceIncorrecte_D, {APlace}));
  return FSequences[APlace];
}

void TParametresLibelle::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  Cardinal position, place, sortie;
  TDateTime heure;
  Boolean visible, repercuter, depuisSaisie;
  String texte;
  switch (AIndice)
  {
  case iInitialiserLibellesHoraires:
    InitialiserLibellesHoraires();
    break;
  case iHeureLibelleHoraire:
    if (P.TryGetCardinal(u"HORAIREPOS", position) && P.TryGetCardinal(u"HORAIREPLACE", place) &&
        P.TryGetDateTime(u"HORAIREHEURE", heure))
      ModifierHeureLibelleHoraire(static_cast<TypePositionPlage>(position), place, heure);
    break;
  case iAfficherHeureLibelleHoraire:
    if (P.TryGetCardinal(u"HORAIREPOS", position) && P.TryGetCardinal(u"HORAIREPLACE", place) &&
        P.TryGetCardinal(u"HORAIRESORTIE", sortie) && P.TryGetBoolean(u"HORAIREVISIBLE", visible))
      ModifierAfficherHeureLibelleHoraire(static_cast<TypePositionPlage>(position), place,
                                          static_cast<TypeSortie>(sortie), visible);
    break;
  case iRemplirLibelleHeures:
    if (P.TryGetCardinal(u"HORAIREPLACE", place) && P.TryGetCardinal(u"HORAIREPOS", position) &&
        P.TryGetBoolean(u"HORAIREREPERCUTER", repercuter) && P.TryGetBoolean(u"HORAIREDEPUISSAISIE", depuisSaisie) &&
        P.TryGetDateTime(u"HORAIREHEURE", heure))
      RemplirLibelleHeures(place, static_cast<TypePositionPlage>(position), repercuter, depuisSaisie, heure);
    break;
  case iStrLibelleHoraire:
    if (P.TryGetCardinal(u"HORAIREPOS", position) && P.TryGetCardinal(u"HORAIREPLACE", place) &&
        P.TryGetChaine(u"HORAIRESTRHEURE", texte))
      ModifierStrLibelleHoraire(static_cast<TypePositionPlage>(position), place, texte);
    break;
  case iStrSequence:
    ModifierStrSequence(P.GetCardinal(u"PL"), P.GetChaine(u"ST"));
    break;
  case iAffichageSequence:
    ModifierAffichageSequence(P.GetCardinal(u"PL"), static_cast<TypeSortie>(P.GetCardinal(u"TS")), P.GetBoolean(u"AF"));
    break;
  case iRemplirSequencesParDefaut:
    RemplirSequencesParDefaut();
    break;
  default:
    break;
  }
}

void TParametresLibelle::ModifierLibelleSemaineA(const String& AValeur)
{
  ModifierValeur(iLibelleSemaineA, &TParametresLibelle::FLibelleSemaineA, AValeur);
}

void TParametresLibelle::ModifierLibelleSemaineB(const String& AValeur)
{
  ModifierValeur(iLibelleSemaineB, &TParametresLibelle::FLibelleSemaineB, AValeur);
}

void TParametresLibelle::InitialiserLibellesHoraires()
{
  TypeLibellesHoraires vides;
  for (TypeLibellesHoraire& libelles : vides)
    libelles.assign(FGrille->PlacesParJour() + 1, TypeInfosLibelleHoraire{});
  ChangerGroupe(*this, iInitialiserLibellesHoraires, FLibellesHoraires, vides, [] { return TypeListeParametres{}; });
}

void TParametresLibelle::ModifierHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TDateTime AHoraire)
{
  TypeInfosLibelleHoraire& entree = Entree(APosition, APlace);
  const String texte = FormaterHeureLibelle(AHoraire);
  if (entree.Heure == AHoraire && entree.StrHeure == texte)
    return;
  TypeInfosLibelleHoraire nouvelle = entree;
  nouvelle.Heure = AHoraire;
  nouvelle.StrHeure = texte;
  ChangerGroupe(*this, iHeureLibelleHoraire, entree, nouvelle, [&] {
    return TypeListeParametres{DetailCodecs::Naturel(APosition, u"HORAIREPOS"),
                               DetailCodecs::Naturel(APlace, u"HORAIREPLACE"),
                               DetailCodecs::Date(AHoraire, u"HORAIREHEURE")};
  });
}

void TParametresLibelle::ModifierStrLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                   const String& AStrHeure)
{
  TypeInfosLibelleHoraire& entree = Entree(APosition, APlace);
  if (entree.StrHeure == AStrHeure)
    return;
  ChangerGroupe(*this, iStrLibelleHoraire, entree.StrHeure, AStrHeure, [&] {
    return TypeListeParametres{DetailCodecs::Naturel(APosition, u"HORAIREPOS"),
                               DetailCodecs::Naturel(APlace, u"HORAIREPLACE"),
                               CreerParametreString(AStrHeure, u"HORAIRESTRHEURE")};
  });
}

void TParametresLibelle::ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                             TypeSortie ATypeSortie, Boolean AVisible)
{
  VerifierSortie(ATypeSortie);
  TypeInfosLibelleHoraire& entree = Entree(APosition, APlace);
  if (entree.AffichageHeure[ATypeSortie] == AVisible)
    return;
  ChangerGroupe(*this, iAfficherHeureLibelleHoraire, entree.AffichageHeure[ATypeSortie], AVisible, [&] {
    return TypeListeParametres{
      DetailCodecs::Naturel(APosition, u"HORAIREPOS"), DetailCodecs::Naturel(APlace, u"HORAIREPLACE"),
      DetailCodecs::Naturel(ATypeSortie, u"HORAIRESORTIE"), DetailCodecs::Booleen(AVisible, u"HORAIREVISIBLE")};
  });
}

void TParametresLibelle::RemplirLibelleHeures(Cardinal APlaceDebut, TypePositionPlage APositionPlage,
                                              Boolean ARepercuter, Boolean ADepuisSaisie, TDateTime AHoraire)
{
  const Cardinal n = FGrille->PlacesParJour();
  const Cardinal p = FGrille->PlacesParSequence();
  const Double d = FGrille->DureePlace().FValeur;
  const Cardinal a = FGrille->DemiPension().FFinDemiPension;
  if (ADepuisSaisie && (AHoraire == 0 || !ARepercuter))
    ModifierHeureLibelleHoraire(APositionPlage, APlaceDebut, AHoraire);
  else if (ADepuisSaisie)
  {
    const TDateTime ancienne = Entree(APositionPlage, APlaceDebut).Heure;
    if (AHoraire == ancienne)
      return;
    const TDateTime delta = AHoraire - ancienne;
    for (Cardinal place = APlaceDebut; place <= n; ++place)
    {
      if (place > APlaceDebut || APositionPlage == H_Debut)
        ModifierHeureLibelleHoraire(H_Debut, place, GetHeureLibelleHoraire(H_Debut, place) + delta);
      ModifierHeureLibelleHoraire(H_Fin, place, GetHeureLibelleHoraire(H_Fin, place) + delta);
    }
  }
  else
  {
    const Cardinal h = p > 0 ? a % p : 0;
    const Boolean decale = FGrille->AvecHeuresPleinesApresMidi() && h != 0;
    Cardinal c = 0;
    for (Cardinal i = APlaceDebut; i <= n; ++i, ++c)
    {
      Boolean debutVisible, finVisible;
      if (decale && i >= a)
      {
        debutVisible = i % p == h;
        finVisible = (i + 1) % p == h;
      }
      else
      {
        debutVisible = p > 0 && i % p == 0;
        finVisible = p > 0 && (i + 1) % p == 0;
      }
      ModifierAfficherHeureLibelleHoraire(H_Debut, i, Ecran, debutVisible);
      ModifierAfficherHeureLibelleHoraire(H_Debut, i, Imprimante, debutVisible);
      ModifierAfficherHeureLibelleHoraire(H_Fin, i, Ecran, finVisible);
      ModifierAfficherHeureLibelleHoraire(H_Fin, i, Imprimante, finVisible);
      if (decale && i == a && a > 0)
        ModifierAfficherHeureLibelleHoraire(H_Fin, a - 1, Imprimante, true);
      ModifierHeureLibelleHoraire(H_Debut, i, AHoraire + c * d);
      ModifierHeureLibelleHoraire(H_Fin, i, AHoraire + (c + 1) * d);
    }
  }
  PreparerModification();
  if (!EnregistrementInhibe())
    EnregistrerModification(iRemplirLibelleHeures, {DetailCodecs::Naturel(APlaceDebut, u"HORAIREPLACE"),
                                                    DetailCodecs::Naturel(APositionPlage, u"HORAIREPOS"),
                                                    DetailCodecs::Booleen(ARepercuter, u"HORAIREREPERCUTER"),
                                                    DetailCodecs::Booleen(ADepuisSaisie, u"HORAIREDEPUISSAISIE"),
                                                    DetailCodecs::Date(AHoraire, u"HORAIREHEURE")});
}

void TParametresLibelle::ModifierStrSequence(Cardinal APlace, const String& AValeur)
{
  TypeSequence& sequence = Sequence(APlace);
  if (sequence.StrSequence == AValeur)
    return;
  ChangerGroupe(*this, iStrSequence, sequence.StrSequence, AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Naturel(APlace, u"PL"), CreerParametreString(AValeur, u"ST")};
  });
}

void TParametresLibelle::ModifierAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie, Boolean AValeur)
{
  VerifierSortie(ATypeSortie);
  TypeSequence& sequence = Sequence(APlace);
  if (sequence.AffichageSequence[ATypeSortie] == AValeur)
    return;
  ChangerGroupe(*this, iAffichageSequence, sequence.AffichageSequence[ATypeSortie], AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Naturel(APlace, u"PL"), DetailCodecs::Naturel(ATypeSortie, u"TS"),
                               DetailCodecs::Booleen(AValeur, u"AF")};
  });
}

void TParametresLibelle::RemplirSequencesParDefaut()
{
  TSequenceDynArray sequences = FSequences;
  for (std::size_t i = 0; i < sequences.size(); ++i)
    sequences[i] = {IntToStr(static_cast<Integer>(i + 1)), {true, true}};
  ChangerGroupe(*this, iRemplirSequencesParDefaut, FSequences, sequences, [] { return TypeListeParametres{}; });
}

void TParametresLibelle::AffecterInfosLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                     const TypeInfosLibelleHoraire& AInfos)
{
  Entree(APosition, APlace) = AInfos;
}

void TParametresLibelle::AffecterSequences(const TSequenceDynArray& ASequences)
{
  PreparerModification();
  TSequenceDynArray sequences(FGrille->SequencesParJour());
  std::copy_n(ASequences.begin(), std::min(ASequences.size(), sequences.size()), sequences.begin());
  FSequences = std::move(sequences);
}

TDateTime TParametresLibelle::GetHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace) const
{
  if (APosition > H_Fin || APlace >= FLibellesHoraires[APosition].size())
    return 0;
  return FLibellesHoraires[APosition][APlace].Heure;
}

String TParametresLibelle::GetStrHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace) const
{
  if (APosition > H_Fin || APlace >= FLibellesHoraires[APosition].size())
    return {};
  return FLibellesHoraires[APosition][APlace].StrHeure;
}

Boolean TParametresLibelle::GetAffichageHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                            TypeSortie ATypeSortie) const
{
  if (APosition > H_Fin || ATypeSortie > Imprimante || APlace >= FLibellesHoraires[APosition].size())
    return false;
  return FLibellesHoraires[APosition][APlace].AffichageHeure[ATypeSortie];
}

String TParametresLibelle::GetStrSequence(Cardinal APlace) const
{
  return APlace < FSequences.size() ? FSequences[APlace].StrSequence : String();
}

Boolean TParametresLibelle::GetAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie) const
{
  return APlace < FSequences.size() && ATypeSortie <= Imprimante && FSequences[APlace].AffichageSequence[ATypeSortie];
}

String TParametresLibelle::GetStrHeureDebutPlace(Cardinal APlace) const
{
  const Cardinal n = FGrille->PlacesParJour();
  if (APlace == n && n > 0)
    return GetStrHeureLibelleHoraire(H_Fin, n - 1);
  return GetStrHeureLibelleHoraire(H_Debut, APlace);
}

String TParametresLibelle::GetStrHeureFinPlace(Cardinal APlace) const
{
  const Cardinal n = FGrille->PlacesParJour();
  if (APlace == n && n > 0)
    return GetStrHeureLibelleHoraire(H_Fin, n - 1);
  if (APlace + 1 == n)
    return GetStrHeureLibelleHoraire(H_Fin, APlace);
  return GetStrHeureLibelleHoraire(H_Debut, APlace + 1);
}

Boolean TParametresLibelle::EstInitialise() const
{
  return !FLibellesHoraires[H_Debut].empty() && !FLibellesHoraires[H_Fin].empty();
}
