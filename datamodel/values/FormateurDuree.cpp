#include "datamodel/values/FormateurDuree.h"

#include "foundation/containers/Arithmetique.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

TErreurChaineEnDuree::TErreurChaineEnDuree(const String& AChaine, const String& ADetail)
  : TErreur(Format(RS_ErreurChaineEnDuree_S, {AChaine}) + (ADetail.empty() ? String() : u" " + ADetail))
{
}

TErreurChaineEnDuree::TErreurChaineEnDuree(const String& AChaine, const TChaineRessource& AFormatDetail,
                                           std::initializer_list<TVarRec> AArguments)
  : TErreurChaineEnDuree(AChaine, Format(AFormatDetail, AArguments))
{
}

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(StringView AChaine, const TypeDuree& ADefaut) const
{
  TypeDuree duree;
  return TryChaineEnDuree(AChaine, duree) ? ADefaut : duree;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(StringView AChaine) const
{
  TypeDuree duree;
  if (Intf<IResultat> erreur = TryChaineEnDuree(AChaine, duree))
    throw Exception(erreur->GetMessage());
  return duree;
}

namespace {
constexpr Double NaN = std::numeric_limits<Double>::quiet_NaN();

Boolean EstValide(const TypeDuree& ADuree)
{
  return !ADuree.EstNAN() && !ADuree.EstInfinie();
}

Intf<IResultat> Erreur(StringView AChaine, const String& ADetail = {})
{
  return Intf<IResultat>(Creer<TErreurChaineEnDuree>(String(AChaine), ADetail));
}

Intf<IResultat> Erreur(StringView AChaine, const TChaineRessource& AFormatDetail,
                       std::initializer_list<TVarRec> AArguments)
{
  return Erreur(AChaine, Format(AFormatDetail, AArguments));
}

String DeuxChiffres(Int64 AValeur)
{
  String s = IntToStr(AValeur);
  return s.size() < 2 ? u"0" + s : s;
}

String Grouper(Int64 AValeur, const String& ASeparateur)
{
  const String s = IntToStr(AValeur);
  String resultat;
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    if (i > 0 && (s.size() - i) % 3 == 0)
      resultat += ASeparateur;
    resultat += s[i];
  }
  return resultat;
}

String Signer(const TypeDuree& ADuree, const String& ATexte)
{
  return ADuree.ComparerAvec(0.0) < 0 ? Format(RS_FormatDureeNegative_S, {ATexte}) : ATexte;
}

Boolean Egaux(StringView a, StringView b)
{
  return ComparerChaines(a, b, ocIgnorerCasse) == 0;
}

// Walks the text one run at a time.
struct TLecteur
{
  StringView Texte;
  std::size_t Position = 0;

  Boolean Reste() const { return Position < Texte.size(); }

  // Consumes the characters of APermis; returns those also in AGardes, and
  // in APremierAutre the position of the first consumed one outside it.
  String Parcourir(StringView APermis, StringView AGardes, std::size_t& APremierAutre)
  {
    String gardes;
    APremierAutre = StringView::npos;
    while (Reste() && APermis.find(Texte[Position]) != StringView::npos)
    {
      if (AGardes.find(Texte[Position]) != StringView::npos)
        gardes += Texte[Position];
      else if (APremierAutre == StringView::npos)
        APremierAutre = Position;
      ++Position;
    }
    return gardes;
  }

  String Parcourir(StringView APermis)
  {
    std::size_t autre;
    return Parcourir(APermis, APermis, autre);
  }
};

Integer Nombre(const String& AChiffres)
{
  if (AChiffres.empty() || AChiffres.size() > 10)
    return 0;
  Int64 n = 0;
  for (Char c : AChiffres)
    n = n * 10 + (c - u'0');
  return n > std::numeric_limits<Integer>::max() ? 0 : static_cast<Integer>(n);
}

// The reading of hours, minutes and, when AUniteSecondes is given (AAvecSecondes),
// seconds. On success the total in seconds and the sign.
Intf<IResultat> LireHeures(StringView AChaine, const String& AUniteHeures, const String& AUniteMinutes,
                           const String& AUniteSecondes, Boolean AAvecSecondes, const String& AMasqueUnites,
                           const String& AMasqueSeparateur, Int64& ASecondes, Boolean& ANegatif)
{
  TLecteur lecteur{AChaine};
  lecteur.Parcourir(u" (");
  const String signe = lecteur.Parcourir(u"+-");
  lecteur.Parcourir(u" (");
  Boolean heuresVues = false, minutesVues = false, secondesVues = false;
  Int64 heures = 0, minutes = 0, secondes = 0;
  const String chiffres = u"0123456789";
  const String permisNombre = chiffres + AMasqueSeparateur;
  while (lecteur.Reste())
  {
    std::size_t separateur;
    const Integer n = Nombre(lecteur.Parcourir(permisNombre, chiffres, separateur));
    lecteur.Parcourir(u" ");
    const String unite = lecteur.Parcourir(AMasqueUnites);
    std::size_t parenthese;
    lecteur.Parcourir(u" )", u" ", parenthese);
    if (parenthese != StringView::npos && lecteur.Reste())
      return Erreur(AChaine, RS_CaractereInattendu_SS,
                    {String(1, AChaine[parenthese]), String(AChaine.substr(0, parenthese))});
    if (Egaux(unite, AUniteHeures))
    {
      if (heuresVues)
        return Erreur(AChaine);
      heures = n;
      heuresVues = true;
      continue;
    }
    if (separateur != StringView::npos)
      return Erreur(AChaine, RS_CaractereInattendu_SS,
                    {String(1, AChaine[separateur]), String(AChaine.substr(0, separateur))});
    const Boolean estMinutes = AAvecSecondes ? Egaux(unite, AUniteMinutes)
                                             : unite.empty() || Egaux(unite, AUniteMinutes);
    const Boolean estSecondes = AAvecSecondes && (unite.empty() || Egaux(unite, AUniteSecondes));
    if (estMinutes)
    {
      if (minutesVues)
        return Erreur(AChaine);
      if (n >= 60)
        return Erreur(AChaine, RS_NombreDeMinutesIncorrect_D, {n});
      minutes = n;
      minutesVues = heuresVues = true;
    }
    else if (estSecondes)
    {
      if (secondesVues)
        return Erreur(AChaine);
      if (n >= 60)
        return Erreur(AChaine, RS_NombreDeSecondesIncorrect_D, {n});
      secondes = n;
      secondesVues = minutesVues = heuresVues = true;
    }
    else if (AAvecSecondes)
      return Erreur(AChaine, RS_UniteInconnue_SSSS, {unite, AUniteHeures, AUniteMinutes, AUniteSecondes});
    else if (!AUniteMinutes.empty())
      return Erreur(AChaine, RS_UniteInconnue_SSS, {unite, AUniteHeures, AUniteMinutes});
    else
      return Erreur(AChaine, RS_UniteInconnue_SS, {unite, AUniteHeures});
  }
  if (!heuresVues && !minutesVues && !secondesVues)
    return Erreur(AChaine);
  ASecondes = heures * 3600 + minutes * 60 + secondes;
  ANegatif = signe == u"-";
  return {};
}

String MasqueCasse(std::initializer_list<const String*> ATextes)
{
  String masque;
  for (const String* texte : ATextes)
    masque += AnsiUpperCase(*texte) + AnsiLowerCase(*texte);
  return masque;
}

Int64 Arrondi(Double AValeur)
{
  return TMethodesMathematique::ReelEnEntier(AValeur, ArrondiAuPlusProche);
}

// A real under the user's settings: blanks around, a sign, the decimal
// separator, an exponent.
Boolean LireReel(StringView ATexte, Char ASeparateur, Double& AValeur)
{
  std::size_t debut = 0, fin = ATexte.size();
  while (debut < fin && ATexte[debut] == u' ')
    ++debut;
  while (fin > debut && ATexte[fin - 1] == u' ')
    --fin;
  std::string ascii;
  for (std::size_t i = debut; i < fin; ++i)
  {
    const Char c = ATexte[i];
    if (c == ASeparateur)
      ascii += '.';
    else if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'e' || c == u'E')
      ascii += static_cast<char>(c);
    else
      return false;
  }
  const char* premier = ascii.data();
  if (!ascii.empty() && ascii[0] == '+')
    ++premier;
  const char* dernier = ascii.data() + ascii.size();
  Double valeur;
  const auto [ptr, ec] = std::from_chars(premier, dernier, valeur);
  if (ec != std::errc() || ptr != dernier || premier == dernier)
    return false;
  AValeur = valeur;
  return true;
}
} // namespace

// --- Hours and minutes ---

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(const String& AUniteHeures,
                                                                   const String& AUniteMinutes,
                                                                   const String& ASeparateurMilliers)
  : FUniteHeures(AUniteHeures), FUniteMinutes(AUniteMinutes), FSeparateurMilliers(ASeparateurMilliers),
    FMasqueUnites(MasqueCasse({&AUniteHeures, &AUniteMinutes})),
    FMasqueSeparateurMilliers(MasqueCasse({&ASeparateurMilliers}))
{
}

String TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(const TypeDuree& ADuree) const
{
  if (!EstValide(ADuree))
    return {};
  Int64 m = Arrondi(ADuree.FValeur * 1440);
  if (m < 0)
    m = -m;
  return Signer(ADuree, Grouper(m / 60, FSeparateurMilliers) + FUniteHeures + DeuxChiffres(m % 60) + FUniteMinutes);
}

Intf<IResultat> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const
{
  ADuree = TypeDuree(NaN);
  Int64 secondes = 0;
  Boolean negatif = false;
  if (Intf<IResultat> erreur = LireHeures(AChaine, FUniteHeures, FUniteMinutes, {}, false, FMasqueUnites,
                                          FMasqueSeparateurMilliers, secondes, negatif))
    return erreur;
  ADuree = TypeDuree((negatif ? -secondes : secondes) / 60 / 1440.0);
  return {};
}

// --- Hours, minutes and seconds ---

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
  const String& AUniteHeures, const String& AUniteMinutes, const String& AUniteSecondes,
  const String& ASeparateurMilliers)
  : FUniteHeures(AUniteHeures), FUniteMinutes(AUniteMinutes), FUniteSecondes(AUniteSecondes),
    FSeparateurMilliers(ASeparateurMilliers),
    FMasqueUnites(MasqueCasse({&AUniteHeures, &AUniteMinutes, &AUniteSecondes})),
    FMasqueSeparateurMilliers(MasqueCasse({&ASeparateurMilliers}))
{
}

String TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(const TypeDuree& ADuree) const
{
  if (!EstValide(ADuree))
    return {};
  Int64 s = Arrondi(ADuree.FValeur * 86400);
  if (s < 0)
    s = -s;
  return Signer(ADuree, Grouper(s / 3600, FSeparateurMilliers) + FUniteHeures + u" " + DeuxChiffres(s % 3600 / 60) +
                          FUniteMinutes + u" " + DeuxChiffres(s % 60) + FUniteSecondes);
}

Intf<IResultat> TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(StringView AChaine,
                                                                             TypeDuree& ADuree) const
{
  ADuree = TypeDuree(NaN);
  Int64 secondes = 0;
  Boolean negatif = false;
  if (Intf<IResultat> erreur = LireHeures(AChaine, FUniteHeures, FUniteMinutes, FUniteSecondes, true, FMasqueUnites,
                                          FMasqueSeparateurMilliers, secondes, negatif))
    return erreur;
  ADuree = TypeDuree((negatif ? -secondes : secondes) / 86400.0);
  return {};
}

// --- Decimal hours ---

String TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(const TypeDuree& ADuree) const
{
  if (!EstValide(ADuree))
    return {};
  return Format(u"%.2f", {ADuree.FValeur * 24});
}

Intf<IResultat> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const
{
  Double heures;
  if (!LireReel(AChaine, FormatSettings.DecimalSeparator, heures))
  {
    ADuree = TypeDuree(NaN);
    return Erreur(AChaine);
  }
  ADuree = TypeDuree(heures / 24);
  return {};
}

String TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(const TypeDuree& ADuree) const
{
  return inherited::DureeEnChaine(MinutesEnCentiemesDHeure(ADuree));
}

Intf<IResultat> TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const
{
  Intf<IResultat> erreur = inherited::TryChaineEnDuree(AChaine, ADuree);
  if (!erreur)
    ADuree = CentiemesDHeureEnMinutes(ADuree);
  return erreur;
}

String TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(const TypeDuree& ADuree) const
{
  if (!EstValide(ADuree))
    return {};
  const Int64 centiemes = Arrondi(MinutesEnCentiemesDHeure(ADuree).FValeur * 2400);
  return FloatToStr(centiemes / 100.0);
}

// --- Debugging form ---

String TFormateurDureeDebogage::DureeEnChaine(const TypeDuree& ADuree) const
{
  return TFormateurDureePourDebogage().DureeEnChaine(ADuree);
}

Intf<IResultat> TFormateurDureeDebogage::TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const
{
  if (AChaine == u"NAN")
  {
    ADuree = TypeDuree(NaN);
    return {};
  }
  if (AChaine == u"+ infini" || AChaine == u"- infini")
  {
    const Double infini = std::numeric_limits<Double>::infinity();
    ADuree = TypeDuree(AChaine[0] == u'+' ? infini : -infini);
    return {};
  }
  Double jours;
  if (!LireReel(AChaine.substr(0, AChaine.find(u' ')), u'.', jours))
  {
    ADuree = TypeDuree(NaN);
    return Erreur(AChaine);
  }
  ADuree = TypeDuree(jours);
  return {};
}
