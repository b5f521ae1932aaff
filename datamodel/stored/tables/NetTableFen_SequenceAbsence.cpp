#include "datamodel/stored/tables/NetTableFen_SequenceAbsence.h"

#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/tables/FabriqueGestionnaireTable.h"
#include "datamodel/values/Times.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordSequenceAbsenceStockee()
{
  return &DecrireRecord(static_cast<const TypeSequenceAbsence*>(nullptr));
}

void ApresLectureSequenceAbsenceDlm(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& s = *static_cast<TypeSequenceAbsence*>(ARecord);
  s.OrigineCreation = TXiSequenceAbsence::OrigineCreationDepuisCode(s.CodeSequence);
}

struct TypeSequenceAbsenceInitiale
{
  const char16_t* Code;
  const char16_t* Debut;
  const char16_t* Fin;
  TypeGenreSequence Genre;
};

const TypeSequenceAbsenceInitiale cSequencesAbsenceInitiales[] = {
  {u"M1", u"08H00", u"09H00", SeqMatin}, {u"M2", u"09H00", u"10H00", SeqMatin}, {u"M3", u"10H00", u"11H00", SeqMatin},
  {u"M4", u"11H00", u"12H00", SeqMatin}, {u"M5", u"12H00", u"13H00", SeqMatin}, {u"S0", u"13H00", u"14H00", SeqSoir},
  {u"S1", u"14H00", u"15H00", SeqSoir},  {u"S2", u"15H00", u"16H00", SeqSoir},  {u"S3", u"16H00", u"17H00", SeqSoir},
  {u"S4", u"17H00", u"18H00", SeqSoir}};

Boolean EstChiffreSequenceAbsence(Char AC)
{
  return AC >= u'0' && AC <= u'9';
}
} // namespace

const TypeDispositionStockee& DispositionSequenceAbsence()
{
  static const TypeDispositionStockee d{
    "TNetSequenceAbsence",
    &TXiSequenceAbsence::InfoClasse,
    RecordSequenceAbsenceStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration),
     ChampCopie(u"CodeSequence", gsString), ChampCopie(u"HeureDebutSequence", gsDateTime),
     ChampCopie(u"HeureFinSequence", gsDateTime), ChampCopie(u"ChaineHeureDebut", gsString),
     ChampCopie(u"ChaineHeureFin", gsString), ChampCopie(u"GenreSequence", gsEnumeration)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionSequenceAbsenceDlmAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetSequenceAbsenceDlmAvantFenmor",
    &TXiSequenceAbsence::InfoClasse,
    RecordSequenceAbsenceStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"CodeSequence", 2),
     ChampCopie(u"HeureDebutSequence", gsDateTime), ChampCopie(u"HeureFinSequence", gsDateTime),
     ChampChaineCourte(u"ChaineHeureDebut", 5), ChampChaineCourte(u"ChaineHeureFin", 5),
     ChampCopie(u"GenreSequence", gsEnumeration)},
    false,
    &ApresLectureSequenceAbsenceDlm};
  return d;
}

const TypeInstanciateurStocke& InstanciateurSequenceAbsence()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurSequenceAbsence",
    u"SEQUENCEABSENCE",
    &TXiSequenceAbsence::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {20, 0, 0, 0}}},
    {{cProduitDalmire, TypeVersion{20}, &DispositionSequenceAbsenceDlmAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionSequenceAbsence()}},
    FabriqueGestionnaireTable<TXiSequenceAbsence, TGestionnaireArticlesInitiauxSequenceAbsence>(),
    nullptr};
  return i;
}

TDateTime TGestionnaireArticlesInitiauxSequenceAbsence::HeureDepuisChaine(const String& AChaine)
{
  String heure = AChaine;
  if (heure.size() == 4)
    heure.insert(heure.begin(), u'0');
  if (heure.size() != 5 || !EstChiffreSequenceAbsence(heure[0]) || !EstChiffreSequenceAbsence(heure[1]) ||
      !EstChiffreSequenceAbsence(heure[3]) || !EstChiffreSequenceAbsence(heure[4]))
    throw EConvertError(String(RS_HeureIncorrecte) + u" : \"" + AChaine + u"\"");
  const Integer heures = (heure[0] - u'0') * 10 + (heure[1] - u'0');
  const Integer minutes = (heure[3] - u'0') * 10 + (heure[4] - u'0');
  // Past 23 the encoder answers a whole day rather than refusing.
  if (heures > 23)
    throw EConvertError(String(RS_HeureIncorrecte) + u" : \"" + AChaine + u"\"");
  return TCustomTime::EncoderHeures(heures, minutes);
}

Cardinal TGestionnaireArticlesInitiauxSequenceAbsence::Creer(TXiSequenceAbsence* ATable, const String& ACode,
                                                             const String& AChaineHeureDebut,
                                                             const String& AChaineHeureFin, TypeGenreSequence AGenre)
{
  TypeSequenceAbsence s = ATable->ContenuParDefaut();
  s.CodeSequence = ACode;
  s.ChaineHeureDebut = AChaineHeureDebut;
  s.ChaineHeureFin = AChaineHeureFin;
  s.GenreSequence = AGenre;
  s.HeureDebutSequence = HeureDepuisChaine(AChaineHeureDebut);
  s.HeureFinSequence = HeureDepuisChaine(AChaineHeureFin);
  return ATable->Creer(s);
}

void TGestionnaireArticlesInitiauxSequenceAbsence::CreerArticlesSiVide(Integer ANbArticlesAvant)
{
  if (!FTable || ANbArticlesAvant > 0)
    return;
  for (const TypeSequenceAbsenceInitiale& initiale : cSequencesAbsenceInitiales)
  {
    TypeSequenceAbsence cle{};
    cle.CodeSequence = initiale.Code;
    if (!FTable->ChercherNumeros(FTable->IndexCode, cle, 1).empty())
      continue;
    try
    {
      Creer(FTable, initiale.Code, initiale.Debut, initiale.Fin, initiale.Genre);
    }
    catch (const Exception& e)
    {
      FErreurs.push_back(
        Format(RS_ArticleInitialNonCree_S_S_S, {String(initiale.Code), FTable->ClassName(), e.Message()}));
    }
  }
}
