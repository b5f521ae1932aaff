#include "datamodel/stored/parameters/LectureParametresBaseORVOAvantFenmor.h"

#include "datamodel/parameters/ParametresAnnee.h"
#include "datamodel/parameters/ParametresConfiguration.h"
#include "datamodel/parameters/ParametresDEP.h"
#include "datamodel/parameters/ParametresGEP.h"
#include "datamodel/parameters/ParametresImpression.h"
#include "datamodel/parameters/ParametresMonoposte.h"
#include "datamodel/parameters/ParametresPrevisionnel.h"
#include "datamodel/parameters/ParametresPropriete.h"
#include "datamodel/parameters/ParametresRessources.h"
#include "datamodel/parameters/ParametresStatistiques.h"
#include "datamodel/stored/parameters/ConvertisseurOldParametresORVO_Assouplissements.h"
#include "datamodel/stored/parameters/NetParametresFen_Identite.h"
#include "datamodel/stored/parameters/NetParametresFen_Libelle.h"
#include "datamodel/stored/parameters/NetParametresFen_Monoposte.h"
#include "datamodel/stored/parameters/NetParametresFen_Propriete.h"
#include "datamodel/stored/parameters/NetParametresFen_Ressources.h"
#include "datamodel/stored/parameters/NetParametresFen_Site.h"
#include "datamodel/stored/parameters/NetParametresFen_TachesAuto.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/TexteLocal.h"
#include "foundation/serialisation/ObjetSerialisable.h"

#include <cmath>
#include <cstring>
#include <map>

namespace {
template <class T>
T ValeurPlate(const std::vector<Byte>& AOctets, std::size_t ADecalage = 0)
{
  T valeur{};
  std::memcpy(&valeur, AOctets.data() + ADecalage, sizeof(T));
  return valeur;
}

TypeTableauJours JoursPlats(const std::vector<Byte>& AOctets, std::size_t ADecalage = 0)
{
  TypeTableauJours jours{};
  for (std::size_t i = 0; i < jours.size(); ++i)
    jours[i] = AOctets[ADecalage + i] != 0;
  return jours;
}

// The record of that time as it lay in memory: two flags, then cardinals
// aligned on four bytes; each service 1472 bytes.
TypeDemiPension DemiPensionPlate(const std::vector<Byte>& AOctets)
{
  TypeDemiPension demiPension;
  demiPension.FActivation = AOctets[0] != 0;
  demiPension.FActivationRepartition = AOctets[1] != 0;
  demiPension.FDebutDemiPension = ValeurPlate<Cardinal>(AOctets, 4);
  demiPension.FFinDemiPension = ValeurPlate<Cardinal>(AOctets, 8);
  std::size_t decalage = 12;
  for (TypeServiceDemiPension& service : demiPension.FServices)
  {
    service.FDebutService = ValeurPlate<Cardinal>(AOctets, decalage);
    service.FFinService = ValeurPlate<Cardinal>(AOctets, decalage + 4);
    service.FEffectifService = ValeurPlate<Cardinal>(AOctets, decalage + 8);
    std::memcpy(service.FRemplissage.data(), AOctets.data() + decalage + 12, sizeof(service.FRemplissage));
    service.FServiceActif = AOctets[decalage + 12 + sizeof(service.FRemplissage)] != 0;
    decalage += 12 + sizeof(service.FRemplissage) + 4;
  }
  return demiPension;
}

constexpr Integer cTailleDemiPensionPlate = 5900;
static_assert(12 + NombreServicesDemiPension * (12 + sizeof(TypeRemplissage) + 4) == cTailleDemiPensionPlate);

// A short string of three characters (length byte, then the characters of
// the Western code page).
String ChaineCourtePlate(const Byte* AOctets)
{
  String texte;
  const Byte longueur = AOctets[0] < 3 ? AOctets[0] : Byte(3);
  for (Byte i = 1; i <= longueur; ++i)
    texte.push_back(static_cast<Char>(AOctets[i]));
  return texte;
}

// The printing alert of a property set in the tag-length-value layout:
// only booleans and integers are kept, by their dotted path; the other
// values are passed over. A corrupt set raises the file-reading error.
class TLecteurProprietesPlat
{
public:
  explicit TLecteurProprietesPlat(IFormatterTypesSimples& F) : FFormatter(F) {}

  void LireBloc(const String& APrefixe, Integer AProfondeur)
  {
    if (AProfondeur > 256)
      VerifierLecture(-1);
    const std::vector<Byte> magie = LireOctetsBruts(FFormatter, 6);
    if (std::memcmp(magie.data(), "TLVtlv", 6) != 0)
      VerifierLecture(-1);
    const Integer nombre = Entier();
    if (nombre < 0)
      VerifierLecture(-1);
    for (Integer i = 0; i < nombre; ++i)
    {
      const Integer longueurNom = Entier();
      if (longueurNom < 1)
        VerifierLecture(-1);
      const std::vector<Byte> octetsNom = LireOctetsBruts(FFormatter, Verifiee(longueurNom));
      const String nom = APrefixe +
                         Utf8VersChaine(std::string(reinterpret_cast<const char*>(octetsNom.data()), octetsNom.size()));
      const Byte tag = LireStocke<Byte>(FFormatter);
      if (tag == 6)
      {
        LireBloc(nom + u".", AProfondeur + 1);
        continue;
      }
      const Integer taille = Entier();
      if (taille < 0)
        VerifierLecture(-1);
      const std::vector<Byte> valeur = LireOctetsBruts(FFormatter, Verifiee(taille));
      if (tag == 5 && taille == 1)
        FBooleens[AnsiUpperCase(nom)] = valeur[0] != 0;
      else if (tag == 0 && taille == 4)
        FEntiers[AnsiUpperCase(nom)] = ValeurPlate<Integer>(valeur);
    }
  }

  const Boolean* Booleen(StringView ANom) const
  {
    const auto it = FBooleens.find(AnsiUpperCase(ANom));
    return it == FBooleens.end() ? nullptr : &it->second;
  }
  const Integer* EntierLu(StringView ANom) const
  {
    const auto it = FEntiers.find(AnsiUpperCase(ANom));
    return it == FEntiers.end() ? nullptr : &it->second;
  }

private:
  Integer Entier() { return LireStocke<Integer>(FFormatter); }
  // A size the stream cannot hold is corrupt, never an allocation.
  Integer Verifiee(Integer ATaille)
  {
    TStream* flux = FFormatter.GetFlux();
    if (flux && flux->Restant() < ATaille)
      VerifierLecture(-1);
    return ATaille;
  }

  IFormatterTypesSimples& FFormatter;
  std::map<String, Boolean> FBooleens;
  std::map<String, Integer> FEntiers;
};

class TLecturePlateORVO
{
public:
  TLecturePlateORVO(IFormatterTypesSimples& F, TNetDonneeParametresBaseFen& AParametres)
    : F(F), FParametres(AParametres), B(AParametres.Blocs())
  {
  }

  Boolean Lire();

private:
  // A raw read; a failure clears the flag.
  Boolean Brut(Integer ANombre, std::vector<Byte>& AOctets)
  {
    if (!EssayerLireOctets(F, ANombre, AOctets))
      FOk = false;
    return FOk;
  }
  Boolean Chaine(String& AValeur)
  {
    if (!EssayerLireChaine(F, AValeur))
      FOk = false;
    return FOk;
  }
  // A step that reads through a block's older reader, or hands values to
  // a setter that may refuse them: a refusal is a failed step.
  template <class Action>
  void Etape(Action AAction)
  {
    try
    {
      if (!AAction())
        FOk = false;
    }
    catch (const Exception&)
    {
      FOk = false;
    }
  }
  template <class S>
  S* Serialiseur(StringView ATag)
  {
    return FParametres.SerialiseurDe<S>(ATag);
  }

  void LireGrilleEtAnnee();
  void LireCalculateur();
  void LireLibelles();
  void LireFin();

  IFormatterTypesSimples& F;
  TNetDonneeParametresBaseFen& FParametres;
  const TypeBlocsParametresFen& B;
  TOldInfosBase FInfos;
  Boolean FOk = true;
  Boolean FDemiPensionLue = false;
};

Boolean TLecturePlateORVO::Lire()
{
  // 1. The version read.
  if (B.Propriete)
    B.Propriete->AffecterVersionStockee(FParametres.Contexte().VersionBase);
  // 2.
  Etape([&] {
    auto* propriete = Serialiseur<TNetParametresPropriete>(u"PROP");
    return !propriete || propriete->LireAncienPlat(F);
  });
  std::vector<Byte> a, b, c, d;
  // 3.
  if (FOk)
    Brut(16, a);
  // 4. The consultation passwords and features.
  if (FOk && Brut(28, a) && Brut(28, b) && Brut(28, c) && Brut(28, d) && B.Monoposte)
  {
    auto fonctionnalites = [](const std::vector<Byte>& AOctets) {
      TypeFonctionnalitesConsultORVO f;
      Boolean* tete[] = {&f.FStructuresTRMD,   &f.FConseils,       &f.FAutoriserModifImp,
                         &f.FServices,         &f.FAvecVSProf,     &f.FAbsences,
                         &f.FAvecMotifAbsProf, &f.FAvecOngletProf, &f.FAvecRencontre};
      for (std::size_t i = 0; i < 9; ++i)
        *tete[i] = AOctets[i] != 0;
      f.FNbSemainesAvant = ValeurPlate<Cardinal>(AOctets, 12);
      f.FNbSemainesApres = ValeurPlate<Cardinal>(AOctets, 16);
      Boolean* queue[] = {&f.FImpression, &f.FDonneesPersonnellesProf, &f.FDonneesPersonnellesEleve,
                          &f.FAccesCourrierSMS, &f.FAvecBilanORVO};
      for (std::size_t i = 0; i < 5; ++i)
        *queue[i] = AOctets[20 + i] != 0;
      return f;
    };
    B.Monoposte->ModifierMotDePasseConsultation(MotDePasseAncien(a, false), 1);
    B.Monoposte->ModifierFonctionnalitesConsult(0, fonctionnalites(b));
    B.Monoposte->ModifierMotDePasseConsultation(MotDePasseAncien(c, false), 2);
    B.Monoposte->ModifierFonctionnalitesConsult(1, fonctionnalites(d));
  }
  // 5. Not used.
  if (FOk && Brut(1, a) && Brut(28, a))
    Brut(1, a);
  LireGrilleEtAnnee();
  LireCalculateur();
  // 14.
  if (FOk && Brut(1, a) && Brut(1, b) && B.Statistiques)
  {
    B.Statistiques->ModifierCompterTrousAutourDPProf(a[0] != 0);
    B.Statistiques->ModifierCompterTrousAutourDPClasse(b[0] != 0);
  }
  // 15. The version of the import is not used.
  if (FOk && Brut(1, a) && Brut(4, b) && Brut(1, c) && Brut(1, d) && B.GEP)
  {
    B.GEP->ModifierConformiteMEFSDepuisGEP(a[0] != 0);
    B.GEP->ModifierNumeroServiceGEPAGenerer(ValeurPlate<Cardinal>(b));
    B.GEP->ModifierBaseCreeeAPartirDePROECO(c[0] != 0);
  }
  // 16. The forecast's settings, each group when read.
  if (FOk && Brut(1, a) && B.Previsionnel)
    B.Previsionnel->ModifierAffecterServicesSansDiscipline(a[0] != 0);
  if (FOk && Brut(1, a) && B.Previsionnel)
    B.Previsionnel->ModifierTenirCompteIndisposRepartition(a[0] != 0);
  if (FOk && Brut(8, a) && Brut(8, b) && B.Previsionnel)
  {
    B.Previsionnel->ModifierTotalDGH(ValeurPlate<Double>(a));
    B.Previsionnel->ModifierTotalHS(ValeurPlate<Double>(b));
  }
  if (FOk && Brut(4, a) && Brut(4, b) && B.Previsionnel)
  {
    B.Previsionnel->ModifierNombreElevesParClasseParDefaut(ValeurPlate<Cardinal>(a));
    B.Previsionnel->ModifierNombreElevesParGroupeParDefaut(ValeurPlate<Cardinal>(b));
  }
  // 17. A value of the configuration of that time that the block no
  // longer holds (it is read and dropped by the block's layouts before 22
  // too).
  if (FOk)
    Brut(8, a);
  // 18.
  if (FOk && Brut(8, a) && B.Ressources)
    B.Ressources->ModifierQuotiteProfesseurParDefaut(ValeurPlate<Double>(a));
  // 19.
  if (FOk && Brut(1, a) && Brut(1, b) && B.Configuration)
  {
    B.Configuration->ModifierAfficherSequences(a[0] != 0);
    B.Configuration->ModifierDisciplineProfesseurAffichee(b[0] != 0);
  }
  LireLibelles();
  LireFin();
  return FOk;
}

void TLecturePlateORVO::LireGrilleEtAnnee()
{
  std::vector<Byte> a, b, c, d, e, g;
  // 6.
  if (FOk && Brut(4, a) && Brut(4, b) && Brut(8, c) && Brut(4, d) && Brut(4, e) && Brut(4, g))
  {
    FInfos.OldFSequencesParJour = ValeurPlate<Cardinal>(a);
    FInfos.OldFPlacesParSequence = ValeurPlate<Cardinal>(b);
    FInfos.OldFDureeSequence.FValeur = ValeurPlate<Double>(c);
    FInfos.OldFJoursParSemaine = ValeurPlate<Cardinal>(d);
    FInfos.OldFPremierJourSemaine = ValeurPlate<Cardinal>(e);
    FInfos.OldFNombreSemaines = ValeurPlate<Cardinal>(g);
    if (B.Grille)
      Etape([&] {
        B.Grille->ModifierSequencesParJour(FInfos.OldFSequencesParJour);
        B.Grille->ModifierPlacesParSequence(FInfos.OldFPlacesParSequence);
        B.Grille->ModifierDureeSequence(FInfos.OldFDureeSequence);
        B.Grille->ModifierPremierJourSemaine(FInfos.OldFPremierJourSemaine);
        return true;
      });
    if (FOk && B.Annee)
      B.Annee->ModifierNombreSemaines(FInfos.OldFNombreSemaines);
  }
  // 7. The dates go to the year whatever was read.
  if (FOk && Brut(8, a) && Brut(8, b))
  {
    FInfos.OldFPremiereDate = ValeurPlate<Double>(a);
    FInfos.OldFDerniereDate = ValeurPlate<Double>(b);
  }
  if (B.Annee)
    Etape([&] {
      B.Annee->ModifierPremiereEtDerniereDate(std::trunc(FInfos.OldFPremiereDate), std::trunc(FInfos.OldFDerniereDate),
                                              true);
      return true;
    });
  // 8.
  if (FOk && Brut(7, a) && Brut(16, b) && Brut(cTailleDemiPensionPlate, c) && Brut(7, d) && Brut(4, e))
  {
    FInfos.OldFJoursOuvres = JoursPlats(a);
    for (std::size_t jour = 0; jour < NombreJoursSemaine; ++jour)
    {
      FInfos.OldFJoursLibres[jour] = b[jour] != 0;
      FInfos.OldFJoursLibres[NombreJoursSemaine + jour] = b[8 + jour] != 0;
    }
    FInfos.OldDemiPension = DemiPensionPlate(c);
    FInfos.OldFJoursConcernesDemiPension = JoursPlats(d);
    FInfos.OldInterClasse.FActive = {e[0] != 0, e[1] != 0};
    FInfos.OldInterClasse.FPlace = {e[2], e[3]};
    if (TParametresGrille* grille = B.Grille)
      Etape([&] {
        grille->ModifierJoursOuvres(FInfos.OldFJoursOuvres);
        for (TypeDemiJournee demiJour : {Matin, ApresMidi})
          for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
            grille->ModifierJoursLibres(demiJour, jour, FInfos.OldFJoursLibres[demiJour * NombreJoursSemaine + jour]);
        const TypeDemiPension& dp = FInfos.OldDemiPension;
        grille->ModifierDemiPensionActivations(dp.FActivation, dp.FActivationRepartition);
        grille->ModifierDemiPensionDebutFin(dp.FDebutDemiPension, dp.FFinDemiPension);
        for (Integer numero = 0; numero < NombreServicesDemiPension; ++numero)
        {
          const TypeServiceDemiPension& service = dp.FServices[static_cast<std::size_t>(numero)];
          grille->ModifierDemiPensionServiceDebutFin(numero, service.FDebutService, service.FFinService);
          grille->ModifierDemiPensionServiceEffectif(numero, service.FEffectifService);
          grille->ModifierDemiPensionServiceRemplissage(numero, service.FRemplissage);
          grille->ModifierDemiPensionServiceActif(numero, service.FServiceActif);
        }
        for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
          grille->ModifierJoursConcernesDemiPension(jour, FInfos.OldFJoursConcernesDemiPension[jour]);
        FDemiPensionLue = true;
        for (TypeInterClasseDemiJournee interClasse : {icMatin, icApresMidi})
        {
          grille->ModifierInterClasseActive(interClasse, FInfos.OldInterClasse.GetActive(interClasse));
          grille->ModifierInterClassePlace(interClasse, FInfos.OldInterClasse.GetPlace(interClasse));
        }
        return true;
      });
    if (FOk)
      Etape([&] {
        auto* site = Serialiseur<TNetParametresSite>(u"SIT");
        return !site || site->LireAncien(F);
      });
  }
  // 9. Not used.
  if (FOk)
    Chaine(FInfos.OldFNoEtablissementViesco);
  // 10.
  if (FOk && Brut(24, a) && Brut(16, b) && Brut(1, c))
  {
    for (std::size_t i = 0; i < FInfos.OldFDomainesFrequences.size(); ++i)
      FInfos.OldFDomainesFrequences[i] = TypeDomaine::DepuisValeur(ValeurPlate<UInt64>(a, 8 * i));
    for (std::size_t i = 0; i < FInfos.OldFCouleursFrequences.size(); ++i)
      FInfos.OldFCouleursFrequences[i] = ValeurPlate<Integer>(b, 4 * i);
    FInfos.OldFFrequencesActives = c[0] != 0;
    if (TParametresAnnee* annee = B.Annee)
    {
      // As the year block's own layouts: no week at all is no alternation.
      if (!FInfos.OldFDomainesFrequences[0].EstVide())
        for (Integer frequence = 0; frequence < NombreFrequencesPlace; ++frequence)
          annee->ModifierDomainesFrequences(static_cast<TypeFrequencePlace>(frequence),
                                            FInfos.OldFDomainesFrequences[static_cast<std::size_t>(frequence)]);
      annee->ModifierCouleursFrequences(QZ1, FInfos.OldFCouleursFrequences[0]);
      annee->ModifierCouleursFrequences(QZ2, FInfos.OldFCouleursFrequences[1]);
      annee->ModifierFrequencesActives(FInfos.OldFFrequencesActives);
    }
  }
}

void TLecturePlateORVO::LireCalculateur()
{
  TParametresCalculateur* calculateur = B.Calculateur;
  std::vector<Byte> a, b, c, d, e, g, h, i, j;
  // 11.
  if (FOk && Brut(44, a) && Brut(108, b) && Brut(1, c) && Brut(1, d) && Brut(1, e) && Brut(16, g) && Brut(1, h) &&
      Brut(1, i) && Brut(1, j))
  {
    if (calculateur)
    {
      TypeOptions options{};
      std::memcpy(options.data(), a.data(), sizeof(options));
      calculateur->ModifierOptionsCalcul(options);
      TypeOptionsMultiCalcul multi{};
      for (std::size_t n = 0; n < multi.size(); ++n)
      {
        multi[n].Debut = ValeurPlate<Integer>(b, 12 * n);
        multi[n].Fin = ValeurPlate<Integer>(b, 12 * n + 4);
        multi[n].Pas = ValeurPlate<Integer>(b, 12 * n + 8);
      }
      calculateur->ModifierOptionsMultiCalcul(multi);
      calculateur->ModifierRegrouperAutourDemiPension(c[0] != 0);
      calculateur->ModifierOptionsCalculQuinzaines(EnsembleDepuisCardinal<TypeOptionsCalculQuinzaines>(d[0]));
      calculateur->ModifierInfosPoids(ValeurPlate<Cardinal>(g), ValeurPlate<Cardinal>(g, 4),
                                      ValeurPlate<Cardinal>(g, 8), ValeurPlate<Cardinal>(g, 12));
      calculateur->ModifierJourneesAIgnorer(EnsembleDepuisCardinal<TypeJoursSemaine>(h[0]));
      calculateur->ModifierRepartitionServicesDP(i[0] != 0);
      calculateur->ModifierEtalerCoursSurSemaine_Optim(j[0] != 0);
    }
    if (B.Grille)
      B.Grille->ModifierAvecHeuresPleinesApresMidi(e[0] != 0);
  }
  // 12. The soft unavailabilities not to apply, bits 11 to 14.
  if (FOk && Brut(4, a) && calculateur)
  {
    const Cardinal bits = ValeurPlate<Cardinal>(a);
    TypeDiagnostics diagnostics;
    const TypeDiagnostic souples[] = {DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                                      DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours};
    for (Integer n = 0; n < 4; ++n)
      if (bits & (Cardinal{1} << (11 + n)))
        diagnostics.Inclure(souples[n]);
    calculateur->ModifierIndispANePasAppliquer(diagnostics);
  }
  // 13. Read whatever the flag says, handed over whatever was read.
  {
    TStream* flux = F.GetFlux();
    if (!flux || flux->Restant() >= TOldParametresAssouplissements::cTailleV15)
      Etape([&] {
        TOldParametresAssouplissements::LireV15(F, FInfos.OldMaxContraintesParRessource, FInfos.OldAssouplissements);
        return true;
      });
    else
      FOk = false;
    if (calculateur)
    {
      calculateur->ModifierMaxContraintesParRessource(static_cast<Cardinal>(FInfos.OldMaxContraintesParRessource));
      for (Integer genre = 0; genre < NombreGenresAssouplissement; ++genre)
        calculateur->ModifierAssouplissement(static_cast<TypeGenreAssouplissement>(genre),
                                             FInfos.OldAssouplissements[static_cast<std::size_t>(genre)]);
    }
  }
}

void TLecturePlateORVO::LireLibelles()
{
  auto* libelles = Serialiseur<TNetParametresLibelle>(u"LIBL");
  TParametresLibelle* bloc = B.Libelle;
  // 20.
  Etape([&] { return !libelles || (libelles->LireAncienNomsQuinzaines(F) && libelles->LireAncienTextes(F, 7)); });
  // 21. The hour labels, as long as they read.
  if (FOk && bloc && B.Grille)
  {
    bloc->InitialiserLibellesHoraires();
    const Cardinal bornes = B.Grille->PlacesParJour() + 1;
    for (TypePositionPlage position : {H_Debut, H_Fin})
      for (Cardinal place = 0; FOk && place < bornes; ++place)
      {
        std::vector<Byte> octets;
        if (!Brut(16, octets))
          break;
        if (place >= bloc->LibellesHoraires()[position].size())
          continue;
        bloc->ModifierHeureLibelleHoraire(position, place, ValeurPlate<Double>(octets));
        bloc->ModifierAfficherHeureLibelleHoraire(position, place, Ecran, octets[8] != 0);
        bloc->ModifierAfficherHeureLibelleHoraire(position, place, Imprimante, octets[9] != 0);
      }
  }
  // 22. The sequences, handed over whatever was read.
  const Cardinal sequences = B.Grille ? B.Grille->SequencesParJour() : FInfos.OldFSequencesParJour;
  for (Cardinal n = 0; n < sequences; ++n)
  {
    std::vector<Byte> octets;
    if (!EssayerLireOctets(F, 6, octets))
    {
      FOk = false;
      break;
    }
    TypeSequence sequence;
    sequence.StrSequence = ChaineCourtePlate(octets.data());
    sequence.AffichageSequence[Ecran] = octets[4] != 0;
    sequence.AffichageSequence[Imprimante] = octets[5] != 0;
    FInfos.OldFSequences.push_back(sequence);
  }
  if (bloc)
  {
    TSequenceDynArray tableau = FInfos.OldFSequences;
    tableau.resize(sequences);
    if (tableau != bloc->Sequences())
      bloc->AffecterSequences(tableau);
  }
}

void TLecturePlateORVO::LireFin()
{
  auto* taches = Serialiseur<TNetParametresTachesAuto>(u"PTA");
  auto* identite = Serialiseur<TNetParametresIdentite>(u"PID");
  auto* ressources = Serialiseur<TNetParametresRessources>(u"RESS");
  std::vector<Byte> a, b;
  String texte;
  // 23.
  if (FOk && taches)
    Etape([&] { return taches->LireAncienSauvegardes(F); });
  // 24.
  if (FOk && Chaine(texte) && B.Configuration)
    B.Configuration->ModifierCommentaireBase(texte);
  // 25. The identity's answer is the flag.
  if (FOk && identite)
    Etape([&] { return identite->LireAncienEntete(F); });
  // 26.
  if (FOk && Brut(1, a) && B.Calculateur)
    B.Calculateur->ModifierRegroupementRencontres(EnsembleDepuisCardinal<TypeRegroupementRencontre>(a[0]));
  // 27.
  if (FOk && Brut(16, a) && B.Previsionnel)
  {
    TypePreferencesPrev preferences;
    preferences.CalculParClassePrev = a[0] != 0;
    preferences.ColsMasquees = EnsembleDepuisCardinal<TypeOptionsColService>(a[1]);
    preferences.DateDerniereRecup = ValeurPlate<Double>(a, 8);
    B.Previsionnel->ModifierPreferences(preferences);
  }
  // 28.
  if (FOk && taches)
    Etape([&] { return taches->LireAncienArchivages(F); });
  // 29.
  if (FOk && Brut(8, a) && B.Propriete)
    B.Propriete->ModifierDateDerniereMAJSMS(ValeurPlate<Double>(a));
  // 30.
  if (FOk && Chaine(texte) && B.Configuration)
    B.Configuration->ModifierFichierRacineHTML(texte);
  // 31.
  if (FOk && Brut(4, a) && B.DEP)
    B.DEP->ModifierNbDemiJourneesOuvrees(ValeurPlate<Integer>(a));
  // 32.
  if (FOk)
    Etape([&] {
      TArrayDemiJourOfTDateTime jours;
      jours.Deserialiser(Intf<IFormatter>(&dynamic_cast<IFormatter&>(F)), &TFSComplet::InfoFormat);
      if (B.DEP)
        B.DEP->SetJoursFermeture(jours);
      return true;
    });
  // 33.
  Etape([&] {
    return !ressources || (ressources->LireAncienNommageParties(F) && ressources->LireAncienNommageGroupes(F));
  });
  // 34. Handed over whatever was read.
  if (FOk && Brut(8, a))
    FInfos.OldDateDEP = ValeurPlate<Double>(a);
  if (B.DEP)
    B.DEP->ModifierSeuilDEP(FInfos.OldDateDEP);
  // 35. The printing alert, from a property set.
  if (FOk)
    Etape([&] {
      TLecteurProprietesPlat proprietes(F);
      proprietes.LireBloc(String(), 0);
      if (TParametresImpression* impression = B.Impression)
      {
        if (const Boolean* alerte = proprietes.Booleen(u"Impression.DeclencherAlerteImpression"))
          impression->ModifierImpressionAlarmeSurNombrePages(*alerte);
        if (const Integer* limite = proprietes.EntierLu(u"Impression.LimiteAlerteImpression"))
          impression->ModifierImpressionSeuilAlarmeSurNombrePages(static_cast<Cardinal>(*limite));
      }
      return true;
    });
  // 36. The record of that time: the week set, then the flag; handed over
  // whatever was read.
  if (FOk && Brut(9, a))
  {
    FInfos.OldParamsVerrouSemaines.FDomaineVerrouillage = TypeDomaine::DepuisValeur(ValeurPlate<UInt64>(a));
    FInfos.OldParamsVerrouSemaines.FClotureAutomatique = a[8] != 0;
  }
  if (B.Configuration)
    B.Configuration->ModifierVerrouSemaines(FInfos.OldParamsVerrouSemaines);
  // 37.
  if (FOk && Brut(1, a) && B.Grille)
  {
    // The flag resets the half-board, which this layout stored before it:
    // the half-board read stays.
    B.Grille->ModifierJourneeContinue(a[0] != 0);
    if (FDemiPensionLue)
      B.Grille->SetDemiPension(FInfos.OldDemiPension);
  }
  // 38.
  if (identite)
    Etape([&] { return identite->LireAncienLogo(F); });
}
} // namespace

Boolean TLectureParametresBaseORVOAvantFenmor::Lire(IFormatterTypesSimples& F, TNetDonneeParametresBaseFen& AParametres)
{
  TLecturePlateORVO lecture(F, AParametres);
  // Each step guards its own setters; this only keeps the promise that the
  // reading never raises.
  try
  {
    return lecture.Lire();
  }
  catch (const Exception&)
  {
    return false;
  }
}
