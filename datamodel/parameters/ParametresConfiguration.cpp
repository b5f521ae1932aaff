#include "datamodel/parameters/ParametresConfiguration.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Format.h"

#include <cmath>

namespace {
struct TypeDrapeauService
{
  Boolean TypeParametresServiceParDefaut::*Membre;
  const Char* Tag;
};

constexpr TypeDrapeauService DrapeauxService[] = {
  {&TypeParametresServiceParDefaut::AvecSousServices, u"ASS"},
  {&TypeParametresServiceParDefaut::AvecMoyennesSousServices, u"AMSS"},
  {&TypeParametresServiceParDefaut::AvecMoyenneMatiere, u"AMM"},
  {&TypeParametresServiceParDefaut::AppreciationParSousService, u"APSS"},
  {&TypeParametresServiceParDefaut::ProfResponsable, u"PR"},
  {&TypeParametresServiceParDefaut::AfficherProfServiceSansSousServices, u"APSSS"},
  {&TypeParametresServiceParDefaut::AfficherProfServiceMonoEnseignant, u"APSME"},
  {&TypeParametresServiceParDefaut::ToutProfSurLigneResponsable, u"TPLR"},
  {&TypeParametresServiceParDefaut::ProfSousMatiere, u"PSM"},
  {&TypeParametresServiceParDefaut::MatiereSousService, u"MSS"},
  {&TypeParametresServiceParDefaut::MatiereProfSurMemeLigne, u"MPSML"}};

const Char* const TagsRepas[] = {u"ADPM", u"ADPS"};

void VerifierGenreRepas(Integer AGenre)
{
  if (AGenre != RepasMidi && AGenre != RepasSoir)
    throw ERangeError(Format(RS_GenreRepasIncorrect_D, {AGenre}));
}

TDateTime Heure(Integer AHeures)
{
  return AHeures / 24.0;
}
} // namespace

TParametresConfiguration::TParametresConfiguration(TParametresAnnee* AAnnee) : FAnnee(AAnnee)
{
}

const TDescriptionParametres<TParametresConfiguration>& TParametresConfiguration::Description()
{
  using T = TParametresConfiguration;
  static const TDescriptionParametres<T> d{
    Valeur(iGestionParEleves, &T::FGestionParEleves, false),
    Valeur(iAfficherSequences, &T::FAfficherSequences, false),
    Valeur(iDisciplineProfesseurAffichee, &T::FDisciplineProfesseurAffichee, false),
    Valeur(iCommentaireBase, &T::FCommentaireBase, String(RS_CommentaireBaseDefaut)),
    Valeur(iFichierRacineHTML, &T::FFichierRacineHTML, String()),
    Valeur(iNomFichierDOS, &T::FNomFichierDOS, false),
    Valeur(iCompresserFichierDeNotes, &T::FCompresserFichierDeNotes, true),
    Valeur(iGestionFilieres, &T::FGestionFilieres, true, u"", nullptr, u"FILIERE"),
    Valeur(iNumeroCourrier, &T::FNumeroCourrier, 0),
    Valeur(iGestionEntrepriseActive, &T::FGestionEntrepriseActive, true),
    Valeur(iGestionENTActive, &T::FGestionENTActive, false),
    Valeur(iGestionAppelsNonFaits, &T::FGestionAppelsNonFaits, true),
    Valeur(iTailleMaxDocJointEtablissement, &T::FTailleMaxDocJointEtablissement, 10240, u"", nullptr,
           u"TAILLEMAXDOCJOINTETABLISSEMENT"),
    Valeur(iVerrouillerCDTVises, &T::FVerrouillerCDTVises, false),
    Valeur(iSemainesCalendaires, &T::FSemainesCalendaires, false, u"", nullptr, u"SEMAINESCALENDAIRES"),
    Valeur(iGestionB2I, &T::FGestionB2I, false),
    Valeur(iGestionECTS, &T::FGestionECTS, false),
    Valeur(iMiseAJourBrevet, &T::FMiseAJourBrevet, false),
    Valeur(iTailleMinMotDePasse, &T::FTailleMinMotDePasse, 8, u"", nullptr, u"MDP")};
  return d;
}

void TParametresConfiguration::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  FVerrouSemaines = {};
  FSuspensionImport = {};
  FSuspensionImport.Plages[0] = {false, Heure(8), Heure(12)};
  FSuspensionImport.Plages[1] = {false, Heure(14), Heure(18)};
  FActivationGestionRepas = {true, false};
  FParametresServiceParDefaut = {};
  FDeconnexionAutomatique = {};
}

Boolean TParametresConfiguration::MemesValeurs(const TParametresConfiguration& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FVerrouSemaines == AAutre.FVerrouSemaines &&
         FSuspensionImport == AAutre.FSuspensionImport && FActivationGestionRepas == AAutre.FActivationGestionRepas &&
         FParametresServiceParDefaut == AAutre.FParametresServiceParDefaut &&
         FDeconnexionAutomatique == AAutre.FDeconnexionAutomatique;
}

void TParametresConfiguration::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  switch (AIndice)
  {
  case iVerrouSemaines:
  {
    TypeParametresVerrouSemaines verrou = FVerrouSemaines;
    P.TryGetBoolean(u"ClotureAuto", verrou.FClotureAutomatique);
    P.TryGetDomaine(u"DomaineVerrou", verrou.FDomaineVerrouillage);
    ModifierVerrouSemaines(verrou);
    break;
  }
  case iSuspensionImport:
  {
    TypeSuspensionImport suspension = FSuspensionImport;
    P.TryGetDateTime(u"DFSI", suspension.DateFinSuspensionImport);
    for (Integer n = 1; n <= 2; ++n)
    {
      TypePlageSuspensionImport& plage = suspension.Plages[static_cast<std::size_t>(n - 1)];
      P.TryGetBoolean(Format(u"SA%d", {n}), plage.Active);
      P.TryGetDateTime(Format(u"SD%d", {n}), plage.HeureDebut);
      P.TryGetDateTime(Format(u"SF%d", {n}), plage.HeureFin);
    }
    ModifierSuspensionImport(suspension);
    break;
  }
  case iActivationGestionRepas:
  {
    TypeActivationGestionRepas repas = FActivationGestionRepas;
    P.TryGetBoolean(TagsRepas[0], repas[0]);
    P.TryGetBoolean(TagsRepas[1], repas[1]);
    ModifierActivationGestionRepas(repas);
    break;
  }
  case iParametresServiceParDefaut:
  {
    TypeParametresServiceParDefaut service = FParametresServiceParDefaut;
    for (const TypeDrapeauService& drapeau : DrapeauxService)
      P.TryGetBoolean(drapeau.Tag, service.*drapeau.Membre);
    ModifierParametresServiceParDefaut(service);
    break;
  }
  case iDeconnexionAutomatique:
  {
    TypeDeconnexionAutomatique deconnexion = FDeconnexionAutomatique;
    P.TryGetBoolean(u"DECO", deconnexion.Activation);
    P.TryGetCardinal(u"DELAI", deconnexion.Delai);
    ModifierDeconnexionAutomatique(deconnexion.Activation, deconnexion.Delai);
    break;
  }
  default:
    break;
  }
}

#define XI_SETTER_CONFIGURATION(Nom, Type)                                                                             \
  void TParametresConfiguration::Modifier##Nom(Type AValeur)                                                           \
  {                                                                                                                    \
    ModifierValeur(i##Nom, &TParametresConfiguration::F##Nom, AValeur);                                                \
  }

XI_SETTER_CONFIGURATION(GestionParEleves, Boolean)
XI_SETTER_CONFIGURATION(AfficherSequences, Boolean)
XI_SETTER_CONFIGURATION(DisciplineProfesseurAffichee, Boolean)
XI_SETTER_CONFIGURATION(CommentaireBase, const String&)
XI_SETTER_CONFIGURATION(FichierRacineHTML, const String&)
XI_SETTER_CONFIGURATION(NomFichierDOS, Boolean)
XI_SETTER_CONFIGURATION(CompresserFichierDeNotes, Boolean)
XI_SETTER_CONFIGURATION(GestionFilieres, Boolean)
XI_SETTER_CONFIGURATION(NumeroCourrier, Cardinal)
XI_SETTER_CONFIGURATION(GestionEntrepriseActive, Boolean)
XI_SETTER_CONFIGURATION(GestionENTActive, Boolean)
XI_SETTER_CONFIGURATION(GestionAppelsNonFaits, Boolean)
XI_SETTER_CONFIGURATION(TailleMaxDocJointEtablissement, Integer)
XI_SETTER_CONFIGURATION(VerrouillerCDTVises, Boolean)
XI_SETTER_CONFIGURATION(SemainesCalendaires, Boolean)
XI_SETTER_CONFIGURATION(GestionB2I, Boolean)
XI_SETTER_CONFIGURATION(GestionECTS, Boolean)
XI_SETTER_CONFIGURATION(MiseAJourBrevet, Boolean)
XI_SETTER_CONFIGURATION(TailleMinMotDePasse, Integer)

#undef XI_SETTER_CONFIGURATION

void TParametresConfiguration::ModifierVerrouSemaines(const TypeParametresVerrouSemaines& AValeur)
{
  TypeListeParametres valeurs;
  if (FVerrouSemaines.FClotureAutomatique != AValeur.FClotureAutomatique)
    valeurs.push_back(CreerParametreBooleen(AValeur.FClotureAutomatique, u"ClotureAuto"));
  if (!(FVerrouSemaines.FDomaineVerrouillage == AValeur.FDomaineVerrouillage))
    valeurs.push_back(CreerParametreDomaine(AValeur.FDomaineVerrouillage, u"DomaineVerrou"));
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iVerrouSemaines, FVerrouSemaines, AValeur, [&] { return valeurs; });
}

void TParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique()
{
  MAJSemainesClotureesSiClotureAutomatique(std::floor(Now()));
}

void TParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique(TDateTime AAujourdhui)
{
  if (!FVerrouSemaines.FClotureAutomatique)
    return;
  TypeParametresVerrouSemaines verrou = FVerrouSemaines;
  verrou.FDomaineVerrouillage = verrou.FDomaineVerrouillage +
                                verrou.DomaineACloturer(FAnnee->DebutPremiereSemaine(), FAnnee->PremiereDate(),
                                                        FAnnee->DerniereDate(), AAujourdhui);
  ModifierVerrouSemaines(verrou);
}

void TParametresConfiguration::ModifierSuspensionImport(const TypeSuspensionImport& AValeur)
{
  TypeListeParametres valeurs;
  if (FSuspensionImport.DateFinSuspensionImport != AValeur.DateFinSuspensionImport)
    valeurs.push_back(CreerParametreDateTime(AValeur.DateFinSuspensionImport, u"DFSI"));
  for (Integer n = 1; n <= 2; ++n)
  {
    const TypePlageSuspensionImport& avant = FSuspensionImport.Plages[static_cast<std::size_t>(n - 1)];
    const TypePlageSuspensionImport& apres = AValeur.Plages[static_cast<std::size_t>(n - 1)];
    if (avant.Active != apres.Active)
      valeurs.push_back(CreerParametreBooleen(apres.Active, Format(u"SA%d", {n})));
    if (avant.HeureDebut != apres.HeureDebut)
      valeurs.push_back(CreerParametreDateTime(apres.HeureDebut, Format(u"SD%d", {n})));
    if (avant.HeureFin != apres.HeureFin)
      valeurs.push_back(CreerParametreDateTime(apres.HeureFin, Format(u"SF%d", {n})));
  }
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iSuspensionImport, FSuspensionImport, AValeur, [&] { return valeurs; });
}

Boolean TParametresConfiguration::GetActivationGestionRepas(TypeGenreRepasEleve AGenreRepas) const
{
  VerifierGenreRepas(AGenreRepas);
  return FActivationGestionRepas[AGenreRepas];
}

void TParametresConfiguration::SetActivationGestionRepas(TypeGenreRepasEleve AGenreRepas, Boolean AActive)
{
  VerifierGenreRepas(AGenreRepas);
  TypeActivationGestionRepas repas = FActivationGestionRepas;
  repas[AGenreRepas] = AActive;
  ModifierActivationGestionRepas(repas);
}

void TParametresConfiguration::ModifierActivationGestionRepas(const TypeActivationGestionRepas& AValeur)
{
  TypeListeParametres valeurs;
  for (std::size_t i = 0; i < AValeur.size(); ++i)
    if (FActivationGestionRepas[i] != AValeur[i])
      valeurs.push_back(CreerParametreBooleen(AValeur[i], TagsRepas[i]));
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iActivationGestionRepas, FActivationGestionRepas, AValeur, [&] { return valeurs; });
}

void TParametresConfiguration::ModifierParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeur)
{
  TypeListeParametres valeurs;
  for (const TypeDrapeauService& drapeau : DrapeauxService)
    if (FParametresServiceParDefaut.*drapeau.Membre != AValeur.*drapeau.Membre)
      valeurs.push_back(CreerParametreBooleen(AValeur.*drapeau.Membre, drapeau.Tag));
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iParametresServiceParDefaut, FParametresServiceParDefaut, AValeur, [&] { return valeurs; });
}

void TParametresConfiguration::ModifierDeconnexionAutomatique(Boolean AActivation, Cardinal ADelai)
{
  const TypeDeconnexionAutomatique nouvelle{AActivation, ADelai};
  TypeListeParametres valeurs;
  if (FDeconnexionAutomatique.Activation != AActivation)
    valeurs.push_back(CreerParametreBooleen(AActivation, u"DECO"));
  if (FDeconnexionAutomatique.Delai != ADelai)
    valeurs.push_back(CreerParametreCardinal(ADelai, u"DELAI"));
  if (valeurs.empty())
    return;
  ChangerGroupe(
    *this, iDeconnexionAutomatique, FDeconnexionAutomatique, nouvelle, [&] { return valeurs; }, {}, u"DECONNEXION");
}
