#include "datamodel/stored/tables/NetTableFen_AutorisationProfesseur.h"

#include "datamodel/resources/ConvertisseurDroitProfDeORVO.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/tables/FabriqueGestionnaireTable.h"
#include "foundation/runtime/Format.h"

#include <cstring>

namespace {
using enum TypeGenreStocke;

// The origin is stored on 32 bits; only its low byte counts.
void LireOrigineProfilStockee(const TypeValeurStockeeConvertie& AValeur, void* AChamp)
{
  const Byte origine = AValeur.Octets[0];
  if (origine > OCAPr_Pre_Profil2)
    throw EConvertError(Format(RS_ValeurStockeeHorsBornes_S_D, {String(u"OrigineCreation"), Integer(origine)}));
  *static_cast<TypeOrigineCreationAutorisationProfesseur*>(
    AChamp) = static_cast<TypeOrigineCreationAutorisationProfesseur>(origine);
}

void EcrireOrigineProfilStockee(const void* AChamp, const TypeValeurStockeeConvertie& AValeur)
{
  const Cardinal origine = *static_cast<const TypeOrigineCreationAutorisationProfesseur*>(AChamp);
  std::memcpy(AValeur.Octets, &origine, 4);
}

// The rights of this product: bytes as they are.
void LireDroitsOrvoStockes(const TypeValeurStockeeConvertie& AValeur, void* AChamp)
{
  *static_cast<TBytes*>(AChamp) = *AValeur.Tableau;
}

void EcrireDroitsOrvoStockes(const void* AChamp, const TypeValeurStockeeConvertie& AValeur)
{
  *AValeur.Tableau = *static_cast<const TBytes*>(AChamp);
}

std::vector<TypeChampStocke> ChampsAutorisationProfesseur()
{
  std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal),
                                      ChampConversion(u"OrigineCreation", gsCardinal, 0, u"OrigineCreation",
                                                      &LireOrigineProfilStockee, &EcrireOrigineProfilStockee),
                                      ChampCopie(u"Libelle", gsString)};
  AjouterChampsRecordStocke(champs, u"AutQuorvel", DecrireRecord(static_cast<const TypeAutorisationQuorvel*>(nullptr)));
  const TDescriptionRecord& modeEnseignant = DecrireRecord(static_cast<const TypeAutorisationModeEnseignant*>(nullptr));
  AjouterChampsRecordStocke(champs, u"AutModeEnseignant", modeEnseignant);
  AjouterChampsRecordStocke(champs, u"AutInternet", modeEnseignant);
  champs.push_back(
    ChampConversion(u"AutOrvo", gsTableauOctets, 0, u"AutOrvo", &LireDroitsOrvoStockes, &EcrireDroitsOrvoStockes));
  champs.push_back(ChampCopie(u"DeconnexionAuto", gsBoolean));
  champs.push_back(ChampCopie(u"DelaiDeconnexion", gsCardinal));
  champs.push_back(ChampOctets(u"OngletsPublies", static_cast<Integer>(sizeof(TypeGenresOngletInternet))));
  return champs;
}

void ApresLectureProfilAvant22_0_1_1(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& a = *static_cast<TypeAutorisationProfesseur*>(ARecord);
  a.AutOrvo = ConvertirDroitsProfilStockes(TypeVersion{22, 0, 1, 1}, a.AutOrvo);
}

// Profile 1's rights in the teacher mode and on the web that profile 2
// also has.
void AccorderCompetencesProfil(TypeAutorisationCompetence& ACompetence)
{
  ACompetence.SaisirCompetences = true;
  ACompetence.SaisirPilier1 = true;
  ACompetence.SaisirNiveauA2 = true;
  ACompetence.SaisirPilier3 = true;
  ACompetence.SaisirPilier4 = true;
  ACompetence.SaisirPilier5 = true;
  ACompetence.SaisirPilier6 = true;
  ACompetence.SaisirPilier7 = true;
  ACompetence.SaisirPilierPerso = true;
  ACompetence.SaisirEvaluations = true;
}

void QuorvelProfil1(TypeAutorisationQuorvel& Q)
{
  Q = {};
  Q.SaisieNotes = true;
  Q.CreationSousService = true;
  Q.AccesHistorique = true;
  Q.AccesAssistantSaisie = true;
  Q.AccesCorrecteurOrthographique = true;
}

void InternetProfil1(TypeAutorisationModeEnseignant& I)
{
  I = {};
  I.SaisieNotes = true;
  I.AccesHistorique = true;
  I.AccesAgenda = true;
  I.AccesMenu = true;
  I.AccesAssistantSaisie = true;
  I.AutAbsence.AutoriserSaisie = true;
  I.AutAbsence.SaisirAbsenceHorsDeSesCours = true;
  I.AutAbsence.SaisieExclusion = true;
  I.AutCahierDeTexte.SaisieCahierDeTexte = true;
  I.AutCahierDeTexte.TailleMaxDocJoint = cTailleMaxDocJointParDefaut;
  I.AutoriserTelechargementClient = true;
  I.AutNet.AccesActualites = true;
  I.AccesNotesEtDevoirs = true;
  I.ModifierFicheService = true;
  AccorderCompetencesProfil(I.AutCompetence);
  I.AccesExportICAL = true;
  I.ModifierFicheProf = true;
  I.AccesVacances = true;
}

void ModeEnseignantProfil1(TypeAutorisationModeEnseignant& E)
{
  E = {};
  E.SaisieNotes = true;
  E.CreationSousService = true;
  E.MasquerAppreciation = true;
  E.AccesOrientation = true;
  E.AccesHistorique = true;
  E.AccesAgenda = true;
  E.AccesMenu = true;
  E.AccesAssistantSaisie = true;
  E.AccesCorrecteurOrthographique = true;
  E.AutAbsence.AccederAbsencesSemaineEnCours = true;
  E.AutAbsence.AutoriserSaisie = true;
  E.AutAbsence.SaisirAbsenceHorsDeSesCours = true;
  E.AutAbsence.SaisieExclusion = true;
  E.AutCahierDeTexte.SaisieCahierDeTexte = true;
  E.AutCahierDeTexte.TailleMaxDocJoint = cTailleMaxDocJointParDefaut;
  E.AutProfPrincipal.AccesModeConseilDeClasse = true;
  E.AutNet.AccesActualites = true;
  E.AccesNotesEtDevoirs = true;
  E.ModifierFicheService = true;
  AccorderCompetencesProfil(E.AutCompetence);
  E.ModifierFicheProf = true;
}

void ModeEnseignantProfil2(TypeAutorisationModeEnseignant& E)
{
  E = {};
  E.SaisieNotes = true;
  E.CreationSousService = true;
  E.AccesServiceAutreProfs = true;
  E.AccesOrientation = true;
  E.AccesPhotoEleve = true;
  E.AccesHistorique = true;
  E.AccesAgenda = true;
  E.AccesMenu = true;
  E.AccesAssistantSaisie = true;
  E.AccesCorrecteurOrthographique = true;
  TypeAutorisationAbsence& a = E.AutAbsence;
  a.AccederToutesAbsences = true;
  a.AccederAbsencesSemaineEnCours = true;
  a.AutoriserSaisie = true;
  a.AccederStatistiqueParClasse = true;
  a.SaisirAbsenceHorsDeSesCours = true;
  a.SaisieObservation = true;
  a.SaisiePassageInfirmerie = true;
  a.SaisieDefautCDC = true;
  a.SaisieObservationAuxParents = true;
  a.AfficherSaisieCreneau = true;
  a.AfficherSaisieJournee = true;
  a.SaisieExclusion = true;
  E.AutCahierDeTexte.SaisieCahierDeTexte = true;
  E.AutCahierDeTexte.TailleMaxDocJoint = 0;
  TypeAutorisationProfPrincipal& p = E.AutProfPrincipal;
  p.SaisieAppGenerale = true;
  p.ModifPhotoEleve = true;
  p.ImpressionBulletin = true;
  p.SaisieOrientation = true;
  p.AccesModeConseilDeClasse = true;
  E.AutNet.AccesActualites = true;
  E.AccesNotesEtDevoirs = true;
  E.ModifierFicheService = true;
  AccorderCompetencesProfil(E.AutCompetence);
  E.ModifierFicheProf = true;
}

// The stored kind of a leaf of a rights record.
TypeGenreStocke GenreFeuilleStockee(const TDescriptionChamp& AChamp)
{
  if (AChamp.TypeInfo == TypeInfo<Boolean>())
    return gsBoolean;
  if (AChamp.TypeInfo == TypeInfo<Integer>())
    return gsInteger;
  if (AChamp.TypeInfo == TypeInfo<Cardinal>())
    return gsCardinal;
  throw EInvalidOperation(AChamp.Nom);
}
} // namespace

void AjouterChampsRecordStocke(std::vector<TypeChampStocke>& AChamps, const String& APrefixe,
                               const TDescriptionRecord& ARecord)
{
  for (const TDescriptionChamp& c : ARecord.Champs)
  {
    const String nom = APrefixe + u"." + c.Nom;
    if (c.Record)
      AjouterChampsRecordStocke(AChamps, nom, *c.Record);
    else
      AChamps.push_back(ChampCopie(nom, GenreFeuilleStockee(c)));
  }
}

const TypeDispositionStockee& DispositionAutorisationProfesseur()
{
  static const TypeDispositionStockee d{"TNetAutorisationProfesseur",
                                        &TXiAutorisationProfesseur::InfoClasse,
                                        &DecrireRecord(static_cast<const TypeAutorisationProfesseur*>(nullptr)),
                                        ChampsAutorisationProfesseur(),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionAutorisationProfesseurFENAvant22_0_1_1()
{
  static const TypeDispositionStockee d{"TNetAutorisationProfesseurFENAvant22_0_1_1",
                                        &TXiAutorisationProfesseur::InfoClasse,
                                        &DecrireRecord(static_cast<const TypeAutorisationProfesseur*>(nullptr)),
                                        ChampsAutorisationProfesseur(),
                                        false,
                                        &ApresLectureProfilAvant22_0_1_1};
  return d;
}

TypeAutorisationProfesseur ProfilPredefiniStocke(TXiAutorisationProfesseur* ATable,
                                                 TypeOrigineCreationAutorisationProfesseur AOrigine)
{
  TypeAutorisationProfesseur a = ATable->ContenuParDefaut();
  a.OrigineCreation = AOrigine;
  a.Libelle = AOrigine == OCAPr_Pre_Profil2 ? String(RS_ProfilProfesseur2) : String(RS_ProfilProfesseur1);
  QuorvelProfil1(a.AutQuorvel);
  InternetProfil1(a.AutInternet);
  if (AOrigine == OCAPr_Pre_Profil2)
  {
    a.AutQuorvel.AutProfPrincipal.SaisieAppGenerale = true;
    a.AutQuorvel.AutProfPrincipal.ImpressionBulletin = true;
    a.AutQuorvel.AutProfPrincipal.SaisieOrientation = true;
    ModeEnseignantProfil2(a.AutModeEnseignant);
    a.AutInternet.AutProfPrincipal.SaisieAppGenerale = true;
  }
  else
    ModeEnseignantProfil1(a.AutModeEnseignant);
  a.AutOrvo.clear();
  if (Intf<IConversionDroitProfDeORVO> conversion = ConversionDroitProfDeORVO())
    a.AutOrvo = conversion->DroitsParDefaut(AOrigine);
  return a;
}

void TGestionnaireProfilsProfesseurStockes::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  for (const TypeOrigineCreationAutorisationProfesseur origine : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2})
  {
    if (FTable->ProfilDOrigine(origine) != 0)
      continue;
    // A copy base is never changed here.
    if (ARechercheSeule)
      continue;
    TypeAutorisationProfesseur profil = ProfilPredefiniStocke(FTable, origine);
    const Cardinal numero = FTable->ProfilDeLibelle(profil.Libelle);
    try
    {
      if (numero != 0)
      {
        // The user's profile of that name becomes the predefined one; its
        // rights stay its own.
        TypeAutorisationProfesseur existant = FTable->ContenuParDefaut();
        FTable->LireArticle(numero, existant);
        existant.OrigineCreation = origine;
        FTable->Modifier(numero, existant);
      }
      else
        FTable->Creer(profil);
    }
    catch (const Exception& e)
    {
      FErreurs.push_back(Format(numero != 0 ? RS_ArticleInitialNonModifie_S_S_S : RS_ArticleInitialNonCree_S_S_S,
                                {profil.Libelle, FTable->ClassName(), e.Message()}));
    }
  }
}

const TypeInstanciateurStocke& InstanciateurAutorisationProfesseur()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurAutorisationProfesseur",
    u"AUTORISATIONPROFESSEUR",
    &TXiAutorisationProfesseur::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {16, 0, 0, 0}}},
    {{cProduitDalmire, TypeVersion{12}, nullptr, "TNetAutorisationProfesseurDlmAvant12_0_0"},
     {cProduitORVO, TypeVersion{16, 0, 2}, nullptr, "TNetAutorisationProfesseurORVOAvant16_0_2"},
     {cProduitORVO, TypeVersion{16, 0, 2, 4}, nullptr, "TNetAutorisationProfesseurORVOAvant16_0_2_4"},
     {cProduitORVO, TypeVersion{20}, nullptr, "TNetAutorisationProfesseurORVOAvant20_0_0"},
     {cProduitDalmire, TypeVersion{20}, nullptr, "TNetAutorisationProfesseurDlmAvant20_0_0"},
     {cProduitNonAssigne, TypeVersion{21}, nullptr, "TNetAutorisationProfesseurAvant21_0_0"},
     {cProduitNonAssigne, TypeVersion{22}, nullptr, "TNetAutorisationProfesseurFENAvant22_0_0"},
     {cProduitNonAssigne, TypeVersion{22, 0, 1, 1}, &DispositionAutorisationProfesseurFENAvant22_0_1_1()},
     {cProduitNonAssigne, TypeVersion(), &DispositionAutorisationProfesseur()}},
    FabriqueGestionnaireTable<TXiAutorisationProfesseur, TGestionnaireProfilsProfesseurStockes>(),
    nullptr};
  return i;
}
