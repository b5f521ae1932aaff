// Typed tables: the table engine works on untyped record contents; every
// table of the program is written against one record type T through this
// thin layer, compiled once per record type, so that call sites pass and get
// T's and never a raw buffer. A table is declared in a few lines:
//
//   class TXiSalles : public TXiClientServeur<TypeSalle>
//   {
//     XI_DECLARER_CLASSE(TXiSalles, TXiClientServeur<TypeSalle>)
//     TXiSalles() { ParNom = DeclarerIndex(true, {u"Nom", u"!Capacite"}); }
//     TIndexComparaison<TypeSalle>* ParNom;
//   };
//
// TXiClientServeur<T> is a table of a base (ident, referencing, current
// article); TXiType<T> a table private to a window or a computation (no
// ident, no referencing, no current-article manager). Every typed operation
// is the untyped one it names, with the record passed as content.
#pragma once

#include "engine/tables/ChampsDerives.h"
#include "engine/tables/CourantXi.h"
#include "engine/tables/IndexXi.h"
#include "engine/tables/InfosChamps.h"
#include "engine/tables/TableXi.h"
#include "engine/tables/XiClientServeur.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Guid.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

XI_DECLARER_RS(RS_IndexAutreTable, u"Index d'une autre table");
XI_DECLARER_RS(RS_ParcoursNonOuvert, u"Parcours non ouvert");
XI_DECLARER_RS(RS_FiltreIndexNonAssigne, u"Filtre d'index non assigné");
XI_DECLARER_RS(RS_MembreCleNonDecrit, u"Erreur lors de la création de l'index : un membre de la clé n'est pas un "
                                      u"champ décrit de l'enregistrement");

// --- The record type of a table ---

// Only its address matters: it tells one record type from another.
template <class T>
inline constexpr Byte cMarqueXiType = 0;

// The identity of IXiType<T>: one fixed GUID whose last eight bytes are
// those of a per-type address, so that a table of one record type never
// answers the query for another.
// Evaluated outside the template: clang 14 leaves an immediate call inside a
// template's body unevaluated and the literal operator undefined at link time.
inline constexpr TGUID cBaseGuidXiType = "{5D3C0E61-7A42-4F0B-9C1D-000000000000}"_guid;

template <class T>
TGUID GuidXiType()
{
  TGUID g = cBaseGuidXiType;
  const auto a = reinterpret_cast<std::uintptr_t>(&cMarqueXiType<T>);
  for (std::size_t i = 0; i < g.D4.size(); ++i)
    g.D4[i] = static_cast<Byte>((static_cast<std::uint64_t>(a) >> (8 * i)) & 0xFF);
  return g;
}

// Answered by every typed table: its record type is T.
template <class T>
struct IXiType : virtual IInterface
{
  static inline const TGUID IID = GuidXiType<T>();
  // Does nothing: the interface itself is the mark.
  virtual void MarquerType() = 0;
};

// --- Indexes, current article, iteration ---

// A comparison index of a table of records T.
template <class T>
class TIndexComparaison : public TIndexComparaison_
{
  XI_DECLARER_CLASSE(TIndexComparaison, TIndexComparaison_)

  using TArticlesIteration = std::vector<TArticle<T>*>;

  using TIndexComparaison_::TIndexComparaison_;
};

// The current-article manager of a table of records T: the window is Contenu.
template <class T>
class TGestionCourant : public TGestionCourant_
{
  XI_DECLARER_CLASSE(TGestionCourant, TGestionCourant_)

  explicit TGestionCourant(TXiCourant* ATable) : TGestionCourant_(ATable) { FPointeurFenetre = &Contenu; }

  T Contenu{};
};

// A walk over an index of a typed table: the untyped walk and the current
// article (nil before the first step, the blank article once the current
// number no longer exists or the walk is over).
template <class T>
struct TIterateurXi : TIterateurIndexXi
{
  TArticle<T>* FArticle = nullptr;

  TArticle<T>* Article() const { return FArticle; }
};

// --- Keys compiled for the record type ---

// A key field taken in descending order, among the members given to
// DeclarerIndexCle: DeclarerIndexCle<&TypeSalle::Nom, TDecroissant<&TypeSalle::Capacite>{}>(true).
template <auto AMembre>
struct TDecroissant
{
  static constexpr auto Membre = AMembre;
};

template <class X>
struct TEstDecroissant_ : std::false_type
{
};
template <auto M>
struct TEstDecroissant_<TDecroissant<M>> : std::true_type
{
};

// One key field: its member and its direction.
template <auto AChamp>
struct TChampCle_
{
  static constexpr Boolean Decroissant = TEstDecroissant_<std::remove_cv_t<decltype(AChamp)>>::value;
  static constexpr auto Membre = [] {
    if constexpr (Decroissant)
      return std::remove_cv_t<decltype(AChamp)>::Membre;
    else
      return AChamp;
  }();
};

// How a key value of type V compares when the compiler sees it: numbers
// and enumerations by value. Other types (reals, whose comparer may allow a
// tolerance, texts, GUIDs) go through the field's comparer.
template <class V>
struct TValeurCle_
{
  static constexpr Boolean EnLigne = (std::is_integral_v<V> || std::is_enum_v<V>)&&sizeof(V) <= 8;

  static Integer Comparer(const V& A, const V& B)
  {
    if constexpr (std::is_enum_v<V>)
    {
      using U = std::underlying_type_t<V>;
      return static_cast<U>(A) < static_cast<U>(B) ? -1 : static_cast<U>(B) < static_cast<U>(A) ? 1 : 0;
    }
    else
      return A < B ? -1 : B < A ? 1 : 0;
  }

  // The comparer registered for the field orders its values as Comparer
  // does; otherwise the index keeps the comparer.
  static Boolean Conforme(TComparateur_ AComparateur)
  {
    if constexpr (!EnLigne)
      return false;
    else
    {
      using U = typename std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>::type;
      constexpr Boolean signe = std::is_signed_v<U>;
      if constexpr (sizeof(U) == 1)
        return signe
                 ? AComparateur == &TBaseComparer::ComparerShortInt
                 : AComparateur == &TBaseComparer::ComparerByte || AComparateur == &TBaseComparer::ComparerBoolean ||
                     AComparateur == &TBaseComparer::ComparerAnsiChar;
      else if constexpr (sizeof(U) == 2)
        return signe ? AComparateur == &TBaseComparer::ComparerSmallInt
                     : AComparateur == &TBaseComparer::ComparerWord || AComparateur == &TBaseComparer::ComparerChar;
      else if constexpr (sizeof(U) == 4)
        return signe
                 ? AComparateur == &TBaseComparer::ComparerInteger || AComparateur == &TBaseComparer::ComparerLongInt
                 : AComparateur == &TBaseComparer::ComparerCardinal;
      else
        return signe && AComparateur == &TBaseComparer::ComparerInt64;
    }
  }
};

// The comparison of an index on the key members AChamps of T, compiled:
// each step of a search compares the members in line instead of calling
// the field comparers through pointers. It orders exactly as the comparer
// on the same fields, which it takes as its object (the index's).
template <class T, auto... AChamps>
struct TCleIndexType_
{
  static_assert(sizeof...(AChamps) > 0, "an index key has at least one field");
  static constexpr Integer N = static_cast<Integer>(sizeof...(AChamps));
  using TChamps = std::tuple<TChampCle_<AChamps>...>;
  template <std::size_t I>
  using TChamp = std::tuple_element_t<I, TChamps>;
  template <std::size_t I>
  using TValeur = std::remove_cvref_t<decltype(std::declval<const T&>().*TChamp<I>::Membre)>;

  static Integer Comparer(void* AObjet, const void* A, const void* B, Integer ALevel)
  {
    const Integer n = ALevel <= 0 || ALevel > N ? N : ALevel;
    return ComparerNiveaux(static_cast<const TComparateurChamps*>(AObjet), *static_cast<const T*>(A),
                           *static_cast<const T*>(B), n, std::make_index_sequence<sizeof...(AChamps)>{});
  }

  // The names of the key fields ("!" first when descending), found by the
  // members' places among the record's top-level fields. A member that is
  // not a described field raises EExceptionErreurCreationIndex.
  static TStringDynArray Noms(const TInfosChamps* AInfos)
  {
    TStringDynArray noms;
    AjouterNoms(AInfos, noms, std::make_index_sequence<sizeof...(AChamps)>{});
    return noms;
  }

  // Every field compiled in line has the comparer its type implies.
  static Boolean Conforme(const TComparateurChamps& AComparateur)
  {
    const TInfoChampDynArray champs = AComparateur.GetChamps();
    return static_cast<Integer>(champs.size()) == N &&
           ConformeChamps(AComparateur, champs, std::make_index_sequence<sizeof...(AChamps)>{});
  }

private:
  template <std::size_t I>
  static Integer ComparerChamp(const TComparateurChamps* AComparateur, const T& A, const T& B)
  {
    if constexpr (TValeurCle_<TValeur<I>>::EnLigne)
    {
      const Integer r = TValeurCle_<TValeur<I>>::Comparer(A.*TChamp<I>::Membre, B.*TChamp<I>::Membre);
      return TChamp<I>::Decroissant ? -r : r;
    }
    else
      return AComparateur->ComparerChamp(static_cast<Integer>(I), &A, &B);
  }

  template <std::size_t... I>
  static Integer ComparerNiveaux(const TComparateurChamps* AComparateur, const T& A, const T& B, Integer ANombre,
                                 std::index_sequence<I...>)
  {
    Integer r = 0;
    static_cast<void>(((static_cast<Integer>(I) < ANombre && (r = ComparerChamp<I>(AComparateur, A, B)) != 0) || ...));
    return r;
  }

  template <std::size_t... I>
  static void AjouterNoms(const TInfosChamps* AInfos, TStringDynArray& ANoms, std::index_sequence<I...>)
  {
    (ANoms.push_back(NomChamp<I>(AInfos)), ...);
  }

  template <std::size_t I>
  static String NomChamp(const TInfosChamps* AInfos)
  {
    static const T modele{};
    const auto offset = reinterpret_cast<const Byte*>(&(modele.*TChamp<I>::Membre)) -
                        reinterpret_cast<const Byte*>(&modele);
    if (AInfos)
      for (TInfoChamp* champ : AInfos->GetListeChamps())
        if (!champ->Parent() && champ->Offset() == offset && champ->Size() == static_cast<Integer>(sizeof(TValeur<I>)))
          return TChamp<I>::Decroissant ? u"!" + champ->NomChamp() : champ->NomChamp();
    throw EExceptionErreurCreationIndex(RS_MembreCleNonDecrit);
  }

  template <std::size_t... I>
  static Boolean ConformeChamps(const TComparateurChamps& AComparateur, const TInfoChampDynArray& ADescriptions,
                                std::index_sequence<I...>)
  {
    return (ConformeChamp<I>(AComparateur, ADescriptions[I]) && ...);
  }

  template <std::size_t I>
  static Boolean ConformeChamp(const TComparateurChamps& AComparateur, TInfoChamp* AChamp)
  {
    if constexpr (TValeurCle_<TValeur<I>>::EnLigne)
      return AChamp && AComparateur.ChampInverse(static_cast<Integer>(I)) == TChamp<I>::Decroissant &&
             TValeurCle_<TValeur<I>>::Conforme(AChamp->Comparateur());
    else
      return true;
  }
};

// A typed comparison of two records.
template <class T>
using TComparateurContenu = std::function<Integer(const T& A, const T& B)>;
// A typed index filter: how a record takes part in the index.
template <class T>
using TFiltreContenu = std::function<TypeModeIndexation(const T& AContenu)>;

// The typed operations both typed tables share, over the untyped table.
template <class T>
class TAccesTypeXi : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TAccesTypeXi, TClasseNonInstanciable)

  // The filter object of an index declared with a typed filter; owned by
  // the index.
  class TFiltre : public TObject
  {
    XI_DECLARER_CLASSE(TFiltre, TObject)

    explicit TFiltre(TFiltreContenu<T> AFiltre) : FFiltre(std::move(AFiltre)) {}

    static TypeModeIndexation Appliquer(void* AObjet, const void* AContenu)
    {
      return static_cast<TFiltre*>(AObjet)->FFiltre(*static_cast<const T*>(AContenu));
    }

  private:
    TFiltreContenu<T> FFiltre;
  };

  // A missing index or one of another table would search the wrong
  // articles: both raise.
  static void VerifierIndex(const TXi* ATable, const TIndexXi* AIndex)
  {
    if (!AIndex)
      throw EArgumentException(RS_IndexNonAssigne);
    if (AIndex->Table() != ATable)
      throw EArgumentException(RS_IndexAutreTable);
  }

  static TIndexComparaison<T>* DeclarerIndex(TXi* ATable, TTableauOuvert<String> ANomsChamps,
                                             Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre)
  {
    // The comparer first: an unknown field raises before anything is made.
    Possede<TComparateurChamps> comparateur = TComparateurChamps::CreerDepuisChamps(ANomsChamps,
                                                                                    ATable->GetInfosChamps());
    return ::Creer<TIndexComparaison<T>>(ATable, std::move(AObjetFiltre), AFiltre, std::move(comparateur));
  }

  // On the key members AChamps, compared in line where their types allow.
  template <auto... AChamps>
  static TIndexComparaison<T>* DeclarerIndexCle(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre)
  {
    using TCle = TCleIndexType_<T, AChamps...>;
    Possede<TComparateurChamps> comparateur = TComparateurChamps::CreerDepuisChamps(
      TCle::Noms(ATable->GetInfosChamps()), ATable->GetInfosChamps());
    const TypeComparaisonIndex compilee = TCle::Conforme(*comparateur) ? TypeComparaisonIndex{&TCle::Comparer, nullptr}
                                                                       : TypeComparaisonIndex{};
    return ::Creer<TIndexComparaison<T>>(ATable, std::move(AObjetFiltre), AFiltre, std::move(comparateur), compilee);
  }

  static TIndexComparaison<T>* DeclarerIndexAvecFiltre(TXi* ATable, TTableauOuvert<String> ANomsChamps,
                                                       TFiltreContenu<T> AFiltre)
  {
    if (!AFiltre)
      throw EArgumentException(RS_FiltreIndexNonAssigne);
    auto objet = CreerPossede<TFiltre>(std::move(AFiltre));
    TypeFiltreIndex filtre{&TFiltre::Appliquer, objet.get()};
    return DeclarerIndex(ATable, ANomsChamps, std::move(objet), filtre);
  }

  static void OuvrirParcoursIndex(TXi* ATable, TIndexXi* AIndex, TIterateurXi<T>& AIter)
  {
    VerifierIndex(ATable, AIndex);
    AIter = TIterateurXi<T>{};
    AIter.Initialiser(AIndex);
  }

  static Boolean OuvrirParcoursSurCle(TXi* ATable, TIndexComparaison<T>* AIndex, const T& AContenu, Integer ALevel,
                                      TIterateurXi<T>& AIter)
  {
    VerifierIndex(ATable, AIndex);
    AIter = TIterateurXi<T>{};
    return AIter.InitialiserSurCle(AIndex, &AContenu, ALevel);
  }

  static Boolean ParcoursSuivant(TIterateurXi<T>& AIter)
  {
    if (!AIter.FIndex || !AIter.FTable)
      throw EInvalidOperation(RS_ParcoursNonOuvert);
    const Boolean suivant = AIter.MoveNext();
    AIter.FArticle = static_cast<TArticle<T>*>(AIter.FTable->GetArticle(AIter.FNumero, cAccesArticleVide));
    return suivant;
  }

  static Boolean ParcoursSuivantArticle(TIterateurXi<T>& AIter, T& AContenu)
  {
    if (!ParcoursSuivant(AIter))
      return false;
    AContenu = AIter.FArticle->Contenu;
    return true;
  }
};

// --- Tables of a base ---

template <class T>
class TXiClientServeur : public TXiClientServeur_, public virtual IXiType<T>
{
  XI_DECLARER_CLASSE(TXiClientServeur, TXiClientServeur_)

  using TArticlesIteration = typename TIndexComparaison<T>::TArticlesIteration;
  using TIterateur = TIterateurXi<T>;

  TXiClientServeur() : TXiClientServeur_(&TArticle<T>::DecrireArticle) {}

  void MarquerType() override {}

  // --- Creation steps ---

  void InitialiserContenu(void* AContenu) override { DefautContenu(*static_cast<T*>(AContenu)); }
  TGestionCourant_* CreerGestionCourant() override { return ::Creer<TGestionCourant<T>>(this); }
  // On "ident" when the record has it; nil otherwise.
  TIndexComparaison_* CreerIndexIdent(Boolean AUnique) override
  {
    if (!InfoChampIdent())
      return nullptr;
    Possede<TObject> objetFiltre;
    TypeFiltreIndex filtre;
    PreparerFiltreIndex(this, u"", AUnique, objetFiltre, filtre);
    return ::Creer<TIndexComparaison<T>>(this, std::move(objetFiltre), filtre,
                                         TComparateurChamps::CreerDepuisInfosChamps({InfoChampIdent()}));
  }
  // Clears the record; concrete tables set their default values.
  virtual void DefautContenu(T& AContenu) { InfosArticle().Effacer(&AContenu); }

  // Only a table of this very class; derived tables give their own.
  TXiClientServeur_* CreerTableDeMemeType() override
  {
    if (this->ClassType() != &TXiClientServeur::InfoClasse)
      return inherited::CreerTableDeMemeType();
    return ::Creer<TXiClientServeur<T>>();
  }

  // Nil when a derived table made an untyped one.
  TIndexComparaison<T>* IndexIdent() const { return dynamic_cast<TIndexComparaison<T>*>(inherited::IndexIdent()); }
  using TXiCourant::GestionCourant;
  TGestionCourant<T>* GestionCourant() const { return dynamic_cast<TGestionCourant<T>*>(inherited::GestionCourant()); }

  // --- Checked changes (French exceptions) ---

  // The record receives its ident.
  Cardinal Creer(T& AContenu) { return inherited::Creer(&AContenu); }
  void Modifier(Cardinal ANumero, const T& AContenu) { inherited::Modifier(ANumero, &AContenu); }

  // --- Unchecked changes (status codes; hooks still apply) ---

  using TXiCourant::AjouterArticle;
  Cardinal AjouterArticle(const T& AContenu) { return AjouterArticle(static_cast<const void*>(&AContenu)); }
  Boolean ModifierArticle(Cardinal ANumero, const T& AContenu) { return ModifierContenu(ANumero, &AContenu); }

  // --- Reads ---

  // Raises EExceptionArticleInexistant when the article does not exist.
  void LireArticle(Cardinal ANumero, T& AContenu) const
  {
    if (!TXi::LireArticle(ANumero, &AContenu))
      throw EExceptionArticleInexistant(this, ANumero);
  }
  // The blank record when the article does not exist.
  Boolean ChercherArticle(Cardinal ANumero, T& AContenu) const { return TXi::LireArticle(ANumero, &AContenu); }
  // The stored article itself (nil when none): later changes show through it.
  using TXi::TrouverArticle;
  Boolean TrouverArticle(Cardinal ANumero, TArticle<T>*& AArticle) const
  {
    AArticle = static_cast<TArticle<T>*>(TXi::TrouverArticle(ANumero));
    return AArticle != nullptr;
  }
  // When there is none: mode 0 nil, 1 EExceptionArticleInexistant, 2 and 3
  // the blank article.
  TArticle<T>* AccederArticle(Cardinal ANumero, Integer AMode) const
  {
    return static_cast<TArticle<T>*>(GetArticle(ANumero, AMode));
  }
  TArticle<T>* AccederArticleVerifie(Cardinal ANumero) const { return AccederArticle(ANumero, cAccesArticleException); }

  // --- Indexes (registered on the table, which owns them) ---

  // "!" before a name sorts that field descending.
  TIndexComparaison<T>* DeclarerIndex(Boolean AUnique, TTableauOuvert<String> ANomsChamps)
  {
    return TAccesTypeXi<T>::DeclarerIndex(this, ANomsChamps, nullptr, ChoisirDeclarationIndex(AUnique));
  }
  // On key members rather than names, compared in line:
  // DeclarerIndexCle<&TypeSalle::Nom, TDecroissant<&TypeSalle::Capacite>{}>(true).
  template <auto... AChamps>
  TIndexComparaison<T>* DeclarerIndexCle(Boolean AUnique)
  {
    return TAccesTypeXi<T>::template DeclarerIndexCle<AChamps...>(this, nullptr, ChoisirDeclarationIndex(AUnique));
  }
  TIndexComparaison<T>* DeclarerIndexAvecFiltre(TTableauOuvert<String> ANomsChamps, TFiltreContenu<T> AFiltre)
  {
    return TAccesTypeXi<T>::DeclarerIndexAvecFiltre(this, ANomsChamps, std::move(AFiltre));
  }

  // --- Walks ---

  // In creation order.
  void OuvrirParcours(TIterateur& AIter) { TAccesTypeXi<T>::OuvrirParcoursIndex(this, IndexCreation(), AIter); }
  void OuvrirParcoursIndex(TIndexXi* AIndex, TIterateur& AIter)
  {
    TAccesTypeXi<T>::OuvrirParcoursIndex(this, AIndex, AIter);
  }
  // From the first entry whose key is not below AContenu's; true when an
  // equal key exists. The walk goes on to the end of the index.
  Boolean OuvrirParcoursSurCle(TIndexComparaison<T>* AIndex, const T& AContenu, Integer ALevel, TIterateur& AIter)
  {
    return TAccesTypeXi<T>::OuvrirParcoursSurCle(this, AIndex, AContenu, ALevel, AIter);
  }
  Boolean ParcoursSuivant(TIterateur& AIter) { return TAccesTypeXi<T>::ParcoursSuivant(AIter); }
  Boolean ParcoursSuivantArticle(TIterateur& AIter, T& AContenu)
  {
    return TAccesTypeXi<T>::ParcoursSuivantArticle(AIter, AContenu);
  }
  static Boolean EstArticleAbsent(const TArticle<T>* AArticle) { return AArticle == nullptr; }

  // --- Searches on an index, by a key record (first ALevel key fields,
  // all when ALevel <= 0) ---

  TCardinalDynArray ChercherNumeros(TIndexComparaison<T>* AIndex, const T& AContenu, Integer ALevel)
  {
    TAccesTypeXi<T>::VerifierIndex(this, AIndex);
    return AIndex->ChercherNumeros(&AContenu, ALevel);
  }
  // 0 when none.
  Cardinal ChercherNumero(TIndexComparaison<T>* AIndex, const T& AContenu, Integer ALevel)
  {
    TAccesTypeXi<T>::VerifierIndex(this, AIndex);
    return AIndex->ChercherNumero(&AContenu, ALevel);
  }
  TArticlesIteration ChercherArticles(TIndexComparaison<T>* AIndex, const T& AContenu, Integer ALevel)
  {
    TAccesTypeXi<T>::VerifierIndex(this, AIndex);
    TArticlesIteration articles;
    for (TArticleXi_* a : AIndex->ChercherArticles(&AContenu, ALevel))
      articles.push_back(static_cast<TArticle<T>*>(a));
    return articles;
  }
  Integer NombreEgaux(TIndexComparaison<T>* AIndex, const T& AContenu, Integer ALevel)
  {
    TAccesTypeXi<T>::VerifierIndex(this, AIndex);
    return AIndex->NombreEgaux(&AContenu, ALevel);
  }
  // The first entry with an equal key (0 when none); when found, its record
  // is copied into AContenu.
  Cardinal ChercherArticleParIndex(TIndexComparaison<T>* AIndex, T& AContenu, Integer ALevel)
  {
    TAccesTypeXi<T>::VerifierIndex(this, AIndex);
    const TArticleXi_* article = AIndex->ChercherArticle(&AContenu, ALevel);
    if (!article)
      return 0;
    AContenu = static_cast<const TArticle<T>*>(article)->Contenu;
    return article->Numero();
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IXiType<T>>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// --- Tables private to a window or a computation ---

// The typed table without ident, referencing or current-article manager
// (its current article slot stays empty).
template <class T>
class TXiType : public TXiCourant, public virtual IXiType<T>
{
  XI_DECLARER_CLASSE(TXiType, TXiCourant)

  using TIterateur = TIterateurXi<T>;

  TXiType() : TXiCourant(&TArticle<T>::DecrireArticle) {}

  void MarquerType() override {}

  void InitialiserContenu(void* AContenu) override { DefautContenu(*static_cast<T*>(AContenu)); }
  // Clears the record; derived tables set their default values.
  virtual void DefautContenu(T& AContenu) { InfosArticle().Effacer(&AContenu); }

  using TXiCourant::AjouterArticle;
  Cardinal AjouterArticle(const T& AContenu) { return AjouterArticle(static_cast<const void*>(&AContenu)); }
  Boolean ModifierArticle(Cardinal ANumero, const T& AContenu) { return ModifierContenu(ANumero, &AContenu); }
  // The blank record when the article does not exist.
  Boolean ChercherArticle(Cardinal ANumero, T& AContenu) const { return TXi::LireArticle(ANumero, &AContenu); }

  // ANomChampFiltre: a Boolean field whose True articles alone are indexed
  // ("!" first: the False ones), empty for none.
  TIndexComparaison<T>* DeclarerIndex(Boolean AUnique, TTableauOuvert<String> ANomsChamps,
                                      StringView ANomChampFiltre = u"")
  {
    Possede<TObject> objetFiltre;
    TypeFiltreIndex filtre;
    PreparerFiltreIndex(this, ANomChampFiltre, AUnique, objetFiltre, filtre);
    return TAccesTypeXi<T>::DeclarerIndex(this, ANomsChamps, std::move(objetFiltre), filtre);
  }
  // On key members rather than names, compared in line.
  template <auto... AChamps>
  TIndexComparaison<T>* DeclarerIndexCle(Boolean AUnique, StringView ANomChampFiltre = u"")
  {
    Possede<TObject> objetFiltre;
    TypeFiltreIndex filtre;
    PreparerFiltreIndex(this, ANomChampFiltre, AUnique, objetFiltre, filtre);
    return TAccesTypeXi<T>::template DeclarerIndexCle<AChamps...>(this, std::move(objetFiltre), filtre);
  }

  // A rank field (32-bit integer) kept in the comparator's order.
  void CreerChampTri(StringView ANomChamp, Intf<IChampTri>& AChampTri, TComparateurContenu<T> AComparateur)
  {
    TComparateurContenuSimple_ comparateur;
    if (AComparateur)
      comparateur = [c = std::move(AComparateur)](const void* A, const void* B) {
        return c(*static_cast<const T*>(A), *static_cast<const T*>(B));
      };
    AChampTri = ::CreerChampTri(this, TInfosChamps::GetInfoChamp(GetInfosChamps(), ANomChamp), std::move(comparateur));
  }

  Boolean OuvrirParcoursSurCle(TIndexComparaison<T>* AIndex, const T& AContenu, Integer ALevel, TIterateur& AIter)
  {
    return TAccesTypeXi<T>::OuvrirParcoursSurCle(this, AIndex, AContenu, ALevel, AIter);
  }
  Boolean ParcoursSuivantArticle(TIterateur& AIter, T& AContenu)
  {
    return TAccesTypeXi<T>::ParcoursSuivantArticle(AIter, AContenu);
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IXiType<T>>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};
