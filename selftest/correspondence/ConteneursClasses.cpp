#include "selftest/correspondence/ConteneursClasses.h"

#include "datamodel/resources/ContraintesClasse.h"
#include "datamodel/scheduling/RelationClasseMatiere.h"
#include "engine/base/BaseXi.h"
#include "foundation/runtime/Format.h"
#include "selftest/correspondence/AttributsXML.h"
#include "selftest/correspondence/ConversionsORVO.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"
#include "services/interfaces/AccesServices.h"
#include "services/interfaces/ServicesRessources.h"

namespace {

// "Erreur <what> : " + the other's value + " <> " + own value.
String MessageDifferenceClasses(StringView AQuoi, StringView AAutre, StringView APropre)
{
  return String(u"Erreur ") + String(AQuoi) + u" : " + String(AAutre) + u" <> " + String(APropre);
}

String TexteNombreClasses(Cardinal AValeur)
{
  return IntToStr(static_cast<Int64>(AValeur));
}

TBaseXi* BaseServicesClasses(TAccesBaseCorrespondance* AIBase)
{
  auto* acces = dynamic_cast<TAccesBaseXiFen*>(AIBase);
  return acces ? acces->Base() : nullptr;
}

// The default name: a literal followed by the id.
String NomParDefautClasses(StringView ALitteral, Cardinal AId)
{
  return String(ALitteral) + TexteNombreClasses(AId);
}

// The class's constraints: its own article, or the table's defaults.
TypeContraintesClasse ContraintesDeLaClasse(TBaseXiFen& ABase, const TypeClasse& AClasse)
{
  TypeContraintesClasse contraintes;
  if (AClasse.NumeroContraintes != 0 &&
      ABase.ContraintesClasse->ChercherArticle(AClasse.NumeroContraintes, contraintes))
    return contraintes;
  return ABase.ContraintesClasse->ContenuParDefaut();
}

} // namespace

// Classes.

Cardinal TConteneurClasse::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  AttrEntier(AMode, u"id", ANode, FNum, 0, true);
  AttrTexte(AMode, u"nom", ANode, FNom, NomParDefautClasses(u"Classe ", FNum), false);
  AttrTexte(AMode, u"code", ANode, FCode, u"", false);
  AttrEntier(AMode, u"calendrier", ANode, FNumeroCalendrier, 0, false);
  AttrEntier(AMode, u"maxheuresjour", ANode, FMaxHeuresJour, 0, false);
  AttrEntier(AMode, u"maxheureshedbo", ANode, FMaxHeuresHebdo, 0, false);
  AttrEntier(AMode, u"effectif", ANode, FEffectif, 0, false);
  return FNum;
}

Boolean TConteneurClasse::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurClasse*>(AConteneur);
  if (!autre || !autre->InheritsFrom(ClassType()))
    return false;
  if (autre->FNom != FNom)
    FCorrespondant->AjouterErreur(u"Classe", FNum, MessageDifferenceClasses(u"Nom", autre->FNom, FNom));
  if (autre->FNumeroCalendrier != FNumeroCalendrier)
    FCorrespondant->AjouterErreur(u"Classe", FNum,
                                  MessageDifferenceClasses(u"NumeroCalendrier",
                                                           TexteNombreClasses(autre->FNumeroCalendrier),
                                                           TexteNombreClasses(FNumeroCalendrier)));
  return true;
}

void TConteneurClasseORVO::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  TypeClasse classe;
  base.Classe->LireArticle(ANumero, classe);
  FNom = classe.Nom;
  FNumeroCalendrier = classe.NumeroCalendrierPreferentiel != 0
                        ? base.Calendrier->RangCalendrier(classe.NumeroCalendrierPreferentiel)
                        : 0;
  FEffectif = classe.Effectif;

  const TypeContraintesClasse c = ContraintesDeLaClasse(base, classe);
  FMaxHeuresParJour = c.MaxHeuresParJour;
  FMaxHeuresMatin = c.MaxHeuresMatin;
  FMaxHeuresApresMidi = c.MaxHeuresApresMidi;
  FMaxMatinsTravailles = c.MaxMatinsTravailles;
  FMaxApresMidisTravailles = c.MaxApresMidisTravailles;
  FJoursEcourtesAuPlusTotGarantis = c.JoursEcourtesAuPlusTotGarantis;
  FNombreHeuresEcourteesAuPlusTot = c.NombreHeuresEcourteesAuPlusTot;
  FJoursEcourtesAuPlusTardGarantis = c.JoursEcourtesAuPlusTardGarantis;
  FNombreHeuresEcourteesAuPlusTard = c.NombreHeuresEcourteesAuPlusTard;
  FTravailEnDemiJournee = c.TravailEnDemiJournee;
  FJoursConcernesDemiPension = c.JoursConcernesDemiPension;
  FSetDemiPension = !MemesJoursDemiPension(
    static_cast<Byte>(TMethodesJoursSemaine::EnsembleEnCardinal(FJoursConcernesDemiPension)), AIBase);

  FPoids.clear();
  for (Cardinal numero : base.RelationClasseMatiere->RelationsDeClasse(ANumero))
  {
    TypePoidsMatiere poids;
    TypeRelationClasseMatiere relation;
    if (base.RelationClasseMatiere->ChercherArticle(numero, relation))
    {
      poids.Matiere = NumeroLuDansBase(u"Matiere", relation.NumeroMatiere, 0);
      poids.Poids = relation.Poids;
    }
    FPoids.push_back(poids);
  }
}

Cardinal TConteneurClasseORVO::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  TBaseXi* base = BaseServicesClasses(AIBase);
  const String nom = String(APrefix) + FNom;
  FRes = CreationParService<IServiceClasse>(base, [&](IServiceClasse& s, Cardinal& n) { s.Creer(nom, false, n); });
  if (FRes == 0)
    return 0;
  auto modifier = [&](auto AAppel) { OperationParService<IServiceClasse>(base, AAppel); };
  if (FNumeroCalendrier != 0)
  {
    auto* info = dynamic_cast<TInfoBaseXMLORVO*>(FInfoBase);
    const Cardinal calendrier = info ? info->GetNumeroCalendrier(FNumeroCalendrier) : 0;
    modifier([&](IServiceClasse& s) { s.ModifierCalendrierPreferentiel(FRes, calendrier); });
  }
  const Cardinal tableau[] = {FRes};
  if (FEffectif != 0)
    OperationTableauParService<IServiceClasse>(base, [&](IServiceClasse& s) {
      return s.ModifierEffectifTableau(tableau, FEffectif, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    });
  modifier([&](IServiceClasse& s) { s.ModifierTravailEnDemiJournee(FRes, FTravailEnDemiJournee); });
  if (FMaxHeuresParJour != 0)
    modifier([&](IServiceClasse& s) { s.ModifierMaxHeuresParJour(FRes, FMaxHeuresParJour); });
  if (FMaxHeuresMatin != 0)
    modifier([&](IServiceClasse& s) { s.ModifierMaxHeuresMatin(FRes, FMaxHeuresMatin); });
  if (FMaxHeuresApresMidi != 0)
    modifier([&](IServiceClasse& s) { s.ModifierMaxHeuresApresMidi(FRes, FMaxHeuresApresMidi); });
  if (FMaxMatinsTravailles < 8)
    modifier([&](IServiceClasse& s) { s.ModifierMaxMatinsTravailles(FRes, FMaxMatinsTravailles); });
  if (FMaxApresMidisTravailles < 8)
    modifier([&](IServiceClasse& s) { s.ModifierMaxApresMidisTravailles(FRes, FMaxApresMidisTravailles); });
  if (FJoursEcourtesAuPlusTotGarantis != 0)
    modifier([&](IServiceClasse& s) { s.ModifierJoursEcourtesMatin(FRes, FJoursEcourtesAuPlusTotGarantis); });
  if (FNombreHeuresEcourteesAuPlusTot != 0)
    modifier([&](IServiceClasse& s) { s.ModifierHeuresEcourteesMatin(FRes, FNombreHeuresEcourteesAuPlusTot); });
  if (FJoursEcourtesAuPlusTardGarantis != 0)
    modifier([&](IServiceClasse& s) { s.ModifierJoursEcourtesApresMidi(FRes, FJoursEcourtesAuPlusTardGarantis); });
  if (FNombreHeuresEcourteesAuPlusTard != 0)
    modifier([&](IServiceClasse& s) { s.ModifierHeuresEcourteesApresMidi(FRes, FNombreHeuresEcourteesAuPlusTard); });
  if (FSetDemiPension)
    OperationTableauParService<IServiceClasse>(base, [&](IServiceClasse& s) {
      return s.ModifierJoursConcernesDemiPensionTableau(tableau, FJoursConcernesDemiPension,
                                                        TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    });
  for (const TypePoidsMatiere& poids : FPoids)
  {
    TypeRelationClasseMatiere relation{};
    relation.NumeroClasse = FRes;
    relation.NumeroMatiere = NumeroEcritDansBase(u"Matiere", poids.Matiere, 0);
    relation.Poids = poids.Poids;
    CreationParService<IServiceRelationClasseMatiere>(
      base, [&](IServiceRelationClasseMatiere& s, Cardinal& n) { s.CreerSurModele(relation, n); });
  }
  return FRes;
}

Cardinal TConteneurClasseORVO::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  TConteneurClasse::LectureEcritureXML(AMode, ANode);
  TNoeudXML noeud;
  AttrNoeud(AMode, FMaxHeuresParJour != 0 || FMaxHeuresMatin != 0 || FMaxHeuresApresMidi != 0, u"ContraintesHoraires",
            ANode, noeud);
  AttrEntier(AMode, u"maxheuresjour", noeud, FMaxHeuresParJour, 0, false);
  AttrEntier(AMode, u"maxheuresmatin", noeud, FMaxHeuresMatin, 0, false);
  AttrEntier(AMode, u"maxheuresapresmidi", noeud, FMaxHeuresApresMidi, 0, false);
  AttrNoeud(AMode, FMaxMatinsTravailles < 8 || FMaxApresMidisTravailles < 8, u"ContraintesDemisJournees", ANode, noeud);
  AttrEntier(AMode, u"maxmatinstravailles", noeud, FMaxMatinsTravailles, 8, false);
  AttrEntier(AMode, u"maxapresmidistravailles", noeud, FMaxApresMidisTravailles, 8, false);
  AttrNoeud(AMode, FJoursEcourtesAuPlusTotGarantis != 0, u"EcourtesAuPlusTot", ANode, noeud);
  AttrEntier(AMode, u"joursecourtes", noeud, FJoursEcourtesAuPlusTotGarantis, 0, false);
  AttrEntier(AMode, u"nbrheuresecourtees", noeud, FNombreHeuresEcourteesAuPlusTot, 0, false);
  AttrNoeud(AMode, FJoursEcourtesAuPlusTardGarantis != 0, u"EcourtesAuPlusTard", ANode, noeud);
  AttrEntier(AMode, u"joursecourtes", noeud, FJoursEcourtesAuPlusTardGarantis, 0, false);
  AttrEntier(AMode, u"nbrheuresecourtees", noeud, FNombreHeuresEcourteesAuPlusTard, 0, false);
  AttrBooleen(AMode, u"travailendemijournee", ANode, FTravailEnDemiJournee, false, false);

  if (AMode)
  {
    if (FSetDemiPension)
      ANode.EcrireAttribut(
        u"joursdemipension",
        JoursVersTexte(static_cast<Byte>(TMethodesJoursSemaine::EnsembleEnCardinal(FJoursConcernesDemiPension))));
    for (TypePoidsMatiere& poids : FPoids)
    {
      TNoeudXML enfant = ANode.AjouterEnfant(u"PoidsMatiere");
      AttrEntier(true, u"matiere", enfant, poids.Matiere, 0, true);
      AttrEntier(true, u"poids", enfant, poids.Poids, 0, true);
    }
  }
  else
  {
    String jours;
    FSetDemiPension = ANode.LireAttribut(u"joursdemipension", jours);
    if (FSetDemiPension)
      FJoursConcernesDemiPension = TMethodesJoursSemaine::CardinalEnEnsemble(TexteVersJours(jours));
    FPoids.clear();
    for (TNoeudXML enfant : ANode.Enfants(u"PoidsMatiere"))
    {
      TypePoidsMatiere poids;
      Cardinal matiere = 0;
      AttrEntier(false, u"poids", enfant, poids.Poids, 0, false);
      AttrEntier(false, u"matiere", enfant, matiere, 0, false);
      poids.Matiere = NumeroLuDansXML(u"Matiere", matiere);
      FPoids.push_back(poids);
    }
  }
  return FNum;
}

void TConteneurClasseORVO::SupprimerBase(TAccesBaseCorrespondance* AIBase)
{
  if (FRes != 0 &&
      OperationParService<IServiceClasse>(BaseServicesClasses(AIBase), [&](IServiceClasse& s) { s.Supprimer(FRes); }))
    FRes = 0;
}

// Partitions.

Cardinal TConteneurPartition::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  AttrEntier(AMode, u"id", ANode, FNum, 0, true);
  AttrTexte(AMode, u"nom", ANode, FNom, NomParDefautClasses(u"Classe ", FNum), false);
  if (AttrEntier(AMode, u"classe", ANode, FNumeroClasse, 0, true) && !AMode)
    FNumeroClasse = NumeroLuDansXML(u"Classe", FNumeroClasse);
  return FNum;
}

Boolean TConteneurPartition::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurPartition*>(AConteneur);
  if (!autre || !autre->InheritsFrom(ClassType()))
    return false;
  if (autre->FNom != FNom)
    FCorrespondant->AjouterErreur(u"Partition", FNum, MessageDifferenceClasses(u"Nom", autre->FNom, FNom));
  if (NumeroComparaison(u"Classe", autre->FNumeroClasse) != FNumeroClasse)
    FCorrespondant->AjouterErreur(u"Partition", FNum,
                                  MessageDifferenceClasses(u"NumeroClasse", TexteNombreClasses(autre->FNumeroClasse),
                                                           TexteNombreClasses(FNumeroClasse)));
  return true;
}

void TConteneurPartitionORVO::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TypePartition partition;
  BaseFenDeAcces(AIBase).Partition->LireArticle(ANumero, partition);
  FNom = partition.Nom;
  FNumeroClasse = NumeroLuDansBase(u"Classe", partition.NumeroClasse, 0);
}

Cardinal TConteneurPartitionORVO::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  const String nom = String(APrefix) + FNom;
  const Cardinal classe = NumeroEcritDansBase(u"Classe", FNumeroClasse, 0);
  FRes = CreationParService<IServicePartition>(
    BaseServicesClasses(AIBase), [&](IServicePartition& s, Cardinal& n) { s.Creer(nom, classe, GAPAucun, false, n); });
  return FRes;
}

void TConteneurPartitionORVO::SupprimerBase(TAccesBaseCorrespondance*)
{
}

// Class parts.

Boolean TConteneurPartieDivision::EstRessourceCorrecte(TAccesBaseCorrespondance* AIBase, Cardinal ANumero, Cardinal)
{
  TypePartieDeClasse partie;
  return BaseFenDeAcces(AIBase).PartieDeClasse->ChercherArticle(ANumero, partie) &&
         partie.Fantomitude == fPartieNonFantome;
}

void TConteneurPartieDivision::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  TypePartieDeClasse partie;
  base.PartieDeClasse->LireArticle(ANumero, partie);
  FNom = partie.Nom;
  FNumeroClasse = NumeroLuDansBase(u"Classe", partie.NumeroClasse, 0);
  FNumeroPartition = partie.NumeroPartition != 0 ? NumeroLuDansBase(u"Partition", partie.NumeroPartition, 0) : 0;
  FEffectif = partie.Effectif;
  FRelationsParties.clear();
  for (Cardinal numero : base.RelationPartiesDeClasse->RelationsDeLaPartie(ANumero))
  {
    TypeRelationPartiesDeClasse relation;
    if (!base.RelationPartiesDeClasse->ChercherArticle(numero, relation) || relation.NumeroPartie1 != ANumero ||
        relation.NumeroPartie2 == 0)
      continue;
    const Cardinal autre = NumeroLuDansBase(u"PartieDivision", relation.NumeroPartie2, 0);
    if (autre != 0)
      FRelationsParties.push_back({autre, relation.Obligatoire});
  }
}

Cardinal TConteneurPartieDivision::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  TBaseXi* base = BaseServicesClasses(AIBase);
  const String nom = String(APrefix) + FNom;
  const Cardinal classe = NumeroEcritDansBase(u"Classe", FNumeroClasse, 0);
  const Cardinal partition = FNumeroPartition != 0 ? NumeroEcritDansBase(u"Partition", FNumeroPartition, 0) : 0;
  FRes = CreationParService<IServicePartieDeClasse>(
    base, [&](IServicePartieDeClasse& s, Cardinal& n) { s.Creer(nom, classe, partition, false, n); });
  if (FRes == 0)
    return 0;
  OperationParService<IServicePartieDeClasse>(base,
                                              [&](IServicePartieDeClasse& s) { s.ModifierEffectif(FRes, FEffectif); });
  return FRes;
}

void TConteneurPartieDivision::EcritureRelationsBase(TAccesBaseCorrespondance* AIBase, StringView)
{
  for (const TypeRelationPartiesAbstraite& relation : FRelationsParties)
    CreerRelationParties(AIBase, FRes, NumeroEcritDansBase(u"PartieDivision", relation.Partie, 0),
                         relation.Obligatoire);
}

Cardinal TConteneurPartieDivision::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  AttrEntier(AMode, u"id", ANode, FNum, 0, true);
  AttrTexte(AMode, u"nom", ANode, FNom, NomParDefautClasses(u"Partition ", FNum), false);
  AttrEntier(AMode, u"classe", ANode, FNumeroClasse, 0, false);
  AttrEntier(AMode, u"partition", ANode, FNumeroPartition, 0, false);
  AttrEntier(AMode, u"effectif", ANode, FEffectif, 0, false);
  if (AMode)
  {
    for (TypeRelationPartiesAbstraite& relation : FRelationsParties)
    {
      TNoeudXML enfant = ANode.AjouterEnfant(u"RelationParties");
      AttrEntier(true, u"partie", enfant, relation.Partie, 0, true);
      AttrBooleen(true, u"obligatoire", enfant, relation.Obligatoire, false, false);
    }
    return FNum;
  }
  if (FNumeroClasse != 0)
    FNumeroClasse = NumeroLuDansXML(u"Classe", FNumeroClasse);
  if (FNumeroPartition != 0)
    FNumeroPartition = NumeroLuDansXML(u"Partition", FNumeroPartition);
  FRelationsParties.clear();
  for (TNoeudXML enfant : ANode.Enfants(u"RelationParties"))
  {
    TypeRelationPartiesAbstraite relation;
    Cardinal partie = 0;
    AttrEntier(false, u"partie", enfant, partie, 0, false);
    relation.Partie = NumeroLuDansXML(u"PartieDivision", partie);
    AttrBooleen(false, u"obligatoire", enfant, relation.Obligatoire, false, false);
    FRelationsParties.push_back(relation);
  }
  return FNum;
}

Boolean TConteneurPartieDivision::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurPartieDivision*>(AConteneur);
  if (!autre || autre->ClassType() != &TConteneurPartieDivision::InfoClasse)
    return false;
  if (autre->FNom != FNom)
    FCorrespondant->AjouterErreur(u"PartieDivision", FNum, MessageDifferenceClasses(u"Nom", autre->FNom, FNom));
  if (NumeroComparaison(u"Classe", autre->FNumeroClasse) != FNumeroClasse)
    FCorrespondant->AjouterErreur(u"PartieDivision", FNum,
                                  MessageDifferenceClasses(u"NumeroClasse", TexteNombreClasses(autre->FNumeroClasse),
                                                           TexteNombreClasses(FNumeroClasse)));
  if (NumeroComparaison(u"Partition", autre->FNumeroPartition) != FNumeroPartition)
    FCorrespondant->AjouterErreur(u"PartieDivision", FNum,
                                  MessageDifferenceClasses(u"NumeroPartition",
                                                           TexteNombreClasses(autre->FNumeroPartition),
                                                           TexteNombreClasses(FNumeroPartition)));
  if (autre->FEffectif != FEffectif)
    FCorrespondant->AjouterErreur(
      u"PartieDivision", FNum,
      MessageDifferenceClasses(u"Effectif", TexteNombreClasses(autre->FEffectif), TexteNombreClasses(FEffectif)));
  return true;
}

void TConteneurPartieDivision::SupprimerBase(TAccesBaseCorrespondance*)
{
}

// Groups.

void TConteneurGroupe::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  TypeGroupe groupe;
  base.Groupe->LireArticle(ANumero, groupe);
  FNom = groupe.NomORVO;
  FEffectif = groupe.Effectif;
  FGenere = groupe.CreeParRepartition;
  FNiveau = groupe.NumeroNiveau;
  TypeEnsembleGenreRessourceEtNumero composantes;
  base.RelationGroupeComposante->ComposantesDuGroupe(ANumero, composantes);
  for (const TypeGenreRessourceEtNumero& composante : composantes)
  {
    const Cardinal n = NumeroLuDansBase(NomGenreRessource(composante.Genre), composante.Numero, 0);
    if (n != 0)
      FListeRess.Add({composante.Genre, n});
  }
}

Cardinal TConteneurGroupe::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  TBaseXi* base = BaseServicesClasses(AIBase);
  const String nom = String(APrefix) + FNom;
  if (FGenere)
    FRes = CreationParService<IServiceGroupe>(base,
                                              [&](IServiceGroupe& s, Cardinal& n) { s.CreerParRepartition(nom, n); });
  else
    FRes = CreationParService<IServiceGroupe>(base,
                                              [&](IServiceGroupe& s, Cardinal& n) { s.Creer(nom, true, false, n); });
  for (const TypeGenreRessourceEtNumero& composante : FListeRess)
  {
    const Cardinal b = NumeroEcritDansBase(NomGenreRessource(composante.Genre), composante.Numero, 0);
    OperationParService<IServiceGestionGroupe>(
      base, [&](IServiceGestionGroupe& s) { s.AjouterUneComposanteAuGroupe(FRes, b, composante.Genre, false, true); });
    if (auto* acces = dynamic_cast<TAccesBaseXiFen*>(AIBase); acces && FRes != 0)
      if (const Cardinal relation = acces->Base()->RelationGroupeComposante->RelationDuGroupeEtDeLaComposante(
            FRes, composante.Genre, b))
        FEnsDestroy.Add(relation);
  }
  OperationParService<IServiceGroupe>(base, [&](IServiceGroupe& s) { s.ModifierEffectif(FRes, FEffectif); });
  OperationParService<IServiceGroupe>(base, [&](IServiceGroupe& s) { s.ModifierNiveau(FRes, FNiveau); });
  return FRes;
}

Cardinal TConteneurGroupe::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  AttrEntier(AMode, u"id", ANode, FNum, 0, true);
  AttrTexte(AMode, u"nom", ANode, FNom, NomParDefautClasses(u"Groupe ", FNum), false);
  if (AMode)
  {
    for (const TypeGenreRessourceEtNumero& composante : FListeRess)
    {
      TNoeudXML enfant = ANode.AjouterEnfant(NomGenreRessource(composante.Genre));
      Cardinal ref = composante.Numero;
      AttrEntier(true, u"ref", enfant, ref, 0, true);
    }
    return FNum;
  }
  FListeRess = {};
  for (TNoeudXML enfant : ANode.Enfants())
  {
    const String nom = enfant.Nom();
    if (!EstNoeudRessource(nom))
      continue;
    Cardinal ref = 0;
    AttrEntier(false, u"ref", enfant, ref, 0, false);
    const Cardinal n = NumeroLuDansXML(nom, ref);
    FListeRess.Add({static_cast<TypeGenreRessource>(GenreRessourceDeNom(nom)), n});
  }
  return FNum;
}

Boolean TConteneurGroupe::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurGroupe*>(AConteneur);
  if (!autre || autre->ClassType() != &TConteneurGroupe::InfoClasse || autre->FEffectif != FEffectif ||
      autre->FNom != FNom)
    return false;
  for (const TypeGenreRessourceEtNumero& composante : autre->FListeRess)
  {
    const Cardinal propre = NumeroComparaison(NomGenreRessource(composante.Genre), composante.Numero);
    if (!FListeRess.Contains({composante.Genre, propre}))
      FCorrespondant->AjouterErreur(u"Groupe", FNum, u"Ressource Manquante");
  }
  return true;
}

void TConteneurGroupe::SupprimerRelationsBase(TAccesBaseCorrespondance* AIBase)
{
  TConteneur::SupprimerRelationsBase(AIBase);
  auto* acces = dynamic_cast<TAccesBaseXiFen*>(AIBase);
  if (!acces || !acces->Base())
    return;
  TBaseXiFen& base = *acces->Base();
  for (Cardinal ident : TypeEnsembleCardinal(FEnsDestroy))
  {
    TypeRelationGroupeComposante relation;
    if (base.RelationGroupeComposante->ChercherArticle(ident, relation) &&
        OperationParService<IServiceGestionGroupe>(&base, [&](IServiceGestionGroupe& s) {
          s.SupprimerUneComposanteDuGroupe(relation.NumeroGroupe, relation.NumeroComposante, relation.GenreComposante,
                                           false, true);
        }))
      FEnsDestroy.Remove(ident);
  }
}

void TConteneurGroupe::SupprimerBase(TAccesBaseCorrespondance* AIBase)
{
  const Cardinal tableau[] = {FRes};
  if (FRes != 0 && OperationTableauParService<IServiceGroupe>(BaseServicesClasses(AIBase), [&](IServiceGroupe& s) {
        return s.SupprimerTableau(tableau, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
      }))
    FRes = 0;
}
