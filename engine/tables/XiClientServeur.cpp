#include "engine/tables/XiClientServeur.h"

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/OptionsLibrairies.h"

#include <algorithm>
#include <cstring>

namespace {
// A temporary record of a table, given back on every path.
class TTamponTemporaire
{
public:
  explicit TTamponTemporaire(TXi* ATable) : FTable(ATable), FContenu(ATable->AllouerTampon(true)) {}
  ~TTamponTemporaire() { FTable->LibererTampon(FContenu, true); }
  TTamponTemporaire(const TTamponTemporaire&) = delete;
  TTamponTemporaire& operator=(const TTamponTemporaire&) = delete;

  void* Contenu() const { return FContenu; }

private:
  TXi* FTable;
  void* FContenu;
};

Cardinal LireCardinal(const void* AContenu, Integer AOffset)
{
  Cardinal v;
  std::memcpy(&v, static_cast<const Byte*>(AContenu) + AOffset, sizeof(v));
  return v;
}

void EcrireCardinal(void* AContenu, Integer AOffset, Cardinal AValeur)
{
  std::memcpy(static_cast<Byte*>(AContenu) + AOffset, &AValeur, sizeof(AValeur));
}

Boolean EstCardinal32(const TInfoChamp* AChamp)
{
  const TTypeInfo* t = AChamp->GetTypeInfo();
  return t && t->Genre == TypeGenre::tkInteger && t->Ordinal == TypeOrdinal::otULong && AChamp->Size() == 4;
}

// A reference field holds a 32-bit number, signed or not.
Boolean EstChampReference(const TInfoChamp* AChamp)
{
  const TTypeInfo* t = AChamp->GetTypeInfo();
  return t && t->Genre == TypeGenre::tkInteger && AChamp->Size() == 4;
}

String MessageReferencementInvalide(const TReferencements& AReferencements)
{
  String message = RS_ErreurReferencement;
  if (OptionsLibrairies.debug && !AReferencements.empty())
  {
    message += u" :";
    for (std::size_t i = 0; i < AReferencements.size(); ++i)
      message += (i == 0 ? u" " : u", ") + AReferencements[i]->ToString();
  }
  return message;
}

String MessageCreationImpossible(const TXiClientServeur_* ATable)
{
  String message = RS_ErreurCreation;
  if (OptionsLibrairies.debug && ATable)
    message += u"\n\r" + ATable->ClassName();
  return message;
}

void AjouterSansDoublon(TXiClientServeurDynArray& ATables, TXiClientServeur_* ATable)
{
  if (ATable && std::find(ATables.begin(), ATables.end(), ATable) == ATables.end())
    ATables.push_back(ATable);
}
} // namespace

// --- Exceptions ---

EExceptionReferencementInvalide::EExceptionReferencementInvalide(TReferencements AReferencements)
  : EOperationImpossibleCS(MessageReferencementInvalide(AReferencements)),
    FReferencementsInvalides(std::move(AReferencements))
{
}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
  TXiClientServeur_* ATable, const TReferencements& AInverses, Cardinal ANumeroArticle)
  : EOperationImpossibleCS(String(RS_SuppressionArticleReference)), FTable(ATable), FNumeroArticle(ANumeroArticle)
{
  if (!OptionsLibrairies.debug || AInverses.empty())
    return;
  String message = RS_SuppressionArticleReference;
  message += u" :";
  for (TReferencement* r : AInverses)
  {
    const TypeListeCardinal numeros = r->ListeNumerosReferencant(ATable, ANumeroArticle, true);
    if (numeros.Count() == 0)
      continue;
    message += (FReferencementsInverses.empty() ? u" " : u", ") + r->ToStringAvecNumeros(numeros);
    FReferencementsInverses.push_back(r);
  }
  SetMessage(std::move(message));
}

EExceptionSuppressionImpossible::EExceptionSuppressionImpossible()
  : EOperationImpossibleCS(String(RS_SuppressionImpossible))
{
}

EExceptionModificationImpossible::EExceptionModificationImpossible()
  : EOperationImpossibleCS(String(RS_ErreurModification))
{
}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXiClientServeur_* ATable)
  : EOperationImpossibleCS(MessageCreationImpossible(ATable))
{
}

EExceptionModificationIdent::EExceptionModificationIdent()
  : Exception(String(RS_ModificationChampProtege) + u" (ident)")
{
}

// --- Forbidden values ---

TListeValInterdites::~TListeValInterdites()
{
  // Freed one by one rather than recursively: a chain may be long.
  TListeValInterdites* suivant = FNext;
  FNext = nullptr;
  while (suivant)
  {
    TListeValInterdites* n = suivant;
    suivant = n->FNext;
    n->FNext = nullptr;
    Liberer(n);
  }
}

Boolean TListeValInterdites::Contient(const TListeValInterdites* AListe, Cardinal AValeur)
{
  for (const TListeValInterdites* p = AListe; p; p = p->FNext)
    if (p->FValeur == AValeur)
      return true;
  return false;
}

// --- Kinds to tables ---

void TAssocParGenreValeurEtTable::Declarer(const TTypeInfo* AEnumeration, Integer AValeur, TXiClientServeur_* ATable)
{
  XI_VERIFIE(AEnumeration && AEnumeration->MinValue >= 0 && AEnumeration->MaxValue >= AEnumeration->MinValue,
             "a kind enumeration has ordinal values from 0");
  if (AValeur < AEnumeration->MinValue || AValeur > AEnumeration->MaxValue)
    LeverErreurEtendue();
  TXiClientServeurDynArray& tables = FAssoc[AEnumeration];
  if (tables.empty())
    tables.assign(static_cast<std::size_t>(AEnumeration->MaxValue + 1), nullptr);
  tables[static_cast<std::size_t>(AValeur)] = ATable;
}

TXiClientServeurDynArray TAssocParGenreValeurEtTable::TablesDeGenre(const TTypeInfo* AEnumeration) const
{
  const auto i = FAssoc.find(AEnumeration);
  return i == FAssoc.end() ? TXiClientServeurDynArray() : i->second;
}

TXiClientServeur_* TAssocParGenreValeurEtTable::TableDuGenre(const TTypeInfo* AEnumeration, Integer AValeur) const
{
  const auto i = FAssoc.find(AEnumeration);
  if (i == FAssoc.end() || AValeur < 0 || static_cast<std::size_t>(AValeur) >= i->second.size())
    return nullptr;
  return i->second[static_cast<std::size_t>(AValeur)];
}

// --- TReferencement ---

Cardinal TReferencement::Valeur(const void* AContenu) const
{
  return LireCardinal(AContenu, FChamp->Offset());
}

Boolean TReferencement::EstAutoReference()
{
  const TXiClientServeurDynArray tables = TablesDestination();
  return std::find(tables.begin(), tables.end(), FOwner) != tables.end();
}

void TReferencement::DeclarerDansDestinations()
{
  TXiClientServeurDynArray tables;
  for (TXiClientServeur_* t : TablesDestination())
    AjouterSansDoublon(tables, t);
  for (TXiClientServeur_* t : tables)
    t->AjouterReferencementInverse(this);
}

Boolean TReferencement::MemeReference(const void* AContenu1, const void* AContenu2)
{
  return Valeur(AContenu1) == Valeur(AContenu2);
}

String TReferencement::ToStringAvecNumeros(const TypeListeCardinal& ANumeros) const
{
  String texte = ToString() + u"[";
  for (Integer i = 0; i < ANumeros.Count(); ++i)
  {
    if (i > 0)
      texte += u", ";
    texte += IntToStr(ANumeros.GetVal(i));
  }
  return texte + u"]";
}

// --- TImplReferencement ---

Boolean TImplReferencement::EstValide(const void* AContenu)
{
  TXiClientServeur_* dest = TableDestination(AContenu);
  if (!dest)
    return true;
  const Cardinal v = Valeur(AContenu);
  if (v == 0)
    return FNullAutorise || FOwner->ReferencesSuspendues();
  Cardinal n;
  if (FParIdent)
  {
    n = dest->NumeroDepuisIdent(v);
    if (n == 0)
      return false;
  }
  else
  {
    n = v;
    if (!dest->ArticleExiste(n))
      return false;
  }
  return !TListeValInterdites::Contient(ValeursInterdites(AContenu), n);
}

Cardinal TImplReferencement::NumeroReference(const void* AContenu)
{
  const Cardinal v = Valeur(AContenu);
  if (!FParIdent)
    return v;
  TXiClientServeur_* dest = TableDestination(AContenu);
  return dest ? dest->NumeroDepuisIdent(v) : 0;
}

void TImplReferencement::TraduireReference(void* AContenu, TFonctionTraductionReference AFonction, void* AData)
{
  TXiClientServeur_* dest = TableDestination(AContenu);
  if (!dest)
    return;
  Cardinal v = Valeur(AContenu);
  if (FParIdent)
    v = dest->NumeroDepuisIdent(v);
  EcrireCardinal(AContenu, FChamp->Offset(), AFonction(AData, dest, v, FParIdent));
}

String TImplReferencement::ToString() const
{
  String texte = (FOwner ? FOwner->ClassName() : String(u"NIL")) + u" : ";
  if (FParIdent || FNullAutorise)
  {
    String drapeaux;
    if (FParIdent)
      drapeaux = u"par_ident";
    if (FNullAutorise)
      drapeaux += drapeaux.empty() ? u"null_ok" : u", null_ok";
    texte += u"(" + drapeaux + u") ";
  }
  return texte + FChamp->NomChamp() + u" -> " + DescriptionDestination();
}

void TImplReferencement::PreparerIndexRecherche(TTableauOuvert<TInfoChamp*> AChamps)
{
  FNbChamps = static_cast<Integer>(AChamps.size());
  FIndexRecherche_ = ChercherIndexSurChamps(FOwner, AChamps);
  if (!FIndexRecherche_)
    FIndexRecherche_ = CreerIndexInterne(FOwner, TComparateurChamps::CreerDepuisInfosChamps(AChamps));
}

Boolean TImplReferencement::PreparerCle(TXiClientServeur_* ATableDest, Cardinal ANumero, Boolean AIgnorerAutoreference,
                                        Cardinal& AValeur, Cardinal& AExclu) const
{
  AExclu = AIgnorerAutoreference && ATableDest == FOwner ? ANumero : 0;
  AValeur = ANumero;
  if (FParIdent && ANumero != 0)
  {
    AValeur = ATableDest->IdentDepuisNumero(ANumero);
    // An article without ident cannot be referenced by ident: searching
    // for 0 would find the null references instead.
    if (AValeur == 0)
      return false;
  }
  return true;
}

void TImplReferencement::Rechercher(Integer AGenre, Cardinal AValeur, Cardinal AExclu, TypeListeCardinal& AResultat)
{
  TTamponTemporaire cle(FOwner);
  if (AGenre >= 0)
    *(static_cast<Byte*>(cle.Contenu()) +
      static_cast<const TReferencementParGenre*>(this)->ChampGenre()->Offset()) = static_cast<Byte>(AGenre);
  EcrireCardinal(cle.Contenu(), FChamp->Offset(), AValeur);
  for (Cardinal n : FIndexRecherche_->ChercherNumeros(cle.Contenu(), FNbChamps))
    if (n != AExclu || AExclu == 0)
      AResultat.Append(n);
}

// --- TReferencementSimple ---

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                                           Boolean ANullAutorise, Boolean AParIdent)
  : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FTableDest(ATableDest)
{
  PreparerIndexRecherche({AChamp});
}

TReferencementSimple::~TReferencementSimple()
{
  Liberer(FValsInterdites);
}

TXiClientServeur_* TReferencementSimple::TableDestination(const void*)
{
  return FTableDest;
}

TXiClientServeurDynArray TReferencementSimple::TablesDestination()
{
  return FTableDest ? TXiClientServeurDynArray{FTableDest} : TXiClientServeurDynArray();
}

TypeListeCardinal TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                                                Boolean AIgnorerAutoreference)
{
  TypeListeCardinal resultat;
  Cardinal valeur;
  Cardinal exclu;
  if (ATableDest && ATableDest == FTableDest &&
      PreparerCle(ATableDest, ANumeroArticle, AIgnorerAutoreference, valeur, exclu))
    Rechercher(-1, valeur, exclu, resultat);
  return resultat;
}

const TListeValInterdites* TReferencementSimple::ValeursInterdites(const void*)
{
  return FValsInterdites;
}

String TReferencementSimple::DescriptionDestination() const
{
  return FTableDest ? FTableDest->ClassName() : String(u"NIL");
}

void TReferencementSimple::AjouterValeurInterdite(Cardinal AValeur)
{
  FValsInterdites = Creer<TListeValInterdites>(AValeur, FValsInterdites);
}

void TReferencementSimple::OublierDestination(TXiClientServeur_* ATable)
{
  if (FTableDest == ATable)
    FTableDest = nullptr;
}

// --- TReferencementParGenre ---

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                                               const TTypeInfo* ATypeInfoChampGenre, TXiClientServeurDynArray ATables,
                                               Boolean ANullAutorise, Boolean AParIdent)
  : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FMaxValGenre(static_cast<Integer>(ATables.size())),
    FChampGenre(AChampGenre), FTypeInfoChampGenre(ATypeInfoChampGenre), FTables(std::move(ATables)),
    FValsInterdites(FTables.size(), nullptr)
{
  PreparerIndexRecherche({AChampGenre, AChamp});
}

TReferencementParGenre::~TReferencementParGenre()
{
  for (TListeValInterdites* l : FValsInterdites)
    Liberer(l);
}

Integer TReferencementParGenre::Genre(const void* AContenu) const
{
  return *(static_cast<const Byte*>(AContenu) + FChampGenre->Offset());
}

TXiClientServeur_* TReferencementParGenre::TableDestination(const void* AContenu)
{
  const Integer g = Genre(AContenu);
  return g < FMaxValGenre ? FTables[static_cast<std::size_t>(g)] : nullptr;
}

TXiClientServeurDynArray TReferencementParGenre::TablesDestination()
{
  return FTables;
}

Boolean TReferencementParGenre::MemeReference(const void* AContenu1, const void* AContenu2)
{
  return Valeur(AContenu1) == Valeur(AContenu2) && Genre(AContenu1) == Genre(AContenu2);
}

TypeListeCardinal TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* ATableDest,
                                                                  Cardinal ANumeroArticle,
                                                                  Boolean AIgnorerAutoreference)
{
  TypeListeCardinal resultat;
  Cardinal valeur;
  Cardinal exclu;
  if (!ATableDest || !PreparerCle(ATableDest, ANumeroArticle, AIgnorerAutoreference, valeur, exclu))
    return resultat;
  for (Integer g = 0; g < FMaxValGenre; ++g)
    if (FTables[static_cast<std::size_t>(g)] == ATableDest)
      Rechercher(g, valeur, exclu, resultat);
  return resultat;
}

const TListeValInterdites* TReferencementParGenre::ValeursInterdites(const void* AContenu)
{
  const Integer g = Genre(AContenu);
  return g < FMaxValGenre ? FValsInterdites[static_cast<std::size_t>(g)] : nullptr;
}

String TReferencementParGenre::DescriptionDestination() const
{
  return u"Table du genre " + FChampGenre->NomChamp();
}

void TReferencementParGenre::AjouterValeurInterdite(Integer AGenre, Cardinal AValeur)
{
  if (AGenre < 0 || AGenre >= FMaxValGenre)
    LeverErreurEtendue();
  TListeValInterdites*& tete = FValsInterdites[static_cast<std::size_t>(AGenre)];
  tete = Creer<TListeValInterdites>(AValeur, tete);
}

void TReferencementParGenre::OublierDestination(TXiClientServeur_* ATable)
{
  std::replace(FTables.begin(), FTables.end(), ATable, static_cast<TXiClientServeur_*>(nullptr));
}

// --- TXiClientServeur_ ---

TXiClientServeur_::TXiClientServeur_(TClasseArticleXi AClasseArticle)
  : TXiCourant(AClasseArticle), FClasseArticle(AClasseArticle)
{
  if (TInfoChamp* c = TInfosChamps::GetInfoChamp(GetInfosChamps(), u"ident"); c && EstCardinal32(c))
  {
    FInfoChampIdent = c;
    FOffsetIdent = c->Offset();
  }
}

TXiClientServeur_::~TXiClientServeur_()
{
  // The other tables keep no pointer to this one or its declarations.
  for (TReferencement* r : FReferencementsInverses)
    if (r->Owner() != this)
      r->OublierDestination(this);
  for (TReferencement* r : FReferencements)
    for (TXiClientServeur_* t : r->TablesDestination())
      if (t && t != this)
        std::erase(t->FReferencementsInverses, r);
  for (TReferencement* r : FReferencements)
    Liberer(r);
  FReferencements.clear();
  FReferencementsInverses.clear();
  FGestionnaire.Vider();
}

void TXiClientServeur_::AfterConstruction()
{
  inherited::AfterConstruction();
  switch (ModeIndexIdent())
  {
  case modeUnique:
    FIndexIdent = CreerIndexIdent(true);
    break;
  case modeNonUnique:
    FIndexIdent = CreerIndexIdent(false);
    break;
  default:
    FIndexIdent = nullptr;
  }
}

Boolean TXiClientServeur_::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IXiClientServeur>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TXiClientServeur_::DeclarerReferencements()
{
}

void TXiClientServeur_::ApresChargementTable()
{
}

TIndexComparaison_* TXiClientServeur_::CreerIndexIdent(Boolean AUnique)
{
  if (!FInfoChampIdent)
    return nullptr;
  Possede<TObject> objetFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(this, u"", AUnique, objetFiltre, filtre);
  return ::Creer<TIndexComparaison_>(this, std::move(objetFiltre), filtre,
                                     TComparateurChamps::CreerDepuisInfosChamps({FInfoChampIdent}));
}

TypeModeIndexation TXiClientServeur_::ModeIndexIdent()
{
  return modeUnique;
}

// --- Transaction state ---

TEtatXi* TXiClientServeur_::CreerEtat() const
{
  return ::Creer<TEtatXiClientServeur>();
}

void TXiClientServeur_::SauverEtat(TEtatXi& AEtat) const
{
  inherited::SauverEtat(AEtat);
  XI_ASSERT(AEtat.InheritsFrom(&TEtatXiClientServeur::InfoClasse), "a client/server table's snapshot");
  static_cast<TEtatXiClientServeur&>(AEtat).CompteurIdent = FCompteurIdent;
}

void TXiClientServeur_::CopierEtat(const TEtatXi& ASource)
{
  inherited::CopierEtat(ASource);
  XI_ASSERT(ASource.InheritsFrom(&TEtatXiClientServeur::InfoClasse), "a client/server table's snapshot");
  FCompteurIdent = static_cast<const TEtatXiClientServeur&>(ASource).CompteurIdent;
}

// --- Idents ---

Cardinal TXiClientServeur_::NouvelIdent()
{
  // The counter belongs to the level's snapshot: the level must be real
  // before it changes, so that a rollback restores it.
  ConcretiserTransaction();
  return ++FCompteurIdent;
}

void TXiClientServeur_::DefinirDernierIdent(Cardinal AIdent)
{
  ConcretiserTransaction();
  FCompteurIdent = AIdent;
}

Cardinal TXiClientServeur_::IdentDuContenu(const void* AContenu) const
{
  return FIndexIdent ? LireCardinal(AContenu, FOffsetIdent) : 0;
}

void TXiClientServeur_::DefinirIdentContenu(void* AContenu, Cardinal AIdent) const
{
  if (FIndexIdent)
    EcrireCardinal(AContenu, FOffsetIdent, AIdent);
}

Cardinal TXiClientServeur_::NumeroDepuisIdent(Cardinal AIdent)
{
  if (!FIndexIdent || AIdent == 0)
    return 0;
  // The index reads nothing but the ident of the key: a zeroed block on the
  // stack does, without a record made and released per lookup.
  constexpr std::size_t cTailleCle = 512;
  const auto taille = static_cast<std::size_t>(InfosArticle().TailleContenu);
  if (taille <= cTailleCle && static_cast<std::size_t>(FOffsetIdent) + sizeof(Cardinal) <= taille)
  {
    alignas(16) Byte cle[cTailleCle];
    std::memset(cle, 0, taille);
    EcrireCardinal(cle, FOffsetIdent, AIdent);
    return FIndexIdent->ChercherNumero(cle, 1);
  }
  TTamponTemporaire cle(this);
  EcrireCardinal(cle.Contenu(), FOffsetIdent, AIdent);
  return FIndexIdent->ChercherNumero(cle.Contenu(), 1);
}

Cardinal TXiClientServeur_::IdentDepuisNumero(Cardinal ANumero) const
{
  if (!FIndexIdent)
    return 0;
  const TArticleXi_* a = TrouverArticle(ANumero);
  return a ? LireCardinal(ContenuArticle(a), FOffsetIdent) : 0;
}

Cardinal TXiClientServeur_::NumeroDepuisIdentVerifie(Cardinal AIdent)
{
  if (AIdent == 0)
    return 0;
  const Cardinal n = NumeroDepuisIdent(AIdent);
  if (n == 0)
    throw EExceptionArticleInexistant(this, AIdent);
  return n;
}

Cardinal TXiClientServeur_::IdentDepuisNumeroVerifie(Cardinal ANumero)
{
  if (ANumero == 0)
    return 0;
  const Cardinal ident = IdentDepuisNumero(ANumero);
  if (ident == 0)
    throw EExceptionArticleInexistant(this, ANumero);
  return ident;
}

TCardinalDynArray TXiClientServeur_::NumerosOrdreIdent()
{
  return FIndexIdent ? FIndexIdent->Numeros() : GetNumerosArticles();
}

// --- Checked changes ---

Cardinal TXiClientServeur_::Creer(void* AContenu)
{
  VerifierReferencements(AContenu);
  if (FGestionnaire)
  {
    // Nothing created is a refusal, not a success numbered 0.
    const Cardinal n = FGestionnaire->CreerArticle(AContenu);
    if (n == 0)
      throw EExceptionCreationImpossible(this);
    return n;
  }
  if (!FIndexIdent)
  {
    const Cardinal n = AjouterArticle(AContenu);
    if (n == 0)
      throw EExceptionCreationImpossible(this);
    return n;
  }
  const Cardinal ancienIdent = IdentDuContenu(AContenu);
  const Cardinal ident = NouvelIdent();
  DefinirIdentContenu(AContenu, ident);
  // Gives the ident back and the record its former one.
  auto rendreIdent = [&] {
    if (FCompteurIdent == ident)
      FCompteurIdent = ident - 1;
    DefinirIdentContenu(AContenu, ancienIdent);
  };
  Cardinal n;
  try
  {
    n = AjouterArticle(AContenu);
  }
  catch (...)
  {
    rendreIdent();
    throw;
  }
  if (n == 0)
  {
    rendreIdent();
    throw EExceptionCreationImpossible(this);
  }
  return n;
}

void TXiClientServeur_::Modifier(Cardinal ANumero, const void* AContenu)
{
  const TArticleXi_* article = TrouverArticle(ANumero);
  if (!article)
    throw EExceptionArticleInexistant(this, ANumero);
  const void* stocke = ContenuArticle(article);
  TReferencements invalides;
  for (TReferencement* r : FReferencements)
    if (!r->MemeReference(AContenu, stocke) && !r->EstValide(AContenu))
      invalides.push_back(r);
  if (!invalides.empty())
    throw EExceptionReferencementInvalide(std::move(invalides));
  if (IdentDepuisNumero(ANumero) != IdentDuContenu(AContenu))
    throw EExceptionModificationIdent();
  if (FGestionnaire)
    FGestionnaire->ModifierArticle(ANumero, AContenu);
  else if (!ModifierContenu(ANumero, AContenu))
    throw EExceptionModificationImpossible();
}

void TXiClientServeur_::Supprimer(Cardinal ANumero)
{
  if (ANumero != 0 && EstReference(ANumero))
    throw EExceptionReferencementArticleSurSuppression(this, FReferencementsInverses, ANumero);
  if (FGestionnaire)
    FGestionnaire->SupprimerArticle(ANumero);
  else if (!SupprimerArticle(ANumero))
  {
    // The article is still there when a hook refused: say so, not that it is missing.
    if (DernierStatut() == cStatutXiSuppressionRefusee)
      throw EExceptionSuppressionImpossible();
    throw EExceptionArticleInexistant(this, ANumero);
  }
}

// --- Declaring referencing ---

void TXiClientServeur_::LeverChampInvalide(StringView ANomChamp)
{
  throw Exception(String(RS_ReferenceChampInvalide) + String(ANomChamp));
}

void TXiClientServeur_::LeverNonDeclare(StringView ANomChamp)
{
  throw Exception(String(RS_ReferencementNonDeclare) + String(ANomChamp));
}

TInfoChamp* TXiClientServeur_::ChampReference(StringView ANomChamp)
{
  TInfoChamp* c = TInfosChamps::GetInfoChamp(GetInfosChamps(), ANomChamp);
  if (!c || !EstChampReference(c))
    LeverChampInvalide(ANomChamp);
  return c;
}

void TXiClientServeur_::AjouterReferencement(TReferencement* AReferencement)
{
  FReferencements.push_back(AReferencement);
  AReferencement->DeclarerDansDestinations();
}

void TXiClientServeur_::AjouterReferencementInverse(TReferencement* AReferencement)
{
  FReferencementsInverses.push_back(AReferencement);
}

void TXiClientServeur_::ReferencerChamps(StringView ANomChamp, TXiClientServeur_* ATableDest, Boolean ANullAutorise,
                                         Boolean AParIdent)
{
  const TInfoChampDynArray champs = GetInfosChamps() ? GetInfosChamps()->GetChamps(ANomChamp) : TInfoChampDynArray();
  TInfoChampDynArray valides;
  for (TInfoChamp* c : champs)
    if (c)
    {
      if (!EstChampReference(c))
        LeverChampInvalide(c->NomChamp());
      valides.push_back(c);
    }
  if (valides.empty())
    LeverChampInvalide(ANomChamp);
  for (TInfoChamp* c : valides)
    AjouterReferencement(::Creer<TReferencementSimple>(this, c, ATableDest, ANullAutorise, AParIdent));
}

void TXiClientServeur_::Referencer(StringView ANomChamp, TXiClientServeur_* ATableDest, Boolean ANullAutorise)
{
  ReferencerChamps(ANomChamp, ATableDest, ANullAutorise, false);
}

void TXiClientServeur_::ReferencerParIdent(StringView ANomChamp, TXiClientServeur_* ATableDest, Boolean ANullAutorise)
{
  ReferencerChamps(ANomChamp, ATableDest, ANullAutorise, true);
}

void TXiClientServeur_::ReferencerParGenre(const TTypeInfo* AInfos, Boolean AParIdent, Boolean ANullAutorise,
                                           StringView ANomChampGenre, StringView ANomChamp)
{
  TInfoChamp* genre = TInfosChamps::GetInfoChamp(GetInfosChamps(), ANomChampGenre);
  if (!genre || genre->Size() != 1)
    LeverChampInvalide(ANomChampGenre);
  const TInfoChampDynArray champs = GetInfosChamps()->GetChamps(ANomChamp);
  TInfoChampDynArray valides;
  for (TInfoChamp* c : champs)
    if (c)
    {
      if (!EstChampReference(c))
        LeverChampInvalide(c->NomChamp());
      valides.push_back(c);
    }
  if (valides.empty())
    LeverChampInvalide(ANomChamp);
  const TXiClientServeurDynArray tables = FAssocParGenre ? FAssocParGenre->TablesDeGenre(AInfos)
                                                         : TXiClientServeurDynArray();
  for (TInfoChamp* c : valides)
    AjouterReferencement(::Creer<TReferencementParGenre>(this, c, genre, AInfos, tables, ANullAutorise, AParIdent));
}

void TXiClientServeur_::InterdireValeur(StringView ANomChamp, Cardinal AVal)
{
  TInfoChamp* c = TInfosChamps::GetInfoChamp(GetInfosChamps(), ANomChamp);
  if (!c)
    LeverChampInvalide(ANomChamp);
  for (TReferencement* r : FReferencements)
    if (r->Champ() == c && r->InheritsFrom(&TReferencementSimple::InfoClasse))
    {
      static_cast<TReferencementSimple*>(r)->AjouterValeurInterdite(AVal);
      return;
    }
  LeverNonDeclare(ANomChamp);
}

void TXiClientServeur_::InterdireValeurParGenre(StringView ANomChamp, Integer AGenre, Cardinal AVal)
{
  TInfoChamp* c = TInfosChamps::GetInfoChamp(GetInfosChamps(), ANomChamp);
  if (!c)
    LeverChampInvalide(ANomChamp);
  for (TReferencement* r : FReferencements)
    if (r->Champ() == c && r->InheritsFrom(&TReferencementParGenre::InfoClasse))
    {
      static_cast<TReferencementParGenre*>(r)->AjouterValeurInterdite(AGenre, AVal);
      return;
    }
  LeverNonDeclare(ANomChamp);
}

// --- Questions about references ---

TReferencements TXiClientServeur_::ReferencementsInvalides(const void* AContenu)
{
  TReferencements invalides;
  for (TReferencement* r : FReferencements)
    if (!r->EstValide(AContenu))
      invalides.push_back(r);
  return invalides;
}

void TXiClientServeur_::VerifierReferencements(const void* AContenu)
{
  TReferencements invalides = ReferencementsInvalides(AContenu);
  if (!invalides.empty())
    throw EExceptionReferencementInvalide(std::move(invalides));
}

Boolean TXiClientServeur_::ReferencesValides(Cardinal ANumero)
{
  const TArticleXi_* a = TrouverArticle(ANumero);
  if (!a)
    return false;
  for (TReferencement* r : FReferencements)
    if (!r->EstValide(ContenuArticle(a)))
      return false;
  return true;
}

Boolean TXiClientServeur_::EstReference(Cardinal ANumero)
{
  for (TReferencement* r : FReferencementsInverses)
    if (r->ListeNumerosReferencant(this, ANumero, true).Count() > 0)
      return true;
  return false;
}

Boolean TXiClientServeur_::EstReferencePar(Cardinal ANumero, TXiClientServeur_* ATable)
{
  for (TReferencement* r : FReferencementsInverses)
    if (r->Owner() == ATable && r->ListeNumerosReferencant(this, ANumero, true).Count() > 0)
      return true;
  return false;
}

Boolean TXiClientServeur_::EstReferenceParTables(Cardinal ANumero, const TXiClientServeurDynArray& ATables)
{
  for (TXiClientServeur_* t : ATables)
    if (EstReferencePar(ANumero, t))
      return true;
  return false;
}

Integer TXiClientServeur_::NombreReferences(Cardinal ANumero)
{
  Integer total = 0;
  for (TReferencement* r : FReferencementsInverses)
    total += r->ListeNumerosReferencant(this, ANumero, true).Count();
  return total;
}

TypeListeCardinal TXiClientServeur_::NumerosReferencantDansTable(Cardinal ANumero, TXiClientServeur_* ATable)
{
  TypeListeCardinal numeros;
  for (TReferencement* r : FReferencementsInverses)
    if (r->Owner() == ATable)
      numeros.Append(r->ListeNumerosReferencant(this, ANumero, false));
  return numeros;
}

std::vector<std::pair<TXiClientServeur_*, Cardinal>> TXiClientServeur_::ArticlesReferences(Cardinal ANumero)
{
  std::vector<std::pair<TXiClientServeur_*, Cardinal>> paires;
  const TArticleXi_* a = TrouverArticle(ANumero);
  if (!a)
    return paires;
  const void* contenu = ContenuArticle(a);
  for (TReferencement* r : FReferencements)
  {
    TXiClientServeur_* dest = r->TableDestination(contenu);
    const Cardinal n = dest ? r->NumeroReference(contenu) : 0;
    if (dest && n != 0)
      paires.emplace_back(dest, n);
  }
  return paires;
}

TXiClientServeurDynArray TXiClientServeur_::TablesReferencantes() const
{
  TXiClientServeurDynArray tables;
  for (TReferencement* r : FReferencementsInverses)
    tables.push_back(r->Owner());
  return tables;
}

void TXiClientServeur_::TraduireReferences(void* AContenu, Boolean AVerifier, TFonctionTraductionReference AFonction,
                                           void* AData)
{
  if (AVerifier)
    VerifierReferencements(AContenu);
  for (TReferencement* r : FReferencements)
    r->TraduireReference(AContenu, AFonction, AData);
}

TInfoChampDynArray TXiClientServeur_::ChampsAutoReferences()
{
  TInfoChampDynArray champs;
  for (TReferencement* r : FReferencements)
    if (r->EstAutoReference())
      champs.push_back(r->Champ());
  return champs;
}

TIndexComparaison_* TXiClientServeur_::PremierIndexUnique()
{
  for (TIndexComparaison_* i : IndexUniques(this))
    if (i != FIndexIdent)
      return i;
  return nullptr;
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueSansAutoReference()
{
  const TInfoChampDynArray autoReferences = ChampsAutoReferences();
  for (TIndexComparaison_* i : IndexUniques(this))
    if (i != FIndexIdent && !ContientUnDesChamps(i->ChampsCle(), autoReferences))
      return i;
  return nullptr;
}

void TXiClientServeur_::SuspendreVerificationReferences(Boolean ASuspendre)
{
  if (ASuspendre == FReferencesSuspendues)
    return;
  FReferencesSuspendues = ASuspendre;
  if (ASuspendre)
    return;
  for (Cardinal n : Numeros())
  {
    TReferencements invalides = ReferencementsInvalides(ContenuArticle(TrouverArticle(n)));
    if (!invalides.empty())
    {
      FReferencesSuspendues = true;
      throw EExceptionReferencementInvalide(std::move(invalides));
    }
  }
}

TXiClientServeur_* TXiClientServeur_::CreerTableDeMemeType()
{
  // A derived class made here would be its parent in disguise.
  if (ClassType() != &TXiClientServeur_::InfoClasse)
    throw EInvalidOperation(u"CreerTableDeMemeType non redéfinie par " + ClassName());
  return ::Creer<TXiClientServeur_>(FClasseArticle);
}
