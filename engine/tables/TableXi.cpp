#include "engine/tables/TableXi.h"

#include "engine/tables/TransactionsXi.h"
#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/OptionsLibrairies.h"

#include <algorithm>
#include <cstring>
#include <limits>

// --- Hooks ---

Boolean THookXi::PeutCreer(Cardinal, const void*)
{
  return true;
}

void THookXi::ApresCreation(Cardinal)
{
}

Boolean THookXi::PeutModifier(Cardinal, const void*, const void*)
{
  return true;
}

void THookXi::ApresModification(Cardinal)
{
}

Boolean THookXi::PeutSupprimer(Cardinal, const void*)
{
  return true;
}

void THookXi::ApresSuppression(Cardinal)
{
}

void THookXi::Vider()
{
}

void THookXi::PreparerAjouts(Integer)
{
}

void THookXi::AnnulerTransaction(TObject*)
{
}

void THookXi::ValiderTransaction(TObject*)
{
}

// --- Exceptions ---

namespace {
String MessageArticleInexistant(const TXi* ATable)
{
  String message = RS_ArticleInexistant;
  if (OptionsLibrairies.debug && ATable)
    return ATable->ClassName() + u" " + message;
  return message;
}
} // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* ATable, Cardinal ANumero)
  : Exception(MessageArticleInexistant(ATable)), FTable(ATable), FNumero(ANumero)
{
}

// --- Iteration ---

Boolean TIterateurNumerosXi::MoveNext()
{
  if (FFini)
    return false;
  const Cardinal max = FTable->NumeroMax();
  const TEnsemble_Transactionnel& libres = FTable->NumerosLibres();
  while (FCourant < max)
  {
    ++FCourant;
    if (FPosLibre < libres.Count() && libres.GetVal(FPosLibre) == FCourant)
    {
      ++FPosLibre;
      continue;
    }
    return true;
  }
  FFini = true;
  FCourant = 0;
  return false;
}

// --- The table ---

TXi::TXi(TClasseArticleXi AClasseArticle)
{
  XI_VERIFIE(AClasseArticle, "a table needs its article class");
  AClasseArticle(FInfosArticle);
  XI_VERIFIE(FInfosArticle.InstanceArticle && FInfosArticle.InstanceContenu && FInfosArticle.Copier &&
               FInfosArticle.Effacer,
             "an article class describes its content whole");
  FAllocateurSauvegardes = CreerPossede<TAllocateurRawObjects>(*FInfosArticle.InstanceArticle, 5,
                                                               FInfosArticle.DestructeurNecessaire);
  FAllocateurArticles = CreerPossede<TAllocateurRawObjects>(*FInfosArticle.InstanceArticle, 10,
                                                            FInfosArticle.DestructeurNecessaire);
  FAllocateurTampons = CreerPossede<TAllocateurRawObjects>(*FInfosArticle.InstanceContenu, 1,
                                                           FInfosArticle.DestructeurNecessaire);
  FSlots = CreerPossede<TListeArticlesXi>();
  FNumerosLibres = CreerPossede<TEnsemble_Transactionnel>();
  // The backup allocator is never emptied while the table lives, so the
  // blank article stays valid to the end.
  FArticleVide = static_cast<TArticleXi_*>(FAllocateurSauvegardes->AllouerObjet());
  FArticleVide->FNumero = 0;
  FArticleVide->FMarqueTransaction = cMarqueArticleValide;
}

TXi::~TXi()
{
  try
  {
    while (EnTransaction())
      TXi::Rollback();
  }
  catch (...)
  {
    XI_VERIFIE(false, "a table's open transactions could not be rolled back at its destruction");
  }
  FIndexCreation.reset();
  while (!FHooks.empty())
  {
    // Taken off first, so that a hook that unregisters itself finds nothing.
    THookXi* hook = FHooks.back();
    FHooks.pop_back();
    Liberer(hook);
  }
  FNumerosLibres.reset();
  FSlots.reset();
  FAllocateurTampons.reset();
  FAllocateurArticles.reset();
  FAllocateurSauvegardes.reset();
}

Cardinal TXi::ProchainNumero() const
{
  if (FNumerosLibres->Count() > 0)
    return FNumerosLibres->GetVal(0);
  return static_cast<Cardinal>(FNbArticles) + 1;
}

void TXi::PlacerArticle(TArticleXi_* AArticle)
{
  const Integer position = static_cast<Integer>(AArticle->FNumero - 1);
  if (FInfosTransaction)
  {
    FInfosTransaction->Crees.push_back(AArticle);
    AArticle->FMarqueTransaction = FInfosTransaction->MarqueCree();
  }
  else
    AArticle->FMarqueTransaction = cMarqueArticleValide;
  try
  {
    if (position < FSlots->Count())
    {
      XI_ASSERT(FSlots->GetVal(position) == nullptr, "a new article's slot is free");
      FSlots->SetVal(position, AArticle);
    }
    else
    {
      XI_ASSERT(position == FSlots->Count(), "a new number lies at most one past the slots");
      FSlots->Append(AArticle);
    }
  }
  catch (...)
  {
    if (FInfosTransaction)
      FInfosTransaction->Crees.pop_back();
    throw;
  }
}

void TXi::LibererArticle(TArticleXi_* AArticle)
{
  TInfosTransaction* niveau = FInfosTransaction;
  if (niveau && AArticle->FMarqueTransaction != niveau->MarqueCree())
  {
    niveau->Supprimes.push_back(AArticle);
    return;
  }
  if (niveau)
  {
    // Mostly the latest created: searched from the end.
    auto it = std::find(niveau->Crees.rbegin(), niveau->Crees.rend(), AArticle);
    XI_VERIFIE(it != niveau->Crees.rend(), "an article created in a level is in its list");
    *it = niveau->Crees.back();
    niveau->Crees.pop_back();
  }
  AArticle->FMarqueTransaction = cMarqueArticleLibere;
  FAllocateurArticles->DetruireObjet(AArticle);
}

void TXi::SauverContenu(TArticleXi_* AArticle)
{
  TInfosTransaction* niveau = FInfosTransaction;
  if (!niveau || niveau->Touche(AArticle))
    return;
  TArticleXi_* copie = static_cast<TArticleXi_*>(FAllocateurSauvegardes->AllouerObjet());
  try
  {
    FInfosArticle.Copier(ContenuArticle(AArticle), ContenuArticle(copie));
    copie->FNumero = AArticle->FNumero;
    copie->FMarqueTransaction = AArticle->FMarqueTransaction;
    niveau->Sauvegardes.push_back({AArticle, copie});
  }
  catch (...)
  {
    FAllocateurSauvegardes->DetruireObjet(copie);
    throw;
  }
  AArticle->FMarqueTransaction = niveau->MarqueSauve();
}

Cardinal TXi::AjouterArticle(const void* AContenu)
{
  const TGardeOperation operation(this);
  FDernierHookRefusant = nullptr;
  const Cardinal numero = ProchainNumero();
  // A hook registered while the loop runs is not asked in it.
  const std::size_t nbHooks = FHooks.size();
  for (std::size_t i = 0; i < nbHooks && i < FHooks.size(); ++i)
    if (!FHooks[i]->PeutCreer(numero, AContenu))
    {
      FDernierHookRefusant = FHooks[i];
      FDernierStatut = cStatutXiCreationRefusee;
      return 0;
    }

  ConcretiserTransaction();
  TArticleXi_* article = static_cast<TArticleXi_*>(FAllocateurArticles->AllouerObjet());
  try
  {
    article->FNumero = numero;
    FInfosArticle.Copier(AContenu, ContenuArticle(article));
    PlacerArticle(article);
  }
  catch (...)
  {
    FAllocateurArticles->DetruireObjet(article);
    throw;
  }
  if (FNumerosLibres->Count() > 0)
  {
    XI_ASSERT(FNumerosLibres->GetVal(0) == numero, "the smallest free number is taken first");
    FNumerosLibres->Delete(0);
  }
  ++FNbArticles;

  const std::size_t nbApres = FHooks.size();
  for (std::size_t i = 0; i < nbApres && i < FHooks.size(); ++i)
    FHooks[i]->ApresCreation(numero);
  FDernierStatut = cStatutXiCree;
  return numero;
}

Boolean TXi::ModifierContenu(Cardinal ANumero, const void* AContenu)
{
  const TGardeOperation operation(this);
  FDernierHookRefusant = nullptr;
  TArticleXi_* article = TrouverArticle(ANumero);
  if (!article)
  {
    FDernierStatut = cStatutXiModificationInexistant;
    return false;
  }
  const std::size_t nbHooks = FHooks.size();
  for (std::size_t i = 0; i < nbHooks && i < FHooks.size(); ++i)
    if (!FHooks[i]->PeutModifier(ANumero, ContenuArticle(article), AContenu))
    {
      FDernierHookRefusant = FHooks[i];
      FDernierStatut = cStatutXiModificationRefusee;
      return false;
    }

  ConcretiserTransaction();
  SauverContenu(article);
  FInfosArticle.Copier(AContenu, ContenuArticle(article));

  const std::size_t nbApres = FHooks.size();
  for (std::size_t i = 0; i < nbApres && i < FHooks.size(); ++i)
    FHooks[i]->ApresModification(ANumero);
  FDernierStatut = cStatutXiFait;
  return true;
}

void TXi::InitialiserContenu(void*)
{
}

Boolean TXi::SupprimerArticle(Cardinal ANumero)
{
  const TGardeOperation operation(this);
  FDernierHookRefusant = nullptr;
  TArticleXi_* article = TrouverArticle(ANumero);
  if (!article)
  {
    FDernierStatut = cStatutXiSuppressionInexistant;
    return false;
  }
  const std::size_t nbHooks = FHooks.size();
  for (std::size_t i = 0; i < nbHooks && i < FHooks.size(); ++i)
    if (!FHooks[i]->PeutSupprimer(ANumero, ContenuArticle(article)))
    {
      // Abandoned: nothing changed, and the caller is told so.
      FDernierHookRefusant = FHooks[i];
      FDernierStatut = cStatutXiSuppressionRefusee;
      return false;
    }

  ConcretiserTransaction();
  const Cardinal max = NumeroMax();
  if (ANumero < max)
    FNumerosLibres->Add(ANumero);
  else
  {
    // The new highest number is the first below that is not free: the free
    // numbers above it go.
    Cardinal suivant = max - 1;
    while (FNumerosLibres->Count() > 0 && FNumerosLibres->GetVal(FNumerosLibres->Count() - 1) == suivant)
    {
      FNumerosLibres->Delete(FNumerosLibres->Count() - 1);
      --suivant;
    }
  }
  FSlots->SetVal(static_cast<Integer>(ANumero - 1), nullptr);
  // Counted before the hooks hear of it, so that the table they may read is
  // whole.
  --FNbArticles;
  LibererArticle(article);

  const TGardeAnnonceLiberations annonce(this);
  const std::size_t nbApres = FHooks.size();
  for (std::size_t i = 0; i < nbApres && i < FHooks.size(); ++i)
    FHooks[i]->ApresSuppression(ANumero);
  FDernierStatut = cStatutXiFait;
  return true;
}

Boolean TXi::ModificationAutorisee(Cardinal)
{
  return true;
}

Boolean TXi::SuppressionAutorisee(Cardinal)
{
  return true;
}

void TXi::PreparerAjouts(Integer ANombre)
{
  if (ANombre <= 0)
    return;
  // New numbers go after the highest one.
  const Int64 slots = static_cast<Int64>(FSlots->Count()) + ANombre;
  FSlots->Reserver(static_cast<Integer>(std::min<Int64>(slots, std::numeric_limits<Integer>::max())));
  const std::size_t nbHooks = FHooks.size();
  for (std::size_t i = 0; i < nbHooks && i < FHooks.size(); ++i)
    FHooks[i]->PreparerAjouts(ANombre);
}

void TXi::Vider()
{
  ConcretiserTransaction();
  const std::size_t nbHooks = FHooks.size();
  for (std::size_t i = 0; i < nbHooks && i < FHooks.size(); ++i)
    FHooks[i]->Vider();

  if (TInfosTransaction* niveau = FInfosTransaction)
  {
    // Each release is recorded: the articles created in this level go at
    // once, the others wait for the level's end.
    ReserverEnPlus(niveau->Supprimes, static_cast<std::size_t>(FNbArticles));
    Boolean creesLiberes = false;
    for (Integer i = FSlots->Count() - 1; i >= 0; --i)
      if (TArticleXi_* article = FSlots->GetVal(i))
      {
        if (article->FMarqueTransaction == niveau->MarqueCree())
        {
          article->FMarqueTransaction = cMarqueArticleLibere;
          creesLiberes = true;
        }
        else
          niveau->Supprimes.push_back(article);
      }
    if (creesLiberes)
      std::erase_if(niveau->Crees, [this](TArticleXi_* a) {
        if (a->FMarqueTransaction != cMarqueArticleLibere)
          return false;
        FAllocateurArticles->DetruireObjet(a);
        return true;
      });
  }
  else
    // Nothing refers to the articles any more: their memory goes at once.
    FAllocateurArticles->Clear();
  FNumerosLibres->Clear();
  FSlots->Clear();
  FNbArticles = 0;
}

void TXi::VerifierArticleExiste(Cardinal ANumero, Boolean AZeroAutorise) const
{
  if (ANumero == 0 && AZeroAutorise)
    return;
  if (!ArticleExiste(ANumero))
    throw EExceptionArticleInexistant(this, ANumero);
}

void TXi::VerifierArticleExiste(const TXi* ATable, Cardinal ANumero, Boolean AZeroAutorise)
{
  if (!ATable)
    throw EExceptionArticleInexistant(nullptr, ANumero);
  ATable->VerifierArticleExiste(ANumero, AZeroAutorise);
}

TArticleXi_* TXi::GetArticle(Cardinal ANumero, Integer AMode) const
{
  if (AMode < cAccesArticleNil || AMode > 3)
    throw ERangeError(Format(RS_ModeAccesArticleInvalide_D, {AMode}));
  if (TArticleXi_* article = TrouverArticle(ANumero))
    return article;
  switch (AMode)
  {
  case cAccesArticleNil:
    return nullptr;
  case cAccesArticleException:
    throw EExceptionArticleInexistant(this, ANumero);
  default:
    return FArticleVide;
  }
}

Boolean TXi::LireArticle(Cardinal ANumero, void* AContenu) const
{
  const TArticleXi_* article = TrouverArticle(ANumero);
  FInfosArticle.Copier(ContenuArticle(article ? article : FArticleVide), AContenu);
  return article != nullptr;
}

TCardinalDynArray TXi::GetNumerosArticles() const
{
  TCardinalDynArray numeros;
  numeros.reserve(static_cast<std::size_t>(FNbArticles));
  for (Cardinal n : Numeros())
    numeros.push_back(n);
  return numeros;
}

TCardinalDynArray TXi::FiltrerNumerosExistants(TTableauOuvert<Cardinal> ANumeros) const
{
  TCardinalDynArray existants;
  existants.reserve(ANumeros.size());
  for (Cardinal n : ANumeros)
    if (ArticleExiste(n))
      existants.push_back(n);
  return existants;
}

TInfoChampDynArray TXi::ChampsModifies(const void* AContenu1, const void* AContenu2)
{
  TInfosChamps* infos = GetInfosChamps();
  if (!infos)
    return {};
  if (!FComparateurTousChamps)
  {
    const TInfoChampDynArray champs = infos->GetListeChamps();
    FComparateurTousChamps = TComparateurChamps::CreerDepuisInfosChamps(champs);
  }
  return FComparateurTousChamps->CompareContenusGaranti_(AContenu1, AContenu2);
}

THookXiDynArray TXi::HooksRefusantCreation(const void* AContenu)
{
  THookXiDynArray refusants;
  const Cardinal numero = ProchainNumero();
  const std::size_t nbHooks = FHooks.size();
  for (std::size_t i = 0; i < nbHooks && i < FHooks.size(); ++i)
    if (!FHooks[i]->PeutCreer(numero, AContenu))
      refusants.push_back(FHooks[i]);
  return refusants;
}

TInfosChamps* TXi::GetInfosChamps()
{
  if (!FInfosChamps && FInfosArticle.TypeRecord)
    FInfosChamps = CreerInfosChamps(FInfosArticle.TypeRecord);
  return FInfosChamps.get();
}

void TXi::AjouterHook(THookXi* AHook)
{
  if (!AHook)
    throw EArgumentException(RS_HookXiNonAssigne);
  if (std::find(FHooks.begin(), FHooks.end(), AHook) != FHooks.end())
    throw EArgumentException(RS_HookXiDejaEnregistre);
  FHooks.push_back(AHook);
}

Boolean TXi::RetirerHook(THookXi* AHook)
{
  auto it = std::find(FHooks.rbegin(), FHooks.rend(), AHook);
  if (it == FHooks.rend())
    return false;
  FHooks.erase(std::next(it).base());
  // The open levels forget it: its object is freed without being handed
  // back, since the hook leaves the table.
  for (TInfosTransaction* niveau = FInfosTransaction; niveau; niveau = niveau->Snapshot->InfosTransaction)
    std::erase_if(niveau->Snapshot->ObjetsHooks, [AHook](const TypeObjetHookXi& o) {
      if (o.Hook != AHook)
        return false;
      Liberer(o.Objet);
      return true;
    });
  if (FDernierHookRefusant == AHook)
    FDernierHookRefusant = nullptr;
  return true;
}

void* TXi::AllouerTampon(Boolean)
{
  return FAllocateurTampons->AllouerObjet();
}

void TXi::LibererTampon(void* ABuffer, Boolean)
{
  FAllocateurTampons->DetruireObjet(ABuffer);
}

// --- Debug dumps ---

namespace {
TByteDynArray TamponDump(TDebugStream& AFlux)
{
  const Cardinal taille = static_cast<Cardinal>(AFlux.GetSize());
  TByteDynArray tampon(8 + static_cast<std::size_t>(taille));
  const Cardinal marqueur = TDbgXi::cMarqueurDump;
  std::memcpy(tampon.data(), &marqueur, 4);
  std::memcpy(tampon.data() + 4, &taille, 4);
  if (taille > 0)
    std::memcpy(tampon.data() + 8, AFlux.Memory(), taille);
  return tampon;
}
} // namespace

TByteDynArray TDbgXi::NomsChamps(TXi* ATable)
{
  try
  {
    TInfosChamps* infos = ATable ? ATable->GetInfosChamps() : nullptr;
    if (!infos)
      return {};
    TDebugStream flux;
    infos->AjouterNomsChamps(&flux, TypeModeFiltreChamps::mfStd);
    return TamponDump(flux);
  }
  catch (...)
  {
    return {};
  }
}

TByteDynArray TDbgXi::ContenusNumeros(TXi* ATable, TTableauOuvert<Cardinal> ANumeros)
{
  try
  {
    TInfosChamps* infos = ATable ? ATable->GetInfosChamps() : nullptr;
    if (!infos)
      return {};
    TDebugStream flux;
    for (Cardinal n : ANumeros)
    {
      flux.AjouterChaine(IntToStr(n));
      if (const TArticleXi_* article = ATable->TrouverArticle(n))
        infos->AjouterStrContenu(ATable->ContenuArticle(article), &flux, TypeModeFiltreChamps::mfStd);
      else
        infos->AjouterContenuInexistant(&flux, TypeModeFiltreChamps::mfStd);
    }
    return TamponDump(flux);
  }
  catch (...)
  {
    return {};
  }
}
