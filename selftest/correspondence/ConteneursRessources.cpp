#include "selftest/correspondence/ConteneursRessources.h"

#include "datamodel/resources/ContraintesProfesseur.h"
#include "engine/base/BaseXi.h"
#include "foundation/runtime/Format.h"
#include "selftest/correspondence/AttributsXML.h"
#include "selftest/correspondence/ConversionsORVO.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"
#include "services/interfaces/AccesServices.h"
#include "services/interfaces/ServicesRessources.h"

#include <algorithm>

namespace {

String MessageDifferenceRessources(StringView AQuoi, StringView AAutre, StringView APropre)
{
  return String(u"Erreur ") + String(AQuoi) + u" : " + String(AAutre) + u" <> " + String(APropre);
}

String NomParDefautRessources(StringView ALitteral, Cardinal AId)
{
  return String(ALitteral) + IntToStr(static_cast<Int64>(AId));
}

TBaseXi* BaseServicesRessources(TAccesBaseCorrespondance* AIBase)
{
  auto* acces = dynamic_cast<TAccesBaseXiFen*>(AIBase);
  return acces ? acces->Base() : nullptr;
}

// A room's site as a document holds it: -1 for the default site, else its
// position among the base's sites + 1.
Integer RangSiteRessources(TBaseXiFen& ABase, Cardinal ASite)
{
  if (ASite == 0 || ASite == ABase.Site->SitePrincipal())
    return -1;
  const TCardinalDynArray sites = ABase.Site->GetNumerosArticles();
  auto position = std::find(sites.begin(), sites.end(), ASite);
  return position == sites.end() ? -1 : static_cast<Integer>(position - sites.begin()) + 1;
}

Cardinal NumeroSiteRessources(TInfoBaseXML* AInfoBase, Integer ASite)
{
  auto* info = dynamic_cast<TInfoBaseXMLORVO*>(AInfoBase);
  return info && ASite >= 0 ? info->GetNumeroSite(static_cast<Cardinal>(ASite)) : 0;
}

} // namespace

// Subjects.

Cardinal TConteneurMatiere::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  AttrEntier(AMode, u"id", ANode, FNum, 0, true);
  AttrTexte(AMode, u"nom", ANode, FNom, NomParDefautRessources(u"Matiere ", FNum), false);
  AttrTexte(AMode, u"libelle", ANode, FLibelle, u"", false);
  AttrEntier(AMode, u"maxheures", ANode, FMaxHeures, 0, false);
  AttrEntier(AMode, u"maxheuresjour", ANode, FMaxHeuresJour, 0, false);
  AttrEnsemble(AMode, u"matiereincomp", ANode, FMatiereIncomp);
  Integer couleur = FCouleurMatiere;
  AttrEntierSigne(AMode, u"couleur", ANode, couleur, 0, true);
  FCouleurMatiere = couleur;
  AttrEntier(AMode, u"discipline", ANode, FNumeroDiscipline, 0, false);
  if (!AMode)
  {
    if (FNumeroDiscipline != 0)
      FNumeroDiscipline = NumeroLuDansXML(u"Discipline", FNumeroDiscipline);
    TMappingCorrespondance map;
    map.Init(false);
    FCorrespondant->GetMap(u"Matiere", TypeAction::LectureXML, map);
    for (Cardinal id : FMatiereIncomp)
      if (map.GetValue(id) == 0)
        throw EConvertError(Format(RS_CorrReferenceInconnue_S_D, {u"Matiere", id}));
    FMatiereIncomp = TraduireEnsemble(map, FMatiereIncomp);
  }
  return FNum;
}

Boolean TConteneurMatiere::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurMatiere*>(AConteneur);
  if (!autre || !autre->InheritsFrom(ClassType()))
    return false;
  if (autre->FLibelle != FLibelle)
    FCorrespondant->AjouterErreur(u"Matiere", FNum, MessageDifferenceRessources(u"Libelle", autre->FLibelle, FLibelle));
  if (autre->FNom != FNom)
    FCorrespondant->AjouterErreur(u"Matiere", FNum, MessageDifferenceRessources(u"Nom", autre->FNom, FNom));
  return true;
}

void TConteneurMatiereORVO::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TypeMatiere matiere;
  BaseFenDeAcces(AIBase).Matiere->LireArticle(ANumero, matiere);
  FNom = matiere.Code;
  FLibelle = matiere.Libelle;
  FCouleurMatiere = matiere.CouleurMatiere;
  FNumeroDiscipline = matiere.NumeroDiscipline != 0 ? NumeroLuDansBase(u"Discipline", matiere.NumeroDiscipline, 0) : 0;
}

Cardinal TConteneurMatiereORVO::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  TBaseXi* base = BaseServicesRessources(AIBase);
  const String libelle = String(APrefix) + FLibelle;
  const String code = String(APrefix) + FNom;
  FRes = CreationParService<IServiceMatiere>(
    base, [&](IServiceMatiere& s, Cardinal& n) { s.Creer(libelle, code, 0, 0xC0C0C0, false, false, n); });
  if (FNumeroDiscipline != 0)
  {
    const Cardinal discipline = NumeroEcritDansBase(u"Discipline", FNumeroDiscipline, 0);
    OperationParService<IServiceMatiere>(base, [&](IServiceMatiere& s) { s.ModifierDiscipline(FRes, discipline); });
  }
  OperationParService<IServiceMatiere>(base, [&](IServiceMatiere& s) { s.ModifierCouleur(FRes, FCouleurMatiere); });
  return FRes;
}

void TConteneurMatiereORVO::SupprimerBase(TAccesBaseCorrespondance* AIBase)
{
  if (FRes != 0 && OperationParService<IServiceMatiere>(BaseServicesRessources(AIBase),
                                                        [&](IServiceMatiere& s) { s.Supprimer(FRes); }))
    FRes = 0;
}

// Disciplines.

void TConteneurDiscipline::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  FNom.clear();
  FLibelle.clear();
  if (ANumero == 0)
    return;
  TypeDiscipline discipline;
  BaseFenDeAcces(AIBase).Discipline->LireArticle(ANumero, discipline);
  FNom = discipline.Nom;
  FLibelle = discipline.Libelle;
}

Cardinal TConteneurDiscipline::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  TypeDiscipline discipline{};
  discipline.Nom = String(APrefix) + FNom;
  discipline.Libelle = String(APrefix) + FLibelle;
  FRes = CreationParService<IServiceDiscipline>(
    BaseServicesRessources(AIBase), [&](IServiceDiscipline& s, Cardinal& n) { s.CreerSurModele(discipline, n); });
  return FRes;
}

Cardinal TConteneurDiscipline::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  AttrEntier(AMode, u"id", ANode, FNum, 0, true);
  AttrTexte(AMode, u"nom", ANode, FNom, NomParDefautRessources(u"Matiere ", FNum), false);
  AttrTexte(AMode, u"libelle", ANode, FLibelle, u"", false);
  return FNum;
}

Boolean TConteneurDiscipline::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurDiscipline*>(AConteneur);
  if (!autre || autre->ClassType() != &TConteneurDiscipline::InfoClasse)
    return false;
  if (autre->FLibelle != FLibelle)
    FCorrespondant->AjouterErreur(u"Discipline", FNum,
                                  MessageDifferenceRessources(u"Libelle", autre->FLibelle, FLibelle));
  if (autre->FNom != FNom)
    FCorrespondant->AjouterErreur(u"Discipline", FNum, MessageDifferenceRessources(u"Nom", autre->FNom, FNom));
  return true;
}

void TConteneurDiscipline::SupprimerBase(TAccesBaseCorrespondance*)
{
}

// Teachers.

void TConteneurProf::SetParametre(StringView AParam, StringView)
{
  if (AParam == u"ROT13")
    FRot13 = true;
}

Cardinal TConteneurProf::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  if (AMode && FRot13)
  {
    FNom = TexteRot13(FNom);
    FPrenom = TexteRot13(FPrenom);
  }
  AttrEntier(AMode, u"id", ANode, FNum, 0, true);
  AttrTexte(AMode, u"nom", ANode, FNom, NomParDefautRessources(u"Prof ", FNum), false);
  AttrTexte(AMode, u"prenom", ANode, FPrenom, u"", false);
  AttrTexte(AMode, u"code", ANode, FCode, u"", false);
  AttrEntier(AMode, u"maxheuresjour", ANode, FMaxHeuresJour, 0, false);
  AttrEntier(AMode, u"maxheureshedbo", ANode, FMaxHeuresHebdo, 0, false);
  AttrEntier(AMode, u"discipline", ANode, FNumeroDiscipline, 0, false);
  if (!AMode && FNumeroDiscipline != 0)
    FNumeroDiscipline = NumeroLuDansXML(u"Discipline", FNumeroDiscipline);
  return FNum;
}

Boolean TConteneurProf::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurProf*>(AConteneur);
  if (!autre || !autre->InheritsFrom(ClassType()))
    return false;
  if (autre->FNom != FNom)
    FCorrespondant->AjouterErreur(u"Professeur", FNum, MessageDifferenceRessources(u"Nom", autre->FNom, FNom));
  if (autre->FPrenom != FPrenom)
    FCorrespondant->AjouterErreur(u"Professeur", FNum, MessageDifferenceRessources(u"Prenom", autre->FPrenom, FPrenom));
  return true;
}

void TConteneurProfORVO::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TypeProfesseur professeur;
  BaseFenDeAcces(AIBase).Professeur->LireArticle(ANumero, professeur);
  FNom = professeur.Nom;
  FPrenom = professeur.Prenom;
  FNumeroDiscipline = professeur.NumeroDiscipline != 0 ? NumeroLuDansBase(u"Discipline", professeur.NumeroDiscipline, 0)
                                                       : 0;
}

Cardinal TConteneurProfORVO::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  TBaseXi* base = BaseServicesRessources(AIBase);
  const String nom = String(APrefix) + FNom;
  const String prenom = String(APrefix) + FPrenom;
  FRes = CreationParService<IServiceProfesseur>(base,
                                                [&](IServiceProfesseur& s, Cardinal& n) { s.Creer(nom, prenom, n); });
  if (FNumeroDiscipline != 0)
  {
    const Cardinal discipline = NumeroEcritDansBase(u"Discipline", FNumeroDiscipline, 0);
    const Cardinal tableau[] = {FRes};
    OperationTableauParService<IServiceProfesseur>(base, [&](IServiceProfesseur& s) {
      return s.ModifierDisciplineTableau(tableau, discipline, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    });
  }
  return FRes;
}

void TConteneurProfORVO::SupprimerBase(TAccesBaseCorrespondance* AIBase)
{
  if (FRes != 0 && OperationParService<IServiceProfesseur>(BaseServicesRessources(AIBase),
                                                           [&](IServiceProfesseur& s) { s.Supprimer(FRes); }))
    FRes = 0;
}

// Teachers' constraints.

void TConteneurInfoProf::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  TypeProfesseur professeur;
  base.Professeur->LireArticle(ANumero, professeur);
  TypeContraintesProfesseur c;
  if (professeur.NumeroContraintes == 0 ||
      !base.ContraintesProfesseur->ChercherArticle(professeur.NumeroContraintes, c))
    c = base.ContraintesProfesseur->ContenuParDefaut();
  FMaxHeuresParJour = c.MaxHeuresParJour;
  FMaxHeuresMatin = c.MaxHeuresMatin;
  FMaxHeuresApresMidi = c.MaxHeuresApresMidi;
  FMaxMatinsTravailles = c.MaxMatinsTravailles;
  FMaxApresMidisTravailles = c.MaxApresMidisTravailles;
  FJoursLibresGarantis = c.JoursLibresGarantis;
  FDemiJoursLibresGarantis = c.DemiJoursLibresGarantis;
  FJoursEcourtesAuPlusTotGarantis = c.JoursEcourtesAuPlusTotGarantis;
  FNombreHeuresEcourteesAuPlusTot = c.NombreHeuresEcourteesAuPlusTot;
  FJoursEcourtesAuPlusTardGarantis = c.JoursEcourtesAuPlusTardGarantis;
  FNombreHeuresEcourteesAuPlusTard = c.NombreHeuresEcourteesAuPlusTard;
  FTravailEnDemiJournee = c.TravailEnDemiJournee;
  FJoursConcernesDemiPension = c.JoursConcernesDemiPension;
  FSetDemiPension = !MemesJoursDemiPension(
    static_cast<Byte>(TMethodesJoursSemaine::EnsembleEnCardinal(FJoursConcernesDemiPension)), AIBase);
}

Cardinal TConteneurInfoProf::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView)
{
  TBaseXi* base = BaseServicesRessources(AIBase);
  auto modifier = [&](Cardinal AValeur, Boolean ACondition, auto AAppel) {
    if (ACondition)
      OperationParService<IServiceProfesseur>(base, [&](IServiceProfesseur& s) { (s.*AAppel)(AResult, AValeur); });
  };
  modifier(FMaxHeuresParJour, FMaxHeuresParJour != 0, &IServiceProfesseur::ModifierMaxHeuresParJour);
  modifier(FMaxHeuresMatin, FMaxHeuresMatin != 0, &IServiceProfesseur::ModifierMaxHeuresMatin);
  modifier(FMaxHeuresApresMidi, FMaxHeuresApresMidi != 0, &IServiceProfesseur::ModifierMaxHeuresApresMidi);
  modifier(FMaxMatinsTravailles, FMaxMatinsTravailles < 8, &IServiceProfesseur::ModifierMaxMatinsTravailles);
  modifier(FMaxApresMidisTravailles, FMaxApresMidisTravailles < 8,
           &IServiceProfesseur::ModifierMaxApresMidisTravailles);
  modifier(FJoursLibresGarantis, FJoursLibresGarantis != 0, &IServiceProfesseur::ModifierJoursLibresGarantis);
  modifier(FDemiJoursLibresGarantis, FDemiJoursLibresGarantis != 0,
           &IServiceProfesseur::ModifierDemiJoursLibresGarantis);
  modifier(FJoursEcourtesAuPlusTotGarantis, FJoursEcourtesAuPlusTotGarantis != 0,
           &IServiceProfesseur::ModifierJoursEcourtesMatin);
  modifier(FNombreHeuresEcourteesAuPlusTot, FNombreHeuresEcourteesAuPlusTot != 0,
           &IServiceProfesseur::ModifierHeuresEcourteesMatin);
  modifier(FJoursEcourtesAuPlusTardGarantis, FJoursEcourtesAuPlusTardGarantis != 0,
           &IServiceProfesseur::ModifierJoursEcourtesApresMidi);
  modifier(FNombreHeuresEcourteesAuPlusTard, FNombreHeuresEcourteesAuPlusTard != 0,
           &IServiceProfesseur::ModifierHeuresEcourteesApresMidi);
  if (FTravailEnDemiJournee)
    OperationParService<IServiceProfesseur>(
      base, [&](IServiceProfesseur& s) { s.ModifierTravailEnDemiJournee(AResult, true); });
  if (FSetDemiPension)
  {
    const Cardinal tableau[] = {AResult};
    OperationTableauParService<IServiceProfesseur>(base, [&](IServiceProfesseur& s) {
      return s.ModifierJoursConcernesDemiPensionTableau(tableau, FJoursConcernesDemiPension,
                                                        TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    });
  }
  return 0;
}

Cardinal TConteneurInfoProf::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  AttrBooleen(AMode, u"travailendemijournee", ANode, FTravailEnDemiJournee, false, false);
  TNoeudXML noeud;
  AttrNoeud(AMode, FMaxHeuresParJour != 0 || FMaxHeuresMatin != 0 || FMaxHeuresApresMidi != 0, u"ContraintesHoraires",
            ANode, noeud);
  AttrEntier(AMode, u"maxheuresjour", noeud, FMaxHeuresParJour, 0, false);
  AttrEntier(AMode, u"maxheuresmatin", noeud, FMaxHeuresMatin, 0, false);
  AttrEntier(AMode, u"maxheuresapresmidi", noeud, FMaxHeuresApresMidi, 0, false);
  AttrNoeud(AMode,
            FMaxMatinsTravailles < 8 || FMaxApresMidisTravailles < 8 || FJoursLibresGarantis != 0 ||
              FDemiJoursLibresGarantis != 0,
            u"ContraintesDemisJournees", ANode, noeud);
  AttrEntier(AMode, u"maxmatinstravailles", noeud, FMaxMatinsTravailles, 8, false);
  AttrEntier(AMode, u"maxapresmidistravailles", noeud, FMaxApresMidisTravailles, 8, false);
  AttrEntier(AMode, u"jourslibresgarantis", noeud, FJoursLibresGarantis, 0, false);
  AttrEntier(AMode, u"demijourslibresgarantis", noeud, FDemiJoursLibresGarantis, 0, false);
  AttrNoeud(AMode, FJoursEcourtesAuPlusTotGarantis != 0, u"EcourtesAuPlusTot", ANode, noeud);
  AttrEntier(AMode, u"joursecourtes", noeud, FJoursEcourtesAuPlusTotGarantis, 0, false);
  AttrEntier(AMode, u"nbrheuresecourtees", noeud, FNombreHeuresEcourteesAuPlusTot, 0, false);
  AttrNoeud(AMode, FJoursEcourtesAuPlusTardGarantis != 0, u"EcourtesAuPlusTard", ANode, noeud);
  AttrEntier(AMode, u"joursecourtes", noeud, FJoursEcourtesAuPlusTardGarantis, 0, false);
  AttrEntier(AMode, u"nbrheuresecourtees", noeud, FNombreHeuresEcourteesAuPlusTard, 0, false);
  if (AMode)
  {
    if (FSetDemiPension)
      ANode.EcrireAttribut(
        u"joursdemipension",
        JoursVersTexte(static_cast<Byte>(TMethodesJoursSemaine::EnsembleEnCardinal(FJoursConcernesDemiPension))));
  }
  else
  {
    String jours;
    FSetDemiPension = ANode.LireAttribut(u"joursdemipension", jours);
    if (FSetDemiPension)
      FJoursConcernesDemiPension = TMethodesJoursSemaine::CardinalEnEnsemble(TexteVersJours(jours));
  }
  return 0;
}

Boolean TConteneurInfoProf::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurInfoProf*>(AConteneur);
  if (!autre || autre->ClassType() != &TConteneurInfoProf::InfoClasse)
    return false;
  auto comparer = [&](Cardinal AAutre, Cardinal APropre, StringView ANom) {
    if (AAutre != APropre)
      FCorrespondant->AjouterErreur(u"Professeur", FNum, ANom);
  };
  comparer(autre->FMaxHeuresParJour, FMaxHeuresParJour, u"MaxHeuresParJour");
  comparer(autre->FMaxHeuresMatin, FMaxHeuresMatin, u"MaxHeuresMatin");
  comparer(autre->FMaxHeuresApresMidi, FMaxHeuresApresMidi, u"MaxHeuresApresMidi");
  comparer(autre->FMaxMatinsTravailles, FMaxMatinsTravailles, u"MaxMatinsTravailles");
  comparer(autre->FMaxApresMidisTravailles, FMaxApresMidisTravailles, u"MaxApresMidisTravailles");
  comparer(autre->FJoursLibresGarantis, FJoursLibresGarantis, u"JoursLibresGarantis");
  comparer(autre->FDemiJoursLibresGarantis, FDemiJoursLibresGarantis, u"DemiJoursLibresGarantis");
  if (FJoursEcourtesAuPlusTotGarantis != 0)
  {
    comparer(autre->FJoursEcourtesAuPlusTotGarantis, FJoursEcourtesAuPlusTotGarantis,
             u"JoursEcourtesAuPlusTotGarantis");
    comparer(autre->FNombreHeuresEcourteesAuPlusTot, FNombreHeuresEcourteesAuPlusTot,
             u"NombreHeuresEcourteesAuPlusTot");
  }
  if (FJoursEcourtesAuPlusTardGarantis != 0)
  {
    comparer(autre->FJoursEcourtesAuPlusTardGarantis, FJoursEcourtesAuPlusTardGarantis,
             u"JoursEcourtesAuPlusTardGarantis");
    comparer(autre->FNombreHeuresEcourteesAuPlusTard, FNombreHeuresEcourteesAuPlusTard,
             u"NombreHeuresEcourteesAuPlusTard");
  }
  return true;
}

// Rooms and room groups.

namespace {

template <class C>
void LectureEcritureSalleXML(C& AConteneur, Cardinal& ANum, Boolean AMode, TNoeudXML ANode)
{
  AttrEntier(AMode, u"id", ANode, ANum, 0, true);
  AttrTexte(AMode, u"nom", ANode, AConteneur.FNom, NomParDefautRessources(u"Partition ", ANum), false);
  AttrTexte(AMode, u"code", ANode, AConteneur.FCode, u"", false);
  AttrEntier(AMode, u"gref", ANode, AConteneur.FGroupe, 0, false);
  AttrEntier(AMode, u"effectif", ANode, AConteneur.FEffectif, 0, false);
  AttrEntierSigne(AMode, u"site", ANode, AConteneur.FSite, -1, false);
}

} // namespace

Cardinal TConteneurSalle::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  LectureEcritureSalleXML(*this, FNum, AMode, ANode);
  AttrBooleen(AMode, u"occ", ANode, FOccurence, false, false);
  if (!AMode && FGroupe != 0)
    FGroupe = NumeroLuDansXML(u"GroupeSalle", FGroupe);
  return FNum;
}

Boolean TConteneurSalle::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurSalle*>(AConteneur);
  if (!autre || !autre->InheritsFrom(ClassType()))
    return false;
  if (autre->FNom != FNom)
    FCorrespondant->AjouterErreur(u"Salle", FNum, MessageDifferenceRessources(u"Nom", autre->FNom, FNom));
  if (autre->FGroupe != 0 && NumeroComparaison(u"GroupeSalle", autre->FGroupe) != FGroupe)
    FCorrespondant->AjouterErreur(u"Salle", FNum, u"groupe");
  if (autre->FOccurence != FOccurence)
    FCorrespondant->AjouterErreur(u"Salle", FNum, u"occurence");
  if (autre->FSite != FSite)
    FCorrespondant->AjouterErreur(u"Salle", FNum, u"site");
  return true;
}

void TConteneurSalleORVO::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  TypeSalle salle;
  base.Salle->LireArticle(ANumero, salle);
  FGroupe = 0;
  FNom = salle.Nom;
  if (salle.NombreDOccurences < 2)
  {
    FOccurence = false;
    const Cardinal groupe = base.RelationSalles->GroupeDeSallesDeLaSalle(ANumero);
    if (groupe != 0)
      FGroupe = NumeroLuDansBase(u"GroupeSalle", groupe, 0);
  }
  else
  {
    FOccurence = true;
    FGroupe = NumeroLuDansBase(u"GroupeSalle", ANumero, 0);
  }
  FSite = RangSiteRessources(base, salle.NumeroSite);
}

Cardinal TConteneurSalleORVO::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  TBaseXi* base = BaseServicesRessources(AIBase);
  FRes = 0;
  FResRel = 0;
  const Cardinal groupe = FGroupe != 0 ? NumeroEcritDansBase(u"GroupeSalle", FGroupe, 0) : 0;
  Cardinal resultat = groupe;
  if (!FOccurence)
  {
    const String nom = String(APrefix) + FNom;
    FRes = CreationParService<IServiceSalle>(base, [&](IServiceSalle& s, Cardinal& n) { s.Creer(nom, n); });
    if (groupe != 0)
      FResRel = CreationParService<IServiceRelationSalles>(
        base, [&](IServiceRelationSalles& s, Cardinal& n) { s.Creer(groupe, FRes, 1, n); });
    resultat = FRes;
  }
  if (FSite >= 0)
  {
    const Cardinal site = NumeroSiteRessources(FInfoBase, FSite);
    OperationParService<IServiceSalle>(base, [&](IServiceSalle& s) { s.ModifierSite(FRes, site); });
  }
  return resultat;
}

void TConteneurSalleORVO::SupprimerBase(TAccesBaseCorrespondance* AIBase)
{
  if (FRes != 0 &&
      OperationParService<IServiceSalle>(BaseServicesRessources(AIBase), [&](IServiceSalle& s) { s.Supprimer(FRes); }))
    FRes = 0;
}

void TConteneurSalleORVO::SupprimerRelationsBase(TAccesBaseCorrespondance* AIBase)
{
  TConteneur::SupprimerRelationsBase(AIBase);
  if (FResRel != 0 && OperationParService<IServiceRelationSalles>(
                        BaseServicesRessources(AIBase), [&](IServiceRelationSalles& s) { s.Supprimer(FResRel); }))
    FResRel = 0;
}

Cardinal TConteneurGroupeSalle::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  LectureEcritureSalleXML(*this, FNum, AMode, ANode);
  AttrEntier(AMode, u"nbocc", ANode, FNbOcc, 0, false);
  if (!AMode && FGroupe != 0)
    FGroupe = NumeroLuDansXML(u"GroupeSalle", FGroupe);
  return FNum;
}

Boolean TConteneurGroupeSalle::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurGroupeSalle*>(AConteneur);
  if (!autre || !autre->InheritsFrom(ClassType()))
    return false;
  if (autre->FNom != FNom)
    FCorrespondant->AjouterErreur(u"GroupeSalle", FNum, MessageDifferenceRessources(u"Nom", autre->FNom, FNom));
  if (autre->FGroupe != 0 && NumeroComparaison(u"GroupeSalle", autre->FGroupe) != FGroupe)
    FCorrespondant->AjouterErreur(u"GroupeSalle", FNum, u"groupe");
  if (autre->FNbOcc != FNbOcc)
    FCorrespondant->AjouterErreur(u"GroupeSalle", FNum, u"occurence");
  if (autre->FSite != FSite)
    FCorrespondant->AjouterErreur(u"GroupeSalle", FNum, u"site");
  return autre->FNbOcc == FNbOcc && autre->FSite == FSite;
}

void TConteneurGroupeSalleORVO::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  TypeSalle salle;
  base.Salle->LireArticle(ANumero, salle);
  FNom = salle.Nom;
  FNbOcc = static_cast<Cardinal>(std::max(salle.NombreDOccurences, 0));
  const Cardinal groupe = base.RelationSalles->GroupeDeSallesDeLaSalle(ANumero);
  FGroupe = groupe != 0 ? NumeroLuDansBase(u"GroupeSalle", groupe, 0) : 0;
  FSite = RangSiteRessources(base, salle.NumeroSite);
  // The rooms of the group come with it.
  for (Cardinal membre : base.RelationSalles->MembresDuGroupe(ANumero))
    NumeroLuDansBase(u"Salle", membre, 0);
}

Cardinal TConteneurGroupeSalleORVO::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  TBaseXi* base = BaseServicesRessources(AIBase);
  const String nom = String(APrefix) + FNom;
  FRes = CreationParService<IServiceSalle>(base, [&](IServiceSalle& s, Cardinal& n) { s.Creer(nom, n); });
  OperationParService<IServiceSalle>(base, [&](IServiceSalle& s) { s.ModifierNombreDOccurences(FRes, FNbOcc); });
  const Cardinal groupe = FGroupe != 0 ? NumeroEcritDansBase(u"GroupeSalle", FGroupe, 0) : 0;
  if (groupe != 0)
    FResRel = CreationParService<IServiceRelationSalles>(
      base, [&](IServiceRelationSalles& s, Cardinal& n) { s.Creer(groupe, FRes, 1, n); });
  if (FSite >= 0)
  {
    const Cardinal site = NumeroSiteRessources(FInfoBase, FSite);
    OperationParService<IServiceSalle>(base, [&](IServiceSalle& s) { s.ModifierSite(FRes, site); });
  }
  return FRes;
}

void TConteneurGroupeSalleORVO::SupprimerBase(TAccesBaseCorrespondance* AIBase)
{
  if (FRes != 0 &&
      OperationParService<IServiceSalle>(BaseServicesRessources(AIBase), [&](IServiceSalle& s) { s.Supprimer(FRes); }))
    FRes = 0;
}

void TConteneurGroupeSalleORVO::SupprimerRelationsBase(TAccesBaseCorrespondance* AIBase)
{
  TConteneur::SupprimerRelationsBase(AIBase);
  if (FResRel != 0 && OperationParService<IServiceRelationSalles>(
                        BaseServicesRessources(AIBase), [&](IServiceRelationSalles& s) { s.Supprimer(FResRel); }))
    FResRel = 0;
}
