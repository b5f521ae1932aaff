#include "selftest/correspondence/AttributsXML.h"
#include "selftest/correspondence/CorrespondanceEssai_test.h"

#include "foundation/runtime/Exceptions.h"

namespace {

TBaseEssaiCorrespondance& BaseEssaiCorr(TAccesBaseCorrespondance* AIBase)
{
  auto* base = dynamic_cast<TBaseEssaiCorrespondance*>(AIBase);
  if (!base)
    throw EInvalidCast(u"base d'essai attendue");
  return *base;
}

} // namespace

Cardinal TBaseEssaiCorrespondance::Ajouter(const String& AType, TypeArticleEssaiCorr AArticle)
{
  const Cardinal numero = ++FProchains[AType];
  FTables[AType][numero] = std::move(AArticle);
  ++FNombreEcritures;
  return numero;
}

const TypeArticleEssaiCorr& TBaseEssaiCorrespondance::Article(const String& AType, Cardinal ANumero) const
{
  return FTables.at(AType).at(ANumero);
}

Cardinal TBaseEssaiCorrespondance::NombreArticles(const String& AType) const
{
  auto table = FTables.find(AType);
  return table == FTables.end() ? 0 : static_cast<Cardinal>(table->second.size());
}

TCardinalDynArray TBaseEssaiCorrespondance::Numeros(const String& AType) const
{
  TCardinalDynArray numeros;
  if (auto table = FTables.find(AType); table != FTables.end())
    for (const auto& [numero, article] : table->second)
      numeros.push_back(numero);
  return numeros;
}

void TBaseEssaiCorrespondance::DebuterEcriture()
{
  FSauvegarde = FTables;
  FSauvegardeProchains = FProchains;
}

void TBaseEssaiCorrespondance::ValiderEcriture()
{
  FSauvegarde.clear();
}

void TBaseEssaiCorrespondance::AnnulerEcriture()
{
  FTables = FSauvegarde;
  FProchains = FSauvegardeProchains;
  ++FNombreAnnulations;
}

// Teachers.

void TConteneurProfesseurEssai::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  FNom = BaseEssaiCorr(AIBase).Article(u"Professeur", ANumero).Nom;
}

Cardinal TConteneurProfesseurEssai::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  if (FNom == u"ECHEC")
    throw EConteneurBase(u"échec voulu", u"Professeur", FNum);
  if (FNom.starts_with(u"ZERO"))
    return 0;
  return BaseEssaiCorr(AIBase).Ajouter(u"Professeur", {String(APrefix) + FNom});
}

Cardinal TConteneurProfesseurEssai::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  Cardinal id = FNum;
  AttrEntier(AMode, u"id", ANode, id, 0, true);
  String nom = AMode && FAnonyme ? TexteRot13(FNom) : FNom;
  AttrTexte(AMode, u"nom", ANode, nom, u"", false);
  if (!AMode)
    FNom = nom;
  return id;
}

void TConteneurProfesseurEssai::SetParametre(StringView AParam, StringView AVal)
{
  if (AParam == u"anonyme")
    FAnonyme = AVal == u"1";
}

Boolean TConteneurProfesseurEssai::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurProfesseurEssai*>(AConteneur);
  if (!autre)
    return false;
  if (autre->FNom != FNom)
    FCorrespondant->AjouterErreur(NomNoeudXML(), FNum, u"Nom différent");
  return true;
}

// Classes.

void TConteneurClasseEssai::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  const TypeArticleEssaiCorr& article = BaseEssaiCorr(AIBase).Article(u"Classe", ANumero);
  FNom = article.Nom;
  FJours = article.Jours;
  FProfesseur = NumeroLuDansBase(u"Professeur", article.Ref, 0);
}

Cardinal TConteneurClasseEssai::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal, StringView APrefix)
{
  const Cardinal professeur = NumeroEcritDansBase(u"Professeur", FProfesseur, 0);
  if (FNom == u"ECHEC")
  {
    TypeEnsembleCardinal impliquees;
    impliquees.Add(1);
    throw EConteneurBase(u"classe refusée", u"Classe", FNum, impliquees);
  }
  TypeArticleEssaiCorr article{String(APrefix) + FNom, professeur, FJours};
  return BaseEssaiCorr(AIBase).Ajouter(u"Classe", article);
}

Cardinal TConteneurClasseEssai::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  Cardinal id = FNum;
  AttrEntier(AMode, u"id", ANode, id, 0, true);
  AttrTexte(AMode, u"nom", ANode, FNom, u"", false);
  AttrEnsemble(AMode, u"jours", ANode, FJours);
  Cardinal professeur = FProfesseur;
  AttrEntier(AMode, u"professeur", ANode, professeur, 0, false);
  if (!AMode)
    FProfesseur = NumeroLuDansXML(u"Professeur", professeur);
  return id;
}

Boolean TConteneurClasseEssai::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurClasseEssai*>(AConteneur);
  if (!autre)
    return false;
  if (autre->FNom != FNom || !(autre->FJours == FJours))
    FCorrespondant->AjouterErreur(NomNoeudXML(), FNum, u"Classe différente");
  if (NumeroComparaison(u"Professeur", autre->FProfesseur) != FProfesseur)
    FCorrespondant->AjouterErreur(NomNoeudXML(), FNum, u"Professeur différent");
  return true;
}

void TConteneurEffectifEssai::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  FEffectif = BaseEssaiCorr(AIBase).Article(u"Classe", ANumero).Effectif;
}

Cardinal TConteneurEffectifEssai::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView)
{
  // AResult is the class just written.
  BaseEssaiCorr(AIBase).Table(u"Classe").at(AResult).Effectif = FEffectif;
  return AResult;
}

Cardinal TConteneurEffectifEssai::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  AttrEntierSigne(AMode, u"effectif", ANode, FEffectif, 0, false);
  if (FEffectif < 0 || FEffectif > 60)
    throw ERangeError(u"effectif hors de 0..60");
  return FNum;
}

Boolean TConteneurEffectifEssai::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurEffectifEssai*>(AConteneur);
  return autre && autre->FEffectif == FEffectif;
}

// Courses.

Boolean TConteneurCoursEssai::EstRessourceCorrecte(TAccesBaseCorrespondance* AIBase, Cardinal ANumero, Cardinal APere)
{
  return APere != 0 || BaseEssaiCorr(AIBase).Article(u"Cours", ANumero).Pere == 0;
}

void TConteneurCoursEssai::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TBaseEssaiCorrespondance& base = BaseEssaiCorr(AIBase);
  const TypeArticleEssaiCorr& article = base.Article(u"Cours", ANumero);
  FNom = article.Nom;
  FClasse = NumeroLuDansBase(u"Classe", article.Ref, 0);
  for (const auto& [numero, fils] : base.Table(u"Cours"))
    if (fils.Pere == ANumero)
      FCorrespondant->FilsRessource(u"Cours", FNum, numero);
}

Cardinal TConteneurCoursEssai::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix)
{
  // AResult is the father's number in the description.
  const Cardinal pere = NumeroEcritDansBase(u"Cours", AResult, 0);
  TypeArticleEssaiCorr article{String(APrefix) + FNom, NumeroEcritDansBase(u"Classe", FClasse, 0)};
  article.Pere = pere;
  return BaseEssaiCorr(AIBase).Ajouter(u"Cours", article);
}

Cardinal TConteneurCoursEssai::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  Cardinal id = FNum;
  AttrEntier(AMode, u"id", ANode, id, 0, true);
  AttrTexte(AMode, u"nom", ANode, FNom, u"", false);
  Cardinal classe = FClasse;
  AttrEntier(AMode, u"classe", ANode, classe, 0, false);
  if (!AMode)
    FClasse = NumeroLuDansXML(u"Classe", classe);
  return id;
}

Boolean TConteneurCoursEssai::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurCoursEssai*>(AConteneur);
  if (!autre)
    return false;
  if (autre->FNom != FNom || NumeroComparaison(u"Classe", autre->FClasse) != FClasse)
    FCorrespondant->AjouterErreur(NomNoeudXML(), FNum, u"Cours différent");
  return true;
}

Possede<TCorrespondanceBaseXML> CreerCorrespondanceEssai(Boolean AAnonyme)
{
  TGenerateursConteneurs generateurs;
  generateurs.push_back(CreerPossede<TGenerateurConteneur>(ClasseConteneur<TConteneurProfesseurEssai>()));
  if (AAnonyme)
    generateurs.back()->AjouterParametre(u"anonyme", u"1");
  generateurs.push_back(CreerPossede<TGenerateurConteneur>(ClasseConteneur<TConteneurClasseEssai>()));
  generateurs.back()->AjouteConteneur(ClasseConteneur<TConteneurEffectifEssai>());
  generateurs.push_back(CreerPossede<TGenerateurConteneur>(ClasseConteneur<TConteneurCoursEssai>()));
  return CreerPossede<TCorrespondanceBaseXML>(std::move(generateurs), TLiensRessources());
}

void RemplirBaseEssaiCorr(TBaseEssaiCorrespondance& ABase, Boolean AAvecEchec)
{
  TypeEnsembleCardinal lundiMardi;
  lundiMardi.Add(0);
  lundiMardi.Add(1);
  ABase.Ajouter(u"Professeur", {u"Martin"});
  ABase.Ajouter(u"Professeur", {u"Durand"});
  ABase.Ajouter(u"Classe", {u"6A", 1, lundiMardi, 28});
  ABase.Ajouter(u"Classe", {u"6B", 1, {}, 25});
  ABase.Ajouter(u"Classe", {AAvecEchec ? u"ECHEC" : u"5A", 1, {}, 30});
  ABase.Ajouter(u"Classe", {u"5B", 2, lundiMardi, 0});
  ABase.Ajouter(u"Cours", {u"Maths", 1});
  ABase.Ajouter(u"Cours", {u"Anglais", 2});
  TypeArticleEssaiCorr fils{u"Maths groupe 1", 1};
  fils.Pere = 1;
  ABase.Ajouter(u"Cours", fils);
  fils.Nom = u"Maths groupe 2";
  ABase.Ajouter(u"Cours", fils);
  ABase.FNombreEcritures = 0;
}

// The base description and the generator.

void TInfoBaseEssaiCorr::LireXML(TNoeudXML ANode)
{
  AttrTexte(false, u"etablissement", ANode, FEtablissement, u"", false);
}

void TInfoBaseEssaiCorr::LireBase(TAccesBaseCorrespondance* AIBase)
{
  FEtablissement = BaseEssaiCorr(AIBase).FEtablissement;
}

void TInfoBaseEssaiCorr::EcrireXML(TNoeudXML ANode)
{
  AttrTexte(true, u"etablissement", ANode, FEtablissement, u"", false);
}

Boolean TInfoBaseEssaiCorr::ComparerParametres(TInfoBaseXML* AInfos)
{
  auto* autre = dynamic_cast<TInfoBaseEssaiCorr*>(AInfos);
  return autre && autre->FEtablissement == FEtablissement;
}

Boolean TInfoBaseEssaiCorr::CreerBase(TAccesBaseCorrespondance* AIBase, StringView)
{
  if (FEtablissement == u"REFUS")
    return false;
  TBaseEssaiCorrespondance& base = BaseEssaiCorr(AIBase);
  base.FTables.clear();
  base.FProchains.clear();
  base.FEtablissement = FEtablissement;
  return true;
}

Possede<TCorrespondanceBaseXML> TGenerateurCorrespondanceEssai::GenererParGui(StringView ATitle)
{
  FDernierTitre = ATitle;
  if (FAnnulerDialogue)
    return nullptr;
  return CreerCorrespondanceEssai();
}

Boolean TGenerateurCorrespondanceEssai::FermerBase()
{
  ++FFermetures;
  FIBase = FCourante;
  return true;
}

Boolean TGenerateurCorrespondanceEssai::OuvrirBase(const String& AFichier)
{
  auto fichier = FFichiers.find(AFichier);
  if (fichier == FFichiers.end())
    return false;
  FIBase = &fichier->second;
  return true;
}

TypeEnsembleCardinal TGenerateurCorrespondanceEssai::ListeRessources(StringView AType)
{
  TypeEnsembleCardinal numeros;
  for (Cardinal numero : BaseEssaiCorr(FIBase).Numeros(String(AType)))
    numeros.Add(numero);
  return numeros;
}
