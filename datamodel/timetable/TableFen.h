// The one shape of every table of the school base. A table is its record
// type, a class over TXiFen<Record> whose constructor declares, in a few
// lines, its indexes, its references (by number, by ident, by kind), the
// reference values it refuses and which of its protected rows may be
// neither changed nor deleted, and its default record; what is left to write
// by hand is the table's own questions.
//
//   class TXiSalle : public TXiFen<TypeSalle>
//   {
//     TXiSalle(TXiSite* ASites) : TXiFen<TypeSalle>(1)
//     {
//       IndexNom = DeclarerIndex(true, {u"Nom"});
//       Reference(u"NumeroSite", ASites, false);
//       ProtegerReserves(true, true);
//       DeclarerTableDeMemeType<TXiSalle>(ASites);
//     }
//   };
//
// Protected rows (the blank subject, the principal site ...) are kept by
// rank: their numbers follow the table's transactions and are forgotten when
// the table is emptied. The initial-article managers create those rows and
// note their numbers.
#pragma once

#include "engine/tables/IndexXi.h"
#include "engine/tables/InfosChamps.h"
#include "engine/tables/TablesTypees.h"
#include "engine/tables/TransactionsXi.h"
#include "engine/tables/XiClientServeur.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/Guid.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

XI_DECLARER_RS(RS_RangArticleReserveInvalide_D, u"Rang d'article réservé invalide (%0:d)");

// A table's state with its protected-row numbers, so that a rollback
// restores them.
class TEtatXiFen : public TEtatXiClientServeur
{
  XI_DECLARER_CLASSE(TEtatXiFen, TEtatXiClientServeur)

  TEtatXiFen() = default;

  std::vector<Cardinal> Reserves;
};

// What the school base asks of every school table beyond the engine's steps.
struct ITableFen : virtual IInterface
{
  static constexpr TGUID IID = "{7C1D52A4-0B8E-4E2F-9D36-5A8F1E2C4B70}"_guid;
  // Once the protected rows of every table exist.
  virtual void DeclarerValeursInterdites() = 0;
};

// Asks a table of the base to declare its refused values; nothing for a
// table that is not a school table.
void DeclarerValeursInterditesTable(TXiClientServeur_* ATable);

template <class T>
class TXiFen : public TXiClientServeur<T>, public virtual ITableFen
{
  XI_DECLARER_CLASSE(TXiFen, TXiClientServeur<T>)

  using TIterateur = typename TXiClientServeur<T>::TIterateur;

  // ANombreReserves: how many protected rows the table keeps by rank.
  explicit TXiFen(Integer ANombreReserves = 0) : FReserves(static_cast<std::size_t>(std::max(ANombreReserves, 0)), 0) {}

  // --- Protected rows ---

  Integer NombreReserves() const { return static_cast<Integer>(FReserves.size()); }
  // 0 until noted, and for a rank the table does not keep.
  Cardinal NumeroReserve(Integer ARang) const
  {
    return ARang >= 0 && ARang < NombreReserves() ? FReserves[static_cast<std::size_t>(ARang)] : 0;
  }
  // A rank the table does not keep raises ERangeError.
  void NoterReserve(Integer ARang, Cardinal ANumero)
  {
    if (ARang < 0 || ARang >= NombreReserves())
      throw ERangeError(Format(RS_RangArticleReserveInvalide_D, {ARang}));
    // The numbers are saved with the level: a note alone must open it too.
    this->ConcretiserTransaction();
    FReserves[static_cast<std::size_t>(ARang)] = ANumero;
  }
  // One of the noted numbers (never 0).
  Boolean EstReserve(Cardinal ANumero) const
  {
    return ANumero != 0 && std::find(FReserves.begin(), FReserves.end(), ANumero) != FReserves.end();
  }

  Boolean ModificationAutorisee(Cardinal ANumero) override
  {
    return !(FReservesNonModifiables && EstReserve(ANumero)) && inherited::ModificationAutorisee(ANumero);
  }
  Boolean SuppressionAutorisee(Cardinal ANumero) override
  {
    return !(FReservesNonSupprimables && EstReserve(ANumero)) && inherited::SuppressionAutorisee(ANumero);
  }

  void Vider() override
  {
    inherited::Vider();
    std::fill(FReserves.begin(), FReserves.end(), 0);
  }

  // --- Steps of the base ---

  // The references declared by the constructor, once every table exists.
  void DeclarerReferencements() override
  {
    inherited::DeclarerReferencements();
    for (const auto& declarer : FReferences)
      declarer();
  }
  // The refused values, once the protected rows exist; a refused value
  // still 0 (its row not made yet) is skipped.
  void DeclarerValeursInterdites() override
  {
    for (const TypeValeurInterdite& v : FValeursInterdites)
      if (const Cardinal valeur = v.Valeur())
      {
        if (v.Genre >= 0)
          this->InterdireValeurParGenre(v.Champ, v.Genre, valeur);
        else
          this->InterdireValeur(v.Champ, valeur);
      }
  }

  // A new empty table of this class, made with the tables this one was
  // made with and in no base (copies of deleted articles are kept in it).
  // A class that declared none, or derives from the declared one without
  // declaring its own, raises EInvalidOperation.
  TXiClientServeur_* CreerTableDeMemeType() override
  {
    if (!FFabriqueMemeType || this->ClassType() != FClasseMemeType)
      return inherited::CreerTableDeMemeType();
    return FFabriqueMemeType();
  }

  // --- Reading one row ---

  // A field of an existing row; the field type's zero when the row is
  // absent.
  template <class M>
  M ValeurChamp(Cardinal ANumero, M T::*AChamp) const
  {
    const TArticle<T>* a = this->AccederArticle(ANumero, cAccesArticleNil);
    return a ? a->Contenu.*AChamp : M{};
  }
  // The stored record, nil when absent.
  const T* Contenu(Cardinal ANumero) const
  {
    const TArticle<T>* a = this->AccederArticle(ANumero, cAccesArticleNil);
    return a ? &a->Contenu : nullptr;
  }
  // The stored record of an existing article; EExceptionArticleInexistant
  // otherwise.
  TArticle<T>* AccederArticleExistant(Cardinal ANumero) const { return this->AccederArticleVerifie(ANumero); }
  // How many articles have the first ALevel key fields of AContenu (0: every
  // key field).
  Integer CompterNumeros(TIndexComparaison<T>* AIndex, const T& AContenu, Integer ALevel)
  {
    return static_cast<Integer>(this->ChercherNumeros(AIndex, AContenu, ALevel).size());
  }
  // The walk of AIndex from its first entry with the first ALevel key fields
  // of AContenu.
  Boolean OuvrirParcoursCle(TIndexComparaison<T>* AIndex, const T& AContenu, Integer ALevel, TIterateur& AIter)
  {
    return this->OuvrirParcoursSurCle(AIndex, AContenu, ALevel, AIter);
  }
  // The rows whose field AChamp, the first of the index's key, holds AValeur.
  template <class M>
  TCardinalDynArray NumerosParChamp(TIndexComparaison<T>* AIndex, M T::*AChamp, const std::type_identity_t<M>& AValeur)
  {
    T cle{};
    cle.*AChamp = AValeur;
    return this->ChercherNumeros(AIndex, cle, 1);
  }
  // The table's default record.
  T ContenuParDefaut()
  {
    T c{};
    this->DefautContenu(c);
    return c;
  }

protected:
  // --- Declarations, from the constructor ---

  // The field holds an article number of ATable (0 only with ANullAutorise).
  void Reference(StringView ANomChamp, TXiClientServeur_* ATable, Boolean ANullAutorise)
  {
    FReferences.push_back(
      [this, nom = String(ANomChamp), ATable, ANullAutorise] { this->Referencer(nom, ATable, ANullAutorise); });
  }
  // The field holds the ident of an article of ATable.
  void ReferenceParIdent(StringView ANomChamp, TXiClientServeur_* ATable, Boolean ANullAutorise)
  {
    FReferences.push_back(
      [this, nom = String(ANomChamp), ATable, ANullAutorise] { this->ReferencerParIdent(nom, ATable, ANullAutorise); });
  }
  // The field holds a number of the table the base registered for the
  // kind field's value.
  void ReferenceParGenre(const TTypeInfo* AEnumeration, StringView ANomChampGenre, StringView ANomChamp,
                         Boolean ANullAutorise, Boolean AParIdent = false)
  {
    FReferences.push_back(
      [this, AEnumeration, genre = String(ANomChampGenre), nom = String(ANomChamp), ANullAutorise, AParIdent] {
        this->ReferencerParGenre(AEnumeration, AParIdent, ANullAutorise, genre, nom);
      });
  }
  // A number the field refuses although the row exists (a protected row),
  // read when the refused values are declared.
  void ValeurInterdite(StringView ANomChamp, std::function<Cardinal()> AValeur, Integer AGenre = -1)
  {
    FValeursInterdites.push_back({String(ANomChamp), AGenre, std::move(AValeur)});
  }
  // Whether the protected rows may be changed, deleted.
  void ProtegerReserves(Boolean AContreModification, Boolean AContreSuppression)
  {
    FReservesNonModifiables = AContreModification;
    FReservesNonSupprimables = AContreSuppression;
  }

  // How CreerTableDeMemeType makes a table of class X, the class the base
  // creates, from the arguments of its constructor.
  template <class X, class... A>
  void DeclarerTableDeMemeType(A... AArguments)
  {
    FClasseMemeType = &X::InfoClasse;
    FFabriqueMemeType = [AArguments...]() -> TXiClientServeur_* { return ::Creer<X>(AArguments...); };
  }

  // An index ordered by a comparison of whole records, owned by the table.
  TIndexComparaison<T>* DeclarerIndexFonction(Boolean AUnique, StringView ANom, TComparateur_ AComparaison)
  {
    auto& champ = FChampsFonction.emplace_back(
      CreerPossede<TInfoChamp>(nullptr, ANom, 0, static_cast<Integer>(sizeof(T)), nullptr));
    champ->SetComparateur(AComparaison);
    return ::Creer<TIndexComparaison<T>>(this, nullptr, ChoisirDeclarationIndex(AUnique),
                                         TComparateurChamps::CreerDepuisInfosChamps({champ.get()}));
  }

  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<ITableFen>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

  // --- Rollback ---

  TEtatXi* CreerEtat() const override { return ::Creer<TEtatXiFen>(); }
  void SauverEtat(TEtatXi& AEtat) const override
  {
    inherited::SauverEtat(AEtat);
    static_cast<TEtatXiFen&>(AEtat).Reserves = FReserves;
  }
  void CopierEtat(const TEtatXi& ASource) override
  {
    inherited::CopierEtat(ASource);
    FReserves = static_cast<const TEtatXiFen&>(ASource).Reserves;
  }

private:
  struct TypeValeurInterdite
  {
    String Champ;
    Integer Genre;
    std::function<Cardinal()> Valeur;
  };

  std::vector<Cardinal> FReserves;
  Boolean FReservesNonModifiables = true;
  Boolean FReservesNonSupprimables = true;
  std::vector<std::function<void()>> FReferences;
  std::vector<TypeValeurInterdite> FValeursInterdites;
  TClass FClasseMemeType = nullptr;
  std::function<TXiClientServeur_*()> FFabriqueMemeType;
  // The pseudo-fields of the indexes ordered by a function.
  std::vector<Possede<TInfoChamp>> FChampsFonction;
};
