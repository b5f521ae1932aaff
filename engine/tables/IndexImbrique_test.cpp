// A hook may change its table from inside another change (a derived field
// kept in another article): the inner change's question and notification
// then reach the index between the outer ones. Each must still update its
// own entry.
#include "engine/tables/IndexXi.h"
#include "engine/tables/TableXi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct TypeFicheImbriquee
{
  Integer Code;
  Int64 Matricule;
};

const TDescriptionRecord& DecrireRecord(const TypeFicheImbriquee*)
{
  static const TDescriptionRecord d{
    "TypeFicheImbriquee",
    {Champ(u"Code", &TypeFicheImbriquee::Code), Champ(u"Matricule", &TypeFicheImbriquee::Matricule)}};
  return d;
}

TypeFicheImbriquee FicheImbriquee(Integer ACle)
{
  return {ACle, static_cast<Int64>(ACle) * 1000};
}

enum class TypeActionImbriquee
{
  Modifier,
  ModifierEnDoublon,
  Creer,
  Supprimer
};

// Registered before the index: on hearing of a change of another article,
// changes the table once more.
class THookImbrique : public THookXi
{
  XI_DECLARER_CLASSE(THookImbrique, THookXi)

  explicit THookImbrique(TXi* ATable) : THookXi(ATable) {}

  void ApresModification(Cardinal ANumero) override
  {
    if (!Cible || ANumero == Cible)
      return;
    const Cardinal cible = Cible;
    Cible = 0;
    TypeFicheImbriquee f = FicheImbriquee(Cle);
    switch (Action)
    {
    case TypeActionImbriquee::Modifier:
    case TypeActionImbriquee::ModifierEnDoublon:
      Fait = Table()->ModifierContenu(cible, &f);
      break;
    case TypeActionImbriquee::Creer:
      Cree = Table()->AjouterArticle(&f);
      Fait = Cree != 0;
      break;
    case TypeActionImbriquee::Supprimer:
      Fait = Table()->SupprimerArticle(cible);
      break;
    }
  }
  TObject* DebutTransaction() override { return nullptr; }

  TypeActionImbriquee Action = TypeActionImbriquee::Modifier;
  Cardinal Cible = 0;
  Integer Cle = 0;
  Boolean Fait = false;
  Cardinal Cree = 0;
};

TIndexComparaison_* DeclarerIndex(TXi* ATable, StringView AChamp, Boolean AUnique)
{
  Possede<TObject> objetFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(ATable, u"", AUnique, objetFiltre, filtre);
  return Creer<TIndexComparaison_>(ATable, std::move(objetFiltre), filtre,
                                   TComparateurChamps::CreerDepuisChamps({String(AChamp)}, ATable->GetInfosChamps()));
}
} // namespace

// Every article is found by its key and by no other, for a unique index
// whose slots keep the key, one that keeps a hash, and a sorted non-unique
// one; the inner change modifies, creates, deletes, or is refused as a
// duplicate.
TEST(IndexImbrique, InnerChangesFromAHookLeaveEveryEntryRight)
{
  struct TypeIndexCas
  {
    const char16_t* Champ;
    Boolean Unique;
  };
  const TypeIndexCas index[] = {{u"Code", true}, {u"Matricule", true}, {u"Code", false}};
  const TypeActionImbriquee actions[] = {TypeActionImbriquee::Modifier, TypeActionImbriquee::ModifierEnDoublon,
                                         TypeActionImbriquee::Creer, TypeActionImbriquee::Supprimer};
  for (const TypeIndexCas& ic : index)
    for (const TypeActionImbriquee action : actions)
    {
      SCOPED_TRACE(testing::Message() << (ic.Champ == StringView(u"Code") ? "Code" : "Matricule")
                                      << (ic.Unique ? " unique" : " non unique") << " action "
                                      << static_cast<int>(action));
      Possede<TXi> table = CreerPossede<TXi>(&TArticle<TypeFicheImbriquee>::DecrireArticle);
      THookImbrique* hook = Creer<THookImbrique>(table.get());
      table->AjouterHook(hook);
      TIndexComparaison_* idx = DeclarerIndex(table.get(), ic.Champ, ic.Unique);
      std::vector<Cardinal> numeros;
      for (Integer cle : {5, 9, 20, 30})
      {
        const TypeFicheImbriquee f = FicheImbriquee(cle);
        numeros.push_back(table->AjouterArticle(&f));
      }
      const Cardinal a = numeros[0];
      const Cardinal b = numeros[1];
      hook->Action = action;
      hook->Cible = b;
      hook->Cle = action == TypeActionImbriquee::ModifierEnDoublon ? 30 : 10;
      const TypeFicheImbriquee nouvelle = FicheImbriquee(6);
      ASSERT_TRUE(table->ModifierContenu(a, &nouvelle));
      const Boolean refusee = action == TypeActionImbriquee::ModifierEnDoublon && ic.Unique;
      EXPECT_EQ(hook->Fait, !refusee);

      const auto trouver = [&](Integer ACle) {
        const TypeFicheImbriquee f = FicheImbriquee(ACle);
        return idx->ChercherNumero(&f, 0);
      };
      EXPECT_EQ(trouver(6), a);
      EXPECT_EQ(trouver(5), 0u);
      switch (action)
      {
      case TypeActionImbriquee::Modifier:
        EXPECT_EQ(trouver(10), b);
        EXPECT_EQ(trouver(9), 0u);
        break;
      case TypeActionImbriquee::ModifierEnDoublon:
        EXPECT_EQ(trouver(9), refusee ? b : 0u);
        EXPECT_EQ(trouver(30), refusee ? numeros[3] : std::min(b, numeros[3]));
        break;
      case TypeActionImbriquee::Creer:
        EXPECT_EQ(trouver(10), hook->Cree);
        EXPECT_EQ(trouver(9), b);
        break;
      case TypeActionImbriquee::Supprimer:
        EXPECT_EQ(trouver(9), 0u);
        break;
      }
      EXPECT_EQ(trouver(20), numeros[2]);
      EXPECT_EQ(idx->Nombre(), table->NbArticles());

      // The next change at the outermost level is heard as usual.
      const TypeFicheImbriquee suivante = FicheImbriquee(40);
      ASSERT_TRUE(table->ModifierContenu(numeros[2], &suivante));
      EXPECT_EQ(trouver(20), 0u);
      EXPECT_EQ(trouver(40), numeros[2]);
      EXPECT_EQ(trouver(6), a);
    }
}
