#include "datamodel/stored/parameters/NetParametresFen_TachesAuto.h"

#include "datamodel/stored/parameters/ValeursDecritesStockees.h"
#include "foundation/runtime/TexteLocal.h"

#include <cstring>

TNetParametresTachesAuto::TNetParametresTachesAuto(const TypeContexteNetParametres& AContexte,
                                                   const TypeBlocsParametresFen& ABlocs, TParametresTachesAuto* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"PTA", ABloc), FParametres(ABloc)
{
}

namespace {
String DossierTaillade(const String& ATexte)
{
  std::size_t debut = 0;
  std::size_t fin = ATexte.size();
  while (debut < fin && ATexte[debut] <= 32)
    ++debut;
  while (fin > debut && ATexte[fin - 1] <= 32)
    --fin;
  return ATexte.substr(debut, fin - debut);
}

void EcrireExport(IFormatterTypesSimples& F, const TypeExportAutoDalmire& AExport)
{
  EcrireStocke(F, AExport.Activer);
  EcrireStocke(F, EnsembleEnCardinal(AExport.TypeModif));
  EcrireStocke(F, AExport.ExportOnSave);
  EcrireStocke(F, AExport.ExportPourTousEtabs);
  EcrireStocke(F, AExport.HeureExport);
  EcrireStocke(F, AExport.HeureFixe);
  EcrireStocke(F, AExport.PeriodeExport);
}

void LireExport(IFormatterTypesSimples& F, TypeExportAutoDalmire& AExport)
{
  AExport.Activer = LireBooleen(F);
  AExport.TypeModif = EnsembleDepuisCardinal<TypeModificationsExportAutoDL>(LireStocke<Cardinal>(F));
  AExport.ExportOnSave = LireBooleen(F);
  AExport.ExportPourTousEtabs = LireBooleen(F);
  LireStocke(F, AExport.HeureExport);
  AExport.HeureFixe = LireBooleen(F);
  LireStocke(F, AExport.PeriodeExport);
}

TypeExportAutoDalmire LireExportAncien(IFormatterTypesSimples& F)
{
  const std::vector<Byte> octets = LireOctetsBruts(F, 24);
  TypeExportAutoDalmire valeur;
  valeur.Activer = octets[0] != 0;
  valeur.TypeModif = EnsembleDepuisCardinal<TypeModificationsExportAutoDL>(octets[1]);
  valeur.ExportOnSave = octets[2] != 0;
  valeur.ExportPourTousEtabs = octets[3] != 0;
  std::memcpy(&valeur.HeureExport, octets.data() + 4, sizeof(Cardinal));
  valeur.HeureFixe = octets[8] != 0;
  std::memcpy(&valeur.PeriodeExport.FValeur, octets.data() + 16, sizeof(Double));
  return valeur;
}

void EcrireSauvegarde(IFormatterTypesSimples& F, const TypeParametresSauvegarde& ASauvegarde)
{
  EcrireStocke(F, ASauvegarde.SauvegardeActive);
  EcrireStocke(F, ASauvegarde.FrequenceSauvegarde);
  EcrireStocke(F, ASauvegarde.RepertoireSauvegarde);
  EcrireStocke(F, ASauvegarde.CompteurDerniereSauvegarde);
  EcrireStocke(F, ASauvegarde.DateDerniereSauvegarde);
}

TypeParametresSauvegarde LireSauvegarde(IFormatterTypesSimples& F)
{
  TypeParametresSauvegarde valeur;
  valeur.SauvegardeActive = LireBooleen(F);
  LireStocke(F, valeur.FrequenceSauvegarde);
  LireStocke(F, valeur.RepertoireSauvegarde);
  LireStocke(F, valeur.CompteurDerniereSauvegarde);
  LireStocke(F, valeur.DateDerniereSauvegarde);
  return valeur;
}

// A value of an older record, read only while the stream holds it.
template <class T>
Boolean LireValeurAncienne(IFormatterTypesSimples& F, T& AValeur)
{
  std::vector<Byte> octets;
  if (!EssayerLireOctets(F, static_cast<Integer>(sizeof(T)), octets))
    return false;
  std::memcpy(&AValeur, octets.data(), sizeof(T));
  return true;
}

Boolean LireBooleenAncien(IFormatterTypesSimples& F, Boolean& AValeur)
{
  Byte octet = 0;
  if (!LireValeurAncienne(F, octet))
    return false;
  AValeur = octet != 0;
  return true;
}

// Field by field; the first short read ends the record, whose other
// fields keep their zeros.
Boolean LireSauvegardeAncienne(IFormatterTypesSimples& F, TypeParametresSauvegarde& AValeur)
{
  AValeur = TypeParametresSauvegarde{};
  return LireBooleenAncien(F, AValeur.SauvegardeActive) && LireValeurAncienne(F, AValeur.FrequenceSauvegarde) &&
         EssayerLireChaine(F, AValeur.RepertoireSauvegarde) &&
         LireValeurAncienne(F, AValeur.CompteurDerniereSauvegarde) &&
         LireValeurAncienne(F, AValeur.DateDerniereSauvegarde);
}

// The options were one byte of set bits.
Boolean LireArchivageAncien(IFormatterTypesSimples& F, TypeArchivageAutomatiqueORVO& AValeur)
{
  AValeur = TypeArchivageAutomatiqueORVO{};
  Byte options = 0;
  if (!LireBooleenAncien(F, AValeur.Activation) || !LireValeurAncienne(F, options))
    return false;
  AValeur.OptionsArchivage = EnsembleDepuisCardinal<TypeOptionsArchivage>(options);
  return LireValeurAncienne(F, AValeur.HeureArchivage) && EssayerLireChaine(F, AValeur.Repertoire) &&
         LireValeurAncienne(F, AValeur.NombreMax);
}

void EcrireArchivage(IFormatterTypesSimples& F, const TypeArchivageAutomatiqueORVO& AArchivage)
{
  EcrireStocke(F, AArchivage.Activation);
  EcrireStocke(F, EnsembleEnCardinal(AArchivage.OptionsArchivage));
  EcrireStocke(F, AArchivage.HeureArchivage);
  EcrireStocke(F, AArchivage.Repertoire);
  EcrireStocke(F, AArchivage.NombreMax);
}

void EcrireArchivageDalmire(IFormatterTypesSimples& F, const TypeParametresArchivageDalmire& AArchivage)
{
  EcrireStocke(F, AArchivage.ArchivageActif);
  EcrireStocke(F, AArchivage.HeureArchivage);
  EcrireStocke(F, AArchivage.NombreArchives);
  EcrireStocke(F, DossierTaillade(AArchivage.RepertoireArchivage));
  EcrireStocke(F, AArchivage.DateProchainArchivage);
  EcrireStocke(F, AArchivage.AvecPhoto);
  EcrireStocke(F, AArchivage.AvecLettreType);
  EcrireStocke(F, AArchivage.AvecDocJoint);
}
} // namespace

TypeParametresArchivageDalmire LireArchivageDalmire(IFormatterTypesSimples& F)
{
  TypeParametresArchivageDalmire valeur;
  valeur.ArchivageActif = LireBooleen(F);
  LireStocke(F, valeur.HeureArchivage);
  LireStocke(F, valeur.NombreArchives);
  LireStocke(F, valeur.RepertoireArchivage);
  LireStocke(F, valeur.DateProchainArchivage);
  valeur.AvecPhoto = LireBooleen(F);
  valeur.AvecLettreType = LireBooleen(F);
  valeur.AvecDocJoint = LireBooleen(F);
  return valeur;
}

TypeParametresSauvegarde LireSauvegardeDalmire(IFormatterTypesSimples& F)
{
  return LireSauvegarde(F);
}

void DonnerSauvegardeDalmire(TParametresTachesAuto& ABloc, TypeParametresSauvegarde ASauvegarde)
{
  ASauvegarde.RepertoireSauvegarde = DossierTaillade(ASauvegarde.RepertoireSauvegarde);
  ASauvegarde.SauvegardeActive = true;
  ABloc.ModifierSauvegardeDalmire(ASauvegarde);
}

void DonnerArchivageDalmire(TParametresTachesAuto& ABloc, TypeParametresArchivageDalmire AArchivage)
{
  AArchivage.RepertoireArchivage = DossierTaillade(AArchivage.RepertoireArchivage);
  // Archiving into no folder is no archiving.
  AArchivage.ArchivageActif = !AArchivage.RepertoireArchivage.empty();
  ABloc.ModifierArchivageDalmire(AArchivage);
}

TRegistre& TNetParametresTachesAuto::Registre()
{
  if (FRegistre)
    return *FRegistre;
  if (!FRegistrePropre)
    FRegistrePropre = std::make_unique<TRegistre>();
  return *FRegistrePropre;
}

void TNetParametresTachesAuto::EcrireValeurs(IFormatterTypesSimples& F)
{
  const TParametresTachesAuto& bloc = *FParametres;
  for (Boolean serveur : {false, true})
  {
    EcrireExport(F, bloc.ExportationDalmire(serveur));
    EcrireCanary(F);
  }
  for (Boolean serveur : {false, true})
  {
    EcrireSauvegarde(F, bloc.SauvegardeORVO(serveur));
    EcrireCanary(F);
  }
  for (Boolean serveur : {false, true})
  {
    EcrireArchivage(F, bloc.ArchivageORVO(serveur));
    EcrireCanary(F);
  }
  TypeParametresSauvegarde sauvegardeDalmire = bloc.SauvegardeDalmire();
  sauvegardeDalmire.RepertoireSauvegarde = DossierTaillade(sauvegardeDalmire.RepertoireSauvegarde);
  EcrireSauvegarde(F, sauvegardeDalmire);
  EcrireCanary(F);
  EcrireArchivageDalmire(F, bloc.ArchivageDalmire());
  EcrireCanary(F);
  for (Boolean serveur : {false, true})
  {
    const TypeExportSocleEnt& socle = bloc.ExportationSocleEnt(serveur);
    EcrireExport(F, socle);
    EcrireStocke(F, static_cast<Cardinal>(socle.Partenaire));
    EcrireCanary(F);
  }
  const TypeParametresLectureAutoOrvo& lecture = bloc.LectureAutoORVO();
  EcrireCanary(F);
  EcrireStocke(F, static_cast<Cardinal>(lecture.FrequenceDActivation));
  EcrireStocke(F, lecture.HeureImport);
  EcrireStocke(F, lecture.IntervalleDImport);
  EcrireStocke(F, lecture.RepertoireDeLecture);
  for (TDateTime date : lecture.DateGenerationOrvo)
    EcrireStocke(F, date);
  EcrireStocke(F, EnsembleEnCardinal(lecture.MessagesDAlerte));
  EcrireStocke(F, lecture.DateTimeProchainImportAutoOrvo);
  EcrireStocke(F, static_cast<Cardinal>(lecture.ImportAutomatiqueDe));
  EcrireStocke(F, lecture.IgnorerGAEV);
  EcrireCanary(F);
  const TypeInfoExportCasIdProduit& casId = bloc.InfoExportCasIdProduit();
  EcrireStocke(F, casId.RechercheParIdProduit);
  EcrireStocke(F, static_cast<Byte>(casId.Destinataire));
  EcrireStocke(F, casId.CodeRapprochement);
  EcrireStocke(F, casId.UrlExport);
  EcrireStocke(F, casId.ExportAutoActif);
  EcrireCanary(F);
  for (Integer genre = 0; genre < NombreExportsAutoICal; ++genre)
  {
    const TypeParametresExportAutoICal ical = bloc.GetParametresExportAutoICal(static_cast<TypeExportAutoICal>(genre));
    EcrireStocke(F, ical.Activer);
    EcrireStocke(F, ical.ExportOnSave);
    EcrireStocke(F, ical.HeureExport);
    EcrireStocke(F, ical.HeureFixe);
    EcrireStocke(F, ical.PeriodeExport);
  }
  EcrireCanary(F);
}

void TNetParametresTachesAuto::LireValeurs(IFormatterTypesSimples& F)
{
  TParametresTachesAuto& bloc = *FParametres;
  const Boolean avant16 = Avant({16});
  for (Boolean serveur : {false, true})
  {
    TypeExportAutoDalmire valeur = bloc.ExportationDalmire(serveur);
    if (avant16)
      valeur = LireExportAncien(F);
    else
      LireExport(F, valeur);
    LireCanary(F);
    bloc.ModifierExportationDalmire(serveur, valeur);
  }
  for (Boolean serveur : {false, true})
  {
    TypeParametresSauvegarde valeur;
    // Before 16 a short record stops quietly: the rest keeps its zeros.
    if (avant16)
      LireSauvegardeAncienne(F, valeur);
    else
      valeur = LireSauvegarde(F);
    LireCanary(F);
    ConvertirDossier(valeur, serveur);
    bloc.ModifierSauvegardeORVO(serveur, valeur);
  }
  for (Boolean serveur : {false, true})
  {
    TypeArchivageAutomatiqueORVO valeur;
    if (avant16)
      LireArchivageAncien(F, valeur);
    else
    {
      valeur.Activation = LireBooleen(F);
      valeur.OptionsArchivage = EnsembleDepuisCardinal<TypeOptionsArchivage>(LireStocke<Cardinal>(F));
      LireStocke(F, valeur.HeureArchivage);
      LireStocke(F, valeur.Repertoire);
      LireStocke(F, valeur.NombreMax);
    }
    LireCanary(F);
    ConvertirDossier(valeur, serveur);
    bloc.ModifierArchivageORVO(serveur, valeur);
  }
  if (!Avant({20}))
  {
    const TypeParametresSauvegarde sauvegarde = LireSauvegarde(F);
    LireCanary(F);
    const TypeParametresArchivageDalmire archivage = LireArchivageDalmire(F);
    LireCanary(F);
    DonnerSauvegardeDalmire(bloc, sauvegarde);
    DonnerArchivageDalmire(bloc, archivage);
  }
  for (Boolean serveur : {false, true})
  {
    TypeExportSocleEnt valeur = ExportSocleEntParDefaut();
    if (!Avant({16, 0, 2}))
    {
      LireExport(F, valeur);
      valeur.Partenaire = static_cast<TypeSocleEntPartenaire>(LireStocke<Cardinal>(F) & 0xFF);
      LireCanary(F);
    }
    bloc.ModifierExportationSocleEnt(serveur, valeur);
  }
  if (Avant({20}))
    return;
  TypeParametresLectureAutoOrvo lecture = bloc.LectureAutoORVO();
  LireCanary(F);
  lecture.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(LireStocke<Cardinal>(F) & 0xFF);
  LireStocke(F, lecture.HeureImport);
  LireStocke(F, lecture.IntervalleDImport);
  LireStocke(F, lecture.RepertoireDeLecture);
  const std::size_t dates = Avant({21}) ? NombreDatesGeneration - 1 : NombreDatesGeneration;
  for (std::size_t i = 0; i < dates; ++i)
    LireStocke(F, lecture.DateGenerationOrvo[i]);
  lecture.MessagesDAlerte = EnsembleDepuisCardinal<TypeEnsembleMessagesDAlerte>(LireStocke<Cardinal>(F));
  LireStocke(F, lecture.DateTimeProchainImportAutoOrvo);
  lecture.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(LireStocke<Cardinal>(F) & 0xFF);
  if (!Avant({21}))
    lecture.IgnorerGAEV = LireBooleen(F);
  LireCanary(F);
  bloc.ModifierLectureAutoORVO(lecture);
  if (Avant({21}))
    return;
  TypeInfoExportCasIdProduit casId;
  casId.RechercheParIdProduit = LireBooleen(F);
  casId.Destinataire = static_cast<TypeDestExportCasIdProduit>(LireStocke<Byte>(F));
  LireStocke(F, casId.CodeRapprochement);
  LireStocke(F, casId.UrlExport);
  casId.ExportAutoActif = LireBooleen(F);
  LireCanary(F);
  bloc.ModifierInfoExportCasIdProduit(casId);
  if (Avant({22}))
    return;
  std::array<TypeParametresExportAutoICal, NombreExportsAutoICal> icals{};
  for (TypeParametresExportAutoICal& ical : icals)
  {
    ical.Activer = LireBooleen(F);
    ical.ExportOnSave = LireBooleen(F);
    LireStocke(F, ical.HeureExport);
    ical.HeureFixe = LireBooleen(F);
    LireStocke(F, ical.PeriodeExport);
  }
  LireCanary(F);
  for (Integer genre = 0; genre < NombreExportsAutoICal; ++genre)
    bloc.SetParametresExportAutoICal(static_cast<TypeExportAutoICal>(genre), icals[static_cast<std::size_t>(genre)]);
}

void TNetParametresTachesAuto::ConvertirDossier(TypeParametresSauvegarde& ASauvegarde, Boolean AServeur)
{
  if (!Avant({22}))
    return;
  const String ancien = RepertoireSauvegardeParDefautSelonVersion(VersionLue(), AServeur, Registre());
  if (!ancien.empty() && ComparerChaines(ASauvegarde.RepertoireSauvegarde, ancien, ocIgnorerCasse) == 0)
    ASauvegarde.RepertoireSauvegarde = RepertoireSauvegardeParDefaut();
  else if (Avant({16}))
    ASauvegarde.RepertoireSauvegarde.clear();
}

void TNetParametresTachesAuto::ConvertirDossier(TypeArchivageAutomatiqueORVO& AArchivage, Boolean AServeur)
{
  if (!Avant({22}))
    return;
  const String ancien = RepertoireArchivageParDefautSelonVersion(VersionLue(), AServeur, Registre());
  if (!ancien.empty() && ComparerChaines(AArchivage.Repertoire, ancien, ocIgnorerCasse) == 0)
    AArchivage.Repertoire = RepertoireArchivageParDefaut();
  else if (Avant({16}) && (AServeur || !AArchivage.Activation))
    AArchivage.Repertoire.clear();
}

Boolean TNetParametresTachesAuto::LireAncienSauvegardes(IFormatterTypesSimples& F)
{
  for (Boolean serveur : {false, true})
  {
    TypeParametresSauvegarde valeur;
    if (!LireSauvegardeAncienne(F, valeur))
      return false;
    ConvertirDossier(valeur, serveur);
    FParametres->ModifierSauvegardeORVO(serveur, valeur);
  }
  return true;
}

Boolean TNetParametresTachesAuto::LireAncienArchivages(IFormatterTypesSimples& F)
{
  for (Boolean serveur : {false, true})
  {
    TypeArchivageAutomatiqueORVO valeur;
    if (!LireArchivageAncien(F, valeur))
      return false;
    ConvertirDossier(valeur, serveur);
    FParametres->ModifierArchivageORVO(serveur, valeur);
  }
  return true;
}
