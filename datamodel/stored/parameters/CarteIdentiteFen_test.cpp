#include "datamodel/stored/parameters/CarteIdentiteFen.h"

#include "datamodel/stored/parameters/BaseParametresEssai_test.h"
#include "datamodel/stored/parameters/FormateurXml.h"
#include "datamodel/stored/parameters/NetParametresFen_Propriete.h"
#include "foundation/runtime/DateHeure.h"

#include <gtest/gtest.h>

using namespace testing;

TEST(CarteIdentiteFen, SmallBaseCardIsWrittenByteForByte)
{
  TCarteIdentiteFen carte;
  carte.SetCompte(ccProfs, 12);
  carte.SetCompte(ccCahierTexte, 3);
  carte.SetDateConstruction(EncodeDateTime(2012, 9, 3, 14, 5, 0, 0));
  carte.SetNomBaseOriginal(u"Lycée A&B <2012>");
  std::string attendu = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                        "<CARTEIDENTITE><VERSION>FENMOR20</VERSION>";
  const char* noms[] = {"NBMATIERES",     "NBPROFS",
                        "NBCLASSES",      "NBPARTIES",
                        "NBGROUPES",      "NBSALLES",
                        "NBSITES",        "NBELEVES",
                        "NBRESPONSABLES", "NBPERSONNELS",
                        "NBCOURS",        "NBCONSEILS",
                        "NBRENCONTRES",   "NBABSENCESRESSOURCES",
                        "NBMEFS",         "NBSERVICEPREVISIONNELS",
                        "NBDEVOIRS",      "NBABSENCESELEVES",
                        "NBNOTES",        "NBAPPREC",
                        "NBDOCJOINT",     "NBANCIENELEVE",
                        "NBSANCTION",     "NBRETARD",
                        "NBSUIVI",        "NBPUNITION",
                        "NBCAHIERTEXTE"};
  for (const char* nom : noms)
  {
    const std::string valeur = std::string(nom) == "NBPROFS" ? "12" : std::string(nom) == "NBCAHIERTEXTE" ? "3" : "0";
    attendu += std::string("<") + nom + ">" + valeur + "</" + nom + ">";
  }
  attendu += "<DATECONSTRUCTION>2012-09-03T14:05:00</DATECONSTRUCTION>"
             "<DATEECRITURE>1899-12-30T00:00:00</DATEECRITURE>"
             "<NOMBASEORIGINAL>Lyc\xC3\xA9"
             "e A&amp;B &lt;2012&gt;</NOMBASEORIGINAL></CARTEIDENTITE>";
  EXPECT_EQ(carte.EnXml(), attendu);

  TCarteIdentiteFen relue;
  relue.DepuisXml(carte.EnXml());
  EXPECT_EQ(relue.NomBaseOriginal(), u"Lycée A&B <2012>");
  EXPECT_EQ(relue.Compte(ccProfs), 12u);
  EXPECT_EQ(relue.Compte(ccCahierTexte), 3u);
  EXPECT_EQ(relue.DateConstruction(), carte.DateConstruction());
}

TEST(CarteIdentiteFen, OlderLayoutsReadTheirOwnNames)
{
  {
    TCarteIdentiteFen carte;
    carte.DepuisXml("<CARTEIDENTITEORVO><NBPROFS>4</NBPROFS><NBABSENCES>6</NBABSENCES>"
                    "<NBSERVICEPREISIONNELS>9</NBSERVICEPREISIONNELS><DATECONSTRUCTION>2010-01-01 00:00:00"
                    "</DATECONSTRUCTION><NOMBASEORIGINAL>Ancienne</NOMBASEORIGINAL></CARTEIDENTITEORVO>");
    EXPECT_EQ(carte.Compte(ccProfs), 4u);
    EXPECT_EQ(carte.Compte(ccAbsencesRessources), 6u);
    EXPECT_EQ(carte.Compte(ccServicesPrevisionnels), 9u);
    EXPECT_EQ(carte.DateConstruction(), 0);
    EXPECT_EQ(carte.NomBaseOriginal(), u"Ancienne");
  }
  {
    TCarteIdentiteFen carte;
    carte.DepuisXml("<CARTEIDENTITE><NBPROF>2</NBPROF><NBCLASSE>3</NBCLASSE><NBELEVE>40</NBELEVE>"
                    "<NBMATIERE>5</NBMATIERE><NBGROUPE>6</NBGROUPE><NBABSENCES>7</NBABSENCES>"
                    "<NBPROFS>99</NBPROFS><DATECONSTRUCTION>2011-05-06 07:08:09</DATECONSTRUCTION></CARTEIDENTITE>");
    EXPECT_EQ(carte.Compte(ccProfs), 2u);
    EXPECT_EQ(carte.Compte(ccClasses), 3u);
    EXPECT_EQ(carte.Compte(ccEleves), 40u);
    EXPECT_EQ(carte.Compte(ccMatieres), 5u);
    EXPECT_EQ(carte.Compte(ccGroupes), 6u);
    EXPECT_EQ(carte.Compte(ccAbsencesEleves), 7u);
    EXPECT_EQ(carte.DateConstruction(), EncodeDateTime(2011, 5, 6, 7, 8, 9, 0));
  }
}

TEST(CarteIdentiteFen, UnreadableTextsLeaveTheCardQuietly)
{
  for (const char* texte :
       {"", "pas du XML", "<AUTRE/>", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>"})
  {
    TCarteIdentiteFen carte;
    carte.DepuisXml(texte);
    EXPECT_EQ(carte.Compte(ccMatieres), 0u);
    EXPECT_EQ(carte.NomBaseOriginal(), u"");
  }
  // A count that is not a decimal number stops the reading there.
  TCarteIdentiteFen carte;
  carte.DepuisXml("<CARTEIDENTITE><VERSION>FENMOR20</VERSION><NBMATIERES>7</NBMATIERES><NBPROFS>x</NBPROFS>"
                  "<NBCLASSES>5</NBCLASSES></CARTEIDENTITE>");
  EXPECT_EQ(carte.Compte(ccMatieres), 7u);
  EXPECT_EQ(carte.Compte(ccClasses), 0u);
}

TEST(FormateurXml, ReaderWalksElementsAndTextsAndRefusesTheUnexpected)
{
  TFormateurXml ecriture(false);
  EXPECT_THROW(ecriture.FermerElement(), EConvertError);
  TFormateurXml lecture;
  EXPECT_THROW(lecture.ChargerTexte("<a><b>"), EConvertError);
  lecture.ChargerTexte("<a><b>texte</b><c/></a>");
  lecture.OuvrirLectureElement(u"a");
  EXPECT_EQ(lecture.LireTexte(), u"");
  lecture.OuvrirLectureElement(u"b");
  EXPECT_EQ(lecture.LireTexte(), u"texte");
  EXPECT_THROW(lecture.OuvrirLectureElement(u"d"), EConvertError);
  lecture.OuvrirLectureElement(u"c");
}

TEST(CarteIdentiteFen, PropertyBlockStoresTheCardOfTheBaseFileName)
{
  TBaseParametresEssai base;
  auto* propriete = base.Donnee->SerialiseurDe<TNetParametresPropriete>(u"PROP");
  ASSERT_NE(propriete, nullptr);
  String nomDonne;
  Boolean sansDateDonne = false;
  propriete->SetSourceCarte([&](const String& ANom, Boolean ASansDate) {
    nomDonne = ANom;
    sansDateDonne = ASansDate;
    TCarteIdentiteFen carte;
    carte.SetNomBaseOriginal(ANom);
    return Utf8VersChaine(carte.EnXml());
  });
  propriete->SetHorloge([] { return 45000.5; });
  base.Contexte().Options = TypeContexteNetParametres::cSansDatesEcriture;
  TFluxParametresEssai premiere;
  propriete->Ecrire(premiere.Formatter);
  EXPECT_EQ(nomDonne, u"Lycee");
  EXPECT_TRUE(sansDateDonne);
  EXPECT_EQ(base.Propriete->DateEcriture(), 0);

  // Written twice: the second writing's previous date is the first's date.
  base.Contexte().Options = 0;
  TFluxParametresEssai seconde;
  propriete->Ecrire(seconde.Formatter);
  propriete->SetHorloge([] { return 45001.0; });
  TFluxParametresEssai troisieme;
  propriete->Ecrire(troisieme.Formatter);
  const std::vector<Byte> octets = troisieme.Octets();
  Double precedente;
  // Tag, two dates, canary, reserved group (canary, 10 flags, 5 numbers,
  // canary), canary.
  std::memcpy(&precedente, octets.data() + 8 + 16 + 4 + 4 + 10 + 20 + 4 + 4, sizeof(precedente));
  EXPECT_EQ(precedente, 45000.5);

  TBaseParametresEssai relue;
  TFluxParametresEssai flux(octets);
  relue.Serialiseur(u"PROP").Lire(flux.Formatter);
  TCarteIdentiteFen carte;
  carte.DepuisXml(ChaineVersUtf8(relue.Propriete->CarteIdentite()));
  EXPECT_EQ(carte.NomBaseOriginal(), u"Lycee");
  EXPECT_EQ(relue.Propriete->DateEcriture(), 45001.0);
}
