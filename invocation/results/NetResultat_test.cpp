#include "invocation/results/NetResultat.h"

#include "foundation/runtime/InformationApplication.h"
#include "foundation/runtime/OptionsLibrairies.h"
#include "foundation/runtime/ThreadPrincipal.h"
#include "invocation/formats/BinaryFormatter.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
template <class T, class... Args>
Intf<IResultat> Nouveau(Args&&... args)
{
  return Intf<IResultat>(Creer<T>(std::forward<Args>(args)...));
}

// Sets the program-wide debug switch for one test.
class TDebug
{
public:
  explicit TDebug(Boolean actif) : FAvant(OptionsLibrairies.debug) { OptionsLibrairies.debug = actif; }
  ~TDebug() { OptionsLibrairies.debug = FAvant; }

private:
  Boolean FAvant;
};

Intf<IResultat> AllerRetour(const Intf<IResultat>& resultat)
{
  Possede<TBinaryFormatter> formateur = CreerPossede<TBinaryFormatter>();
  Intf<IFormatter> f(static_cast<IFormatter*>(formateur.get()));
  f->EcrireObjet(Intf<IInterface>(resultat), &TFSComplet::InfoFormat);
  formateur->GetFlux()->SetPosition(0);
  return f->LireObjet(&TFSComplet::InfoFormat).Query<IResultat>();
}

class NetResultat : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserResultatOperationTableau();
    InitialiserNetResultat();
  }
};

enum class Leve
{
  Resultat,
  Annulation
};

struct CasResultat
{
  const char* nom;
  std::function<Intf<IResultat>()> creer;
  const char* message;
  bool erreur;
  bool annulation;
  Leve leve;
};

// One table over every kind: its text, its flags, and what Lever raises.
const std::vector<CasResultat>& TousLesCas()
{
  static const std::vector<CasResultat> cas = {
    {"TResultatBaseArticleInexistant", [] { return Nouveau<TResultatBaseArticleInexistant>(); }, "Article Inexistant",
     true, false, Leve::Resultat},
    {"TResultatBaseCreationImpossible", [] { return Nouveau<TResultatBaseCreationImpossible>(); },
     "Cet article existe déjà", true, false, Leve::Resultat},
    {"TResultatBaseModificationImpossible", [] { return Nouveau<TResultatBaseModificationImpossible>(); },
     "Modification impossible", true, false, Leve::Resultat},
    {"TResultatBaseSuppressionImpossible", [] { return Nouveau<TResultatBaseSuppressionImpossible>(); },
     "Suppression impossible", true, false, Leve::Resultat},
    {"TResultatBaseArticleParDefaut", [] { return Nouveau<TResultatBaseArticleParDefaut>(); },
     "Le traitement n'est pas autorisé sur un article par défaut", true, false, Leve::Resultat},
    {"TResultatBaseAnnulationTraitementAvecErreur",
     [] { return Nouveau<TResultatBaseAnnulationTraitementAvecErreur>(); },
     "Erreur sur traitement comptabilisée dans les Echecs", true, true, Leve::Annulation},
    {"TResultatBaseAnnulationTraitementSansErreur",
     [] { return Nouveau<TResultatBaseAnnulationTraitementSansErreur>(); },
     "Erreur sur traitement comptabilisée dans les Succes", false, true, Leve::Annulation},
    {"TResultatBaseDroitsInsuffisants", [] { return Nouveau<TResultatBaseDroitsInsuffisants>(); },
     "Droits insuffisants", true, true, Leve::Annulation},
    {"TResultatBaseSuppressionElementImpossible", [] { return Nouveau<TResultatBaseSuppressionElementImpossible>(); },
     "Erreur(s) lors de la suppression d'un article", true, false, Leve::Resultat},
    {"TResultatBaseModificationElementImpossible", [] { return Nouveau<TResultatBaseModificationElementImpossible>(); },
     "Modification impossible", true, false, Leve::Resultat},
    {"TResultatBaseModificationElementParDefautImpossible",
     [] { return Nouveau<TResultatBaseModificationElementParDefautImpossible>(); }, "C'est un article par défaut !!",
     true, false, Leve::Resultat},
    {"TResultatLettreOriginaleInexistante", [] { return Nouveau<TResultatLettreOriginaleInexistante>(); },
     "Le modèle original de la lettre type est introuvable sur le disque.", true, false, Leve::Resultat},
    {"TResultatRepertoireLettresOriginalesInexistant",
     [] { return Nouveau<TResultatRepertoireLettresOriginalesInexistant>(); },
     "Le répertoire contenant les lettres types originales n'existe pas.", true, false, Leve::Resultat},
    {"TResultatBaseLoginDejaUtilise", [] { return Nouveau<TResultatBaseLoginDejaUtilise>(); },
     "Cet identifiant est déjà utilisé !", true, false, Leve::Resultat},
    {"TResultatErreurFichierPhoto", [] { return Nouveau<TResultatErreurFichierPhoto>(); },
     "Erreur lors de la manipulation d'un fichier photo", false, false, Leve::Resultat},
    {"TResultatBaseContexteIncorrect", [] { return Nouveau<TResultatBaseContexteIncorrect>(); },
     "Contexte d'appel incorrect", true, false, Leve::Resultat},
    {"TResultatCourrierModeleOriginalInexistant", [] { return Nouveau<TResultatCourrierModeleOriginalInexistant>(); },
     "Le modèle original de la lettre type n'existe pas sur le disque.", true, false, Leve::Resultat},
    {"TResultatErreurFichierCourrier", [] { return Nouveau<TResultatErreurFichierCourrier>(); },
     "Erreur lors de la manipulation d'un fichier courrier", true, false, Leve::Resultat},
    {"TResultatErreurLogiqueMetier", [] { return Nouveau<TResultatErreurLogiqueMetier>(); }, "Erreur logique metier",
     true, false, Leve::Resultat},
    {"TResultatBaseSuppressionTableauPartielle", [] { return Nouveau<TResultatBaseSuppressionTableauPartielle>(); },
     "Erreur(s) lors de la suppression d'un tableau d'articles", false, false, Leve::Resultat},
    {"TResultatBaseModificationTableauPartielle", [] { return Nouveau<TResultatBaseModificationTableauPartielle>(); },
     "Erreur(s) lors de la modification d'un tableau d'articles", false, false, Leve::Resultat},
    {"TResultatBaseCreationTableauPartielle", [] { return Nouveau<TResultatBaseCreationTableauPartielle>(); },
     "Erreur(s) lors de la création d'un tableau d'articles", false, false, Leve::Resultat},
    {"TResultatOperationTableau", [] { return Nouveau<TResultatOperationTableau>(); }, "", false, false,
     Leve::Resultat},
    {"TResultat", [] { return Nouveau<TResultat>(); }, "", false, false, Leve::Resultat},
    {"TErreur", [] { return Nouveau<TErreur>(u"texte"); }, "texte", true, false, Leve::Resultat},
    {"TErreurAnnulation", [] { return Nouveau<TErreurAnnulation>(u"stop"); }, "stop", true, true, Leve::Annulation},
    {"TErreurStatut", [] { return Nouveau<TErreurStatut>(u"base", Byte(16)); }, "base", true, true, Leve::Annulation},
  };
  return cas;
}
} // namespace

TEST_F(NetResultat, EveryKindGivesItsTextAndFlags)
{
  for (const CasResultat& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    Intf<IResultat> r = c.creer();
    EXPECT_EQ(U8(dynamic_cast<TObject*>(r.Get())->ClassName()), c.nom);
    EXPECT_EQ(U8(r->GetMessage()), c.message);
    EXPECT_EQ(r->EstUneErreur(), c.erreur);
    EXPECT_EQ(r->EstUneAnnulation(), c.annulation);
  }
}

TEST_F(NetResultat, LeverRaisesTheKindOfEachResult)
{
  for (const CasResultat& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    Intf<IResultat> r = c.creer();
    try
    {
      r->Lever();
    }
    catch (const EResultat& e)
    {
      EXPECT_EQ(e.ClassType(), c.leve == Leve::Annulation ? &EResultatAnnulation::InfoClasse : &EResultat::InfoClasse);
      EXPECT_EQ(U8(e.Message()), c.message);
      EXPECT_EQ(const_cast<EResultat&>(e).GetResultat(), r);
    }
  }
}

TEST_F(NetResultat, EveryKindCrossesTheWireAsItself)
{
  for (const CasResultat& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    Intf<IResultat> r = c.creer();
    Intf<IResultat> relu = AllerRetour(r);
    ASSERT_TRUE(relu);
    EXPECT_EQ(dynamic_cast<TObject*>(relu.Get())->ClassType(), dynamic_cast<TObject*>(r.Get())->ClassType());
    EXPECT_EQ(relu->GetMessage(), r->GetMessage());
    EXPECT_EQ(relu->EstUneErreur(), c.erreur);
    // A status error travels as a plain error: its status byte stays home.
    if (std::string(c.nom) != "TErreurStatut")
    {
      EXPECT_EQ(relu->EstUneAnnulation(), c.annulation);
    }
  }
}

TEST_F(NetResultat, KindsAreKnownByTheirInterfaces)
{
  EXPECT_TRUE(Nouveau<TResultatBaseDroitsInsuffisants>().Query<IResultatDroitsInsuffisant>());
  EXPECT_FALSE(Nouveau<TResultatBaseAnnulationTraitementAvecErreur>().Query<IResultatDroitsInsuffisant>());
  EXPECT_TRUE(Nouveau<TResultatBaseArticleInexistant>().Query<IBaseArticleInexistant>());
  EXPECT_FALSE(Nouveau<TResultatBaseSuppressionImpossible>().Query<IBaseArticleInexistant>());
  // The base layer's errors are IErreur; a context error is an error but not one.
  EXPECT_TRUE(Nouveau<TResultatBaseLoginDejaUtilise>().Query<IErreur>());
  EXPECT_FALSE(Nouveau<TResultatBaseContexteIncorrect>().Query<IErreur>());

  // The marker survives the wire.
  EXPECT_TRUE(AllerRetour(Nouveau<TResultatBaseDroitsInsuffisants>()).Query<IResultatDroitsInsuffisant>());
}

TEST_F(NetResultat, IndexRefusalIsACancellationAndShowsItsDetailInDebug)
{
  // Stands for the table: only its presence counts here.
  Possede<TMemoryStream> table = CreerPossede<TMemoryStream>();
  auto creation = Intf<TResultatBaseCreationImpossible>(
    Creer<TResultatBaseCreationImpossible>(table.get(), u"NetSalles"));
  auto modification = Intf<TResultatBaseModificationImpossible>(
    Creer<TResultatBaseModificationImpossible>(table.get(), u"NetCours"));
  {
    TDebug debug(true);
    // No index text: the plain text, no cancellation.
    EXPECT_EQ(U8(creation->GetMessage()), "Cet article existe déjà");
    EXPECT_FALSE(creation->EstUneAnnulation());
  }

  creation->SetInfosIndex(u"Index Nom");
  modification->SetInfosIndex(u"Index Code");
  EXPECT_TRUE(creation->EstUneAnnulation());
  EXPECT_TRUE(modification->EstUneAnnulation());
  {
    TDebug debug(false);
    EXPECT_EQ(U8(creation->GetMessage()), "Cet article existe déjà");
  }
  TDebug debug(true);
  EXPECT_EQ(U8(creation->GetMessage()), "Cet article existe déjà: Index Nom (NetSalles)");
  EXPECT_EQ(U8(modification->GetMessage()), "Modification impossible: Index Code (NetCours)");

  // The index text crosses the wire, the table does not.
  Intf<IResultat> relu = AllerRetour(Intf<IResultat>(creation.Get()));
  ASSERT_TRUE(relu);
  EXPECT_TRUE(relu->EstUneAnnulation());
  EXPECT_EQ(U8(relu->GetMessage()), "Cet article existe déjà: Index Nom (\?\?\?)");
  EXPECT_EQ(dynamic_cast<TResultatBaseCreationImpossible*>(relu.Get())->GetTable(), nullptr);
}

TEST_F(NetResultat, ReadAbandonGetsItsTitleAndMessageFromItsCause)
{
  struct Cas
  {
    TypeCauseAbandonLecture cause;
    const char* messageAvant;
    const char* titre;
    const char* message;
  };
  const Cas cas[] = {
    {TypeCauseAbandonLecture::ErreurInconnue, "x", "Lecture de la base impossible",
     "Lecture de ce fichier de données impossible !"},
    {TypeCauseAbandonLecture::PasDErreur, "", "Lecture de la base impossible",
     "Lecture de ce fichier de données impossible !"},
    {TypeCauseAbandonLecture::ResterSilencieux, "garde", "", "garde"},
    {TypeCauseAbandonLecture::CausePreRenseignee, "déjà dit", "", "déjà dit"},
    {TypeCauseAbandonLecture::CausePreRenseignee, "", "Lecture de la base impossible",
     "Lecture de ce fichier de données impossible !"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(int(c.cause));
    EExceptionAbandonLecture e(c.cause, Nouveau<TErreur>(Utf8VersChaine(c.messageAvant)));
    EXPECT_EQ(U8(e.Message()), c.messageAvant);
    e.DeterminerMessageEtTitreSelonCause();
    EXPECT_EQ(U8(e.Titre()), c.titre);
    EXPECT_EQ(U8(e.Message()), c.message);
    EXPECT_EQ(e.Cause(), c.cause);
  }

  EExceptionAbandonLecture e(TypeCauseAbandonLecture::CausePreRenseignee, nullptr);
  e.AffecterMessageEtTitre(u"message", u"titre");
  EXPECT_EQ(U8(e.Titre()), "titre");
  EXPECT_EQ(U8(e.Message()), "message");
}

TEST_F(NetResultat, BackupAbandonKeepsTheFileName)
{
  EExceptionAbandonPourRecuperationBackup e(u"base.bak", Nouveau<TErreur>(u"corrompue"));
  EXPECT_EQ(U8(e.NomFichierBackup()), "base.bak");
  EXPECT_EQ(U8(e.Message()), "corrompue");
  EXPECT_THROW(e.Relancer(), EExceptionAbandonPourRecuperationBackup);
}

TEST_F(NetResultat, PartialArrayResultsAreMadeWithTheirFirstChild)
{
  struct Cas
  {
    const char* classe;
    Intf<IResultatOperationTableau> (*creer)(const Intf<IResultat>&);
  };
  const Cas cas[] = {
    {"TResultatBaseSuppressionTableauPartielle", &CreerResultatSuppressionTableauPartielle},
    {"TResultatBaseModificationTableauPartielle", &CreerResultatModificationTableauPartielle},
    {"TResultatBaseCreationTableauPartielle", &CreerResultatCreationTableauPartielle},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.classe);
    Intf<IResultatOperationTableau> tableau = c.creer(Nouveau<TErreur>(u"article 3"));
    ASSERT_TRUE(tableau);
    EXPECT_EQ(U8(dynamic_cast<TObject*>(tableau.Get())->ClassName()), c.classe);
    ASSERT_EQ(tableau->GetNombreResultats(), 1);
    EXPECT_EQ(U8(tableau->GetResultats()[0]->GetMessage()), "article 3");
    // A child alone is no failed article: errors and cancellations are the
    // array result's.
    EXPECT_FALSE(tableau->EstUneErreur());
    Intf<IEditionResultatOperationTableau> edition = tableau.Query<IEditionResultatOperationTableau>();
    ASSERT_TRUE(edition);
    edition->AjouterResultat(Nouveau<TErreur>(u"article 4"), 4, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_TRUE(tableau->EstUneErreur());
    EXPECT_EQ(tableau->ListeArticlesEnEchec(), TCardinalDynArray{4});

    // Nil adds no child.
    EXPECT_EQ(c.creer(nullptr)->GetNombreResultats(), 0);

    // Through the wire with its class, children and lists.
    Intf<IResultat> relu = AllerRetour(Intf<IResultat>(tableau));
    ASSERT_TRUE(relu);
    EXPECT_EQ(U8(dynamic_cast<TObject*>(relu.Get())->ClassName()), c.classe);
    EXPECT_EQ(relu->GetMessage(), tableau->GetMessage());
    EXPECT_EQ(relu->GetNombreResultats(), 2);
    EXPECT_EQ(ListeArticlesEnEchec(relu), TCardinalDynArray{4});
  }
}

namespace {
class TInformationEssai : public TObjetInterfacable, public virtual IInformationApplication
{
  XI_DECLARER_CLASSE(TInformationEssai, TObjetInterfacable)

public:
  TInformationEssai() : TObjetInterfacable(true) {}

  String GetNomProduit() override { return u"EDT"; }
  String TexteVersion(const TypeVersion& AVersion) override { return u"version " + AVersion.EnChaine(u".", 1); }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IInformationApplication>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};
} // namespace

TEST_F(NetResultat, LaterVersionAbandonNamesTheProductTheVersionAndWhereToUpdate)
{
  const TypeVersion lue({24, 1, 3}, u"ORVO");
  EExceptionAbandonLectureVersionUlterieure e(lue, nullptr, false, false, u"https://exemple.fr");
  EXPECT_EQ(e.Cause(), TypeCauseAbandonLecture::VersionUlterieure);
  EXPECT_EQ(e.VersionLue(), lue);
  EXPECT_EQ(U8(e.URLSiteWeb()), "https://exemple.fr");
  EXPECT_FALSE(e.CommandeMAJ());
  EXPECT_FALSE(e.EnConsult());

  // Without application information: the version's own name and numbers.
  e.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(U8(e.Titre()), "Mettez à jour ORVO !");
  EXPECT_EQ(U8(e.Message()),
            "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de 24.1.3 (https://exemple.fr)");

  DefinirThreadPrincipal(); // the registry answers the main thread only
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                     Intf<IInterface>(Creer<TInformationEssai>()->InterfaceDeBase()));
  struct Cas
  {
    Boolean commandeMAJ;
    Boolean enConsult;
    const char* titre;
    const char* message;
  };
  const Cas cas[] = {
    {false, false, "Mettez à jour EDT !",
     "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de version 1.3 (https://exemple.fr)"},
    {false, true, "Mettez à jour votre version de consultation de EDT !",
     "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de version 1.3 (https://exemple.fr)"},
    {true, false, "Mettez à jour EDT !",
     "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de version 1.3 (Assistance > Mettre à "
     "jour EDT)"},
    {true, true, "Mettez à jour votre version de consultation de EDT !",
     "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de version 1.3 (Assistance > Mettre à "
     "jour EDT)"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.commandeMAJ ? "MAJ " : "") + (c.enConsult ? "consult" : ""));
    EExceptionAbandonLectureVersionUlterieure v(lue, Nouveau<TErreur>(u"avant"), c.commandeMAJ, c.enConsult,
                                                u"https://exemple.fr");
    EXPECT_EQ(U8(v.Message()), "avant");
    v.DeterminerMessageEtTitreSelonCause();
    EXPECT_EQ(U8(v.Titre()), c.titre);
    EXPECT_EQ(U8(v.Message()), c.message);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);

  // Raised and read back as its own class.
  EXPECT_THROW(e.Relancer(), EExceptionAbandonLectureVersionUlterieure);
  Possede<TBinaryFormatter> formateur = CreerPossede<TBinaryFormatter>();
  Intf<IFormatter> f(static_cast<IFormatter*>(formateur.get()));
  EExceptionSerialisable::Ecrire(f, e);
  formateur->GetFlux()->SetPosition(0);
  std::unique_ptr<EExceptionSerialisable> relue = EExceptionSerialisable::Lire(f);
  ASSERT_TRUE(relue);
  EXPECT_EQ(relue->ClassType(), &EExceptionAbandonLectureVersionUlterieure::InfoClasse);
  EXPECT_EQ(relue->Message(), e.Message());
  EXPECT_EQ(dynamic_cast<EExceptionAbandonLecture&>(*relue).Cause(), TypeCauseAbandonLecture::VersionUlterieure);
}
