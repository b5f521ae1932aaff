#include "datamodel/stored/parameters/CarteIdentiteFen.h"

#include "datamodel/stored/parameters/FormateurXml.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/TexteLocal.h"
#include "platform/xml/DocumentXML.h"

#include <charconv>

namespace {
const Char* const cNomsComptesCarte[NombreComptesCarte] = {u"NBMATIERES",     u"NBPROFS",
                                                           u"NBCLASSES",      u"NBPARTIES",
                                                           u"NBGROUPES",      u"NBSALLES",
                                                           u"NBSITES",        u"NBELEVES",
                                                           u"NBRESPONSABLES", u"NBPERSONNELS",
                                                           u"NBCOURS",        u"NBCONSEILS",
                                                           u"NBRENCONTRES",   u"NBABSENCESRESSOURCES",
                                                           u"NBMEFS",         u"NBSERVICEPREVISIONNELS",
                                                           u"NBDEVOIRS",      u"NBABSENCESELEVES",
                                                           u"NBNOTES",        u"NBAPPREC",
                                                           u"NBDOCJOINT",     u"NBANCIENELEVE",
                                                           u"NBSANCTION",     u"NBRETARD",
                                                           u"NBSUIVI",        u"NBPUNITION",
                                                           u"NBCAHIERTEXTE"};

// A missing element reads as 0; a text that is not a decimal number ends
// the reading.
Cardinal CompteLuCarte(const TNoeudXML& ARacine, StringView ANom)
{
  const TNoeudXML noeud = ARacine.Enfant(ANom);
  if (!noeud)
    return 0;
  const std::string texte = ChaineVersUtf8(noeud.Texte());
  Cardinal valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || texte.empty())
    throw EConvertError(String(RS_ErreurLectureCarteIdentite));
  return valeur;
}

TDateTime DateLueCarte(const TNoeudXML& ARacine, StringView ANom)
{
  TDateTime valeur = 0;
  if (const TNoeudXML noeud = ARacine.Enfant(ANom))
    if (!DateXmlEnDateTime(noeud.Texte(), valeur))
      valeur = 0;
  return valeur;
}
} // namespace

const Char* TCarteIdentiteFen::NomCompte(TypeCompteCarte ACompte)
{
  return cNomsComptesCarte[ACompte];
}

void TCarteIdentiteFen::Ecrire(TFormateurXml& AFormateur) const
{
  AFormateur.OuvrirElement(u"CARTEIDENTITE");
  AFormateur.OuvrirElement(u"VERSION");
  AFormateur.EcrireChaine(cVersionCourante);
  AFormateur.FermerElement();
  for (Integer compte = 0; compte < NombreComptesCarte; ++compte)
  {
    AFormateur.OuvrirElement(cNomsComptesCarte[compte]);
    AFormateur.EcrireCardinal(FComptes[static_cast<std::size_t>(compte)]);
    AFormateur.FermerElement();
  }
  AFormateur.OuvrirElement(u"DATECONSTRUCTION");
  AFormateur.EcrireDateTime(FDateConstruction);
  AFormateur.FermerElement();
  AFormateur.OuvrirElement(u"DATEECRITURE");
  AFormateur.EcrireDateTime(FDateEcriture);
  AFormateur.FermerElement();
  AFormateur.OuvrirElement(u"NOMBASEORIGINAL");
  AFormateur.EcrireChaine(FNomBaseOriginal);
  AFormateur.FermerElement();
  AFormateur.FermerElement();
}

std::string TCarteIdentiteFen::EnXml() const
{
  TFormateurXml formateur(true);
  Ecrire(formateur);
  return formateur.TexteUtf8();
}

void TCarteIdentiteFen::DepuisXml(const std::string& ATexteUtf8)
{
  if (ATexteUtf8.empty())
    return;
  try
  {
    TDocumentXML document;
    try
    {
      document.ChargerTexte(ATexteUtf8);
    }
    catch (const EErreurXML&)
    {
      throw EConvertError(String(RS_ErreurLectureCarteIdentite));
    }
    const TNoeudXML racine = document.Racine();
    String version;
    if (racine && racine.Nom() == u"CARTEIDENTITE" && racine.Enfant(u"VERSION"))
      version = racine.Enfant(u"VERSION").Texte();
    else if (racine && racine.Nom() == u"CARTEIDENTITEORVO")
      version = u"ORVO16";
    else if (racine && racine.Nom() == u"CARTEIDENTITE")
      version = u"DL12";
    else
      throw EConvertError(String(RS_NoeudRacineInvalide));
    auto lire = [this, &racine](TypeCompteCarte ACompte, StringView ANom) {
      FComptes[ACompte] = CompteLuCarte(racine, ANom);
    };
    if (ComparerChaines(version, u"ORVO16", ocIgnorerCasse) == 0)
    {
      for (TypeCompteCarte compte : {ccMatieres, ccProfs, ccClasses, ccParties, ccGroupes, ccSalles, ccSites, ccEleves,
                                     ccResponsables, ccPersonnels, ccCours, ccConseils, ccRencontres})
        lire(compte, cNomsComptesCarte[compte]);
      lire(ccAbsencesRessources, u"NBABSENCES");
      lire(ccMefs, u"NBMEFS");
      // Spelled so in that layout.
      lire(ccServicesPrevisionnels, u"NBSERVICEPREISIONNELS");
      FDateEcriture = DateLueCarte(racine, u"DATEECRITURE");
      if (const TNoeudXML nom = racine.Enfant(u"NOMBASEORIGINAL"))
        FNomBaseOriginal = nom.Texte();
      else
        FNomBaseOriginal.clear();
    }
    else if (ComparerChaines(version, u"DL12", ocIgnorerCasse) == 0)
    {
      lire(ccDevoirs, u"NBDEVOIRS");
      lire(ccAbsencesEleves, u"NBABSENCES");
      lire(ccNotes, u"NBNOTES");
      lire(ccApprec, u"NBAPPREC");
      lire(ccProfs, u"NBPROF");
      lire(ccClasses, u"NBCLASSE");
      lire(ccEleves, u"NBELEVE");
      lire(ccDocJoint, u"NBDOCJOINT");
      lire(ccMatieres, u"NBMATIERE");
      lire(ccGroupes, u"NBGROUPE");
      for (TypeCompteCarte compte : {ccAncienEleve, ccSanction, ccRetard, ccSuivi, ccPunition, ccCahierTexte})
        lire(compte, cNomsComptesCarte[compte]);
      FDateConstruction = DateLueCarte(racine, u"DATECONSTRUCTION");
    }
    else
    {
      for (Integer compte = 0; compte < NombreComptesCarte; ++compte)
        lire(static_cast<TypeCompteCarte>(compte), cNomsComptesCarte[compte]);
      FDateConstruction = DateLueCarte(racine, u"DATECONSTRUCTION");
      FDateEcriture = DateLueCarte(racine, u"DATEECRITURE");
      const TNoeudXML nom = racine.Enfant(u"NOMBASEORIGINAL");
      FNomBaseOriginal = nom ? nom.Texte() : String();
    }
  }
  catch (const Exception&)
  {
    // A card that cannot be read is shown as it stands; lists of bases
    // must not fail on one.
  }
}
