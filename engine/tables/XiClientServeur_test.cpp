#include "engine/tables/XiClientServeur.h"

#include "engine/tables/TableXi_test.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/OptionsLibrairies.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <functional>
#include <string>
#include <vector>

namespace {
enum class TypeGenreRessourceCS : Byte
{
  grSalle,
  grProf,
  grAucun
};

constexpr TTypeInfo InfoTypeGenreRessourceCS = InfoTypeEnumeration<TypeGenreRessourceCS>("TypeGenreRessourceCS", 0, 2);

const TDescriptionEnumeration& DecrireEnumeration(const TypeGenreRessourceCS*)
{
  static const TDescriptionEnumeration d{&InfoTypeGenreRessourceCS, {u"grSalle", u"grProf", u"grAucun"}};
  return d;
}

struct TypeSalleCS
{
  Cardinal ident;
  Integer Capacite;
  Integer Code;
};

const TDescriptionRecord& DecrireRecord(const TypeSalleCS*)
{
  static const TDescriptionRecord d{"TypeSalleCS",
                                    {Champ(u"ident", &TypeSalleCS::ident), Champ(u"Capacite", &TypeSalleCS::Capacite),
                                     Champ(u"Code", &TypeSalleCS::Code)}};
  return d;
}

struct TypeCoursCS
{
  Cardinal ident;
  Cardinal Salle;
  // The teacher's ident.
  Cardinal Prof;
  TypeGenreRessourceCS Genre;
  Cardinal Ressource;
  Cardinal Parent;
  Integer Duree;
};

const TDescriptionRecord& DecrireRecord(const TypeCoursCS*)
{
  static const TDescriptionRecord d{"TypeCoursCS",
                                    {Champ(u"ident", &TypeCoursCS::ident), Champ(u"Salle", &TypeCoursCS::Salle),
                                     Champ(u"Prof", &TypeCoursCS::Prof), Champ(u"Genre", &TypeCoursCS::Genre),
                                     Champ(u"Ressource", &TypeCoursCS::Ressource),
                                     Champ(u"Parent", &TypeCoursCS::Parent), Champ(u"Duree", &TypeCoursCS::Duree)}};
  return d;
}

class TXiSallesCS : public TXiClientServeur_
{
  XI_DECLARER_CLASSE(TXiSallesCS, TXiClientServeur_)

  TXiSallesCS() : TXiClientServeur_(&TArticle<TypeSalleCS>::DecrireArticle) {}

  Cardinal Ajouter(Integer ACapacite = 0, Integer ACode = 0)
  {
    TypeSalleCS s{0, ACapacite, ACode};
    return Creer(&s);
  }
};

class TXiCoursCS : public TXiClientServeur_
{
  XI_DECLARER_CLASSE(TXiCoursCS, TXiClientServeur_)

  TXiCoursCS() : TXiClientServeur_(&TArticle<TypeCoursCS>::DecrireArticle) {}

  std::function<void(TXiCoursCS*)> Declarations;
  void DeclarerReferencements() override
  {
    if (Declarations)
      Declarations(this);
  }

  TypeCoursCS Lire(Cardinal ANumero) const
  {
    TypeCoursCS c{};
    LireArticle(ANumero, &c);
    return c;
  }
};

// Records what the table hands it; may answer 0 to a creation.
class TGestionnaireEssai : public TObjetInterfacable, public virtual IPersistanceXi
{
  XI_DECLARER_CLASSE(TGestionnaireEssai, TObjetInterfacable)

  TGestionnaireEssai() : TObjetInterfacable(true) {}

  std::vector<std::string> Journal;
  Cardinal ReponseCreation = 42;
  Cardinal DerniereSalle = 0;

  Cardinal CreerArticle(const void* AContenu) override
  {
    DerniereSalle = static_cast<const TypeCoursCS*>(AContenu)->Salle;
    Journal.push_back("Creer");
    return ReponseCreation;
  }
  void ModifierArticle(Cardinal ANumero, const void* AContenu) override
  {
    DerniereSalle = static_cast<const TypeCoursCS*>(AContenu)->Salle;
    Journal.push_back("Modifier " + std::to_string(ANumero));
  }
  void SupprimerArticle(Cardinal ANumero) override { Journal.push_back("Supprimer " + std::to_string(ANumero)); }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IPersistanceXi>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// A small base: rooms, teachers, and courses that reference a room by
// number (null refused), a teacher by ident (null accepted), a resource by
// kind and their parent course (null accepted).
struct TBaseCS : ::testing::Test
{
  Possede<TXiSallesCS> salles = CreerPossede<TXiSallesCS>();
  Possede<TXiSallesCS> profs = CreerPossede<TXiSallesCS>();
  Possede<TXiCoursCS> cours = CreerPossede<TXiCoursCS>();
  TAssocParGenreValeurEtTable assoc;

  void SetUp() override
  {
    assoc.Declarer(&InfoTypeGenreRessourceCS, static_cast<Integer>(TypeGenreRessourceCS::grSalle), salles.get());
    assoc.Declarer(&InfoTypeGenreRessourceCS, static_cast<Integer>(TypeGenreRessourceCS::grProf), profs.get());
    for (TXiClientServeur_* t :
         {static_cast<TXiClientServeur_*>(salles.get()), static_cast<TXiClientServeur_*>(profs.get()),
          static_cast<TXiClientServeur_*>(cours.get())})
      t->DefinirAssocParGenre(&assoc);
    cours->Declarations = [this](TXiCoursCS* t) {
      t->Referencer(u"Salle", salles.get(), false);
      t->ReferencerParIdent(u"Prof", profs.get(), true);
      t->ReferencerParGenre(&InfoTypeGenreRessourceCS, false, true, u"Genre", u"Ressource");
      t->Referencer(u"Parent", t, true);
    };
    for (TXiClientServeur_* t :
         {static_cast<TXiClientServeur_*>(salles.get()), static_cast<TXiClientServeur_*>(profs.get()),
          static_cast<TXiClientServeur_*>(cours.get())})
      t->DeclarerReferencements();
  }

  Cardinal CreerCours(Cardinal ASalle, Cardinal AProf = 0, TypeGenreRessourceCS AGenre = TypeGenreRessourceCS::grAucun,
                      Cardinal ARessource = 0, Cardinal AParent = 0)
  {
    TypeCoursCS c{0, ASalle, AProf, AGenre, ARessource, AParent, 60};
    return cours->Creer(&c);
  }
};
} // namespace

TEST_F(TBaseCS, ReferenceByNumberRefusesNullAndUnknownRoomsAndLeavesTheTableAsItWas)
{
  const Cardinal salle = salles->Ajouter(30);
  EXPECT_EQ(MessageDe<EExceptionReferencementInvalide>([&] { CreerCours(0); }), "Erreur de référencement");
  try
  {
    CreerCours(salle + 5);
    ADD_FAILURE() << "an unknown room was accepted";
  }
  catch (const EExceptionReferencementInvalide& e)
  {
    ASSERT_EQ(e.ReferencementsInvalides().size(), 1u);
    EXPECT_EQ(e.ReferencementsInvalides()[0]->Champ()->NomChamp(), u"Salle");
  }
  EXPECT_EQ(cours->NbArticles(), 0);
  EXPECT_EQ(cours->DernierIdent(), 0u);

  const Cardinal c = CreerCours(salle);
  EXPECT_EQ(cours->Lire(c).Salle, salle);
  EXPECT_EQ(cours->Lire(c).ident, 1u);
  EXPECT_TRUE(cours->ReferencesValides(c));
  const auto references = cours->ArticlesReferences(c);
  ASSERT_EQ(references.size(), 1u);
  EXPECT_EQ(references[0].first, salles.get());
  EXPECT_EQ(references[0].second, salle);
}

TEST_F(TBaseCS, DeletionIsRefusedWhileReferencedThenAllowed)
{
  const Cardinal salle = salles->Ajouter();
  const Cardinal autre = salles->Ajouter();
  const Cardinal c1 = CreerCours(salle);
  const Cardinal c2 = CreerCours(salle);
  EXPECT_TRUE(salles->EstReference(salle));
  EXPECT_FALSE(salles->EstReference(autre));
  EXPECT_EQ(salles->NombreReferences(salle), 2);
  TypeListeCardinal attendus;
  attendus.Append({c1, c2});
  EXPECT_EQ(salles->NumerosReferencantDansTable(salle, cours.get()), attendus);

  try
  {
    salles->Supprimer(salle);
    ADD_FAILURE() << "a referenced room was deleted";
  }
  catch (const EExceptionReferencementArticleSurSuppression& e)
  {
    EXPECT_EQ(e.Message(), u"Tentative de suppression d'un article référencé");
    EXPECT_EQ(e.Table(), salles.get());
    EXPECT_EQ(e.NumeroArticle(), salle);
    // Without the debug option no declaration is kept.
    EXPECT_TRUE(e.ReferencementsInverses().empty());
  }
  EXPECT_TRUE(salles->ArticleExiste(salle));

  // Moving one course away still leaves the other.
  TypeCoursCS modifie = cours->Lire(c1);
  modifie.Salle = autre;
  cours->Modifier(c1, &modifie);
  EXPECT_THROW(salles->Supprimer(salle), EExceptionReferencementArticleSurSuppression);
  cours->Supprimer(c2);
  salles->Supprimer(salle);
  EXPECT_FALSE(salles->ArticleExiste(salle));
  EXPECT_THROW(salles->Supprimer(salle), EExceptionArticleInexistant);
}

TEST_F(TBaseCS, ADeletionAHookRefusesIsReportedAsRefusedNotAsMissing)
{
  const Cardinal salle = salles->Ajouter();
  THookEssai* hook = ::Creer<THookEssai>(salles.get());
  hook->RefuserSuppression = [](Cardinal, const void*) { return true; };
  salles->AjouterHook(hook);
  try
  {
    salles->Supprimer(salle);
    ADD_FAILURE() << "a refused deletion was reported as done";
  }
  catch (const EExceptionSuppressionImpossible& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur : suppression de l'article impossible");
  }
  EXPECT_TRUE(salles->ArticleExiste(salle));
}

TEST_F(TBaseCS, ReferenceByIdentChecksTheIdentNotTheNumber)
{
  // The teacher numbered 2 gets ident 3: numbers and idents differ.
  profs->DefinirDernierIdent(0);
  const Cardinal p1 = profs->Ajouter();
  profs->NouvelIdent();
  const Cardinal p2 = profs->Ajouter();
  ASSERT_EQ(p2, 2u);
  ASSERT_EQ(profs->IdentDepuisNumero(p2), 3u);
  EXPECT_EQ(profs->NumeroDepuisIdent(3), p2);
  EXPECT_EQ(profs->NumeroDepuisIdent(2), 0u);
  EXPECT_THROW(profs->NumeroDepuisIdentVerifie(2), EExceptionArticleInexistant);
  EXPECT_EQ(profs->NumeroDepuisIdentVerifie(0), 0u);

  const Cardinal salle = salles->Ajouter();
  // Ident 2 names no teacher, though number 2 exists.
  EXPECT_THROW(CreerCours(salle, 2), EExceptionReferencementInvalide);
  const Cardinal c = CreerCours(salle, 3);
  // Null is accepted on this field.
  CreerCours(salle, 0);

  EXPECT_TRUE(profs->EstReference(p2));
  EXPECT_FALSE(profs->EstReference(p1));
  EXPECT_THROW(profs->Supprimer(p2), EExceptionReferencementArticleSurSuppression);
  profs->Supprimer(p1);
  const auto references = cours->ArticlesReferences(c);
  ASSERT_EQ(references.size(), 2u);
  EXPECT_EQ(references[1].first, profs.get());
  EXPECT_EQ(references[1].second, p2);
}

TEST_F(TBaseCS, ReferenceByKindFollowsTheKindField)
{
  const Cardinal salle = salles->Ajouter();
  const Cardinal prof = profs->Ajouter();
  const Cardinal prof2 = profs->Ajouter();
  ASSERT_EQ(salle, 1u);
  ASSERT_EQ(prof2, 2u);

  struct TCas
  {
    TypeGenreRessourceCS Genre;
    Cardinal Ressource;
    Boolean Valide;
  };
  const TCas cas[] = {
    {TypeGenreRessourceCS::grSalle, salle, true},
    // No room 2, but a teacher 2.
    {TypeGenreRessourceCS::grSalle, prof2, false},
    {TypeGenreRessourceCS::grProf, prof2, true},
    {TypeGenreRessourceCS::grProf, 7, false},
    // Null accepted on this declaration.
    {TypeGenreRessourceCS::grProf, 0, true},
    // A kind value without table accepts anything.
    {TypeGenreRessourceCS::grAucun, 999, true},
    {static_cast<TypeGenreRessourceCS>(200), 999, true},
  };
  for (const TCas& k : cas)
  {
    TypeCoursCS c{0, salle, 0, k.Genre, k.Ressource, 0, 0};
    EXPECT_EQ(cours->ReferencementsInvalides(&c).empty(), k.Valide) << static_cast<int>(k.Genre) << " " << k.Ressource;
  }

  CreerCours(salle, 0, TypeGenreRessourceCS::grProf, prof2);
  // Only the teacher is referenced through Ressource, not the room of the
  // same number.
  EXPECT_TRUE(profs->EstReferencePar(prof2, cours.get()));
  EXPECT_FALSE(profs->EstReference(prof));
  EXPECT_THROW(profs->Supprimer(prof2), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(salles->NombreReferences(salle), 1); // only through Salle

  // A forbidden value for one kind only.
  cours->InterdireValeurParGenre(u"Ressource", static_cast<Integer>(TypeGenreRessourceCS::grProf), prof);
  TypeCoursCS interdit{0, salle, 0, TypeGenreRessourceCS::grProf, prof, 0, 0};
  EXPECT_THROW(cours->Creer(&interdit), EExceptionReferencementInvalide);
  interdit.Genre = TypeGenreRessourceCS::grSalle;
  interdit.Ressource = salle;
  EXPECT_NO_THROW(cours->Creer(&interdit));
  EXPECT_THROW(cours->InterdireValeurParGenre(u"Ressource", 3, 1), ERangeError);
}

TEST_F(TBaseCS, ForbiddenValuesAndDeclarationErrors)
{
  const Cardinal salle = salles->Ajouter();
  const Cardinal reservee = salles->Ajouter();
  cours->InterdireValeur(u"Salle", reservee);
  EXPECT_THROW(CreerCours(reservee), EExceptionReferencementInvalide);
  EXPECT_NO_THROW(CreerCours(salle));

  EXPECT_EQ(MessageDe<Exception>([&] { cours->InterdireValeur(u"Inconnu", 1); }), "Reference champ invalide : Inconnu");
  EXPECT_EQ(MessageDe<Exception>([&] { cours->InterdireValeur(u"Duree", 1); }),
            "Referencement non declare sur champ : Duree");
  EXPECT_EQ(MessageDe<Exception>([&] { cours->Referencer(u"Inconnu", salles.get(), false); }),
            "Reference champ invalide : Inconnu");
  // The by-kind field has no simple declaration.
  EXPECT_EQ(MessageDe<Exception>([&] { cours->InterdireValeur(u"Ressource", 1); }),
            "Referencement non declare sur champ : Ressource");
}

TEST_F(TBaseCS, SelfReferencesAreNotCounted)
{
  const Cardinal salle = salles->Ajouter();
  const Cardinal pere = CreerCours(salle);
  const Cardinal fils = CreerCours(salle, 0, TypeGenreRessourceCS::grAucun, 0, pere);
  // A course referencing itself.
  const Cardinal seul = CreerCours(salle);
  TypeCoursCS lui = cours->Lire(seul);
  lui.Parent = seul;
  cours->Modifier(seul, &lui);

  EXPECT_EQ(cours->ChampsAutoReferences(), TInfoChampDynArray{cours->GetInfosChamps()->GetInfoChamp(u"Parent")});
  EXPECT_FALSE(cours->EstReference(seul));
  EXPECT_EQ(cours->NombreReferences(pere), 1);
  EXPECT_THROW(cours->Supprimer(pere), EExceptionReferencementArticleSurSuppression);
  cours->Supprimer(seul);
  cours->Supprimer(fils);
  cours->Supprimer(pere);
  EXPECT_EQ(cours->NbArticles(), 0);
}

TEST_F(TBaseCS, ModifyProtectsTheIdentAndChecksOnlyChangedReferences)
{
  const Cardinal salle = salles->Ajouter();
  const Cardinal c = CreerCours(salle);
  TypeCoursCS m = cours->Lire(c);
  m.ident = 99;
  EXPECT_EQ(MessageDe<EExceptionModificationIdent>([&] { cours->Modifier(c, &m); }),
            "Tentative de modification d'un champ protégé (ident)");

  // The room disappears behind the checks' back (unchecked deletion): a
  // change that leaves the reference alone still passes, one that moves it
  // to another bad room does not.
  ASSERT_TRUE(salles->SupprimerArticle(salle));
  m = cours->Lire(c);
  m.Duree = 90;
  EXPECT_NO_THROW(cours->Modifier(c, &m));
  EXPECT_EQ(cours->Lire(c).Duree, 90);
  m.Salle = 12;
  EXPECT_THROW(cours->Modifier(c, &m), EExceptionReferencementInvalide);
  EXPECT_EQ(cours->Lire(c).Salle, salle);
  EXPECT_THROW(cours->Modifier(c + 1, &m), EExceptionArticleInexistant);
}

TEST_F(TBaseCS, RefusedCreationGivesItsIdentBackAndARollbackRestoresTheCounter)
{
  Possede<TObject> objetFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(salles.get(), u"", true, objetFiltre, filtre);
  ::Creer<TIndexComparaison_>(salles.get(), std::move(objetFiltre), filtre,
                              TComparateurChamps::CreerDepuisChamps({u"Code"}, salles->GetInfosChamps()));
  salles->Ajouter(0, 1);
  salles->Ajouter(0, 2);
  ASSERT_EQ(salles->DernierIdent(), 2u);

  TypeSalleCS doublon{77, 0, 1};
  try
  {
    salles->Creer(&doublon);
    ADD_FAILURE() << "a duplicate key was created";
  }
  catch (const EExceptionCreationImpossible& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur : création de l'article impossible");
  }
  EXPECT_EQ(salles->DernierIdent(), 2u);
  EXPECT_EQ(doublon.ident, 77u);
  EXPECT_EQ(salles->NbArticles(), 2);
  // The next creation gets the ident given back.
  const Cardinal n = salles->Ajouter(0, 3);
  EXPECT_EQ(salles->IdentDepuisNumero(n), 3u);

  salles->InitTransaction();
  salles->Ajouter(0, 4);
  EXPECT_EQ(salles->DernierIdent(), 4u);
  salles->Rollback();
  EXPECT_EQ(salles->DernierIdent(), 3u);
  EXPECT_EQ(salles->NbArticles(), 3);
  EXPECT_EQ(salles->PremierIndexUnique()->ChampsCle()[0]->NomChamp(), u"Code");
}

TEST_F(TBaseCS, TheChangeHandlerReceivesOnlyCheckedChanges)
{
  const Cardinal salle = salles->Ajouter();
  const Cardinal c = CreerCours(salle);
  auto* gestionnaire = ::Creer<TGestionnaireEssai>();
  Intf<IPersistanceXi> garde(gestionnaire);
  Intf<IXiClientServeur> cs = Intf<IInterface>(static_cast<IXiClientServeur*>(cours.get())).As<IXiClientServeur>();
  cs->SetGestionnaireModifications(garde);
  EXPECT_EQ(cs->GetGestionnaireModifications().Get(), garde.Get());

  EXPECT_EQ(CreerCours(salle), 42u);
  EXPECT_EQ(gestionnaire->DerniereSalle, salle);
  // Refused checks never reach the handler.
  EXPECT_THROW(CreerCours(0), EExceptionReferencementInvalide);
  TypeCoursCS m = cours->Lire(c);
  m.Duree = 5;
  cours->Modifier(c, &m);
  m.ident = 50;
  EXPECT_THROW(cours->Modifier(c, &m), EExceptionModificationIdent);
  EXPECT_THROW(salles->Supprimer(salle), EExceptionReferencementArticleSurSuppression);
  cours->Supprimer(c);
  EXPECT_EQ(gestionnaire->Journal, (std::vector<std::string>{"Creer", "Modifier 1", "Supprimer 1"}));
  // The table itself did not change.
  EXPECT_EQ(cours->NbArticles(), 1);
  EXPECT_EQ(cours->Lire(c).Duree, 60);
  EXPECT_EQ(cours->DernierIdent(), 1u);

  // A handler that created nothing does not make a success of it.
  gestionnaire->ReponseCreation = 0;
  EXPECT_THROW(CreerCours(salle), EExceptionCreationImpossible);
  cs->SetGestionnaireModifications(nullptr);
}

TEST_F(TBaseCS, SuspendedChecksAcceptOnlyNullsAndResumingVerifiesEveryArticle)
{
  const Cardinal salle = salles->Ajouter();
  cours->SuspendreVerificationReferences(true);
  const Cardinal c = CreerCours(0);
  EXPECT_THROW(CreerCours(salle + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(cours->SuspendreVerificationReferences(false), EExceptionReferencementInvalide);
  EXPECT_TRUE(cours->ReferencesSuspendues());

  TypeCoursCS m = cours->Lire(c);
  m.Salle = salle;
  cours->Modifier(c, &m);
  cours->SuspendreVerificationReferences(false);
  EXPECT_FALSE(cours->ReferencesSuspendues());
}

TEST_F(TBaseCS, DebugMessagesNameTheDeclarationsAndTheReferencingArticles)
{
  const Boolean avant = OptionsLibrairies.debug;
  OptionsLibrairies.debug = true;
  const Cardinal salle = salles->Ajouter();
  const Cardinal c = CreerCours(salle);
  EXPECT_EQ(MessageDe<EExceptionReferencementInvalide>([&] { CreerCours(0, 9); }),
            "Erreur de référencement : TXiCoursCS : Salle -> TXiSallesCS, "
            "TXiCoursCS : (par_ident, null_ok) Prof -> TXiSallesCS");
  try
  {
    salles->Supprimer(salle);
    ADD_FAILURE();
  }
  catch (const EExceptionReferencementArticleSurSuppression& e)
  {
    EXPECT_EQ(e.Message(), u"Tentative de suppression d'un article référencé : TXiCoursCS : Salle -> TXiSallesCS[" +
                             IntToStr(c) + u"]");
    EXPECT_EQ(e.ReferencementsInverses().size(), 1u);
  }
  EXPECT_EQ(cours->Referencements()[2]->ToString(), u"TXiCoursCS : (null_ok) Ressource -> Table du genre Genre");
  OptionsLibrairies.debug = avant;
}

TEST(XiClientServeur, DestroyingADestinationFirstLeavesNoDanglingDeclaration)
{
  Possede<TXiCoursCS> cours = CreerPossede<TXiCoursCS>();
  {
    Possede<TXiSallesCS> salles = CreerPossede<TXiSallesCS>();
    cours->Referencer(u"Salle", salles.get(), false);
    EXPECT_EQ(salles->TablesReferencantes(), TXiClientServeurDynArray{cours.get()});
  }
  // Without a destination any value is accepted.
  TypeCoursCS c{0, 5, 0, TypeGenreRessourceCS::grAucun, 0, 0, 0};
  EXPECT_NE(cours->Creer(&c), 0u);
  EXPECT_EQ(cours->Referencements()[0]->ToString(), u"TXiCoursCS : Salle -> NIL");
}
