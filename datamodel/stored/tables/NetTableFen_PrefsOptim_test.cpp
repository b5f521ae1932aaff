#include "datamodel/stored/tables/NetTableFen_PrefsOptim.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenPrefsOptim : public TEcoleStockeeEssai
{
protected:
  TypePrefsOptim LirePreference(Cardinal AIdent)
  {
    TypePrefsOptim p;
    const Cardinal n = Cible->PrefsOptim->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->PrefsOptim->LireArticle(n, p);
    return p;
  }
};

TEST_F(NetTableFenPrefsOptim, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  GarderSeulement(Source->PrefsOptim, {});
  TypePrefsOptim p = Source->PrefsOptim->ContenuParDefaut();
  p.GenreRessource = TypeGenreRessource::Professeur;
  p.NumeroRessource = Ecole.Martin;
  p.Preference = paoCondenser;
  p.NbTrous = -1;
  Source->PrefsOptim->Creer(p);
  Reporter<TypeProfesseur>(Source->Professeurs, Cible->Professeurs, {Ecole.Martin, Ecole.Durand});

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionPrefsOptim(), *Source, u"PREFSOPTIM");
  TImageSectionStockee image;
  image.Entete(p.Ident, 1)
    .Canari()
    .Entier(p.Ident)
    .Octet(0)
    .Entier(Source->Professeurs->IdentDepuisNumero(Ecole.Martin));
  image.Octet(paoCondenser).Entier(static_cast<Cardinal>(-1));
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionPrefsOptim(), *Cible, u"PREFSOPTIM");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypePrefsOptim r = LirePreference(p.Ident);
  EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(r.NumeroRessource, Homologue(Source->Professeurs, Cible->Professeurs, Ecole.Martin));
  EXPECT_NE(r.NumeroRessource, Ecole.Martin);
  EXPECT_EQ(r.Preference, paoCondenser);
  EXPECT_EQ(r.NbTrous, -1);
}

TEST_F(NetTableFenPrefsOptim, AGroupsPreferenceIsReportedAndStillTranslated)
{
  Reporter<TypeGroupe>(Source->Groupes, Cible->Groupes, {Ecole.GroupeLatin, Ecole.GroupeChorale});
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionPrefsOptim(), *Cible, u"PREFSOPTIM");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Octet(1).Entier(Source->Groupes->IdentDepuisNumero(Ecole.GroupeLatin));
  image.Octet(paoMatin).Entier(2);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  AttendreErreursStockees(erreurs, {u"Erreur conversion déserialisation PREFSOPTIM (TNetPrefsOptim)",
                                    u"Préférences optimisation: genre ressource pas geree"});
  EXPECT_EQ(LirePreference(1).NumeroRessource, Homologue(Source->Groupes, Cible->Groupes, Ecole.GroupeLatin));
}

TEST_F(NetTableFenPrefsOptim, PreferencesAreStoredFromTheirMinimumVersion)
{
  VerifierChoix(InstanciateurPrefsOptim(), {{cProduitFenmor, TypeVersion{19, 9}, u""},
                                            {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetPrefsOptim"},
                                            {cProduitDalmire, TypeVersion{12}, u""},
                                            {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetPrefsOptim"},
                                            {cProduitORVO, TypeVersion{10}, u"TNetPrefsOptim"}});
}
} // namespace
