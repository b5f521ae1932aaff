#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"

#include "foundation/containers/ChaineCourte.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

#include <cstring>

namespace {
// The text of a String or short-string field.
String TexteChampInitial(const TInfoChamp* AChamp, const void* AContenu)
{
  const Byte* p = static_cast<const Byte*>(AContenu) + AChamp->Offset();
  if (AChamp->TypeKind() == TypeGenre::tkUString)
    return *reinterpret_cast<const String*>(p);
  Word longueur;
  std::memcpy(&longueur, p, 2);
  return TexteChaineCourte(longueur, reinterpret_cast<const Char*>(p + 2), (AChamp->Size() - 2) / 2);
}

void PoserTexteChampInitial(const TInfoChamp* AChamp, void* AContenu, const String& ATexte)
{
  Byte* p = static_cast<Byte*>(AContenu) + AChamp->Offset();
  if (AChamp->TypeKind() == TypeGenre::tkUString)
  {
    *reinterpret_cast<String*>(p) = ATexte;
    return;
  }
  const Word longueur = AffecterChaineCourte(ATexte, reinterpret_cast<Char*>(p + 2), (AChamp->Size() - 2) / 2);
  std::memcpy(p, &longueur, 2);
}

Int64 EntierChampInitial(const TInfoChamp* AChamp, const void* AContenu)
{
  UInt64 v = 0;
  std::memcpy(&v, static_cast<const Byte*>(AContenu) + AChamp->Offset(), static_cast<std::size_t>(AChamp->Size()));
  return static_cast<Int64>(v);
}

void PoserEntierChampInitial(const TInfoChamp* AChamp, void* AContenu, Int64 AValeur)
{
  std::memcpy(static_cast<Byte*>(AContenu) + AChamp->Offset(), &AValeur, static_cast<std::size_t>(AChamp->Size()));
}

// A temporary record of the table, given back on every path.
class TTamponArticleInitial
{
public:
  explicit TTamponArticleInitial(TXi* ATable) : FTable(ATable), FContenu(ATable->AllouerTampon(true))
  {
    FTable->InitialiserContenu(FContenu);
  }
  ~TTamponArticleInitial() { FTable->LibererTampon(FContenu, true); }
  TTamponArticleInitial(const TTamponArticleInitial&) = delete;
  TTamponArticleInitial& operator=(const TTamponArticleInitial&) = delete;
  void* Contenu() const { return FContenu; }

private:
  TXi* FTable;
  void* FContenu;
};

Boolean ChampEntierInitial(const TInfoChamp* AChamp)
{
  return AChamp && (AChamp->TypeKind() == TypeGenre::tkInteger || AChamp->TypeKind() == TypeGenre::tkEnumeration) &&
         AChamp->Size() >= 1 && AChamp->Size() <= 8;
}

Boolean ChampTexteInitial(const TInfoChamp* AChamp)
{
  return AChamp && (AChamp->TypeKind() == TypeGenre::tkUString ||
                    (AChamp->TypeKind() == TypeGenre::tkRecord && AChamp->Size() >= 4 &&
                     std::strncmp(AChamp->GetTypeInfo()->Nom, "TypeChaineCourte", 16) == 0 &&
                     std::strstr(AChamp->GetTypeInfo()->Nom, "Ansi") == nullptr));
}
} // namespace

TGestionnaireArticlesInitiauxStockes::TGestionnaireArticlesInitiauxStockes(
  TXiClientServeur_* ATable, const TypeArticlesInitiauxStockes& ADescription)
  : FTable(ATable), FDescription(&ADescription)
{
  TInfosChamps* infos = FTable->GetInfosChamps();
  FOrigine = TInfosChamps::GetInfoChamp(infos, ADescription.ChampOrigine);
  if (!ChampEntierInitial(FOrigine))
    throw EInvalidOperation(
      Format(RS_ArticlesInitiauxChampInconnu_S_S, {FTable->ClassName(), ADescription.ChampOrigine}));
  for (const String& nom : ADescription.ChampsLibelle)
  {
    TInfoChamp* champ = TInfosChamps::GetInfoChamp(infos, nom);
    if (!ChampTexteInitial(champ))
      throw EInvalidOperation(Format(RS_ArticlesInitiauxChampInconnu_S_S, {FTable->ClassName(), nom}));
    FLibelles.push_back(champ);
  }
}

Cardinal TGestionnaireArticlesInitiauxStockes::ChercherParOrigine(Int64 AOrigine) const
{
  for (Cardinal n : FTable->Numeros())
    if (EntierChampInitial(FOrigine, FTable->ContenuArticle(FTable->TrouverArticle(n))) == AOrigine)
      return n;
  return 0;
}

Cardinal TGestionnaireArticlesInitiauxStockes::ChercherParLibelle(const String& ALibelle) const
{
  for (const TInfoChamp* champ : FLibelles)
    for (Cardinal n : FTable->Numeros())
      if (ComparerChaines(TexteChampInitial(champ, FTable->ContenuArticle(FTable->TrouverArticle(n))), ALibelle,
                          ocIgnorerCasse) == 0)
        return n;
  return 0;
}

void TGestionnaireArticlesInitiauxStockes::PoserValeurs(void* AContenu, const TypeArticleInitialStocke& AArticle) const
{
  PoserEntierChampInitial(FOrigine, AContenu, AArticle.Origine);
  for (const TInfoChamp* champ : FLibelles)
    PoserTexteChampInitial(champ, AContenu, AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxStockes::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  for (const TypeArticleInitialStocke& article : FDescription->Articles)
  {
    Cardinal numero = ChercherParOrigine(article.Origine);
    if (numero == 0)
    {
      numero = ChercherParLibelle(article.Libelle);
      if (!ARechercheSeule)
      {
        TTamponArticleInitial tampon(FTable);
        try
        {
          if (numero != 0)
          {
            // A user's row of that label takes the origin rather than a
            // second row being made.
            FTable->LireArticle(numero, tampon.Contenu());
            PoserValeurs(tampon.Contenu(), article);
            FTable->Modifier(numero, tampon.Contenu());
          }
          else
          {
            PoserValeurs(tampon.Contenu(), article);
            numero = FTable->Creer(tampon.Contenu());
          }
        }
        catch (const Exception& e)
        {
          FErreurs.push_back(Format(numero != 0 ? RS_ArticleInitialNonModifie_S_S_S : RS_ArticleInitialNonCree_S_S_S,
                                    {article.Libelle, FTable->ClassName(), e.Message()}));
        }
      }
    }
    if (FDescription->Noter)
      FDescription->Noter(FTable, article, numero);
  }
}
