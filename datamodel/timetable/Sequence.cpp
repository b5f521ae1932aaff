#include "datamodel/timetable/Sequence.h"

#include "foundation/serialisation/InfoType.h"

#include "foundation/runtime/TexteLocal.h"

const TDescriptionRecord& DecrireRecord(const TypeSequenceDuJour*)
{
  static const TDescriptionRecord d{"TypeSequence",
                                    {Champ(u"Ident", &TypeSequenceDuJour::Ident),
                                     Champ(u"CodeSequence", &TypeSequenceDuJour::CodeSequence),
                                     Champ(u"PlaceDebut", &TypeSequenceDuJour::PlaceDebut),
                                     Champ(u"DureeSequence", &TypeSequenceDuJour::DureeSequence)}};
  return d;
}

TXiSequence::TXiSequence()
{
  DeclarerTableDeMemeType<TXiSequence>();
  IndexCode = DeclarerIndex(true, {u"CodeSequence"});
}

const TDescriptionRecord& DecrireRecord(const TypeSequenceAbsence*)
{
  using S = TypeSequenceAbsence;
  static const TDescriptionRecord d{
    "TypeSequenceAbsence",
    {Champ(u"Ident", &S::Ident), Champ(u"OrigineCreation", &S::OrigineCreation),
     Champ(u"CodeSequence", &S::CodeSequence), Champ(u"HeureDebutSequence", &S::HeureDebutSequence, &InfoTypeTDateTime),
     Champ(u"HeureFinSequence", &S::HeureFinSequence, &InfoTypeTDateTime),
     Champ(u"ChaineHeureDebut", &S::ChaineHeureDebut), Champ(u"ChaineHeureFin", &S::ChaineHeureFin),
     Champ(u"GenreSequence", &S::GenreSequence)}};
  return d;
}

TXiSequenceAbsence::TXiSequenceAbsence()
{
  DeclarerTableDeMemeType<TXiSequenceAbsence>();
  IndexCode = DeclarerIndex(true, {u"CodeSequence"});
  IndexGenreHeure = DeclarerIndex(false, {u"GenreSequence", u"HeureDebutSequence"});
  IndexChaineDebut = DeclarerIndex(false, {u"ChaineHeureDebut"});
  IndexChaineFin = DeclarerIndex(false, {u"ChaineHeureFin"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, &FiltreIndex);
}

TypeModeIndexation TXiSequenceAbsence::FiltreIndex(const TypeSequenceAbsence& AContenu)
{
  return AContenu.OrigineCreation >= OCSA_Expl_M1 && AContenu.OrigineCreation <= OCSA_Expl_S4 ? modeUnique
                                                                                              : modeNonIndexe;
}

TypeOrigineCreationSequenceAbsence TXiSequenceAbsence::OrigineCreationDepuisCode(StringView ACode)
{
  std::size_t debut = 0;
  std::size_t fin = ACode.size();
  while (debut < fin && ACode[debut] < 33)
    ++debut;
  while (fin > debut && ACode[fin - 1] < 33)
    --fin;
  const String code(ACode.substr(debut, fin - debut));
  static const char16_t* const codes[] = {u"M1", u"M2", u"M3", u"M4", u"M5", u"S0", u"S1", u"S2", u"S3", u"S4"};
  for (std::size_t i = 0; i < std::size(codes); ++i)
    if (ComparerChaines(code, codes[i], ocIgnorerCasse) == 0)
      return static_cast<TypeOrigineCreationSequenceAbsence>(i + 1);
  return OCSA_Utilisateur;
}

const TDescriptionRecord& DecrireRecord(const TypeSequenceGrille*)
{
  static const TDescriptionRecord d{
    "TypeSequenceGrille",
    {Champ(u"Ident", &TypeSequenceGrille::Ident), Champ(u"Nom", &TypeSequenceGrille::Nom),
     ChampTableau<TypeDestinationLibelle>(u"AffichageSequence", &TypeSequenceGrille::AffichageSequence)}};
  return d;
}
