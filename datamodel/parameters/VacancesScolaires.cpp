#include "datamodel/parameters/VacancesScolaires.h"

#include "datamodel/parameters/DossierProgramme.h"
#include "datamodel/parameters/ParametresSelonPays.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Format.h"

#include "platform/xml/DocumentXML.h"

#include <filesystem>
#include <string>
#include <vector>

String LibelleZoneDeVacances(TypeZoneDeVacances AZone)
{
  static const Char* const libelles[] = {
    u"",       u"A",       u"B",       u"C",         u"Corse",     u"Guadeloupe",       u"Martinique",
    u"Guyane", u"Réunion", u"Mayotte", u"Calédonie", u"Polynésie", u"StPierreMiquelon", u"WallisFutuna"};
  return AZone <= ZoneWallisFutuna ? libelles[AZone] : u"";
}

Boolean EstZoneAustrale(TypeZoneDeVacances AZone)
{
  return AZone == ZoneCaledonie || AZone == ZoneWallisFutuna;
}

String CheminFichierVacances()
{
  return DossierProgramme() + u"vacances.xml";
}

namespace {
struct TypeDate
{
  Word Annee, Mois, Jour;
};

void DecoderDate(TDateTime ADate, Word& AAnnee, Word& AMois, Word& AJour)
{
  Word h, mi, s, ms;
  DecodeDateTime(ADate, AAnnee, AMois, AJour, h, mi, s, ms);
}

TDateTime EncoderDate(Word AAnnee, Word AMois, Word AJour)
{
  return EncodeDateTime(AAnnee, AMois, AJour, 0, 0, 0, 0);
}

// "yyyy-mm-dd": four, two and two digits at their places and a real day.
TypeDate LireDate(const String& AFichier, const TNoeudXML& ANoeud, StringView AAttribut)
{
  const std::string texte = ChaineVersUtf8(ANoeud.Attribut(AAttribut));
  auto refuser = [&]() -> TypeDate {
    throw EVacancesScolaires(
      Format(RS_DateVacancesIncorrecte_SSS, {AFichier, String(AAttribut), Utf8VersChaine(texte)}));
  };
  auto nombre = [&](std::size_t debut, std::size_t longueur) {
    Word n = 0;
    for (std::size_t i = debut; i < debut + longueur; ++i)
    {
      if (texte[i] < '0' || texte[i] > '9')
        refuser();
      n = static_cast<Word>(n * 10 + (texte[i] - '0'));
    }
    return n;
  };
  if (texte.size() < 10)
    refuser();
  const TypeDate date{nombre(0, 4), nombre(5, 2), nombre(8, 2)};
  try
  {
    static_cast<void>(EncoderDate(date.Annee, date.Mois, date.Jour));
  }
  catch (const EConvertError&)
  {
    refuser();
  }
  return date;
}

// The holidays of the zone labelled ALibelle in every "calendrier"
// element at or below ANoeud.
void VacancesDeLaZone(const TNoeudXML& ANoeud, const String& ALibelle, std::vector<TNoeudXML>& AVacances)
{
  if (ANoeud.Nom() == u"calendrier")
    for (const TNoeudXML& zone : ANoeud.Enfants(u"zone"))
      if (zone.Attribut(u"libelle") == ALibelle)
        for (const TNoeudXML& vacance : zone.Enfants(u"vacances"))
          AVacances.push_back(vacance);
  for (const TNoeudXML& enfant : ANoeud.Enfants())
    VacancesDeLaZone(enfant, ALibelle, AVacances);
}
} // namespace

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateLimitePourCalcul,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         const String& ACheminFichier)
  : FZone(AZone)
{
  Word annee, mois, jour;
  DecoderDate(ADateDepartPourCalcul, annee, mois, jour);
  FAnneePourCalcul = annee;
  if (EstZoneAustrale(AZone))
  {
    // The year whose 1 January is nearer.
    if (EncoderDate(annee + 1, 1, 1) - ADateDepartPourCalcul < ADateDepartPourCalcul - EncoderDate(annee, 1, 1))
      ++FAnneePourCalcul;
  }
  else if (ADateLimitePourCalcul > 0 && ADateLimitePourCalcul <= EncoderDate(annee, 8, 1))
    --FAnneePourCalcul;
  Lire(ACheminFichier);
}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateLimitePourCalcul,
                                                                         TDateTime ADateDepartPourCalcul)
  : TRecuperateurDatesAnneeScolaireZone(AZone, ADateLimitePourCalcul, ADateDepartPourCalcul, CheminFichierVacances())
{
}

void TRecuperateurDatesAnneeScolaireZone::Lire(const String& ACheminFichier)
{
  FVacances.clear();
  const std::string chemin = ChaineVersUtf8(ACheminFichier);
  std::error_code erreur;
  if (FZone == ZoneNulle || !std::filesystem::is_regular_file(chemin, erreur))
    return;
  // The XML layer never expands entities nor reaches the network.
  TDocumentXML document;
  try
  {
    document.ChargerFichier(ACheminFichier);
  }
  catch (const EErreurXML& e)
  {
    throw EVacancesScolaires(Format(RS_FichierVacancesIllisible_S_S, {ACheminFichier, e.Message()}));
  }
  std::vector<TNoeudXML> noeuds;
  if (const TNoeudXML racine = document.Racine())
    VacancesDeLaZone(racine, LibelleZoneDeVacances(FZone), noeuds);
  const Integer an = FAnneePourCalcul;
  TIntervalDatetimeDynArray vacances;
  Boolean australe = false;
  for (std::size_t i = 0; i < noeuds.size(); ++i)
  {
    const TNoeudXML& noeud = noeuds[i];
    const TypeDate fin = LireDate(ACheminFichier, noeud, u"fin");
    if (i == 0)
      australe = fin.Mois < 7;
    if (australe ? (fin.Annee < an - 1 || (fin.Annee == an - 1 && fin.Mois < 12))
                 : (fin.Annee < an || (fin.Annee == an && fin.Mois < 8)))
      continue;
    const TypeDate debut = LireDate(ACheminFichier, noeud, u"debut");
    if (australe ? (debut.Annee > an + 1 || (debut.Annee == an + 1 && debut.Mois > 1))
                 : (debut.Annee > an + 1 || (debut.Annee == an + 1 && debut.Mois > 8)))
      break;
    TDateTime dateDebut = EncoderDate(debut.Annee, debut.Mois, debut.Jour);
    TDateTime dateFin = EncoderDate(fin.Annee, fin.Mois, fin.Jour);
    if (australe)
    {
      if (debut.Annee == an - 1 && debut.Mois < 12)
        dateDebut = EncoderDate(static_cast<Word>(an - 1), 12, 1);
      if (fin.Annee == an + 1 && fin.Mois > 1)
        dateFin = EncoderDate(static_cast<Word>(an + 1), 1, 31);
    }
    else
    {
      if (debut.Annee == an && debut.Mois < 8)
        dateDebut = EncoderDate(static_cast<Word>(an), 7, 31);
      if (fin.Annee == an + 1 && fin.Mois > 8)
        dateFin = EncoderDate(static_cast<Word>(an + 1), 8, 31);
    }
    vacances.push_back(IntervalDateTime(dateDebut, dateFin));
  }
  // Two holidays or fewer do not describe a year.
  if (vacances.size() > 2)
    FVacances = std::move(vacances);
}

TDateTime TRecuperateurDatesAnneeScolaireZone::VacanceContenant(TDateTime AReference, Boolean ADebut) const
{
  TDateTime resultat = 0;
  for (const TypeIntervalDateTime& vacance : FVacances)
    if (vacance.DateDebut < AReference && vacance.DateFin > AReference)
      resultat = ADebut ? vacance.DateFin : vacance.DateDebut;
  return resultat;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const
{
  const Word an = static_cast<Word>(FAnneePourCalcul);
  return VacanceContenant(EstZoneAustrale(FZone) ? EncoderDate(an, 1, 1) : EncoderDate(an, 8, 1), true);
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const
{
  const Word an = static_cast<Word>(FAnneePourCalcul);
  return VacanceContenant(EstZoneAustrale(FZone) ? EncoderDate(an, 12, 31) : EncoderDate(an + 1, 7, 31), false);
}

TIntervalDatetimeDynArray TRecuperateurDatesAnneeScolaireZone::VacancesFeries() const
{
  TIntervalDatetimeDynArray feries;
  for (const TypeIntervalDateTime& vacance : FVacances)
    feries.push_back(IntervalDateTime(vacance.DateDebut + 1, vacance.DateFin - 1));
  return feries;
}

void DatesAnneeScolaireParDefaut(TDateTime& ADebut, TDateTime& AFin, Boolean& ATrouvees, const String& ACheminFichier)
{
  Word annee, mois, jour;
  DecoderDate(Now(), annee, mois, jour);
  ADebut = EncoderDate(annee, 9, 1);
  AFin = ADebut + 363;
  ATrouvees = false;
  if (PaysDistribution() != FRANCE)
    return;
  const TRecuperateurDatesAnneeScolaireZone recuperateur(ZoneA, AFin, ADebut, ACheminFichier);
  // Both dates or neither: a year without its start or end is no year.
  if (recuperateur.LesVacancesScolairesSontDefinies() && recuperateur.GetDateDebutAnneeScolaire() > 0 &&
      recuperateur.GetDateFinAnneeScolaire() > 0)
  {
    ADebut = recuperateur.GetDateDebutAnneeScolaire();
    AFin = recuperateur.GetDateFinAnneeScolaire();
    ATrouvees = true;
  }
}

void DatesAnneeScolaireParDefaut(TDateTime& ADebut, TDateTime& AFin, Boolean& ATrouvees)
{
  DatesAnneeScolaireParDefaut(ADebut, AFin, ATrouvees, CheminFichierVacances());
}
