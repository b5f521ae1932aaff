// A small test table and its table serialiser: the stored record is the
// table's own record, written field by field. The serialiser can be told to
// fail the conversion of one ident and to raise in its before-hook, and
// records what it was told.
#pragma once

#include "engine/tables/TablesTypees.h"
#include "foundation/containers/ChaineCourte.h"
#include "invocation/basefile/NetXi.h"
#include "invocation/basefile/SerialisateurEnregistrementStocke.h"

#include <utility>
#include <vector>

enum class TypeGenreEssai : Byte
{
  geCours,
  geGymnase,
  geLabo
};
inline constexpr TTypeInfo InfoTypeGenreEssai = InfoTypeEnumeration<TypeGenreEssai>("TypeGenreEssai", 0, 2);

inline const TDescriptionEnumeration& DecrireEnumeration(const TypeGenreEssai*)
{
  static const TDescriptionEnumeration d{&InfoTypeGenreEssai, {u"geCours", u"geGymnase", u"geLabo"}};
  return d;
}

struct TypeArticleEssai
{
  Cardinal Ident = 0;
  TypeChaineCourte<20> Nom;
  Integer Valeur = 0;
  Boolean Actif = false;
  TypeGenreEssai Genre = TypeGenreEssai::geCours;
  Double Coef = 0;
  String Commentaire;
  Word Places[3] = {};
};

inline const TDescriptionRecord& DecrireRecord(const TypeArticleEssai*)
{
  static const TDescriptionRecord d{"TypeArticleEssai",
                                    {Champ(u"Ident", &TypeArticleEssai::Ident), Champ(u"Nom", &TypeArticleEssai::Nom),
                                     Champ(u"Valeur", &TypeArticleEssai::Valeur),
                                     Champ(u"Actif", &TypeArticleEssai::Actif),
                                     Champ(u"Genre", &TypeArticleEssai::Genre), Champ(u"Coef", &TypeArticleEssai::Coef),
                                     Champ(u"Commentaire", &TypeArticleEssai::Commentaire),
                                     ChampTableau<TypeGenreEssai>(u"Places", &TypeArticleEssai::Places)}};
  return d;
}

class TXiArticlesEssai : public TXiClientServeur<TypeArticleEssai>
{
  XI_DECLARER_CLASSE(TXiArticlesEssai, TXiClientServeur<TypeArticleEssai>)

  TXiArticlesEssai() { ParNom = DeclarerIndex(false, {u"Nom"}); }
  TIndexComparaison<TypeArticleEssai>* ParNom;
};

class TNetXiEssai : public TNetXi
{
  XI_DECLARER_CLASSE(TNetXiEssai, TNetXi)

  TNetXiEssai(TXiClientServeur_* ATable, const Intf<IInfosNetBase>& ABase = nullptr, String ANom = u"ARTICLE",
              Boolean AAvecCanaris = true)
    : TNetXi(ABase, {1, 0}, std::move(ANom), ATable, nullptr), AvecCanaris(AAvecCanaris)
  {
  }

  void CreerSerialisateur(const TypeOptionsNetTable&, Intf<ISerialisateurParametre>& ASerialisateur) override
  {
    ASerialisateur = TSerialisateurEnregistrementStocke::Pour<TypeArticleEssai>();
  }
  void GetOptions(TypeOptionsNetTable& AOptions) override
  {
    TNetXi::GetOptions(AOptions);
    AOptions.Canari = AvecCanaris;
  }
  void VersTable(const void* AStocke, void* ATable, Intf<IErreur>& AErreur, Integer) override
  {
    AErreur = nullptr;
    *static_cast<TypeArticleEssai*>(ATable) = *static_cast<const TypeArticleEssai*>(AStocke);
  }
  void VersStockage(const void* ATable, void* AStocke, Intf<IErreur>& AErreur, Cardinal, Boolean) override
  {
    AErreur = nullptr;
    const auto& a = *static_cast<const TypeArticleEssai*>(ATable);
    if (a.Ident != 0 && a.Ident == IdentEnEchec)
      throw EExceptionSerialisationArticle(Intf<IResultat>(Creer<TErreur>(u"conversion refusée")));
    *static_cast<TypeArticleEssai*>(AStocke) = a;
  }
  void NotifierModification(Integer AOperation, Cardinal AArticle) override
  {
    Notifications.emplace_back(AOperation, AArticle);
  }
  void AvantModification(Integer AOperation, Cardinal AArticle, const void* AContenu) override
  {
    if (HookAvantLeve)
      throw EInvalidOperation(u"refusé par le hook");
    TNetXi::AvantModification(AOperation, AArticle, AContenu);
  }

  Cardinal IdentEnEchec = 0;
  Boolean HookAvantLeve = false;
  // Read by the section when it is made.
  Boolean AvecCanaris = true;
  std::vector<std::pair<Integer, Cardinal>> Notifications;
};

// The base as its sections see it: only its options matter here.
class TInfosBaseEssai : public TObjetInterfacable, public virtual IInfosNetBase
{
  XI_DECLARER_CLASSE(TInfosBaseEssai, TObjetInterfacable)

  TInfosBaseEssai() : TObjetInterfacable(true) {}

  void GetVersionFichier(TypeVersion& AVersion) override { AVersion = TypeVersion(); }
  void GetVersion(TypeVersion& AVersion) override { AVersion = TypeVersion(); }
  TypeVersion GetVersionApplication() override { return {}; }
  Cardinal GetOptions() override { return Options; }
  Boolean EstChargementServeur() override { return false; }

  Cardinal Options = 0;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IInfosNetBase>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

inline TypeArticleEssai ArticleEssai(StringView ANom, Integer AValeur, TypeGenreEssai AGenre = TypeGenreEssai::geCours)
{
  TypeArticleEssai a;
  a.Nom = ANom;
  a.Valeur = AValeur;
  a.Actif = AValeur % 2 == 0;
  a.Genre = AGenre;
  a.Coef = AValeur / 4.0;
  a.Commentaire = String(u"commentaire ") + String(ANom);
  a.Places[0] = static_cast<Word>(AValeur);
  a.Places[2] = 7;
  return a;
}

inline bool MemesArticles(const TypeArticleEssai& A, const TypeArticleEssai& B)
{
  return A.Ident == B.Ident && A.Nom.Texte() == B.Nom.Texte() && A.Valeur == B.Valeur && A.Actif == B.Actif &&
         A.Genre == B.Genre && A.Coef == B.Coef && A.Commentaire == B.Commentaire && A.Places[0] == B.Places[0] &&
         A.Places[1] == B.Places[1] && A.Places[2] == B.Places[2];
}

// The articles of a table by ident order.
inline std::vector<TypeArticleEssai> ArticlesParIdent(TXiArticlesEssai& ATable)
{
  std::vector<TypeArticleEssai> r;
  for (Cardinal n : ATable.NumerosOrdreIdent())
  {
    TypeArticleEssai a;
    ATable.LireArticle(n, a);
    r.push_back(a);
  }
  return r;
}

inline bool MemesTables(TXiArticlesEssai& A, TXiArticlesEssai& B)
{
  const auto a = ArticlesParIdent(A);
  const auto b = ArticlesParIdent(B);
  if (a.size() != b.size() || A.DernierIdent() != B.DernierIdent())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!MemesArticles(a[i], b[i]))
      return false;
  return true;
}
