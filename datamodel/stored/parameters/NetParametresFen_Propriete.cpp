#include "datamodel/stored/parameters/NetParametresFen_Propriete.h"

#include "datamodel/parameters/ParametresCalculateur.h"
#include "datamodel/parameters/ParametresConfiguration.h"
#include "datamodel/parameters/ParametresDEP.h"
#include "datamodel/parameters/ParametresMonoposte.h"
#include "datamodel/parameters/ParametresPropriete.h"
#include "datamodel/stored/parameters/NetParametresFen_Monoposte.h"
#include "datamodel/stored/parameters/NetParametresFen_TachesAuto.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Flux.h"

#include <cstring>

TNetParametresPropriete::TNetParametresPropriete(const TypeContexteNetParametres& AContexte,
                                                 const TypeBlocsParametresFen& ABlocs, TParametresPropriete* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"PROP", ABloc), FParametres(ABloc)
{
}

namespace {
constexpr Integer cPlusGrandEntier = 0x7FFFFFFF;

String NomSansDossierNiExtension(const String& AFichier)
{
  const std::size_t separateur = AFichier.find_last_of(u"/\\");
  String nom = separateur == String::npos ? AFichier : AFichier.substr(separateur + 1);
  const std::size_t point = nom.find_last_of(u'.');
  if (point != String::npos && point > 0)
    nom.resize(point);
  return nom;
}
} // namespace

void TNetParametresPropriete::EcrireValeurs(IFormatterTypesSimples& F)
{
  TParametresPropriete& bloc = *FParametres;
  const TypeContexteNetParametres& contexte = Contexte();
  const Boolean sansDates = (contexte.Options & TypeContexteNetParametres::cSansDatesEcriture) != 0;
  EcrireStocke(F, bloc.DatesReservees()[0]);
  EcrireStocke(F, bloc.DatesReservees()[1]);
  EcrireCanary(F);
  const TypeGroupeReserve& reserve = bloc.GroupeReserve();
  EcrireCanary(F);
  for (Boolean indicateur : reserve.Indicateurs)
    EcrireStocke(F, indicateur);
  EcrireStocke(F, reserve.Cardinal1);
  EcrireStocke(F, reserve.Entier1);
  EcrireStocke(F, reserve.Entier2);
  EcrireStocke(F, reserve.Cardinal2);
  EcrireStocke(F, reserve.Cardinal3);
  EcrireCanary(F);
  EcrireCanary(F);
  EcrireStocke(F, bloc.DateEcriture());
  EcrireCanary(F);
  // The card names the base (or the base a copy was made for) without
  // folder and extension.
  String fichier = contexte.NomFichier;
  if (contexte.Options & TypeContexteNetParametres::cCopiePourAutreBase)
    fichier = contexte.NomFichierAutreBase;
  else if (!EnInstantane())
    bloc.AffecterVersionStockee(contexte.VersionBase);
  if (FSourceCarte && !EnInstantane())
    bloc.AffecterCarteIdentite(FSourceCarte(NomSansDossierNiExtension(fichier), sansDates));
  EcrireStocke(F, bloc.CarteIdentite());
  EcrireCanary(F);
  const TypeOrigineBase& origine = bloc.Origine();
  EcrireStocke(F, origine.Indicateur1);
  EcrireStocke(F, origine.Texte);
  EcrireStocke(F, origine.Indicateur2);
  EcrireStocke(F, static_cast<Integer>(origine.Etablissements.size()));
  for (const TypeEtablissementOrigine& etablissement : origine.Etablissements)
  {
    EcrireStocke(F, etablissement.NumeroNational);
    EcrireStocke(F, etablissement.AnneeScolaire);
    EcrireStocke(F, etablissement.IdentEtablissement);
  }
  EcrireCanary(F);
  EcrireDecrite<Cardinal>(F, bloc, TParametresPropriete::iIdentifiantBase);
  EcrireDecrite<Cardinal>(F, bloc, TParametresPropriete::iIdentifiantComplementaire);
  EcrireCanary(F);
  if (!EnInstantane())
    bloc.AffecterDateEcriture(sansDates ? 0 : (FHorloge ? FHorloge() : Now()));
  EcrireStocke(F, bloc.DateEcriture());
  if (!contexte.NomFichier.empty() && FSourceVolume && !EnInstantane())
    if (const std::optional<TypeInfosVolume> volume = FSourceVolume(contexte.NomFichier))
    {
      bloc.AffecterTypeLecteur(volume->TypeLecteur);
      bloc.AffecterNomSystemeFichiers(volume->NomSystemeFichiers);
      bloc.AffecterIndicateursSystemeFichiers(volume->IndicateursSystemeFichiers);
    }
  EcrireStocke(F, bloc.TypeLecteur());
  EcrireStocke(F, bloc.NomSystemeFichiers());
  EcrireStocke(F, bloc.IndicateursSystemeFichiers());
}

void TNetParametresPropriete::LireGroupeReserve(IFormatterTypesSimples& F)
{
  TypeGroupeReserve reserve;
  LireCanary(F);
  for (Boolean& indicateur : reserve.Indicateurs)
    indicateur = LireBooleen(F);
  LireStocke(F, reserve.Cardinal1);
  LireStocke(F, reserve.Entier1);
  LireStocke(F, reserve.Entier2);
  LireStocke(F, reserve.Cardinal2);
  LireStocke(F, reserve.Cardinal3);
  LireCanary(F);
  for (Integer* entier : {&reserve.Entier1, &reserve.Entier2})
    if (*entier < 0)
      *entier = cPlusGrandEntier;
  if (Produit() == pbORVO && Avant({22}))
  {
    if (reserve.Entier1 != cPlusGrandEntier)
      reserve.Entier1 -= 2;
    if (reserve.Entier2 != cPlusGrandEntier)
      reserve.Entier2 -= 1;
  }
  FParametres->AffecterGroupeReserve(reserve);
}

void TNetParametresPropriete::LireOrigineAncienne(IFormatterTypesSimples& F)
{
  TypeOrigineBase origine;
  origine.Indicateur1 = LireBooleen(F);
  LireStocke(F, origine.Texte);
  origine.Indicateur2 = LireBooleen(F);
  for (Integer i = 0; i < 2; ++i)
  {
    TypeEtablissementOrigine etablissement;
    LireStocke(F, etablissement.NumeroNational);
    LireStocke(F, etablissement.AnneeScolaire);
    origine.Etablissements.push_back(etablissement);
  }
  FParametres->AffecterOrigine(origine);
}

void TNetParametresPropriete::LireValeurs(IFormatterTypesSimples& F)
{
  if (Produit() == pbDalmire && Avant({20}))
  {
    LireAncienDalmire(F);
    return;
  }
  if (Produit() == pbORVO && Avant({20}))
  {
    LireAncienORVO(F);
    return;
  }
  TParametresPropriete& bloc = *FParametres;
  const TDateTime premiere = LireStocke<Double>(F);
  const TDateTime seconde = LireStocke<Double>(F);
  bloc.AffecterDatesReservees(premiere, seconde);
  LireCanary(F);
  LireGroupeReserve(F);
  LireCanary(F);
  // The previous writing's date: item 15 below replaces it.
  LireStocke<Double>(F);
  LireCanary(F);
  bloc.AffecterCarteIdentite(LireStocke<String>(F));
  LireCanary(F);
  TypeOrigineBase origine;
  origine.Indicateur1 = LireBooleen(F);
  LireStocke(F, origine.Texte);
  origine.Indicateur2 = LireBooleen(F);
  const Integer nombre = LireStocke<Integer>(F);
  TStream* flux = F.GetFlux();
  // Each establishment takes at least 12 bytes.
  if (nombre < 0 || (flux && static_cast<Int64>(nombre) * 12 > flux->GetSize() - flux->GetPosition()))
    VerifierLecture(-1);
  for (Integer i = 0; i < nombre; ++i)
  {
    TypeEtablissementOrigine etablissement;
    LireStocke(F, etablissement.NumeroNational);
    LireStocke(F, etablissement.AnneeScolaire);
    LireStocke(F, etablissement.IdentEtablissement);
    origine.Etablissements.push_back(etablissement);
  }
  bloc.AffecterOrigine(origine);
  LireCanary(F);
  LireDecrite<Cardinal>(F, bloc, TParametresPropriete::iIdentifiantBase);
  LireDecrite<Cardinal>(F, bloc, TParametresPropriete::iIdentifiantComplementaire);
  LireCanary(F);
  if (Avant({22}))
    LireStocke<String>(F);
  // The date of that writing, which the next writing stores as the
  // previous one.
  bloc.AffecterDateEcriture(LireStocke<Double>(F));
  bloc.AffecterTypeLecteur(LireStocke<Integer>(F));
  bloc.AffecterNomSystemeFichiers(LireStocke<String>(F));
  bloc.AffecterIndicateursSystemeFichiers(LireStocke<Cardinal>(F));
}

// The grades product before 20 kept its backup and archive settings here.
void TNetParametresPropriete::LireAncienDalmire(IFormatterTypesSimples& F)
{
  TParametresPropriete& bloc = *FParametres;
  LireDecrite<Cardinal>(F, bloc, TParametresPropriete::iIdentifiantBase);
  LireDecrite<Cardinal>(F, bloc, TParametresPropriete::iIdentifiantComplementaire);
  TypeGroupeReserve reserve;
  LireCanary(F);
  for (std::size_t i = 0; i < 3; ++i)
    reserve.Indicateurs[i] = LireBooleen(F);
  LireStocke(F, reserve.Cardinal1);
  LireStocke(F, reserve.Entier1);
  LireStocke(F, reserve.Entier2);
  LireStocke(F, reserve.Cardinal2);
  LireStocke(F, reserve.Cardinal3);
  const std::size_t suivants = Avant({12}) ? 4 : 5;
  for (std::size_t i = 0; i < suivants; ++i)
    reserve.Indicateurs[3 + i] = LireBooleen(F);
  LireCanary(F);
  for (Integer* entier : {&reserve.Entier1, &reserve.Entier2})
    if (*entier == -1)
      *entier = cPlusGrandEntier;
  bloc.AffecterGroupeReserve(reserve);
  LireCanary(F);
  const TypeParametresArchivageDalmire archivage = LireArchivageDalmire(F);
  LireCanary(F);
  const TypeParametresSauvegarde sauvegarde = LireSauvegardeDalmire(F);
  LireCanary(F);
  if (TParametresTachesAuto* taches = Blocs().TachesAuto)
  {
    DonnerArchivageDalmire(*taches, archivage);
    DonnerSauvegardeDalmire(*taches, sauvegarde);
  }
  LireStocke<String>(F);
  bloc.AffecterDateEcriture(LireStocke<Double>(F));
  LireDecrite<TDateTime>(F, bloc, TParametresPropriete::iDateDerniereMAJSMS);
  bloc.AffecterCarteIdentite(LireStocke<String>(F));
  bloc.AffecterTypeLecteur(LireStocke<Integer>(F));
  bloc.AffecterNomSystemeFichiers(LireStocke<String>(F));
  bloc.AffecterIndicateursSystemeFichiers(LireStocke<Cardinal>(F));
}

// The timetabling product before 20 kept the single-user settings, a
// configuration text, the "DEP" threshold and the locked weeks here.
void TNetParametresPropriete::LireAncienORVO(IFormatterTypesSimples& F)
{
  TParametresPropriete& bloc = *FParametres;
  const Boolean monoposte = LireBooleen(F);
  const TDateTime premiere = LireStocke<Double>(F);
  const TDateTime seconde = LireStocke<Double>(F);
  bloc.AffecterDatesReservees(premiere, seconde);
  std::array<TypeMotDePasseChiffre, 2> motsDePasse;
  for (TypeMotDePasseChiffre& motDePasse : motsDePasse)
    motDePasse = MotDePasseAncien(LireOctetsBruts(F, 28), false);
  LireCanary(F);
  std::array<TypeFonctionnalitesConsultORVO, 2> fonctionnalites;
  for (TypeFonctionnalitesConsultORVO& profil : fonctionnalites)
    profil = LireFonctionnalitesConsult(F);
  LireCanary(F);
  TypeGroupeReserve reserve;
  reserve.Indicateurs[0] = LireBooleen(F);
  LireStocke(F, reserve.Cardinal1);
  const Cardinal premier = LireStocke<Cardinal>(F);
  reserve.Entier1 = premier == 0xFFFFFFFF ? cPlusGrandEntier : static_cast<Integer>(premier) - 2;
  const Cardinal second = LireStocke<Cardinal>(F);
  reserve.Entier2 = second == 0xFFFFFFFF ? cPlusGrandEntier : static_cast<Integer>(second) - 1;
  LireStocke(F, reserve.Cardinal2);
  LireStocke(F, reserve.Cardinal3);
  for (std::size_t i = 1; i <= 8; ++i)
    reserve.Indicateurs[i] = LireBooleen(F);
  bloc.AffecterGroupeReserve(reserve);
  const String fichierRacine = LireStocke<String>(F);
  LireCanary(F);
  const Double seuilDEP = LireStocke<Double>(F);
  bloc.AffecterDateEcriture(LireStocke<Double>(F));
  LireCanary(F);
  TypeParametresVerrouSemaines verrou;
  verrou.FClotureAutomatique = LireBooleen(F);
  LireStocke(F, verrou.FDomaineVerrouillage);
  if (!Avant({16, 0, 2}))
  {
    bloc.AffecterCarteIdentite(LireStocke<String>(F));
    LireCanary(F);
    LireOrigineAncienne(F);
    LireCanary(F);
  }
  else
    bloc.AffecterOrigine({});
  if (TParametresMonoposte* mono = Blocs().Monoposte)
  {
    mono->AffecterMonoposte(monoposte);
    for (Cardinal numero = 1; numero <= 2; ++numero)
      mono->ModifierMotDePasseConsultation(motsDePasse[numero - 1], numero);
    for (Cardinal numero = 0; numero <= 1; ++numero)
      mono->ModifierFonctionnalitesConsult(numero, fonctionnalites[numero]);
  }
  if (TParametresConfiguration* configuration = Blocs().Configuration)
  {
    configuration->ModifierFichierRacineHTML(fichierRacine);
    configuration->ModifierVerrouSemaines(verrou);
  }
  if (TParametresDEP* dep = Blocs().DEP)
    dep->ModifierSeuilDEP(seuilDEP);
}

Boolean TNetParametresPropriete::LireAncienPlat(IFormatterTypesSimples& F)
{
  std::vector<Byte> octets;
  if (!EssayerLireOctets(F, 1 + 2 * 8, octets))
    return false;
  TDateTime dates[2];
  std::memcpy(dates, octets.data() + 1, sizeof(dates));
  FParametres->AffecterDatesReservees(dates[0], dates[1]);
  if (TParametresMonoposte* mono = Blocs().Monoposte)
    mono->AffecterMonoposte(octets[0] != 0);
  return true;
}
