#include "engine/tables/CourantXi.h"

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/OptionsLibrairies.h"

#include <cstring>

thread_local Integer ResultatDernierAcces = 0;

// --- TypePile ---

void TypePile::Init()
{
  FItems.clear();
  FCount = 0;
}

void TypePile::Add(Cardinal ANumero)
{
  if (FCount == static_cast<Integer>(FItems.size()))
    FItems.resize(FItems.empty() ? 10 : static_cast<std::size_t>(FCount + FCount / 2 + 1));
  FItems[static_cast<std::size_t>(FCount++)] = ANumero;
}

Cardinal TypePile::Remove()
{
  const Cardinal sommet = Peek();
  --FCount;
  return sommet;
}

Cardinal TypePile::Peek() const
{
  if (FCount == 0)
    throw EListError(RS_PileDesequilibree);
  return FItems[static_cast<std::size_t>(FCount - 1)];
}

void TypePile::Assign(const TypePile& ASource)
{
  FItems = ASource.FItems;
  FCount = ASource.FCount;
}

// --- TXiCourant ---

TXiCourant::TXiCourant(TClasseArticleXi AClasseArticle) : TXi(AClasseArticle)
{
}

TXiCourant::~TXiCourant()
{
  LibererEtNil(FGestionCourant);
}

void TXiCourant::AfterConstruction()
{
  inherited::AfterConstruction();
  FGestionCourant = CreerGestionCourant();
}

TGestionCourant_* TXiCourant::CreerGestionCourant()
{
  return nullptr;
}

Cardinal TXiCourant::AjouterArticle(const void* AContenu)
{
  const Cardinal numero = inherited::AjouterArticle(AContenu);
  if (FGestionCourant)
  {
    ResultatDernierAcces = FDernierStatut;
    FGestionCourant->FIndexCourant = nullptr;
  }
  return numero;
}

Boolean TXiCourant::ModifierContenu(Cardinal ANumero, const void* AContenu)
{
  const Boolean fait = inherited::ModifierContenu(ANumero, AContenu);
  if (TGestionCourant_* gestion = FGestionCourant)
  {
    ResultatDernierAcces = FDernierStatut;
    if (fait && ANumero == gestion->FNumeroArticleCourant && AContenu != gestion->FPointeurFenetre)
      gestion->Recharger();
    gestion->FIndexCourant = nullptr;
  }
  return fait;
}

Boolean TXiCourant::SupprimerArticle(Cardinal ANumero)
{
  const Boolean fait = inherited::SupprimerArticle(ANumero);
  if (TGestionCourant_* gestion = FGestionCourant)
  {
    ResultatDernierAcces = FDernierStatut;
    if (fait && ANumero == gestion->FNumeroArticleCourant)
    {
      gestion->ViderFenetre();
      gestion->FNumeroArticleCourant = 0;
    }
  }
  return fait;
}

void TXiCourant::Rollback()
{
  inherited::Rollback();
  if (TGestionCourant_* gestion = FGestionCourant)
  {
    gestion->FIndexCourant = nullptr;
    gestion->Recharger();
  }
}

void TXiCourant::Vider()
{
  inherited::Vider();
  if (TGestionCourant_* gestion = FGestionCourant)
  {
    gestion->ViderFenetre();
    gestion->FNumeroArticleCourant = 0;
  }
}

// --- TGestionCourant_ ---

void TGestionCourant_::DefinirStatut(Integer AStatut)
{
  FXi->DefinirStatut(AStatut);
  ResultatDernierAcces = AStatut;
}

void TGestionCourant_::ViderFenetre()
{
  XI_VERIFIE(FPointeurFenetre, "a current-article manager has its window");
  FXi->InfosArticle().Effacer(FPointeurFenetre);
}

void TGestionCourant_::Recharger()
{
  if (TArticleXi_* article = FXi->TrouverArticle(FNumeroArticleCourant))
  {
    XI_VERIFIE(FPointeurFenetre, "a current-article manager has its window");
    FXi->InfosArticle().Copier(FXi->ContenuArticle(article), FPointeurFenetre);
  }
  else
  {
    FNumeroArticleCourant = 0;
    ViderFenetre();
  }
}

void TGestionCourant_::Charger(Cardinal ANumero)
{
  FNumeroArticleCourant = ANumero;
  Integer statut = cStatutXiFait;
  if (TArticleXi_* article = FXi->TrouverArticle(ANumero))
  {
    XI_VERIFIE(FPointeurFenetre, "a current-article manager has its window");
    const void* contenu = FXi->ContenuArticle(article);
    // The window still holds the key that was sought.
    statut = FIndexCourant && FIndexCourant->Comparer(FPointeurFenetre, contenu, 0) != 0 ? cStatutXiAutreArticle
                                                                                         : cStatutXiCree;
    FXi->InfosArticle().Copier(contenu, FPointeurFenetre);
  }
  else
  {
    FNumeroArticleCourant = 0;
    ViderFenetre();
  }
  DefinirStatut(statut);
}

void TGestionCourant_::VerifierIndex(const TIndexXi* AIndex) const
{
  if (!AIndex)
    throw EArgumentException(RS_IndexNonAssigne);
}

Boolean TGestionCourant_::Acceder(Cardinal ANumeroArticle)
{
  FIndexCourant = nullptr;
  Charger(ANumeroArticle);
  return FNumeroArticleCourant != 0;
}

Boolean TGestionCourant_::AccederParRang(TIndexXi* AIndex, Cardinal ARang)
{
  VerifierIndex(AIndex);
  FIndexCourant = AIndex;
  Charger(AIndex->NumeroAuRang(ARang));
  return FNumeroArticleCourant != 0;
}

Boolean TGestionCourant_::AccederAuPremier(TIndexXi* AIndex)
{
  return AccederParRang(AIndex, 1);
}

Boolean TGestionCourant_::AccederAuDernier(TIndexXi* AIndex)
{
  VerifierIndex(AIndex);
  // The index's own count: a filtered index holds fewer entries than the
  // table has articles.
  return AccederParRang(AIndex, static_cast<Cardinal>(AIndex->Nombre()));
}

Boolean TGestionCourant_::Avancer(TIndexXi* AIndex)
{
  VerifierIndex(AIndex);
  return AccederParRang(AIndex, AIndex->RangDe(FNumeroArticleCourant) + 1);
}

Boolean TGestionCourant_::Reculer(TIndexXi* AIndex)
{
  VerifierIndex(AIndex);
  const Cardinal rang = AIndex->RangDe(FNumeroArticleCourant);
  return AccederParRang(AIndex, rang == 0 ? static_cast<Cardinal>(AIndex->Nombre()) : rang - 1);
}

Cardinal TGestionCourant_::Chercher(TIndexComparaison_* AIndex)
{
  VerifierIndex(AIndex);
  XI_VERIFIE(FPointeurFenetre, "a current-article manager has its window");
  Boolean trouve = false;
  const Integer rang = AIndex->Chercher(FPointeurFenetre, 0, trouve);
  FIndexCourant = AIndex;
  Charger(AIndex->NumeroAuRang(static_cast<Cardinal>(rang)));
  return static_cast<Cardinal>(rang);
}

Cardinal TGestionCourant_::CreerEtAcceder()
{
  XI_VERIFIE(FPointeurFenetre, "a current-article manager has its window");
  const Cardinal numero = FXi->AjouterArticle(FPointeurFenetre);
  if (numero != 0)
  {
    FIndexCourant = nullptr;
    FNumeroArticleCourant = numero;
  }
  return numero;
}

Boolean TGestionCourant_::AnnulerModifications()
{
  FIndexCourant = nullptr;
  Charger(FNumeroArticleCourant);
  return FNumeroArticleCourant != 0;
}

void TGestionCourant_::Sauver()
{
  FPileSauvegarde.Add(FNumeroArticleCourant);
}

Boolean TGestionCourant_::Restaurer()
{
  if (FPileSauvegarde.FCount == 0)
    return false;
  FIndexCourant = nullptr;
  Charger(FPileSauvegarde.Remove());
  return FNumeroArticleCourant != 0;
}

Boolean TGestionCourant_::NonModifie() const
{
  if (!OptionsLibrairies.xi.verifximodifie || FNumeroArticleCourant == 0)
    return true;
  const TArticleXi_* article = FXi->TrouverArticle(FNumeroArticleCourant);
  if (!article || !FPointeurFenetre)
    return false;
  const void* contenu = FXi->ContenuArticle(article);
  if (!FXi->InfosArticle().Manage)
    return std::memcmp(FPointeurFenetre, contenu, static_cast<std::size_t>(FXi->InfosArticle().TailleContenu)) == 0;
  // Two copies of a string never share their bytes: a content with managed
  // parts is compared field by field (texts through their comparer).
  const TInfosChamps* infos = FXi->GetInfosChamps();
  return !infos || infos->CompareContenus(FPointeurFenetre, contenu).empty();
}
