#include "foundation/time/Domaine.h"

#include "foundation/runtime/Format.h"
#include "foundation/time/Calendrier.h"

#include <bit>

namespace {
// Weeks debut to fin, both within 1 to 52 and debut <= fin.
UInt64 Plage(Cardinal debut, Cardinal fin)
{
  return ((UInt64{1} << (fin + 1)) - 1) & ~((UInt64{1} << debut) - 1);
}

UInt64 Bit(Cardinal position)
{
  return UInt64{1} << position;
}

// A week number of the text form: decimal digits only, 1 to 52.
bool LireSemaine(StringView texte, Cardinal& semaine)
{
  if (texte.empty())
    return false;
  semaine = 0;
  for (Char c : texte)
  {
    if (c < u'0' || c > u'9')
      return false;
    semaine = semaine * 10 + static_cast<Cardinal>(c - u'0');
    if (semaine > NombreSemainesAnnee)
      return false;
  }
  return semaine >= 1;
}

bool LireMorceau(StringView morceau, TypeDomaine& domaine)
{
  const std::size_t points = morceau.find(u"..");
  Cardinal debut = 0;
  if (points == StringView::npos)
  {
    if (!LireSemaine(morceau, debut))
      return false;
    domaine.AjouterSemaine(debut);
    return true;
  }
  Cardinal fin = 0;
  if (!LireSemaine(morceau.substr(0, points), debut) || !LireSemaine(morceau.substr(points + 2), fin))
    return false;
  domaine.AjouterIntervalle(debut, fin);
  return true;
}

bool LireDomaine(StringView chaine, TypeDomaine& domaine)
{
  if (chaine.size() < 2 || chaine.front() != u'[' || chaine.back() != u']')
    return false;
  const std::size_t fermante = chaine.size() - 1;
  std::size_t position = 1;
  while (position < fermante)
  {
    std::size_t virgule = chaine.find(u',', position);
    if (virgule == StringView::npos)
      virgule = fermante;
    if (!LireMorceau(chaine.substr(position, virgule - position), domaine))
      return false;
    // A trailing "," ends the list: [1,] reads as [1].
    position = virgule == fermante ? fermante : virgule + 1;
  }
  return true;
}

void EcrireIntervalle(String& texte, Cardinal debut, Cardinal fin)
{
  if (!texte.empty())
    texte += u',';
  texte += IntToStr(debut);
  if (fin > debut)
  {
    texte += u"..";
    texte += IntToStr(fin);
  }
}
} // namespace

std::array<Byte, 8> TypeDomaine::Octets() const
{
  std::array<Byte, 8> octets{};
  for (std::size_t i = 0; i < octets.size(); ++i)
    octets[i] = static_cast<Byte>(FValeur >> (8 * i));
  return octets;
}

TypeDomaine TypeDomaine::DepuisOctets(const Byte* octets)
{
  UInt64 valeur = 0;
  for (std::size_t i = 0; i < 8; ++i)
    valeur |= static_cast<UInt64>(octets[i]) << (8 * i);
  return TypeDomaine(valeur);
}

TypeDomaine::operator TypeDomaineHebdomadaire() const
{
  TypeDomaineHebdomadaire semaines;
  auto& octets = semaines.Mots();
  for (std::size_t i = 0; i < octets.size(); ++i)
    octets[i] = static_cast<Byte>(FValeur >> (8 * i));
  return semaines;
}

TypeDomaine::TypeDomaine(const TypeDomaineHebdomadaire& semaines)
{
  const auto& octets = semaines.Mots();
  for (std::size_t i = 0; i < octets.size(); ++i)
    FValeur |= static_cast<UInt64>(octets[i]) << (8 * i);
}

Integer TypeDomaine::NombreSemaines() const
{
  return std::popcount(Semaines());
}

Cardinal TypeDomaine::PremiereSemaine() const
{
  const UInt64 positions = FValeur & MasquePositions & ~UInt64{1};
  return positions ? static_cast<Cardinal>(std::countr_zero(positions)) : 0;
}

Cardinal TypeDomaine::DerniereSemaine() const
{
  const UInt64 semaines = Semaines();
  return semaines ? static_cast<Cardinal>(63 - std::countl_zero(semaines)) : 0;
}

String TypeDomaine::ToString() const
{
  String texte;
  Cardinal longueur = 0;
  for (Cardinal semaine = 1; semaine <= NombreSemainesAnnee + 1; ++semaine)
  {
    if (semaine <= NombreSemainesAnnee && Contient(semaine))
      ++longueur;
    else if (longueur > 0)
    {
      EcrireIntervalle(texte, semaine - longueur, semaine - 1);
      longueur = 0;
    }
  }
  return u"[" + texte + u"]";
}

Boolean TypeDomaine::FromString(StringView chaine)
{
  Vider();
  return LireDomaine(chaine, *this);
}

TIntegerDynArray TypeDomaine::ToDynArray() const
{
  TIntegerDynArray semaines;
  for (Cardinal position = 1; position < 56; ++position)
    if (FValeur & Bit(position))
      semaines.push_back(static_cast<Integer>(position));
  return semaines;
}

void TypeDomaine::AjouterSemaine(Cardinal semaine)
{
  if (semaine < 56)
    FValeur |= Bit(semaine);
}

void TypeDomaine::EnleverSemaine(Cardinal semaine)
{
  if (semaine < 56)
    FValeur &= ~Bit(semaine);
}

bool TypeDomaine::Contient(Cardinal semaine) const
{
  return semaine < 56 && (FValeur & Bit(semaine)) != 0;
}

void TypeDomaine::AjouterDomaine(const TypeDomaine& domaine)
{
  FValeur = (FValeur | domaine.FValeur) & MasqueSemaines;
}

void TypeDomaine::EnleverDomaine(const TypeDomaine& domaine)
{
  FValeur = FValeur & ~domaine.FValeur & MasqueSemaines;
}

void TypeDomaine::AjouterIntervalle(Cardinal semaineDebut, Cardinal semaineFin)
{
  if (semaineFin < semaineDebut)
    return;
  FValeur &= MasqueSemaines;
  const Cardinal debut = semaineDebut < 1 ? 1 : semaineDebut;
  const Cardinal fin = semaineFin > NombreSemainesAnnee ? NombreSemainesAnnee : semaineFin;
  if (debut <= fin)
    FValeur |= Plage(debut, fin);
}

bool TypeDomaine::EstDisjoint(const TypeDomaine& domaine) const
{
  return (FValeur & domaine.FValeur & MasqueSemaines) == 0;
}

Int64 TypeDomaine::Comparer(const TypeDomaine& a, const TypeDomaine& b)
{
  // Both values hold 53 bits at most: the difference cannot overflow.
  return static_cast<Int64>(a.Semaines()) - static_cast<Int64>(b.Semaines());
}

Integer NombreSemainesDomaine(const TypeDomaine& domaine)
{
  return domaine.NombreSemaines();
}

Cardinal PremiereSemaineDomaine(const TypeDomaine& domaine)
{
  return domaine.PremiereSemaine();
}

Cardinal DerniereSemaineDomaine(const TypeDomaine& domaine)
{
  return domaine.DerniereSemaine();
}

Cardinal SemaineDeRang(const TypeDomaine& domaine, Integer rang)
{
  if (rang <= 0)
    return 0;
  Integer vus = 0;
  for (Cardinal position = 1; position < 56; ++position)
    if (domaine.Contient(position) && ++vus == rang)
      return position;
  return 0;
}

void PremierIntervalle(const TypeDomaine& domaine, Cardinal& semaineDebut, Cardinal& semaineFin, bool& estContinu)
{
  const UInt64 semaines = domaine.Valeur() & TypeDomaine::MasqueSemaines;
  if (semaines == 0)
  {
    semaineDebut = 0;
    semaineFin = 0;
    estContinu = false;
    return;
  }
  semaineDebut = static_cast<Cardinal>(std::countr_zero(semaines));
  semaineFin = semaineDebut + static_cast<Cardinal>(std::countr_one(semaines >> semaineDebut)) - 1;
  estContinu = semaines == Plage(semaineDebut, semaineFin);
}

void PremierIntervalle(const TypeDomaine& domaine, Cardinal& semaineDebut, Cardinal& semaineFin)
{
  bool estContinu = false;
  PremierIntervalle(domaine, semaineDebut, semaineFin, estContinu);
}

TDomaineDynArray DecouperEnIntervalles(const TypeDomaine& domaine)
{
  TDomaineDynArray intervalles;
  TypeDomaine reste = domaine * DomaineComplet;
  while (!reste.EstVide())
  {
    Cardinal debut = 0;
    Cardinal fin = 0;
    PremierIntervalle(reste, debut, fin);
    TypeDomaine intervalle;
    intervalle.AjouterIntervalle(debut, fin);
    intervalles.push_back(intervalle);
    reste.EnleverDomaine(intervalle);
  }
  return intervalles;
}

TDomaineDynArray TableauDeDomaines(std::span<const TypeDomaine> domaines)
{
  return TDomaineDynArray(domaines.begin(), domaines.end());
}

TypeDomaineMensuel MoisCompletsDuDomaine(const TypeDomaine& domaine, TDateTime premiereDate)
{
  TypeDomaineMensuel complets;
  if (domaine.EstVide())
    return complets;
  for (Byte rang = 1; rang <= 13; ++rang)
  {
    Integer debut = 0;
    Integer fin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(rang, premiereDate, debut, fin, true);
    if (fin < debut)
      continue;
    TypeDomaine semainesDuMois;
    semainesDuMois.AjouterIntervalle(static_cast<Cardinal>(debut), static_cast<Cardinal>(fin));
    if (semainesDuMois <= domaine)
      complets.Inclure(rang);
  }
  return complets;
}

TypeDomaine DomaineDesMois(const TypeDomaineMensuel& mois, TDateTime premiereDate)
{
  TypeDomaine domaine;
  // Ranks 14 and 15 lie wholly after week 52 and add nothing; asking for
  // their weeks would fail on a year starting late in the calendar year.
  for (Byte rang = 1; rang <= 13; ++rang)
  {
    if (!mois.Contient(rang))
      continue;
    Integer debut = 0;
    Integer fin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(rang, premiereDate, debut, fin, true);
    if (fin >= debut)
      domaine.AjouterIntervalle(static_cast<Cardinal>(debut), static_cast<Cardinal>(fin));
  }
  return domaine;
}

Cardinal PremierMois(const TypeDomaineMensuel& mois)
{
  for (Byte rang = 1; rang <= 15; ++rang)
    if (mois.Contient(rang))
      return rang;
  return 0;
}

Cardinal DernierMois(const TypeDomaineMensuel& mois)
{
  for (Byte rang = 13; rang >= 1; --rang)
    if (mois.Contient(rang))
      return rang;
  return 0;
}

Integer ComparerDomaines(const TypeDomaine& a, const TypeDomaine& b)
{
  const Int64 difference = TypeDomaine::Comparer(a, b);
  return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

Integer ComparerDomainesCompat(const TypeDomaine& a, const TypeDomaine& b)
{
  const UInt64 differences = (a.Valeur() ^ b.Valeur()) & TypeDomaine::MasqueSemaines;
  if (differences == 0)
    return 0;
  const Cardinal premiere = static_cast<Cardinal>(std::countr_zero(differences));
  return a.Contient(premiere) ? -1 : 1;
}

// --- Declared services ---

Integer TComparerDomaine::ComparerDomaines(const void* a, const void* b)
{
  return ::ComparerDomaines(*static_cast<const TypeDomaine*>(a), *static_cast<const TypeDomaine*>(b));
}

Integer TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
                                              const Intf<IFormatterTypesSimples>& AFormatter)
{
  TypeDomaine& domaine = *static_cast<TypeDomaine*>(AContenu);
  switch (AMode)
  {
  case TypeModeSerialisation::mSerialise:
    return AFormatter->EcrireInt64(static_cast<Int64>(domaine.Valeur()));
  case TypeModeSerialisation::mDeserialise:
  {
    Int64 valeur = 0;
    const Integer resultat = AFormatter->LireInt64(valeur);
    if (resultat >= 0)
      domaine = TypeDomaine::DepuisValeur(static_cast<UInt64>(valeur));
    return resultat;
  }
  }
  return 0;
}

String TStringReprDomaine::ToStringRepr(void* AContenu)
{
  return static_cast<const TypeDomaine*>(AContenu)->ToString();
}
