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

using S = TypeParametresSauvegarde;
const std::vector<TChampGroupe<S>> ChampsSauvegardeORVO{
  Champ<CodecBooleen, S>(u"AC", &S::SauvegardeActive), Champ<CodecInteger, S>(u"FR", &S::FrequenceSauvegarde),
  Champ<CodecChaine, S>(u"RE", &S::RepertoireSauvegarde), Champ<CodecInteger, S>(u"CD", &S::CompteurDerniereSauvegarde),
  Champ<CodecDateTime, S>(u"DD", &S::DateDerniereSauvegarde)};

const std::vector<TChampGroupe<S>> ChampsSauvegardeDalmire{
  Champ<CodecBooleen, S>(u"SAC", &S::SauvegardeActive), Champ<CodecInteger, S>(u"SF", &S::FrequenceSauvegarde),
  Champ<CodecChaine, S>(u"SR", &S::RepertoireSauvegarde),
  Champ<CodecInteger, S>(u"SDC", &S::CompteurDerniereSauvegarde),
  Champ<CodecDateTime, S>(u"SDDS", &S::DateDerniereSauvegarde)};

using A = TypeArchivageAutomatiqueORVO;
const std::vector<TChampGroupe<A>> ChampsArchivageORVO{
  Champ<CodecBooleen, A>(u"AC", &A::Activation),
  Champ<CodecEnsembleCardinal<TypeOptionsArchivage>, A>(u"OA", &A::OptionsArchivage),
  Champ<CodecCardinal, A>(u"HA", &A::HeureArchivage), Champ<CodecChaine, A>(u"RE", &A::Repertoire),
  Champ<CodecCardinal, A>(u"MX", &A::NombreMax)};

using D = TypeParametresArchivageDalmire;
const std::vector<TChampGroupe<D>> ChampsArchivageDalmire{
  Champ<CodecBooleen, D>(u"AAC", &D::ArchivageActif),         Champ<CodecDateTime, D>(u"AH", &D::HeureArchivage),
  Champ<CodecCardinal, D>(u"AN", &D::NombreArchives),         Champ<CodecChaine, D>(u"AR", &D::RepertoireArchivage),
  Champ<CodecDateTime, D>(u"ADP", &D::DateProchainArchivage), Champ<CodecBooleen, D>(u"AP", &D::AvecPhoto),
  Champ<CodecBooleen, D>(u"ALT", &D::AvecLettreType),         Champ<CodecBooleen, D>(u"ADJ", &D::AvecDocJoint)};

using L = TypeParametresLectureAutoOrvo;
// Each date of generation travels under its own tag, so that a replay
// restores each one.
const std::vector<TChampGroupe<L>>& ChampsLecture()
{
  static const std::vector<TChampGroupe<L>> champs = [] {
    std::vector<TChampGroupe<L>> c{
      Champ<CodecEnumCardinal<TypeFrequenceDActivation>, L>(u"FQA", &L::FrequenceDActivation),
      Champ<CodecDateTime, L>(u"HIM", &L::HeureImport), Champ<CodecCardinal, L>(u"INT", &L::IntervalleDImport),
      Champ<CodecChaine, L>(u"REP", &L::RepertoireDeLecture)};
    static const Char* const tags[NombreDatesGeneration] = {u"DAT0", u"DAT1", u"DAT2", u"DAT3",
                                                            u"DAT4", u"DAT5", u"DAT6", u"DAT7"};
    for (std::size_t i = 0; i < NombreDatesGeneration; ++i)
    {
      const Char* tag = tags[i];
      c.push_back(
        {tag, [i](const L& a, const L& b) { return a.DateGenerationOrvo[i] != b.DateGenerationOrvo[i]; },
         [i, tag](const L& a) { return TParametresBase::CreerParametreDateTime(a.DateGenerationOrvo[i], tag); },
         [i, tag](L& a, const TDictionnaireParametres& p) { p.TryGetDateTime(tag, a.DateGenerationOrvo[i]); }});
    }
    c.push_back(Champ<CodecEnsembleCardinal<TypeEnsembleMessagesDAlerte>, L>(u"ALT", &L::MessagesDAlerte));
    c.push_back(Champ<CodecDateTime, L>(u"DPI", &L::DateTimeProchainImportAutoOrvo));
    c.push_back(Champ<CodecEnumCardinal<TypeImportAutomatique>, L>(u"IMP", &L::ImportAutomatiqueDe));
    c.push_back(Champ<CodecBooleen, L>(u"GAEV", &L::IgnorerGAEV));
    return c;
  }();
  return champs;
}

using X = TypeInfoExportCasIdProduit;
const std::vector<TChampGroupe<X>> ChampsInfoExport{
  Champ<CodecBooleen, X>(u"IDPR", &X::RechercheParIdProduit),
  Champ<CodecEnumCardinal<TypeDestExportCasIdProduit>, X>(u"IDPD", &X::Destinataire),
  Champ<CodecChaine, X>(u"IDPCR", &X::CodeRapprochement), Champ<CodecChaine, X>(u"IDPURL", &X::UrlExport),
  Champ<CodecBooleen, X>(u"IDPAUT", &X::ExportAutoActif)};

using I = TypeParametresExportAutoICal;
// The tags of one export type, its number appended.
std::vector<TChampGroupe<I>> ChampsICal(Integer AType)
{
  auto tag = [AType](const Char* ARacine) { return Format(String(ARacine) + u"%d", {AType}); };
  struct TypeChampICal
  {
    String Tag;
  };
  const String ac = tag(u"AC"), on = tag(u"ON"), hf = tag(u"HF"), he = tag(u"HE"), pe = tag(u"PE");
  auto booleen = [](String t, Boolean I::*m) -> TChampGroupe<I> {
    return {nullptr, [m](const I& a, const I& b) { return a.*m != b.*m; },
            [m, t](const I& a) { return TParametresBase::CreerParametreBooleen(a.*m, t); },
            [m, t](I& a, const TDictionnaireParametres& p) { p.TryGetBoolean(t, a.*m); }};
  };
  return {booleen(ac, &I::Activer),
          booleen(on, &I::ExportOnSave),
          booleen(hf, &I::HeureFixe),
          {nullptr, [](const I& a, const I& b) { return a.HeureExport != b.HeureExport; },
           [he](const I& a) { return TParametresBase::CreerParametreCardinal(a.HeureExport, he); },
           [he](I& a, const TDictionnaireParametres& p) { p.TryGetCardinal(he, a.HeureExport); }},
          {nullptr, [](const I& a, const I& b) { return CodecDuree::Differents(a.PeriodeExport, b.PeriodeExport); },
           [pe](const I& a) { return CodecDuree::Creer(a.PeriodeExport, pe); },
           [pe](I& a, const TDictionnaireParametres& p) { CodecDuree::TryLire(p, pe, a.PeriodeExport); }}};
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
