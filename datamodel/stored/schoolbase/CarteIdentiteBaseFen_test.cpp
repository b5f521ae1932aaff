#include "datamodel/stored/schoolbase/CarteIdentiteBaseFen.h"

#include "foundation/runtime/DateHeure.h"

#include <gtest/gtest.h>

#include <map>

// Three rooms (the first stands for the reserved row) and two sites: the
// rooms count without their first, the sites all; a table the base does
// not hold counts 0.
TEST(CarteIdentiteBaseFen, SmallSchoolBaseCardTextIsExact)
{
  Possede<TBaseXiFen> base = CreerPossede<TBaseXiFen>();
  base->InitialiserParametresParDefaut();
  Cardinal site = 0;
  for (const Char* nom : {u"Centre", u"Stade"})
  {
    TypeSite contenu = base->Site->ContenuParDefaut();
    contenu.Nom = nom;
    site = base->Site->Creer(contenu);
  }
  for (const Char* nom : {u"S0", u"S1", u"S2"})
  {
    TypeSalle salle = base->Salle->ContenuParDefaut();
    salle.Nom = nom;
    salle.NumeroSite = site;
    base->Salle->Creer(salle);
  }
  const std::map<std::string, std::string> comptes{{"NBSALLES", "2"}, {"NBSITES", "2"}};
  std::string attendu = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                        "<CARTEIDENTITE><VERSION>FENMOR20</VERSION>";
  for (Integer compte = 0; compte < NombreComptesCarte; ++compte)
  {
    const std::string nom = ChaineVersUtf8(TCarteIdentiteFen::NomCompte(static_cast<TypeCompteCarte>(compte)));
    const auto it = comptes.find(nom);
    attendu += "<" + nom + ">" + (it == comptes.end() ? "0" : it->second) + "</" + nom + ">";
  }
  attendu += "<DATECONSTRUCTION>1899-12-30T00:00:00</DATECONSTRUCTION>"
             "<DATEECRITURE>2023-03-15T12:00:00</DATEECRITURE>"
             "<NOMBASEORIGINAL>Lyc\xC3\xA9"
             "e</NOMBASEORIGINAL></CARTEIDENTITE>";
  EXPECT_EQ(ChaineVersUtf8(TCarteIdentiteBaseFen::TexteDeBase(*base, u"Lycée", false, 45000.5)), attendu);

  // Without a date of writing, the date is 0 and the counts stay.
  TCarteIdentiteBaseFen carte;
  carte.Remplir(*base, u"Lycée", true, 45000.5);
  EXPECT_EQ(carte.DateEcriture(), 0.0);
  EXPECT_EQ(carte.Compte(ccSalles), 2u);
}
