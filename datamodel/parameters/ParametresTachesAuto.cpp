#include "datamodel/parameters/ParametresTachesAuto.h"

#include "datamodel/parameters/DossierProgramme.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/Format.h"

#include <cmath>

String TypeInfoExportCasIdProduit::Verifier(const String& ACodeEtablissement) const
{
  if (!RechercheParIdProduit)
    return {};
  if (Destinataire == DEIP_Aucun)
    return RS_DestinataireExportManquant;
  if (ACodeEtablissement.empty())
    return RS_NumeroEtablissementVide;
  if (CodeRapprochement.empty())
    return RS_CodeRapprochementVide;
  if (ExportAutoActif && UrlExport.empty())
    return RS_UrlExportVide;
  return {};
}

String RepertoireSauvegardeParDefaut()
{
  return DossierProgramme() + String(RS_RepertoireSauvegardes);
}

String RepertoireArchivageParDefaut()
{
  return DossierProgramme() + String(RS_RepertoireArchives);
}

namespace {
String CheminExecutableSelonVersion(const TypeVersion& AVersion, Boolean AServeur, TRegistre& ARegistre)
{
  const String chemin = String(u"Software\\Brovane\\") + (AServeur ? u"ORVO Serveur" : u"ORVO") + u"\\" +
                        TypeVersion(AVersion, 2).EnChaine(u".") + u".0\\Session";
  const String dossier = ARegistre.LireUserClef(chemin, u"Chemin executable");
  return ARegistre.WasError() ? String() : dossier;
}
} // namespace

String RepertoireSauvegardeParDefautSelonVersion(const TypeVersion& AVersion, Boolean AServeur, TRegistre& ARegistre)
{
  const String dossier = CheminExecutableSelonVersion(AVersion, AServeur, ARegistre);
  return dossier.empty() ? dossier : dossier + String(RS_RepertoireSauvegardes);
}

String RepertoireArchivageParDefautSelonVersion(const TypeVersion& AVersion, Boolean AServeur, TRegistre& ARegistre)
{
  const String dossier = CheminExecutableSelonVersion(AVersion, AServeur, ARegistre);
  return dossier.empty() ? dossier : dossier + String(RS_RepertoireArchives);
}

TypeParametresSauvegarde SauvegardeParDefaut()
{
  return {false, 24, String(), 0, 0};
}

TypeArchivageAutomatiqueORVO ArchivageParDefaut()
{
  return {false, TypeOptionsArchivage{oaQuotidien}, 780, String(), 15};
}

TypeExportAutoDalmire ExportDalmireParDefaut()
{
  TypeExportAutoDalmire e;
  e.Activer = false;
  e.TypeModif = TypeModificationsExportAutoDL{MEADL_ORVO, MEADL_ABS, MEADL_GAEV, MEADL_RESS};
  e.ExportOnSave = false;
  e.ExportPourTousEtabs = false;
  e.HeureExport = 480;
  e.HeureFixe = true;
  e.PeriodeExport = TypeDuree(1.0);
  return e;
}

TypeExportSocleEnt ExportSocleEntParDefaut()
{
  TypeExportSocleEnt e;
  static_cast<TypeExportAutoDalmire&>(e) = ExportDalmireParDefaut();
  e.Partenaire = TSEP_Aucun;
  return e;
}

TypeParametresExportAutoICal ExportICalParDefaut()
{
  return {false, false, true, 480, TypeDuree(1.0)};
}

namespace {
template <class E>
const std::vector<TChampGroupe<E>>& ChampsExport()
{
  static const std::vector<TChampGroupe<E>> champs = [] {
    std::vector<TChampGroupe<E>> c{Champ<CodecBooleen, E>(u"AC", &E::Activer),
                                   Champ<CodecEnsembleCardinal<TypeModificationsExportAutoDL>, E>(u"MO", &E::TypeModif),
                                   Champ<CodecBooleen, E>(u"ON", &E::ExportOnSave),
                                   Champ<CodecBooleen, E>(u"TE", &E::ExportPourTousEtabs),
                                   Champ<CodecCardinal, E>(u"HE", &E::HeureExport),
                                   Champ<CodecBooleen, E>(u"HF", &E::HeureFixe),
                                   Champ<CodecDuree, E>(u"PE", &E::PeriodeExport)};
    if constexpr (std::is_same_v<E, TypeExportSocleEnt>)
      c.push_back(Champ<CodecEnumCardinal<TypeSocleEntPartenaire>, E>(u"DL", &E::Partenaire));
    return c;
  }();
  return champs;
}

const std::vector<TChampGroupe<TypeParametresSauvegarde>> ChampsSauvegardeORVO{
  Champ<CodecBooleen, TypeParametresSauvegarde>(u"AC", &TypeParametresSauvegarde::SauvegardeActive),
  Champ<CodecInteger, TypeParametresSauvegarde>(u"FR", &TypeParametresSauvegarde::FrequenceSauvegarde),
  Champ<CodecChaine, TypeParametresSauvegarde>(u"RE", &TypeParametresSauvegarde::RepertoireSauvegarde),
  Champ<CodecInteger, TypeParametresSauvegarde>(u"CD", &TypeParametresSauvegarde::CompteurDerniereSauvegarde),
  Champ<CodecDateTime, TypeParametresSauvegarde>(u"DD", &TypeParametresSauvegarde::DateDerniereSauvegarde)};

const std::vector<TChampGroupe<TypeParametresSauvegarde>> ChampsSauvegardeDalmire{
  Champ<CodecBooleen, TypeParametresSauvegarde>(u"SAC", &TypeParametresSauvegarde::SauvegardeActive),
  Champ<CodecInteger, TypeParametresSauvegarde>(u"SF", &TypeParametresSauvegarde::FrequenceSauvegarde),
  Champ<CodecChaine, TypeParametresSauvegarde>(u"SR", &TypeParametresSauvegarde::RepertoireSauvegarde),
  Champ<CodecInteger, TypeParametresSauvegarde>(u"SDC", &TypeParametresSauvegarde::CompteurDerniereSauvegarde),
  Champ<CodecDateTime, TypeParametresSauvegarde>(u"SDDS", &TypeParametresSauvegarde::DateDerniereSauvegarde)};

const std::vector<TChampGroupe<TypeArchivageAutomatiqueORVO>> ChampsArchivageORVO{
  Champ<CodecBooleen, TypeArchivageAutomatiqueORVO>(u"AC", &TypeArchivageAutomatiqueORVO::Activation),
  Champ<CodecEnsembleCardinal<TypeOptionsArchivage>, TypeArchivageAutomatiqueORVO>(
    u"OA", &TypeArchivageAutomatiqueORVO::OptionsArchivage),
  Champ<CodecCardinal, TypeArchivageAutomatiqueORVO>(u"HA", &TypeArchivageAutomatiqueORVO::HeureArchivage),
  Champ<CodecChaine, TypeArchivageAutomatiqueORVO>(u"RE", &TypeArchivageAutomatiqueORVO::Repertoire),
  Champ<CodecCardinal, TypeArchivageAutomatiqueORVO>(u"MX", &TypeArchivageAutomatiqueORVO::NombreMax)};

const std::vector<TChampGroupe<TypeParametresArchivageDalmire>> ChampsArchivageDalmire{
  Champ<CodecBooleen, TypeParametresArchivageDalmire>(u"AAC", &TypeParametresArchivageDalmire::ArchivageActif),
  Champ<CodecDateTime, TypeParametresArchivageDalmire>(u"AH", &TypeParametresArchivageDalmire::HeureArchivage),
  Champ<CodecCardinal, TypeParametresArchivageDalmire>(u"AN", &TypeParametresArchivageDalmire::NombreArchives),
  Champ<CodecChaine, TypeParametresArchivageDalmire>(u"AR", &TypeParametresArchivageDalmire::RepertoireArchivage),
  Champ<CodecDateTime, TypeParametresArchivageDalmire>(u"ADP", &TypeParametresArchivageDalmire::DateProchainArchivage),
  Champ<CodecBooleen, TypeParametresArchivageDalmire>(u"AP", &TypeParametresArchivageDalmire::AvecPhoto),
  Champ<CodecBooleen, TypeParametresArchivageDalmire>(u"ALT", &TypeParametresArchivageDalmire::AvecLettreType),
  Champ<CodecBooleen, TypeParametresArchivageDalmire>(u"ADJ", &TypeParametresArchivageDalmire::AvecDocJoint)};

// Each date of generation travels under its own tag, so that a replay
// restores each one.
const std::vector<TChampGroupe<TypeParametresLectureAutoOrvo>>& ChampsLecture()
{
  static const std::vector<TChampGroupe<TypeParametresLectureAutoOrvo>> champs = [] {
    std::vector<TChampGroupe<TypeParametresLectureAutoOrvo>> c{
      Champ<CodecEnumCardinal<TypeFrequenceDActivation>, TypeParametresLectureAutoOrvo>(
        u"FQA", &TypeParametresLectureAutoOrvo::FrequenceDActivation),
      Champ<CodecDateTime, TypeParametresLectureAutoOrvo>(u"HIM", &TypeParametresLectureAutoOrvo::HeureImport),
      Champ<CodecCardinal, TypeParametresLectureAutoOrvo>(u"INT", &TypeParametresLectureAutoOrvo::IntervalleDImport),
      Champ<CodecChaine, TypeParametresLectureAutoOrvo>(u"REP", &TypeParametresLectureAutoOrvo::RepertoireDeLecture)};
    static const Char* const tags[NombreDatesGeneration] = {u"DAT0", u"DAT1", u"DAT2", u"DAT3",
                                                            u"DAT4", u"DAT5", u"DAT6", u"DAT7"};
    for (std::size_t i = 0; i < NombreDatesGeneration; ++i)
    {
      const Char* tag = tags[i];
      c.push_back({tag,
                   [i](const TypeParametresLectureAutoOrvo& a, const TypeParametresLectureAutoOrvo& b) {
                     return a.DateGenerationOrvo[i] != b.DateGenerationOrvo[i];
                   },
                   [i, tag](const TypeParametresLectureAutoOrvo& a) {
                     return TParametresBase::CreerParametreDateTime(a.DateGenerationOrvo[i], tag);
                   },
                   [i, tag](TypeParametresLectureAutoOrvo& a, const TDictionnaireParametres& p) {
                     p.TryGetDateTime(tag, a.DateGenerationOrvo[i]);
                   }});
    }
    c.push_back(Champ<CodecEnsembleCardinal<TypeEnsembleMessagesDAlerte>, TypeParametresLectureAutoOrvo>(
      u"ALT", &TypeParametresLectureAutoOrvo::MessagesDAlerte));
    c.push_back(Champ<CodecDateTime, TypeParametresLectureAutoOrvo>(
      u"DPI", &TypeParametresLectureAutoOrvo::DateTimeProchainImportAutoOrvo));
    c.push_back(Champ<CodecEnumCardinal<TypeImportAutomatique>, TypeParametresLectureAutoOrvo>(
      u"IMP", &TypeParametresLectureAutoOrvo::ImportAutomatiqueDe));
    c.push_back(
      Champ<CodecBooleen, TypeParametresLectureAutoOrvo>(u"GAEV", &TypeParametresLectureAutoOrvo::IgnorerGAEV));
    return c;
  }();
  return champs;
}

const std::vector<TChampGroupe<TypeInfoExportCasIdProduit>> ChampsInfoExport{
  Champ<CodecBooleen, TypeInfoExportCasIdProduit>(u"IDPR", &TypeInfoExportCasIdProduit::RechercheParIdProduit),
  Champ<CodecEnumCardinal<TypeDestExportCasIdProduit>, TypeInfoExportCasIdProduit>(
    u"IDPD", &TypeInfoExportCasIdProduit::Destinataire),
  Champ<CodecChaine, TypeInfoExportCasIdProduit>(u"IDPCR", &TypeInfoExportCasIdProduit::CodeRapprochement),
  Champ<CodecChaine, TypeInfoExportCasIdProduit>(u"IDPURL", &TypeInfoExportCasIdProduit::UrlExport),
  Champ<CodecBooleen, TypeInfoExportCasIdProduit>(u"IDPAUT", &TypeInfoExportCasIdProduit::ExportAutoActif)};

// The tags of one export type, its number appended.
std::vector<TChampGroupe<TypeParametresExportAutoICal>> ChampsICal(Integer AType)
{
  auto tag = [AType](const Char* ARacine) { return Format(String(ARacine) + u"%d", {AType}); };
  struct TypeChampICal
  {
    String Tag;
  };
  const String ac = tag(u"AC"), on = tag(u"ON"), hf = tag(u"HF"), he = tag(u"HE"), pe = tag(u"PE");
  auto booleen = [](String t, Boolean TypeParametresExportAutoICal::*m) -> TChampGroupe<TypeParametresExportAutoICal> {
    return {nullptr,
            [m](const TypeParametresExportAutoICal& a, const TypeParametresExportAutoICal& b) { return a.*m != b.*m; },
            [m, t](const TypeParametresExportAutoICal& a) { return TParametresBase::CreerParametreBooleen(a.*m, t); },
            [m, t](TypeParametresExportAutoICal& a, const TDictionnaireParametres& p) { p.TryGetBoolean(t, a.*m); }};
  };
  return {
    booleen(ac, &TypeParametresExportAutoICal::Activer),
    booleen(on, &TypeParametresExportAutoICal::ExportOnSave),
    booleen(hf, &TypeParametresExportAutoICal::HeureFixe),
    {nullptr,
     [](const TypeParametresExportAutoICal& a, const TypeParametresExportAutoICal& b) {
       return a.HeureExport != b.HeureExport;
     },
     [he](const TypeParametresExportAutoICal& a) { return TParametresBase::CreerParametreCardinal(a.HeureExport, he); },
     [he](TypeParametresExportAutoICal& a, const TDictionnaireParametres& p) { p.TryGetCardinal(he, a.HeureExport); }},
    {nullptr,
     [](const TypeParametresExportAutoICal& a, const TypeParametresExportAutoICal& b) {
       return CodecDuree::Differents(a.PeriodeExport, b.PeriodeExport);
     },
     [pe](const TypeParametresExportAutoICal& a) { return CodecDuree::Creer(a.PeriodeExport, pe); },
     [pe](TypeParametresExportAutoICal& a, const TDictionnaireParametres& p) {
       CodecDuree::TryLire(p, pe, a.PeriodeExport);
     }}};
}

void VerifierTypeICal(Integer AType)
{
  if (AType < 0 || AType >= NombreExportsAutoICal)
    throw ERangeError(Format(RS_TypeExportICalIncorrect_D, {AType}));
}

// The change of one of the two copies: "CS" first, then what differs.
template <class R>
void ModifierCopie(TParametresBase& ABloc, Cardinal AIndice, std::array<R, 2>& ACopies, Boolean AClientServeur,
                   const R& AValeur, const std::vector<TChampGroupe<R>>& AChamps, const String& AAnnonce)
{
  R& stocke = ACopies[AClientServeur ? 1 : 0];
  TypeListeParametres valeurs = ChampsDifferents(AChamps, stocke, AValeur);
  if (valeurs.empty())
    return;
  valeurs.insert(valeurs.begin(), TParametresBase::CreerParametreBooleen(AClientServeur, u"CS"));
  const R ancien = stocke;
  Boolean clientServeur = AClientServeur;
  ABloc.Changer(
    AIndice, [&] { stocke = AValeur; }, [&] { stocke = ancien; }, [&] { return valeurs; }, AAnnonce, &clientServeur);
}

// The base's name split into its folder (with its separator) and its name
// without extension.
void DecouperNomBase(const String& ANomBase, String& ADossier, String& ANom)
{
  const std::size_t separateur = ANomBase.find_last_of(u"\\/");
  ADossier = separateur == String::npos ? String() : ANomBase.substr(0, separateur + 1);
  ANom = separateur == String::npos ? ANomBase : ANomBase.substr(separateur + 1);
  const std::size_t point = ANom.find_last_of(u'.');
  if (point != String::npos)
    ANom.erase(point);
}

// The folder for a kind of task: the application's, else the base's.
String DossierParDefaut(const String& AGenreTache, const String& ADossierBase)
{
  if (Intf<IRepertoireParDefaut> repertoire = GetExtension<IRepertoireParDefaut>())
  {
    String dossier = repertoire->RepertoireParDefaut(AGenreTache);
    if (!dossier.empty())
    {
      if (dossier.back() != u'\\' && dossier.back() != u'/')
        dossier += ADossierBase.find(u'\\') != String::npos ? u'\\' : u'/';
      return dossier;
    }
  }
  return ADossierBase;
}
} // namespace

const TDescriptionParametres<TParametresTachesAuto>& TParametresTachesAuto::Description()
{
  static const TDescriptionParametres<TParametresTachesAuto> d{};
  return d;
}

void TParametresTachesAuto::InitialiserParDefaut()
{
  FSauvegardeORVO.fill(SauvegardeParDefaut());
  FArchivageORVO.fill(ArchivageParDefaut());
  FExportationDalmire.fill(ExportDalmireParDefaut());
  FExportationSocleEnt.fill(ExportSocleEntParDefaut());
  const String nomBase = Persistance() ? Persistance()->NomBase() : String();
  String dossier, nom;
  DecouperNomBase(nomBase, dossier, nom);
  TypeParametresArchivageDalmire archivage;
  archivage.ArchivageActif = true;
  archivage.HeureArchivage = 8.0 / 24;
  archivage.NombreArchives = 15;
  archivage.RepertoireArchivage = DossierParDefaut(u"ARCHIVAGE", dossier) + u"Archives_" + nom;
  archivage.DateProchainArchivage = std::floor(Now()) + 8.0 / 24;
  ModifierArchivageDalmire(archivage);
  TypeParametresSauvegarde sauvegarde{true, 24, DossierParDefaut(u"SAUVEGARDE", dossier) + u"Sauvegardes_" + nom, 0, 0};
  ModifierSauvegardeDalmire(sauvegarde);
  FLectureAutoORVO = TypeParametresLectureAutoOrvo{};
  FLectureAutoORVO.IntervalleDImport = 2;
  FLectureAutoORVO.RepertoireDeLecture = dossier;
  FExportAutoICal.fill(ExportICalParDefaut());
}

Boolean TParametresTachesAuto::MemesValeurs(const TParametresTachesAuto& AAutre) const
{
  return FSauvegardeORVO == AAutre.FSauvegardeORVO && FArchivageORVO == AAutre.FArchivageORVO &&
         FArchivageDalmire == AAutre.FArchivageDalmire && FSauvegardeDalmire == AAutre.FSauvegardeDalmire &&
         FExportationDalmire == AAutre.FExportationDalmire && FExportationSocleEnt == AAutre.FExportationSocleEnt &&
         FLectureAutoORVO == AAutre.FLectureAutoORVO && FInfoExportCasIdProduit == AAutre.FInfoExportCasIdProduit &&
         FExportAutoICal == AAutre.FExportAutoICal;
}

void TParametresTachesAuto::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  switch (AIndice)
  {
  case iExportationDalmire:
  {
    const Boolean cs = P.GetBoolean(u"CS");
    TypeExportAutoDalmire valeur = FExportationDalmire[cs ? 1 : 0];
    LireChamps(ChampsExport<TypeExportAutoDalmire>(), valeur, P);
    ModifierExportationDalmire(cs, valeur);
    break;
  }
  case iSauvegardeORVO:
  {
    const Boolean cs = P.GetBoolean(u"CS");
    TypeParametresSauvegarde valeur = FSauvegardeORVO[cs ? 1 : 0];
    LireChamps(ChampsSauvegardeORVO, valeur, P);
    ModifierSauvegardeORVO(cs, valeur);
    break;
  }
  case iSauvegardeCompteur:
    ModifierSauvegardeCompteur(P.GetBoolean(u"CS"), P.GetInteger(u"CD"));
    break;
  case iArchivageORVO:
  {
    const Boolean cs = P.GetBoolean(u"CS");
    TypeArchivageAutomatiqueORVO valeur = FArchivageORVO[cs ? 1 : 0];
    LireChamps(ChampsArchivageORVO, valeur, P);
    ModifierArchivageORVO(cs, valeur);
    break;
  }
  case iArchivageDalmire:
  {
    TypeParametresArchivageDalmire valeur = FArchivageDalmire;
    LireChamps(ChampsArchivageDalmire, valeur, P);
    ModifierArchivageDalmire(valeur);
    break;
  }
  case iSauvegardeDalmire:
  {
    TypeParametresSauvegarde valeur = FSauvegardeDalmire;
    LireChamps(ChampsSauvegardeDalmire, valeur, P);
    ModifierSauvegardeDalmire(valeur);
    break;
  }
  case iExportationSocleEnt:
  {
    const Boolean cs = P.GetBoolean(u"CS");
    TypeExportSocleEnt valeur = FExportationSocleEnt[cs ? 1 : 0];
    LireChamps(ChampsExport<TypeExportSocleEnt>(), valeur, P);
    ModifierExportationSocleEnt(cs, valeur);
    break;
  }
  case iLectureAutoORVO:
  {
    TypeParametresLectureAutoOrvo valeur = FLectureAutoORVO;
    LireChamps(ChampsLecture(), valeur, P);
    ModifierLectureAutoORVO(valeur);
    break;
  }
  case iInfoExportCasIdProduit:
  {
    TypeInfoExportCasIdProduit valeur = FInfoExportCasIdProduit;
    LireChamps(ChampsInfoExport, valeur, P);
    ModifierInfoExportCasIdProduit(valeur);
    break;
  }
  case iExportAutoICal:
    for (Integer type = 0; type < NombreExportsAutoICal; ++type)
    {
      TypeParametresExportAutoICal valeur = FExportAutoICal[static_cast<std::size_t>(type)];
      LireChamps(ChampsICal(type), valeur, P);
      SetParametresExportAutoICal(static_cast<TypeExportAutoICal>(type), valeur);
    }
    break;
  default:
    break;
  }
}

void TParametresTachesAuto::ModifierExportationDalmire(Boolean ASurParametresClientServeur,
                                                       const TypeExportAutoDalmire& AValeur)
{
  ModifierCopie(*this, iExportationDalmire, FExportationDalmire, ASurParametresClientServeur, AValeur,
                ChampsExport<TypeExportAutoDalmire>(), u"PEXPORTDL");
}

void TParametresTachesAuto::ModifierSauvegardeORVO(Boolean ASurParametresClientServeur,
                                                   const TypeParametresSauvegarde& AValeur)
{
  ModifierCopie(*this, iSauvegardeORVO, FSauvegardeORVO, ASurParametresClientServeur, AValeur, ChampsSauvegardeORVO,
                u"PSAUVEGARDEORVO");
}

void TParametresTachesAuto::ModifierSauvegardeCompteur(Boolean ASurParametresClientServeur,
                                                       Integer ACompteurDerniereSauvegarde)
{
  Integer& compteur = FSauvegardeORVO[ASurParametresClientServeur ? 1 : 0].CompteurDerniereSauvegarde;
  if (compteur == ACompteurDerniereSauvegarde)
    return;
  const Integer ancien = compteur;
  Boolean clientServeur = ASurParametresClientServeur;
  Changer(
    iSauvegardeCompteur, [&] { compteur = ACompteurDerniereSauvegarde; }, [&] { compteur = ancien; },
    [&] {
      return TypeListeParametres{CreerParametreBooleen(ASurParametresClientServeur, u"CS"),
                                 CreerParametreInteger(ACompteurDerniereSauvegarde, u"CD")};
    },
    u"PCPTRSAUVEGARDEORVO", &clientServeur);
}

void TParametresTachesAuto::ModifierArchivageORVO(Boolean ASurParametresClientServeur,
                                                  const TypeArchivageAutomatiqueORVO& AValeur)
{
  ModifierCopie(*this, iArchivageORVO, FArchivageORVO, ASurParametresClientServeur, AValeur, ChampsArchivageORVO,
                u"PARCHIVAGEORVO");
}

void TParametresTachesAuto::ModifierExportationSocleEnt(Boolean ASurParametresClientServeur,
                                                        const TypeExportSocleEnt& AValeur)
{
  ModifierCopie(*this, iExportationSocleEnt, FExportationSocleEnt, ASurParametresClientServeur, AValeur,
                ChampsExport<TypeExportSocleEnt>(), u"PSEEXPORT");
}

template <class R>
void TParametresTachesAuto::ModifierDalmire(Cardinal AIndice, R& AStocke, R& ALocal, const R& AValeur,
                                            const TypeListeParametres& AValeurs, const String& AAnnonce)
{
  if (AValeurs.empty())
    return;
  const R ancien = AStocke;
  PreparerModification();
  AStocke = AValeur;
  try
  {
    EnregistrerModification(AIndice, AValeurs, true);
  }
  catch (...)
  {
    AStocke = ancien;
    throw;
  }
  Annoncer(cNotifApresModification, &AStocke, AAnnonce);
  // Without a stored form there is no shared copy to defer to.
  if (!Persistance() || !Persistance()->RequeteBase())
    ALocal = AStocke;
}

void TParametresTachesAuto::ModifierArchivageDalmire(const TypeParametresArchivageDalmire& AValeur)
{
  ModifierDalmire(iArchivageDalmire, FArchivageDalmire, FArchivageDalmireLocal, AValeur,
                  ChampsDifferents(ChampsArchivageDalmire, FArchivageDalmire, AValeur), u"PARCHIVAGEDL");
}

void TParametresTachesAuto::ModifierSauvegardeDalmire(const TypeParametresSauvegarde& AValeur)
{
  ModifierDalmire(iSauvegardeDalmire, FSauvegardeDalmire, FSauvegardeDalmireLocal, AValeur,
                  ChampsDifferents(ChampsSauvegardeDalmire, FSauvegardeDalmire, AValeur), u"PSAUVEGARDEDL");
}

void TParametresTachesAuto::ModifierLectureAutoORVO(const TypeParametresLectureAutoOrvo& AValeur)
{
  const TypeListeParametres valeurs = ChampsDifferents(ChampsLecture(), FLectureAutoORVO, AValeur);
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iLectureAutoORVO, FLectureAutoORVO, AValeur, [&] { return valeurs; });
}

void TParametresTachesAuto::ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur)
{
  const TypeListeParametres valeurs = ChampsDifferents(ChampsInfoExport, FInfoExportCasIdProduit, AValeur);
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iInfoExportCasIdProduit, FInfoExportCasIdProduit, AValeur, [&] { return valeurs; });
}

void TParametresTachesAuto::SetParametresExportAutoICal(TypeExportAutoICal AType,
                                                        const TypeParametresExportAutoICal& AValeur)
{
  VerifierTypeICal(AType);
  TypeParametresExportAutoICal& stocke = FExportAutoICal[AType];
  const TypeListeParametres valeurs = ChampsDifferents(ChampsICal(AType), stocke, AValeur);
  if (valeurs.empty())
    return;
  const TypeParametresExportAutoICal ancien = stocke;
  Integer type = AType;
  Changer(
    iExportAutoICal, [&] { stocke = AValeur; }, [&] { stocke = ancien; }, [&] { return valeurs; }, u"PEXPICAL", &type);
}

TypeParametresExportAutoICal TParametresTachesAuto::GetParametresExportAutoICal(TypeExportAutoICal AType) const
{
  VerifierTypeICal(AType);
  return FExportAutoICal[AType];
}
