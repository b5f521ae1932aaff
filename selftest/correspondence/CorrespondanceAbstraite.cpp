#include "selftest/correspondence/CorrespondanceAbstraite.h"

#include "foundation/runtime/Format.h"
#include "selftest/correspondence/AttributsXML.h"

EDocumentCorrespondance::EDocumentCorrespondance(StringView AType, StringView AId, Integer ALigne, StringView ARaison)
  : Exception(Format(RS_CorrDocumentRefuse_S_S_D_S, {AType, AId, ALigne, ARaison})), FType(AType), FId(AId),
    FLigne(ALigne), FRaison(ARaison)
{
}

// Containers.

void TConteneur::LectureBase(TAccesBaseCorrespondance*, Cardinal)
{
}

Cardinal TConteneur::EcritureBase(TAccesBaseCorrespondance*, Cardinal, StringView)
{
  return 0;
}

void TConteneur::EcritureRelationsBase(TAccesBaseCorrespondance*, StringView)
{
}

Boolean TConteneur::CompareInfo(TConteneur* AConteneur)
{
  return AConteneur && AConteneur->ClassType() == ClassType();
}

void TConteneur::SetGenre(StringView)
{
}

void TConteneur::AjouterRess(StringView, Cardinal)
{
}

void TConteneur::LireDepuisBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  LectureBase(AIBase, ANumero);
  for (const Possede<TConteneur>& sous : FConteneur)
    sous->LireDepuisBase(AIBase, ANumero);
}

Cardinal TConteneur::EcrireDansBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix)
{
  const Cardinal r = EcritureBase(AIBase, AResult, APrefix);
  if (r == 0)
    return 0;
  for (const Possede<TConteneur>& sous : FConteneur)
    sous->EcrireDansBase(AIBase, r, APrefix);
  return r;
}

Boolean TConteneur::DoitCreerNouveau()
{
  return false;
}

void TConteneur::SetParametre(StringView, StringView)
{
}

Boolean TConteneur::CompareInfoCont(TConteneur* AConteneur)
{
  if (!AConteneur)
    return false;
  for (const Possede<TConteneur>& sous : FConteneur)
    for (const Possede<TConteneur>& autre : AConteneur->FConteneur)
      if (autre->ClassType() == sous->ClassType())
      {
        if (!sous->CompareInfo(autre.get()))
          return false;
        break;
      }
  return CompareInfo(AConteneur);
}

Cardinal TConteneur::LireDansXML(TNoeudXML ANode)
{
  for (const Possede<TConteneur>& sous : FConteneur)
    sous->LireDansXML(ANode);
  return LectureEcritureXML(false, ANode);
}

void TConteneur::EcrireDansXML(TNoeudXML ANode)
{
  LectureEcritureXML(true, ANode);
  for (const Possede<TConteneur>& sous : FConteneur)
    sous->EcrireDansXML(ANode);
}

void TConteneur::SupprimerRelationsBase(TAccesBaseCorrespondance* AIBase)
{
  for (const Possede<TConteneur>& sous : FConteneur)
    sous->SupprimerBase(AIBase);
}

void TConteneur::SupprimerBase(TAccesBaseCorrespondance*)
{
}

Boolean TConteneur::EstRessourceCorrecte(TAccesBaseCorrespondance*, Cardinal, Cardinal)
{
  return true;
}

Cardinal TConteneur::PremierePasseXML(TNoeudXML ANode)
{
  String texte;
  if (!ANode.LireAttribut(u"id", texte))
    throw EDocumentCorrespondance(ANode.Nom(), u"", ANode.Ligne(), String(RS_CorrIdAbsent));
  Cardinal id = 0;
  try
  {
    id = TexteVersCardinalXML(u"id", texte);
  }
  catch (const EConvertError& e)
  {
    throw EDocumentCorrespondance(ANode.Nom(), texte, ANode.Ligne(), e.Message());
  }
  if (id == 0)
    throw EDocumentCorrespondance(ANode.Nom(), texte, ANode.Ligne(), String(RS_CorrIdNul));
  return id;
}

void TConteneur::AjouteConteneur(TConteneur* AConteneur)
{
  FConteneur.emplace_back(AConteneur);
  AConteneur->SetPere(this);
}

void TConteneur::AjouterDependance(StringView AType, Cardinal ANumero)
{
  if (ANumero == 0)
    return;
  TConteneur* racine = this;
  while (racine->FConteneurPere)
    racine = racine->FConteneurPere;
  for (TypeElementRess& element : racine->FDepend)
    if (element.Genre == AType)
    {
      element.Liste.Add(ANumero);
      return;
    }
  TypeElementRess element{String(AType), {}};
  element.Liste.Add(ANumero);
  racine->FDepend.push_back(std::move(element));
}

Cardinal TConteneur::NumeroEcritDansBase(StringView AType, Cardinal ANumero, Cardinal APere)
{
  return FCorrespondant->NumeroEcritDansBaseRessource(AType, ANumero, APere);
}

Cardinal TConteneur::NumeroLuDansBase(StringView AType, Cardinal ANumero, Cardinal APere)
{
  const Cardinal r = FCorrespondant->NumeroEquivalentBaseRessource(AType, ANumero, APere);
  AjouterDependance(AType, r);
  return r;
}

Cardinal TConteneur::NumeroLuDansXML(StringView AType, Cardinal ANumero)
{
  const Cardinal r = FCorrespondant->NumeroEquivalentXMLRessource(AType, ANumero);
  // A reference to a type the description holds must name a container of
  // the document: a dangling one would be written as "none".
  if (r == 0 && ANumero != 0 && FCorrespondant->EstTypeConnu(AType))
    throw EConvertError(Format(RS_CorrReferenceInconnue_S_D, {AType, ANumero}));
  AjouterDependance(AType, r);
  return r;
}

Cardinal TConteneur::NumeroComparaison(StringView AType, Cardinal ANumero)
{
  return FCorrespondant->NumeroEquivalentComparaisonRessource(AType, ANumero);
}

// Generators, links, base descriptions.

void TGenerateurConteneur::AjouterParametre(StringView AParam, StringView AVal)
{
  FParametres.emplace_back(AParam);
  FValeur.emplace_back(AVal);
}

Possede<TConteneur> TGenerateurConteneur::GenererConteneur(Cardinal ANumabs, TCorrespondance* ACorrespondant)
{
  Possede<TConteneur> c(FConteneurPrimaire->Creer(ANumabs, ACorrespondant));
  for (size_t p = 0; p < FParametres.size(); ++p)
    c->SetParametre(FParametres[p], FValeur[p]);
  for (TConteneurClass secondaire : FConteneursSecondaires)
  {
    TConteneur* s = secondaire->Creer(ANumabs, ACorrespondant);
    s->SetGenre(FConteneurPrimaire->NomNoeudXML());
    c->AjouteConteneur(s);
    for (size_t p = 0; p < FParametres.size(); ++p)
      s->SetParametre(FParametres[p], FValeur[p]);
  }
  return c;
}

Boolean TLienRessource::Comparer(TCorrespondance*, TLienRessource*)
{
  return true;
}

Boolean TInfoBaseXML::ComparerParametres(TInfoBaseXML*)
{
  return true;
}

Boolean TInfoBaseXML::CreerBase(TAccesBaseCorrespondance*, StringView)
{
  return false;
}

// The description.

TCorrespondanceBaseXML::TCorrespondanceBaseXML(TGenerateursConteneurs AGenerateurs, TLiensRessources ALienRessources)
  : FGenerateurs(std::move(AGenerateurs)), FLienRessources(std::move(ALienRessources))
{
  const size_t n = FGenerateurs.size();
  FMapInfoLectureBase.resize(n);
  FMapInfoEcritureBase.resize(n);
  FMapInfoLectureXML.resize(n);
  FMapInfoComparaison.resize(n);
  FResSelect.resize(n);
  FLienPereFils.resize(n);
  FFilsDuPere.resize(n);
  FInfo.resize(n);
  for (size_t i = 0; i < n; ++i)
  {
    FTypes.emplace_back(FGenerateurs[i]->NomNoeudXML());
    FLienPereFils[i].Init(false);
  }
  InitialiserMaps();
}

TCorrespondanceBaseXML::~TCorrespondanceBaseXML() = default;

void TCorrespondanceBaseXML::InitialiserMaps()
{
  for (size_t i = 0; i < FGenerateurs.size(); ++i)
  {
    FMapInfoLectureBase[i].Init(false);
    FMapInfoEcritureBase[i].Init(true);
    FMapInfoLectureXML[i].Init(false);
    FMapInfoComparaison[i].Init(true);
  }
}

Integer TCorrespondanceBaseXML::IndiceType(StringView AType) const
{
  for (size_t i = 0; i < FTypes.size(); ++i)
    if (FTypes[i] == AType)
      return static_cast<Integer>(i);
  return -1;
}

Cardinal TCorrespondanceBaseXML::NombreConteneurs(StringView AType) const
{
  const Integer i = IndiceType(AType);
  return i < 0 ? 0 : static_cast<Cardinal>(FInfo[i].size());
}

Cardinal TCorrespondanceBaseXML::Pere(StringView AType, Cardinal ANumero) const
{
  const Integer i = IndiceType(AType);
  return i < 0 ? 0 : FLienPereFils[i].GetValue(ANumero);
}

void TCorrespondanceBaseXML::PreparerLectureBase(TAccesBaseCorrespondance* AIBase)
{
  FAction = TypeAction::LectureBase;
  FIBase = AIBase;
}

Cardinal TCorrespondanceBaseXML::CreerRessource(StringView AType)
{
  const Integer i = IndiceType(AType);
  if (i < 0)
    throw EArgumentException(Format(RS_CorrTypeInconnu_S, {AType}));
  const Cardinal n = static_cast<Cardinal>(FInfo[i].size()) + 1;
  Possede<TConteneur> c = FGenerateurs[i]->GenererConteneur(n, this);
  c->SetInfoBase(FInfoBase);
  for (const Possede<TConteneur>& sous : c->SousConteneurs())
    sous->SetInfoBase(FInfoBase);
  FInfo[i].push_back(std::move(c));
  FFilsDuPere[i].emplace_back();
  if (!FResSelect[i].empty())
    FResSelect[i].push_back(false);
  return n;
}

Cardinal TCorrespondanceBaseXML::AjouterRessourceLue(StringView AType, Cardinal ANumeroBase, TNoeudXML ANode)
{
  if (FAction != TypeAction::LectureXML && FAction != TypeAction::LectureBase)
    return 0;
  const Integer i = IndiceType(AType);
  const Cardinal n = CreerRessource(AType);
  if (FAction == TypeAction::LectureXML)
    FMapInfoLectureXML[i].SetValue(FGenerateurs[i]->PremierePasseXML(ANode), n);
  else
  {
    // Mapped before it reads, so that a reference back to it resolves.
    FMapInfoLectureBase[i].SetValue(ANumeroBase, n);
    FInfo[i][n - 1]->LireDepuisBase(FIBase, ANumeroBase);
  }
  return n;
}

void TCorrespondanceBaseXML::AjouterElements(TAccesBaseCorrespondance* AIBase, StringView AType,
                                             const TCardinalDynArray& AListe)
{
  if (FAction != TypeAction::LectureBase || AIBase != FIBase)
    PreparerLectureBase(AIBase);
  const Integer i = IndiceType(AType);
  if (AListe.empty() || i < 0)
    return;
  for (Cardinal numero : AListe)
    if (FGenerateurs[i]->EstRessourceCorrecte(FIBase, numero, 0))
      AjouterRessourceLue(AType, numero, {});
  for (const Possede<TLienRessource>& lien : FLienRessources)
    lien->LireBase(this, AIBase);
}

Cardinal TCorrespondanceBaseXML::NumeroEquivalentBaseRessource(StringView AType, Cardinal ANumero, Cardinal APere)
{
  const Integer i = IndiceType(AType);
  if (ANumero == 0 || i < 0)
    return 0;
  if (FMapInfoLectureBase[i].HasKey(ANumero))
  {
    const Cardinal n = FMapInfoLectureBase[i].GetValue(ANumero);
    if (FInfo[i][n - 1]->DoitCreerNouveau())
      return CreerRessource(AType);
    return n;
  }
  if (FAction != TypeAction::LectureXML && FAction != TypeAction::LectureBase)
    return 0;
  if (!FGenerateurs[i]->EstRessourceCorrecte(FIBase, ANumero, APere))
    return 0;
  return AjouterRessourceLue(AType, ANumero, {});
}

void TCorrespondanceBaseXML::LierPereFils(Integer ATypeIndice, Cardinal APere, Cardinal AFils)
{
  if (APere == 0 || APere > FFilsDuPere[ATypeIndice].size())
    return;
  FLienPereFils[ATypeIndice].SetValue(AFils, APere);
  FFilsDuPere[ATypeIndice][APere - 1].Add(AFils);
}

Cardinal TCorrespondanceBaseXML::FilsRessource(StringView AType, Cardinal ANumeroPereAbs, Cardinal ANumeroFilsBase)
{
  const Cardinal fils = NumeroEquivalentBaseRessource(AType, ANumeroFilsBase, ANumeroPereAbs);
  if (fils != 0)
    LierPereFils(IndiceType(AType), ANumeroPereAbs, fils);
  return fils;
}

Cardinal TCorrespondanceBaseXML::LireFils(StringView AType, Cardinal ANumeroPereAbs, TNoeudXML ANoeudFils)
{
  const Integer i = IndiceType(AType);
  if (i < 0 || FAction != TypeAction::LectureXML || !ANoeudFils)
    return 0;
  const Cardinal fils = AjouterRessourceLue(AType, 0, ANoeudFils);
  LierPereFils(i, ANumeroPereAbs, fils);
  FInfo[i][fils - 1]->LireDansXML(ANoeudFils);
  return fils;
}

Boolean TCorrespondanceBaseXML::HasKey(StringView AType, Cardinal ANumero)
{
  const Integer i = IndiceType(AType);
  return i >= 0 && FMapInfoLectureBase[i].HasKey(ANumero);
}

TCardinalDynArray TCorrespondanceBaseXML::GetKeys(StringView AType)
{
  TCardinalDynArray cles;
  const Integer i = IndiceType(AType);
  if (i >= 0)
    for (Cardinal cle : FMapInfoLectureBase[i].Keys(false, false))
      cles.push_back(cle);
  return cles;
}

TConteneur* TCorrespondanceBaseXML::GetConteneur(StringView AType, Cardinal ANumero)
{
  const Integer i = IndiceType(AType);
  if (i < 0 || ANumero == 0 || ANumero > FInfo[i].size())
    return nullptr;
  return FInfo[i][ANumero - 1].get();
}

// Writing into a base.

TDynErreurAbs TCorrespondanceBaseXML::EcrireBase(TAccesBaseCorrespondance* AIBase, StringView APrefix)
{
  FIBase = AIBase;
  FPrefix = APrefix;
  FAction = TypeAction::EcritureBase;
  FHasException = false;
  if (AIBase)
    AIBase->DebuterEcriture();
  try
  {
    for (size_t i = 0; i < FTypes.size(); ++i)
    {
      const Cardinal n = static_cast<Cardinal>(FInfo[i].size());
      for (Cardinal j = 1; j <= n; ++j)
        NumeroEcritDansBaseRessource(FTypes[i], j, FLienPereFils[i].GetValue(j));
      for (const Possede<TConteneur>& c : FInfo[i])
        c->EcritureRelationsBase(AIBase, FPrefix);
    }
    for (const Possede<TLienRessource>& lien : FLienRessources)
      lien->EcrireBase(this, AIBase);
  }
  catch (const EConteneurBase& e)
  {
    FException = {e.FType, e.FNum, e.FEns};
    FHasException = true;
    FMessageException = e.Message();
  }
  catch (...)
  {
    if (AIBase)
      AIBase->AnnulerEcriture();
    throw;
  }
  // A failed description leaves the base as it was.
  if (AIBase)
  {
    if (FHasException)
      AIBase->AnnulerEcriture();
    else
      AIBase->ValiderEcriture();
  }
  return FErreurs;
}

Cardinal TCorrespondanceBaseXML::NumeroEcritDansBaseRessource(StringView AType, Cardinal ANumero, Cardinal APere)
{
  const Integer i = IndiceType(AType);
  if (ANumero == 0 || i < 0 || ANumero > FInfo[i].size())
    return 0;
  TMappingCorrespondance& ecrits = FMapInfoEcritureBase[i];
  if (!ecrits.HasKey(ANumero) && FAction == TypeAction::EcritureBase)
  {
    // Two containers that need each other's article while being written
    // would recurse for ever: the second asking is a failure of the first.
    if (FEcritureEnCours.size() < FTypes.size())
      FEcritureEnCours.resize(FTypes.size());
    if (!FEcritureEnCours[i].Add(ANumero))
      throw EConteneurBase(String(RS_CorrReferenceCirculaire), FTypes[i], ANumero);
    Cardinal article = 0;
    try
    {
      article = FInfo[i][ANumero - 1]->EcrireDansBase(FIBase, APere, FPrefix);
    }
    catch (...)
    {
      FEcritureEnCours[i].Remove(ANumero);
      throw;
    }
    FEcritureEnCours[i].Remove(ANumero);
    ecrits.SetValue(ANumero, article);
  }
  return ecrits.GetValue(ANumero);
}

Cardinal TCorrespondanceBaseXML::NumeroDejaEcrit(StringView AType, Cardinal ANumero) const
{
  const Integer i = IndiceType(AType);
  return i < 0 ? 0 : FMapInfoEcritureBase[i].GetValue(ANumero);
}

Boolean TCorrespondanceBaseXML::EstDejaUtiliseParConteneur(StringView AType, Cardinal ANumero)
{
  const Integer i = IndiceType(AType);
  return ANumero != 0 && i >= 0 && FMapInfoEcritureBase[i].HasValue(ANumero);
}

// XML.

void TCorrespondanceBaseXML::EcrireConteneurXML(Integer ATypeIndice, Cardinal ANumero, TNoeudXML ANode)
{
  const StringView nom = FGenerateurs[ATypeIndice]->NomNoeudXML();
  TNoeudXML element = ANode.AjouterEnfant(nom);
  FInfo[ATypeIndice][ANumero - 1]->EcrireDansXML(element);
  for (Cardinal fils : FFilsDuPere[ATypeIndice][ANumero - 1])
    FInfo[ATypeIndice][fils - 1]->EcrireDansXML(element.AjouterEnfant(nom));
}

void TCorrespondanceBaseXML::EcrireTypeXML(Integer ATypeIndice, TNoeudXML ANode, const TCardinalDynArray& AOrdre)
{
  for (Cardinal position : AOrdre)
  {
    const Cardinal j = position + 1;
    if (IsSelected(FTypes[ATypeIndice], j) && !FLienPereFils[ATypeIndice].HasKey(j))
      EcrireConteneurXML(ATypeIndice, j, ANode);
  }
}

void TCorrespondanceBaseXML::EcrireXML(TNoeudXML ANode)
{
  for (size_t i = 0; i < FTypes.size(); ++i)
    EcrireTypeXML(static_cast<Integer>(i), ANode, PermutationIndices(static_cast<Cardinal>(FInfo[i].size()), true));
  for (const Possede<TLienRessource>& lien : FLienRessources)
    lien->EcrireXML(this, ANode, false);
}

Cardinal TCorrespondanceBaseXML::PremierePasseXML(StringView AType, TNoeudXML ANode)
{
  const Cardinal n = AjouterRessourceLue(AType, 0, ANode);
  for (TNoeudXML fils : ANode.Enfants(AType))
    AjouterRessourceLue(AType, 0, fils);
  return n;
}

void TCorrespondanceBaseXML::VerifierDocument(TNoeudXML ANoeud)
{
  // Every id is checked before anything is read: present, a positive
  // number, once per type; children nest one level only.
  std::vector<TypeEnsembleCardinal> ids(FTypes.size());
  auto verifier = [&](Integer i, TNoeudXML element) {
    const Cardinal id = FGenerateurs[i]->PremierePasseXML(element);
    if (!ids[i].Add(id))
      throw EDocumentCorrespondance(FTypes[i], IntToStr(id), element.Ligne(), String(RS_CorrIdEnDouble));
  };
  for (TNoeudXML element = ANoeud.PremierEnfant(); element; element = element.Suivant())
  {
    const Integer i = IndiceType(element.Nom());
    if (i < 0)
      continue;
    verifier(i, element);
    for (TNoeudXML fils : element.Enfants(FTypes[i]))
    {
      verifier(i, fils);
      if (fils.Enfant(FTypes[i]))
        throw EDocumentCorrespondance(FTypes[i], fils.Attribut(u"id"), fils.Ligne(),
                                      String(RS_CorrImbricationProfonde));
    }
  }
}

void TCorrespondanceBaseXML::LireXML(TNoeudXML ANoeud)
{
  FAction = TypeAction::LectureXML;
  VerifierDocument(ANoeud);
  for (TNoeudXML element = ANoeud.PremierEnfant(); element; element = element.Suivant())
    if (IndiceType(element.Nom()) >= 0)
      PremierePasseXML(element.Nom(), element);

  // A fault met while a container reads is given its container.
  auto lire = [&](Integer i, TNoeudXML element) {
    const Cardinal id = FGenerateurs[i]->PremierePasseXML(element);
    const Cardinal n = FMapInfoLectureXML[i].GetValue(id);
    try
    {
      FInfo[i][n - 1]->LireDansXML(element);
    }
    catch (const EDocumentCorrespondance&)
    {
      throw;
    }
    catch (const Exception& e)
    {
      throw EDocumentCorrespondance(FTypes[i], IntToStr(id), element.Ligne(), e.Message());
    }
    return n;
  };
  for (TNoeudXML element = ANoeud.PremierEnfant(); element; element = element.Suivant())
  {
    const Integer i = IndiceType(element.Nom());
    if (i < 0)
      continue;
    const Cardinal pere = lire(i, element);
    for (TNoeudXML fils : element.Enfants(FTypes[i]))
      LierPereFils(i, pere, lire(i, fils));
  }
  for (const Possede<TLienRessource>& lien : FLienRessources)
  {
    try
    {
      lien->LireXML(this, ANoeud);
    }
    catch (const EDocumentCorrespondance&)
    {
      throw;
    }
    catch (const Exception& e)
    {
      throw EDocumentCorrespondance(lien->ClassType()->NomClasse(), u"", ANoeud.Ligne(), e.Message());
    }
  }
}

Cardinal TCorrespondanceBaseXML::NumeroEquivalentXMLRessource(StringView AType, Cardinal ANumero)
{
  const Integer i = IndiceType(AType);
  if (ANumero == 0 || i < 0)
    return 0;
  return FMapInfoLectureXML[i].GetValue(ANumero);
}

// Selection and the failure document.

void TCorrespondanceBaseXML::SelectionnerRessourceAEnregistrer(StringView AType, Cardinal ANumero)
{
  const Integer i = IndiceType(AType);
  if (i < 0 || ANumero == 0 || ANumero > FResSelect[i].size() || FResSelect[i][ANumero - 1])
    return;
  FResSelect[i][ANumero - 1] = true;
  // Copied: selecting may not change them, but the walk must not depend on it.
  const TListesRess dependances = FInfo[i][ANumero - 1]->Depend();
  for (const TypeElementRess& element : dependances)
    for (Cardinal numero : element.Liste)
      SelectionnerRessourceAEnregistrer(element.Genre, numero);
  const TypeEnsembleCardinal fils = FFilsDuPere[i][ANumero - 1];
  for (Cardinal f : fils)
    SelectionnerRessourceAEnregistrer(AType, f);
}

Boolean TCorrespondanceBaseXML::IsSelected(StringView AType, Cardinal ANumero)
{
  const Integer i = IndiceType(AType);
  if (i < 0 || ANumero == 0 || ANumero > FInfo[i].size())
    return false;
  return FResSelect[i].empty() || FResSelect[i][ANumero - 1];
}

TypeEnsembleCardinal TCorrespondanceBaseXML::GetSubEns(StringView AType, const TypeEnsembleCardinal& AEns)
{
  const Integer i = IndiceType(AType);
  if (i < 0 || FResSelect[i].empty())
    return AEns;
  TypeEnsembleCardinal resultat;
  for (Cardinal e : AEns)
    if (e == 0 || IsSelected(AType, e))
      resultat.Add(e);
  return resultat;
}

void TCorrespondanceBaseXML::EcrireEchecXML(TNoeudXML ANode, Boolean ARandom)
{
  for (size_t i = 0; i < FTypes.size(); ++i)
    FResSelect[i].assign(FInfo[i].size(), false);
  try
  {
    for (Cardinal numero : FException.FEns)
      SelectionnerRessourceAEnregistrer(FException.FType, numero);
    SelectionnerRessourceAEnregistrer(FException.FType, FException.FNum);
    const Integer typeEchec = IndiceType(FException.FType);
    for (size_t i = 0; i < FTypes.size(); ++i)
    {
      const Boolean melanger = ARandom && static_cast<Integer>(i) == typeEchec;
      EcrireTypeXML(static_cast<Integer>(i), ANode,
                    PermutationIndices(static_cast<Cardinal>(FInfo[i].size()), !melanger));
    }
    for (const Possede<TLienRessource>& lien : FLienRessources)
      lien->EcrireXML(this, ANode, true);
  }
  catch (...)
  {
    for (std::vector<Boolean>& selection : FResSelect)
      selection.clear();
    throw;
  }
  for (std::vector<Boolean>& selection : FResSelect)
    selection.clear();
}

// Deleting, other operations.

void TCorrespondanceBaseXML::SupprimerBase(TAccesBaseCorrespondance* AIBase)
{
  for (const Possede<TLienRessource>& lien : FLienRessources)
    lien->SupprimerInfo(this, AIBase);
  for (size_t i = FTypes.size(); i-- > 0;)
    for (const Possede<TConteneur>& c : FInfo[i])
      c->SupprimerRelationsBase(AIBase);
  for (size_t i = FTypes.size(); i-- > 0;)
    for (const Possede<TConteneur>& c : FInfo[i])
      c->SupprimerBase(AIBase);
}

TypeEnsembleCardinal TCorrespondanceBaseXML::ListeFils(StringView AType, Cardinal ANumeroPereAbs)
{
  const Integer i = IndiceType(AType);
  if (i < 0 || ANumeroPereAbs == 0 || ANumeroPereAbs > FFilsDuPere[i].size())
    return {};
  return FFilsDuPere[i][ANumeroPereAbs - 1];
}

void TCorrespondanceBaseXML::AjouterALaRessource(StringView ATypeRess, Cardinal ANumeroRess, StringView ATypeElement,
                                                 Cardinal ANumeroElement)
{
  if (TConteneur* c = GetConteneur(ATypeRess, ANumeroRess))
    c->AjouterRess(ATypeElement, ANumeroElement);
}

void TCorrespondanceBaseXML::GetMap(StringView AType, TypeAction AAction, TMappingCorrespondance& AMap)
{
  const Integer i = IndiceType(AType);
  if (i < 0)
    return;
  if (AAction == TypeAction::LectureXML)
    AMap.Assign(FMapInfoLectureXML[i]);
  else if (AAction == TypeAction::Comparaison)
    AMap.Assign(FMapInfoComparaison[i]);
}

Cardinal TCorrespondanceBaseXML::NumeroEquivalentComparaisonRessource(StringView AType, Cardinal ANumero)
{
  const Integer i = IndiceType(AType);
  if (ANumero == 0 || i < 0)
    return 0;
  return FMapInfoComparaison[i].GetValue(ANumero);
}

// Comparison.

TDynErreurAbs TCorrespondanceBaseXML::ComparerCorrespondance(TCorrespondanceBaseXML* ACorrespondant,
                                                             TAccesBaseCorrespondance* AIBase)
{
  PreparerLectureBase(AIBase);
  FBaseComp = ACorrespondant;
  for (size_t i = 0; i < FTypes.size(); ++i)
  {
    const Integer j = ACorrespondant->IndiceType(FTypes[i]);
    if (j < 0)
      continue;
    const TMappingCorrespondance ecrits = ACorrespondant->FMapInfoEcritureBase[j];
    for (Cardinal k : ecrits.Keys(false, false))
      NumeroEquivalentBaseRessource(FTypes[i], ecrits.GetValue(k), 0);
  }
  for (const Possede<TLienRessource>& lien : FLienRessources)
    lien->LireBase(this, AIBase);

  FAction = TypeAction::Comparaison;
  for (size_t i = 0; i < FTypes.size(); ++i)
  {
    const Integer j = ACorrespondant->IndiceType(FTypes[i]);
    if (j >= 0)
      FMapInfoComparaison[i] = ComposerMappings(ACorrespondant->FMapInfoEcritureBase[j], FMapInfoLectureBase[i]);
    else
      FMapInfoComparaison[i].Init(true);
  }
  for (size_t i = 0; i < FTypes.size(); ++i)
  {
    const Integer j = ACorrespondant->IndiceType(FTypes[i]);
    const size_t autres = j < 0 ? 0 : ACorrespondant->FInfo[j].size();
    if (FInfo[i].size() != autres)
      AjouterErreur(FTypes[i], 0, String(RS_CorrNombreConteneursDifferents));
    if (FInfo[i].empty() || j < 0)
      continue;
    const TMappingCorrespondance ecrits = ACorrespondant->FMapInfoEcritureBase[j];
    for (Cardinal k : ecrits.Keys(false, false))
    {
      const Cardinal propre = FMapInfoComparaison[i].GetValue(k);
      if (propre == 0)
        FErreurs.push_back({FTypes[i], k, ecrits.GetValue(k), String(RS_CorrObjetManquant)});
      else if (!FInfo[i][propre - 1]->CompareInfoCont(ACorrespondant->GetConteneur(FTypes[i], k)))
        FErreurs.push_back({FTypes[i], k, ecrits.GetValue(k), String(RS_CorrErreurInconnue)});
    }
  }
  for (const Possede<TLienRessource>& lien : FLienRessources)
    for (const Possede<TLienRessource>& autre : ACorrespondant->FLienRessources)
      if (autre->ClassType() == lien->ClassType() && !lien->Comparer(this, autre.get()))
        AjouterErreur(lien->ClassType()->NomClasse(), 0, String(RS_CorrErreurInconnue));
  return FErreurs;
}

void TCorrespondanceBaseXML::AjouterErreur(StringView AType, Cardinal ANum, StringView AMess)
{
  TypeErreurAbs erreur{String(AType), ANum, 0, String(AMess)};
  const Integer i = IndiceType(AType);
  if (FAction == TypeAction::Comparaison && i >= 0)
  {
    Cardinal compare = 0;
    erreur.Numero = ANum != 0 && FMapInfoComparaison[i].HasValue(ANum, compare) ? compare : 0;
    erreur.NumeroEcrit = FBaseComp ? FBaseComp->NumeroDejaEcrit(AType, erreur.Numero) : 0;
  }
  FErreurs.push_back(std::move(erreur));
}
