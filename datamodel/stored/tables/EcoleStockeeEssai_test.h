// The fixture of the timetable tables' stored forms: a small school to
// write from, and a base to read into that holds the rows the references
// target under the same idents but other article numbers.
#pragma once

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

class TEcoleStockeeEssai : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
  }

  // The rows of ASource, copied into the same table of Cible with their
  // idents, the last first: their numbers there differ from the source's.
  template <class T, class X>
  void Reporter(X* ASource, X* ACible, std::initializer_list<Cardinal> ANumeros)
  {
    std::vector<Cardinal> numeros(ANumeros);
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it)
    {
      const T* contenu = ASource->Contenu(*it);
      ASSERT_NE(contenu, nullptr);
      T c = *contenu;
      if (ACible->NumeroDepuisIdent(c.Ident) != 0)
        continue;
      ASSERT_NE(ACible->AjouterArticle(&c), 0u) << ChaineVersUtf8(TexteDerniereErreurTable(ACible));
      if (c.Ident > ACible->DernierIdent())
        ACible->DefinirDernierIdent(c.Ident);
    }
  }

  // Every row of the table but those is deleted (straight, as a test
  // fixture may).
  static void GarderSeulement(TXiClientServeur_* ATable, std::initializer_list<Cardinal> ANumeros)
  {
    for (Cardinal n : ATable->Numeros())
      if (std::find(ANumeros.begin(), ANumeros.end(), n) == ANumeros.end())
      {
        ASSERT_TRUE(ATable->SupprimerArticle(n)) << n;
      }
  }

  // The number in Cible of the row of that number in the source.
  template <class X>
  static Cardinal Homologue(X* ASource, X* ACible, Cardinal ANumero)
  {
    return ACible->NumeroDepuisIdent(ASource->IdentDepuisNumero(ANumero));
  }

  TNetXi* Instancier(const TypeInstanciateurStocke& AInstanciateur, TBaseXi& ABase, Byte AProduit,
                     const TypeVersion& AVersion, TDictionnaireConvertisseurs* AConvertisseurs = nullptr)
  {
    TypeContexteInstanciation c = ContexteInstanciationEssai(ABase, AProduit, AVersion, Crees);
    c.Convertisseurs = AConvertisseurs;
    TNetXi* netXi = ::Instancier(AInstanciateur, c);
    if (netXi)
      netXi->SetConvertisseurs(AConvertisseurs);
    return netXi;
  }

  // The class name of the reader chosen for each case ("" when none).
  struct TypeCasChoixStocke
  {
    Byte Produit;
    TypeVersion Version;
    const char16_t* Classe;
  };
  void VerifierChoix(const TypeInstanciateurStocke& AInstanciateur, std::initializer_list<TypeCasChoixStocke> ACas)
  {
    for (const TypeCasChoixStocke& c : ACas)
    {
      Possede<TBaseEcoleEssai> base = CreerPossede<TBaseEcoleEssai>();
      TNetXi* netXi = Instancier(AInstanciateur, *base, c.Produit, c.Version);
      EXPECT_EQ(netXi ? netXi->ClassName() : String(), String(c.Classe))
        << "produit " << Integer(c.Produit) << " version " << ChaineVersUtf8(TexteVersionEssai(c.Version));
      if (netXi)
      {
        EXPECT_EQ(netXi->NomDonnee(), AInstanciateur.Tag);
      }
      Crees.clear();
    }
  }

  static String TexteVersionEssai(const TypeVersion& AVersion)
  {
    String r;
    for (Byte n : AVersion.Numeros)
      r += (r.empty() ? u"" : u".") + IntToStr(n);
    return r;
  }

  TEcoleEssai Ecole;
  TBaseEcoleEssai* Source = Ecole.B;
  Possede<TBaseEcoleEssai> BaseCible = CreerPossede<TBaseEcoleEssai>();
  TBaseEcoleEssai* Cible = BaseCible.get();
  // The serialisers made; freed before the bases they point at.
  std::vector<Possede<TNetXi>> Crees;
};

// The text holds every expected piece.
inline void AttendreErreursStockees(const String& AErreurs, std::initializer_list<const char16_t*> AAttendus)
{
  for (const char16_t* attendu : AAttendus)
    EXPECT_NE(AErreurs.find(attendu), String::npos) << ChaineVersUtf8(attendu) << "\n" << ChaineVersUtf8(AErreurs);
}
