#include "invocation/results/Resultat.h"

#include "foundation/runtime/ChaineRessource.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// A formatter over its own memory stream: written, rewound, read back.
struct TCanal
{
  TCanal() : Formateur(CreerPossede<TBinaryFormatter>()), F(static_cast<IFormatter*>(Formateur.get())) {}

  void Rembobiner() { Formateur->GetFlux()->SetPosition(0); }
  Int64 Restant() { return Formateur->GetFlux()->Restant(); }

  Possede<TBinaryFormatter> Formateur;
  Intf<IFormatter> F;
};

Intf<IResultat> Erreur(StringView message)
{
  return Intf<IResultat>(Creer<TErreur>(String(message)));
}

class TResultatTitre : public TResultatAvecTitre
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatTitre, TResultatAvecTitre)

  TResultatTitre() = default;
  TResultatTitre(String titre, String message) : FTitre(std::move(titre)), FMessage(std::move(message)) {}

  String GetTitre() override { return FTitre; }
  String GetMessage() override { return FMessage; }

private:
  String FTitre;
  String FMessage;
};

// A serialisable object that is not a result; counts its destructions.
class TPasUnResultat : public TObjetSerialisable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TPasUnResultat, TObjetSerialisable)

  explicit TPasUnResultat(Boolean libererSurZero) : TObjetSerialisable(libererSurZero) {}
  ~TPasUnResultat() override { ++Destructions; }

  static inline int Destructions = 0;
};

// Declared without the serialisable macro: it has no factory of its own.
class EOubliee : public EExceptionSerialisable
{
  XI_DECLARER_CLASSE(EOubliee, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
};

// racine
//   a
//     a1
//     a2
//   b
//     b1
Intf<IResultat> Arbre()
{
  Intf<IResultat> racine = Erreur(u"racine");
  Intf<IResultat> a = Erreur(u"a");
  Intf<IResultat> b = Erreur(u"b");
  a->AjouterResultat(Erreur(u"a1"));
  a->AjouterResultat(Erreur(u"a2"));
  b->AjouterResultat(Erreur(u"b1"));
  racine->AjouterResultat(a);
  b->AjouterAuResultat(racine);
  return racine;
}

std::vector<std::string> Messages(const IResultats& resultats)
{
  std::vector<std::string> messages;
  for (const Intf<IResultat>& r : resultats)
    messages.push_back(U8(r->GetMessage()));
  return messages;
}

class Resultat : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
  }
};
} // namespace

TEST_F(Resultat, TreeListsDescendantsDepthFirstAndIgnoresNil)
{
  Intf<IResultat> racine = Arbre();
  racine->AjouterResultat(nullptr);
  Erreur(u"orpheline")->AjouterAuResultat(nullptr);

  EXPECT_EQ(racine->GetNombreResultats(), 2);
  EXPECT_EQ(Messages(racine->GetResultats()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Messages(racine->GetTousLesResultats()), (std::vector<std::string>{"a", "a1", "a2", "b", "b1"}));

  // GetResultats hands out a copy: changing it leaves the tree alone.
  IResultats copie = racine->GetResultats();
  copie.clear();
  EXPECT_EQ(racine->GetNombreResultats(), 2);
}

TEST_F(Resultat, TextsOfATree)
{
  Intf<IResultat> racine = Arbre();
  EXPECT_EQ(U8(ConcatenerMessagesResultat(racine, false, u" | ")), "racine | a | a1 | a2 | b | b1");
  EXPECT_EQ(U8(FormaterErreurAvecPrefixe(racine, false, u"- ")), "racine\r\n- a\r\n- a1\r\n- a2\r\n- b\r\n- b1");
  EXPECT_EQ(U8(FormaterResultatAvecDetail(racine)), "racine\r\n\r\nDétail :\r\n\r\na\r\na1\r\na2\r\nb\r\nb1");

  // Titles only when asked and only where a result has one.
  Intf<IResultat> titre(Creer<TResultatTitre>(u"Titre", u"avec titre"));
  Intf<IResultat> avecTitre = Erreur(u"haut");
  avecTitre->AjouterResultat(titre);
  avecTitre->AjouterResultat(Erreur(u"sans titre"));
  EXPECT_EQ(U8(ConcatenerMessagesResultat(avecTitre, true, u";")), "haut;Titre\r\navec titre;sans titre");
  EXPECT_EQ(U8(ConcatenerMessagesResultat(avecTitre, false, u";")), "haut;avec titre;sans titre");

  // No descendants: the message alone, no detail block.
  EXPECT_EQ(U8(FormaterResultatAvecDetail(Erreur(u"seule"))), "seule");
  EXPECT_EQ(FormaterResultatAvecDetail(nullptr), u"");
  EXPECT_EQ(ConcatenerMessagesResultat(nullptr, true, u";"), u"");
}

TEST_F(Resultat, ErrorAndCancellationFlags)
{
  struct Cas
  {
    const char* nom;
    Intf<IResultat> resultat;
    bool erreur;
    bool annulation;
    bool iErreur;
  };
  const std::vector<Cas> cas = {
    {"TResultat", Intf<IResultat>(Creer<TResultat>()), false, false, false},
    {"TResultatAvecTitre", Intf<IResultat>(Creer<TResultatAvecTitre>()), false, false, false},
    {"TErreur_", Intf<IResultat>(Creer<TErreur_>()), true, false, true},
    {"TErreur", Erreur(u"e"), true, false, true},
    {"TErreurAnnulation", Intf<IResultat>(Creer<TErreurAnnulation>(u"a")), true, true, true},
    {"TErreurStatut 16", Intf<IResultat>(Creer<TErreurStatut>(u"s", Byte(16))), true, true, true},
    {"TErreurStatut 4", Intf<IResultat>(Creer<TErreurStatut>(u"s", Byte(4))), true, false, true},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.resultat->EstUneErreur(), c.erreur);
    EXPECT_EQ(c.resultat->EstUneAnnulation(), c.annulation);
    EXPECT_EQ(static_cast<bool>(c.resultat.Query<IErreur>()), c.iErreur);
  }
}

TEST_F(Resultat, StatusErrorReadsItsBits)
{
  struct Cas
  {
    Byte statut;
    bool grave, avertissement, aTracer, messageUtilisateur, annulation, abandon;
  };
  const Cas cas[] = {
    {4, true, false, false, false, false, false},  {68, true, false, true, false, false, false},
    {72, false, true, true, false, false, false},  {132, true, false, true, true, false, false},
    {136, false, true, true, true, false, false},  {16, false, false, false, false, true, false},
    {32, false, false, false, false, false, true}, {0, false, false, false, false, false, false},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(int(c.statut));
    Intf<IErreurStatut> e = TErreurStatut::DepuisSystemeBaseDeDonnees(Erreur(u"source"), c.statut);
    ASSERT_TRUE(e);
    EXPECT_EQ(U8(e->GetMessage()), "Erreur base de données");
    EXPECT_EQ(e->EstErreurGrave(), c.grave);
    EXPECT_EQ(e->EstAvertissement(), c.avertissement);
    EXPECT_EQ(e->EstATracer(), c.aTracer);
    EXPECT_EQ(e->EstMessageUtilisateur(), c.messageUtilisateur);
    EXPECT_EQ(e->EstUneAnnulation(), c.annulation);
    EXPECT_EQ(e->EstAbandon(), c.abandon);
  }
  EXPECT_FALSE(TErreurStatut::DepuisSystemeBaseDeDonnees(nullptr, 4));
}

TEST_F(Resultat, LeverCarriesTheResultAndItsMessage)
{
  Intf<IResultat> erreur = Erreur(u"refusé");
  try
  {
    erreur->Lever();
  }
  catch (const EResultatAnnulation&)
  {
    FAIL() << "an error that is no cancellation raised a cancellation";
  }
  catch (EResultat& e)
  {
    EXPECT_EQ(e.ClassType(), &EResultat::InfoClasse);
    EXPECT_EQ(U8(e.Message()), "refusé");
    EXPECT_EQ(e.GetResultat(), erreur);
  }

  Intf<IResultat> annulation(Creer<TErreurAnnulation>(u"annulé"));
  try
  {
    annulation->Lever();
  }
  catch (EResultatAnnulation& e)
  {
    EXPECT_EQ(U8(e.Message()), "annulé");
    EXPECT_EQ(e.GetResultat(), annulation);
  }
}

TEST_F(Resultat, ResultRaisedWithoutAnyHolderLivesInTheException)
{
  // Nobody holds the result but the exception: it must survive the throw and
  // go with the exception.
  try
  {
    Creer<TErreur>(u"seule")->Lever();
  }
  catch (EResultat& e)
  {
    ASSERT_TRUE(e.GetResultat());
    EXPECT_EQ(U8(e.GetResultat()->GetMessage()), "seule");
  }
}

TEST_F(Resultat, SubErrorsAreGatheredUnderOneError)
{
  Intf<IErreur> erreur;
  AjouterSousErreur(nullptr, erreur, u"Etape %s", {u"1"});
  EXPECT_FALSE(erreur);

  AjouterSousErreur(Erreur(u"article 3"), erreur, u"Erreur Verification Articles");
  AjouterSousErreur(Erreur(u"article 7"), erreur, u"ignoré");
  ASSERT_TRUE(erreur);
  EXPECT_EQ(U8(erreur->GetMessage()), "Erreur Verification Articles");
  EXPECT_EQ(Messages(erreur->GetResultats()), (std::vector<std::string>{"article 3", "article 7"}));

  Intf<IErreur> formatee;
  AjouterSousErreur(Erreur(u"x"), formatee, u"Table %s, article %d", {u"Salles", 12});
  EXPECT_EQ(U8(formatee->GetMessage()), "Table Salles, article 12");

  // The same through the error itself.
  Intf<IResultat> parent;
  Intf<IErreur> enfant = Erreur(u"enfant").As<IErreur>();
  enfant->AjouterAuResultatOuCreer(parent, u"créé");
  ASSERT_TRUE(parent);
  EXPECT_EQ(U8(parent->GetMessage()), "créé");
  EXPECT_EQ(Messages(parent->GetResultats()), (std::vector<std::string>{"enfant"}));
  Erreur(u"second").As<IErreur>()->AjouterAuResultatOuCreer(parent, u"pas utilisé");
  EXPECT_EQ(Messages(parent->GetResultats()), (std::vector<std::string>{"enfant", "second"}));
}

TEST_F(Resultat, ParentResultTakesOverTheException)
{
  EResultat e(Erreur(u"détail"));
  Intf<IResultat> parent = Erreur(u"Lecture des salles");
  e.AjouterResultatParent(parent);
  EXPECT_EQ(e.GetResultat(), parent);
  EXPECT_EQ(U8(e.Message()), "Lecture des salles");
  EXPECT_EQ(Messages(parent->GetResultats()), (std::vector<std::string>{"détail"}));

  e.AjouterResultatParent(nullptr);
  EXPECT_EQ(e.GetResultat(), parent);
}

TEST_F(Resultat, NestedResultsRoundTripThroughTheBinaryFormatter)
{
  Intf<IResultat> racine = Arbre();
  Intf<IResultat> a = racine->GetResultats()[0];
  a->AjouterResultat(Intf<IResultat>(Creer<TErreurAnnulation>(u"annulée")));
  Intf<IResultat> neutre(Creer<TResultat>());
  neutre->AjouterResultat(Erreur(u"sous neutre"));
  racine->AjouterResultat(neutre);

  TCanal canal;
  canal.F->EcrireObjet(Intf<IInterface>(racine), &TFSComplet::InfoFormat);
  canal.Rembobiner();
  Intf<IResultat> relu = canal.F->LireObjet(&TFSComplet::InfoFormat).Query<IResultat>();
  EXPECT_EQ(canal.Restant(), 0);
  ASSERT_TRUE(relu);
  EXPECT_NE(relu, racine);

  IResultats avant = racine->GetTousLesResultats();
  IResultats apres = relu->GetTousLesResultats();
  ASSERT_EQ(apres.size(), avant.size());
  avant.insert(avant.begin(), racine);
  apres.insert(apres.begin(), relu);
  for (std::size_t i = 0; i < avant.size(); ++i)
  {
    SCOPED_TRACE(U8(avant[i]->GetMessage()));
    auto* origine = dynamic_cast<TObject*>(avant[i].Get());
    auto* copie = dynamic_cast<TObject*>(apres[i].Get());
    EXPECT_EQ(copie->ClassType(), origine->ClassType());
    EXPECT_EQ(apres[i]->GetMessage(), avant[i]->GetMessage());
    EXPECT_EQ(apres[i]->GetNombreResultats(), avant[i]->GetNombreResultats());
    EXPECT_EQ(apres[i]->EstUneErreur(), avant[i]->EstUneErreur());
    EXPECT_EQ(apres[i]->EstUneAnnulation(), avant[i]->EstUneAnnulation());
  }
}

TEST_F(Resultat, ResultIsWrittenAsCountChildrenThenMessage)
{
  Intf<IResultat> e = Erreur(u"e");
  e->AjouterResultat(Intf<IResultat>(Creer<TResultat>()));
  TCanal canal;
  canal.F->EcrireObjet(Intf<IInterface>(e), &TFSComplet::InfoFormat);
  canal.Rembobiner();

  // Read back value by value: class, count, the child with its class and
  // its own count, then the message.
  TClass classe = nullptr;
  Integer nombre = -1;
  String message;
  canal.F->LireTClass(classe);
  EXPECT_EQ(classe, &TErreur::InfoClasse);
  canal.F->LireInteger(nombre);
  EXPECT_EQ(nombre, 1);
  canal.F->LireTClass(classe);
  EXPECT_EQ(classe, &TResultat::InfoClasse);
  canal.F->LireInteger(nombre);
  EXPECT_EQ(nombre, 0);
  canal.F->LireString(message);
  EXPECT_EQ(U8(message), "e");
  EXPECT_EQ(canal.Restant(), 0);
}

TEST_F(Resultat, ReadingDropsAndFreesAChildThatIsNoResult)
{
  TPasUnResultat::DeclarerMetaInfoClasse();
  TCanal canal;
  canal.F->EcrireTClass(&TResultat::InfoClasse);
  canal.F->EcrireInteger(2);
  canal.F->EcrireObjet(Intf<IInterface>(Creer<TPasUnResultat>(true)->InterfaceDeBase()), &TFSComplet::InfoFormat);
  canal.F->EcrireObjet(Intf<IInterface>(Erreur(u"gardée")), &TFSComplet::InfoFormat);
  canal.Rembobiner();

  const int avant = TPasUnResultat::Destructions;
  Intf<IResultat> relu = canal.F->LireObjet(&TFSComplet::InfoFormat).Query<IResultat>();
  ASSERT_TRUE(relu);
  EXPECT_EQ(Messages(relu->GetResultats()), (std::vector<std::string>{"gardée"}));
  // The reader made it owned: dropping it must free it.
  EXPECT_EQ(TPasUnResultat::Destructions, avant + 1);
}

TEST_F(Resultat, AGarbledChildCountIsAReadFailureInBothModes)
{
  // A TErreur whose count of children was garbled into 2^31 - 1, with
  // nothing behind it. The stream refuses to be read more than a few
  // hundred times: a reader that tried each absent child in turn would run
  // for minutes.
  class TFluxCompte : public TMemoryStream
  {
  public:
    Int64 Read(void* tampon, Int64 nombre) override
    {
      if (++Lectures > 500)
        throw std::runtime_error("the reader keeps reading past the data");
      return TMemoryStream::Read(tampon, nombre);
    }
    int Lectures = 0;
  };
  auto octets = [] {
    auto* flux = Creer<TFluxCompte>();
    Possede<TBinaryFormatter> ecrivain = CreerPossede<TBinaryFormatter>(flux, false);
    ecrivain->EcrireTClass(&TErreur::InfoClasse);
    ecrivain->EcrireInteger(0x7FFFFFFF);
    flux->SetPosition(0);
    return flux;
  };

  Possede<TBinaryFormatter> sansExceptions = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), false, octets(), true);
  Intf<IResultat> lu;
  ASSERT_NO_THROW(lu = sansExceptions->LireObjet(&TFSComplet::InfoFormat).Query<IResultat>());
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetNombreResultats(), 0);
  EXPECT_EQ(U8(lu->GetMessage()), "");

  Possede<TBinaryFormatter> avecExceptions = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), true, octets(), true);
  EXPECT_THROW(avecExceptions->LireObjet(&TFSComplet::InfoFormat), EReadError);

  // A count that the bytes left can hold still reads its children.
  TCanal canal;
  Intf<IResultat> e = Erreur(u"e");
  e->AjouterResultat(Erreur(u"enfant"));
  canal.F->EcrireObjet(Intf<IInterface>(e), &TFSComplet::InfoFormat);
  canal.Rembobiner();
  canal.Formateur->SetExceptionsSurErreur(false);
  Intf<IResultat> relu = canal.F->LireObjet(&TFSComplet::InfoFormat).Query<IResultat>();
  ASSERT_TRUE(relu);
  EXPECT_EQ(Messages(relu->GetResultats()), (std::vector<std::string>{"enfant"}));
}

TEST_F(Resultat, ExceptionsRoundTripKeepingTheirClass)
{
  struct Cas
  {
    const char* nom;
    std::unique_ptr<EExceptionSerialisable> exception;
  };
  std::vector<Cas> cas;
  cas.push_back({"EExceptionSerialisable", std::make_unique<EExceptionSerialisable>(u"simple")});
  cas.push_back({"EResultat", std::make_unique<EResultat>(Erreur(u"résultat"))});
  cas.push_back({"EResultatAnnulation", std::make_unique<EResultatAnnulation>(Erreur(u"annulation"))});
  cas.push_back(
    {"EExceptionLectureFichier", std::make_unique<EExceptionLectureFichier>(Erreur(u"Nom de paramètres inconnu"))});
  cas.push_back(
    {"EExceptionArretServeurNecessaire", std::make_unique<EExceptionArretServeurNecessaire>(Erreur(u"arrêt"))});
  cas.push_back(
    {"EExceptionEcritureFichierPhysique", std::make_unique<EExceptionEcritureFichierPhysique>(Erreur(u"disque"))});

  for (Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    TCanal canal;
    EExceptionSerialisable::Ecrire(canal.F, *c.exception);
    canal.Rembobiner();
    std::unique_ptr<EExceptionSerialisable> relue = EExceptionSerialisable::Lire(canal.F);
    EXPECT_EQ(canal.Restant(), 0);
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue.get()->ClassType(), c.exception->ClassType());
    EXPECT_EQ(U8(relue->ClassName()), c.nom);
    EXPECT_EQ(relue->Message(), c.exception->Message());

    auto* avecResultat = dynamic_cast<EResultat*>(relue.get());
    if (auto* origine = dynamic_cast<EResultat*>(c.exception.get()))
    {
      ASSERT_NE(avecResultat, nullptr);
      ASSERT_TRUE(avecResultat->GetResultat());
      EXPECT_NE(avecResultat->GetResultat(), origine->GetResultat());
      EXPECT_EQ(avecResultat->GetResultat()->GetMessage(), origine->GetResultat()->GetMessage());
    }

    // Raised again, it is caught as its own class.
    try
    {
      relue->Relancer();
    }
    catch (const Exception& e)
    {
      EXPECT_EQ(e.ClassType(), c.exception->ClassType());
      EXPECT_EQ(e.Message(), c.exception->Message());
    }
  }
}

TEST_F(Resultat, ReadExceptionCanBeCaughtAsItsClassAndAnswersItsInterfaces)
{
  TCanal canal;
  EExceptionSerialisable::Ecrire(canal.F, EExceptionArretServeurNecessaire(Erreur(u"arrêt")));
  EExceptionSerialisable::Ecrire(canal.F, EExceptionLectureFichier(Erreur(u"Nom de paramètres inconnu")));
  canal.Rembobiner();

  std::unique_ptr<EExceptionSerialisable> arret = EExceptionSerialisable::Lire(canal.F);
  Intf<IInterface> i(static_cast<IInterface*>(arret.get()));
  EXPECT_TRUE(i.Query<IArretServeurNecessaire>());
  EXPECT_TRUE(i.Query<IExceptionAvecResultat>());

  std::unique_ptr<EExceptionSerialisable> lecture = EExceptionSerialisable::Lire(canal.F);
  EXPECT_THROW(lecture->Relancer(), EExceptionLectureFichier);
  EXPECT_FALSE(Intf<IInterface>(static_cast<IInterface*>(lecture.get())).Query<IArretServeurNecessaire>());
}

TEST_F(Resultat, ExceptionInterfacesCountNoReferences)
{
  EExceptionSerialisable e(u"x");
  IInterface* i = static_cast<IInterface*>(&e);
  EXPECT_EQ(i->_AddRef(), 1);
  EXPECT_EQ(i->_Release(), 1);
  EXPECT_EQ(i->_Release(), 1);
  {
    Intf<IFSComplet> fs = Intf<IInterface>(i).Query<IFSComplet>();
    EXPECT_TRUE(fs);
  }
  EXPECT_EQ(U8(e.Message()), "x");

  // A copy keeps its class.
  std::unique_ptr<EExceptionSerialisable> copie(EExceptionLectureFichier(Erreur(u"m")).Dupliquer());
  EXPECT_EQ(copie->ClassType(), &EExceptionLectureFichier::InfoClasse);
}

TEST_F(Resultat, ExceptionFromBytesOfTheOtherSide)
{
  // An EResultat as the other side writes it: class, message, then "NIL"
  // for no result.
  TCanal canal;
  canal.F->EcrireString(u"EResultat");
  canal.F->EcrireString(u"lu du flux");
  canal.F->EcrireString(u"NIL");
  // An EExceptionLectureFichier whose result is a TErreur.
  canal.F->EcrireString(u"EExceptionLectureFichier");
  canal.F->EcrireString(u"remplacé");
  canal.F->EcrireString(u"TErreur");
  canal.F->EcrireInteger(0);
  canal.F->EcrireString(u"Nom de paramètres inconnu");
  canal.F->EcrireString(u"NIL");
  canal.Rembobiner();

  std::unique_ptr<EExceptionSerialisable> sansResultat = EExceptionSerialisable::Lire(canal.F);
  ASSERT_TRUE(sansResultat);
  EXPECT_EQ(sansResultat->ClassType(), &EResultat::InfoClasse);
  EXPECT_EQ(U8(sansResultat->Message()), "lu du flux");
  EXPECT_FALSE(dynamic_cast<EResultat&>(*sansResultat).GetResultat());

  std::unique_ptr<EExceptionSerialisable> lecture = EExceptionSerialisable::Lire(canal.F);
  ASSERT_TRUE(lecture);
  EXPECT_EQ(lecture->ClassType(), &EExceptionLectureFichier::InfoClasse);
  // The result's message replaces the one read.
  EXPECT_EQ(U8(lecture->Message()), "Nom de paramètres inconnu");
  EXPECT_TRUE(dynamic_cast<EResultat&>(*lecture).GetResultat()->EstUneErreur());

  EXPECT_EQ(EExceptionSerialisable::Lire(canal.F), nullptr);
  EXPECT_EQ(canal.Restant(), 0);
}

TEST_F(Resultat, ReadingAnObjectThatIsNoExceptionRaises)
{
  TCanal canal;
  canal.F->EcrireObjet(Intf<IInterface>(Erreur(u"pas une exception")), &TFSComplet::InfoFormat);
  canal.Rembobiner();
  try
  {
    EExceptionSerialisable::Lire(canal.F);
    FAIL() << "no exception";
  }
  catch (const EConvertError& e)
  {
    EXPECT_EQ(U8(e.Message()), "L'objet lu de classe \"TErreur\" n'est pas une exception sérialisable.");
  }

  TCanal inconnu;
  inconnu.F->EcrireString(u"EExceptionJamaisDeclaree");
  inconnu.Rembobiner();
  EXPECT_THROW(EExceptionSerialisable::Lire(inconnu.F), Exception);
}

TEST_F(Resultat, ExceptionClassWithoutItsOwnFactoryIsNotReadAsItsParent)
{
  TCanal canal;
  EExceptionSerialisable::Ecrire(canal.F, EOubliee(u"oubliée"));
  canal.Rembobiner();
  TClass classe = nullptr;
  canal.F->LireTClass(classe);
  EXPECT_EQ(classe, &EOubliee::InfoClasse);
  canal.Rembobiner();
  EXPECT_THROW(EExceptionSerialisable::Lire(canal.F), Exception);
}
