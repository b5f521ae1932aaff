// The demo school: the stored file is what its seed gives, and the
// timetable it carries holds. The timetable is checked from the document
// alone (not from what the generator kept while drawing it): every course
// placed once, no pupil, teacher or room in two places at a time in any
// week, unavailabilities, free half-days, travel between sites and the
// subject constraints respected.
#include "selftest/ecoles/GenerateurEcole.h"

#include "foundation/runtime/Format.h"
#include "platform/xml/DocumentXML.h"
#include "selftest/correspondence/TextesCorrespondance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

using namespace testing;

namespace {

std::string LireFichierGenEcole(const char* ANom)
{
  std::ifstream entree(std::filesystem::path(XI_DOSSIER_ECOLES) / ANom, std::ios::binary);
  std::ostringstream texte;
  texte << entree.rdbuf();
  return texte.str();
}

Cardinal EntierGenEcole(const TNoeudXML& ANoeud, StringView ANom, Cardinal ADefaut = 0)
{
  String texte;
  return ANoeud.LireAttribut(ANom, texte) ? static_cast<Cardinal>(StrToInt(texte)) : ADefaut;
}

std::vector<Cardinal> EnsembleGenEcole(const String& ATexte)
{
  std::vector<Cardinal> valeurs;
  for (Cardinal v : TexteVersEnsemble(ATexte))
    valeurs.push_back(v);
  return valeurs;
}

// Weeks 1 to 52 of a domain's text ("[1..16]"), all of them when absent.
std::vector<Boolean> SemainesGenEcole(const TNoeudXML& ANoeud, StringView ANom)
{
  std::vector<Boolean> semaines(53, false);
  String texte;
  if (!ANoeud.LireAttribut(ANom, texte))
    texte = u"1..52";
  for (Cardinal s : EnsembleGenEcole(texte))
    if (s < semaines.size())
      semaines[s] = true;
  semaines[0] = false;
  return semaines;
}

struct TypeCoursGenEcole
{
  Cardinal Matiere = 0;
  Cardinal Duree = 0;
  String Periode;
  std::vector<Boolean> Semaines;
  std::vector<Cardinal> Atomes;
  std::vector<Cardinal> Classes;
  std::vector<Cardinal> Profs;
  std::vector<Cardinal> Salles;
  std::vector<Cardinal> GroupesSalles;
  Cardinal Site = 1;
  // Its placement.
  Cardinal Places = 0;
  Cardinal Jour = 0;
  Cardinal Place = 0;
  std::vector<Boolean> SemainesPlacees;
};

// What the placements of a school document break, one line each (at most
// a few per kind).
class TVerificateurGenEcole
{
public:
  explicit TVerificateurGenEcole(const std::string& ATexte);
  std::vector<std::string> Verifier();

private:
  void Signaler(const std::string& AGenre, const std::string& ATexte)
  {
    if (++FSignales[AGenre] <= 3)
      FErreurs.push_back(AGenre + " : " + ATexte);
  }
  void LireStructure(const TNoeudXML& ARacine);
  void VerifierSemaine(Cardinal ASemaine, const std::vector<Cardinal>& ACours);

  TDocumentXML FDocument;
  Cardinal FPlacesJour = 0;
  Cardinal FJours = 0;
  Cardinal FMinutesPlace = 0;
  Cardinal FDebutDejeuner = 0;
  Cardinal FFinDejeuner = 0;
  std::set<Cardinal> FMatinsLibres, FApresMidisLibres;
  std::map<std::pair<Cardinal, Cardinal>, Cardinal> FTrajets;
  std::vector<Boolean> FSemainesA, FSemainesB;
  // Pupils as atoms: one per choice of a part in every partition of a class.
  std::map<Cardinal, std::vector<Cardinal>> FAtomesClasse;
  std::map<Cardinal, std::vector<Cardinal>> FAtomesPartie;
  std::map<Cardinal, Cardinal> FClasseAtome;
  std::map<Cardinal, std::vector<Cardinal>> FAtomesGroupe;
  std::map<Cardinal, std::vector<Cardinal>> FClassesGroupe;
  std::map<Cardinal, Cardinal> FClassePartie;
  Cardinal FNombreAtomes = 0;
  // Teacher -> (day -> places unavailable).
  std::map<Cardinal, std::map<Cardinal, std::set<Cardinal>>> FIndispos;
  std::map<Cardinal, Cardinal> FSiteSalle;
  std::map<Cardinal, Cardinal> FSiteGroupeSalle;
  std::map<Cardinal, Cardinal> FCapaciteGroupeSalle;
  std::map<Cardinal, TypeCoursGenEcole> FCours;
  std::vector<std::string> FErreurs;
  std::map<std::string, Cardinal> FSignales;
};

TVerificateurGenEcole::TVerificateurGenEcole(const std::string& ATexte)
{
  FDocument.ChargerTexte(ATexte);
  LireStructure(FDocument.Racine());
}

void TVerificateurGenEcole::LireStructure(const TNoeudXML& ARacine)
{
  const TNoeudXML info = ARacine.Enfant(u"InfoBase");
  const Cardinal parSequence = EntierGenEcole(info, u"placesparsequence");
  FPlacesJour = parSequence * EntierGenEcole(info, u"sequencesparjour");
  FJours = EntierGenEcole(info, u"joursparsemaine");
  FMinutesPlace = static_cast<Cardinal>(TexteVersDuree(info.Attribut(u"dureesequence"))) / parSequence;
  FSemainesA = SemainesGenEcole(info, u"semainesa");
  FSemainesB = SemainesGenEcole(info, u"semainesb");
  for (const TNoeudXML& e : info.Enfants())
  {
    if (e.Nom() == u"DemiPension")
    {
      FDebutDejeuner = EntierGenEcole(e, u"debut");
      FFinDejeuner = EntierGenEcole(e, u"fin");
    }
    else if (e.Nom() == u"MatinLibre")
      FMatinsLibres.insert(EntierGenEcole(e, u"jour"));
    else if (e.Nom() == u"ApresMidiLibre")
      FApresMidisLibres.insert(EntierGenEcole(e, u"jour"));
    else if (e.Nom() == u"InfoSite")
      for (const TNoeudXML& t : e.Enfants(u"Trajet"))
        FTrajets[{EntierGenEcole(t, u"site1"), EntierGenEcole(t, u"site2")}] = static_cast<Cardinal>(
          TexteVersDuree(t.Attribut(u"duree")));
  }

  // Partitions of each class and their parts, then the atoms.
  std::map<Cardinal, std::map<Cardinal, std::vector<Cardinal>>> partitions;
  std::set<Cardinal> classes;
  for (const TNoeudXML& e : ARacine.Enfants(u"Classe"))
    classes.insert(EntierGenEcole(e, u"id"));
  for (const TNoeudXML& e : ARacine.Enfants(u"PartieDivision"))
  {
    const Cardinal classe = EntierGenEcole(e, u"classe");
    partitions[classe][EntierGenEcole(e, u"partition")].push_back(EntierGenEcole(e, u"id"));
    FClassePartie[EntierGenEcole(e, u"id")] = classe;
  }
  for (Cardinal classe : classes)
  {
    std::vector<std::vector<Cardinal>> choix{{}};
    for (const auto& [partition, parties] : partitions[classe])
    {
      std::vector<std::vector<Cardinal>> suite;
      for (const std::vector<Cardinal>& c : choix)
        for (Cardinal p : parties)
        {
          suite.push_back(c);
          suite.back().push_back(p);
        }
      choix = std::move(suite);
    }
    for (const std::vector<Cardinal>& c : choix)
    {
      const Cardinal atome = FNombreAtomes++;
      FAtomesClasse[classe].push_back(atome);
      FClasseAtome[atome] = classe;
      for (Cardinal p : c)
        FAtomesPartie[p].push_back(atome);
    }
  }
  for (const TNoeudXML& e : ARacine.Enfants(u"Groupe"))
  {
    const Cardinal id = EntierGenEcole(e, u"id");
    for (const TNoeudXML& r : e.Enfants())
    {
      const Cardinal ref = EntierGenEcole(r, u"ref");
      const std::vector<Cardinal>& atomes = r.Nom() == u"Classe" ? FAtomesClasse[ref] : FAtomesPartie[ref];
      FAtomesGroupe[id].insert(FAtomesGroupe[id].end(), atomes.begin(), atomes.end());
      FClassesGroupe[id].push_back(r.Nom() == u"Classe" ? ref : FClassePartie[ref]);
    }
  }
  for (const TNoeudXML& e : ARacine.Enfants(u"Professeur"))
    for (const TNoeudXML& d : e.Enfants(u"Indispo"))
    {
      String places;
      std::vector<Cardinal> liste;
      if (d.LireAttribut(u"places", places))
        liste = EnsembleGenEcole(places);
      else
        for (Cardinal p = 0; p < FPlacesJour; ++p)
          liste.push_back(p);
      for (Cardinal jour : EnsembleGenEcole(d.Attribut(u"jour")))
        FIndispos[EntierGenEcole(e, u"id")][jour].insert(liste.begin(), liste.end());
    }
  for (const TNoeudXML& e : ARacine.Enfants(u"GroupeSalle"))
    FSiteGroupeSalle[EntierGenEcole(e, u"id")] = EntierGenEcole(e, u"site", 1);
  for (const TNoeudXML& e : ARacine.Enfants(u"Salle"))
  {
    FSiteSalle[EntierGenEcole(e, u"id")] = EntierGenEcole(e, u"site", 1);
    if (e.AAttribut(u"gref"))
      ++FCapaciteGroupeSalle[EntierGenEcole(e, u"gref")];
  }

  for (const TNoeudXML& e : ARacine.Enfants(u"Cours"))
  {
    TypeCoursGenEcole c;
    c.Matiere = EntierGenEcole(e, u"matiere");
    c.Duree = EntierGenEcole(e, u"duree");
    c.Periode = e.AAttribut(u"semaines") ? e.Attribut(u"semaines") : String(u"AB");
    c.Semaines = SemainesGenEcole(e, u"domaine");
    for (const TNoeudXML& r : e.Enfants())
    {
      const Cardinal ref = EntierGenEcole(r, u"ref");
      const String genre = r.Nom();
      const std::vector<Cardinal>* atomes = nullptr;
      if (genre == u"Classe")
      {
        atomes = &FAtomesClasse[ref];
        c.Classes.push_back(ref);
      }
      else if (genre == u"PartieDivision")
      {
        atomes = &FAtomesPartie[ref];
        c.Classes.push_back(FClassePartie[ref]);
      }
      else if (genre == u"Groupe")
      {
        atomes = &FAtomesGroupe[ref];
        c.Classes.insert(c.Classes.end(), FClassesGroupe[ref].begin(), FClassesGroupe[ref].end());
      }
      else if (genre == u"Professeur")
        c.Profs.push_back(ref);
      else if (genre == u"Salle")
      {
        c.Salles.push_back(ref);
        c.Site = FSiteSalle[ref];
      }
      else if (genre == u"GroupeSalle")
      {
        c.GroupesSalles.push_back(ref);
        c.Site = FSiteGroupeSalle[ref];
      }
      if (atomes)
        c.Atomes.insert(c.Atomes.end(), atomes->begin(), atomes->end());
    }
    std::sort(c.Atomes.begin(), c.Atomes.end());
    c.Atomes.erase(std::unique(c.Atomes.begin(), c.Atomes.end()), c.Atomes.end());
    std::sort(c.Classes.begin(), c.Classes.end());
    c.Classes.erase(std::unique(c.Classes.begin(), c.Classes.end()), c.Classes.end());
    FCours[EntierGenEcole(e, u"id")] = std::move(c);
  }
}

std::vector<std::string> TVerificateurGenEcole::Verifier()
{
  const TNoeudXML racine = FDocument.Racine();
  for (const TNoeudXML& e : racine.Enfants(u"PlaceCours"))
  {
    const Cardinal ref = EntierGenEcole(e, u"ref");
    auto trouve = FCours.find(ref);
    if (trouve == FCours.end())
    {
      Signaler("placement", "cours " + std::to_string(ref) + " inconnu");
      continue;
    }
    TypeCoursGenEcole& c = trouve->second;
    if (++c.Places > 1)
      Signaler("placement", "cours " + std::to_string(ref) + " placé deux fois");
    c.Jour = EntierGenEcole(e, u"jour");
    c.Place = EntierGenEcole(e, u"place");
    const String periode = e.Attribut(u"periode");
    // A fortnightly course is placed on week A or B, any other every week.
    if ((c.Periode == u"Q") != (periode == u"A" || periode == u"B"))
      Signaler("placement", "cours " + std::to_string(ref) + " : période " + ChaineVersUtf8(periode));
    c.SemainesPlacees = SemainesGenEcole(e, u"domaine");
    for (Cardinal s = 1; s <= 52; ++s)
      c.SemainesPlacees[s] = c.SemainesPlacees[s] && c.Semaines[s] && (periode != u"A" || FSemainesA[s]) &&
                             (periode != u"B" || FSemainesB[s]);
    if (c.Jour >= FJours || c.Place + c.Duree > FPlacesJour)
      Signaler("grille", "cours " + std::to_string(ref) + " hors de la grille");
    if (FApresMidisLibres.count(c.Jour) && c.Place + c.Duree > FDebutDejeuner)
      Signaler("demi-journée libre",
               "cours " + std::to_string(ref) + " l'après-midi du jour " + std::to_string(c.Jour));
    if (FMatinsLibres.count(c.Jour) && c.Place < FFinDejeuner)
      Signaler("demi-journée libre", "cours " + std::to_string(ref) + " le matin du jour " + std::to_string(c.Jour));
    for (Cardinal prof : c.Profs)
      for (Cardinal p = c.Place; p < c.Place + c.Duree; ++p)
        if (FIndispos[prof][c.Jour].count(p))
          Signaler("indisponibilité",
                   "cours " + std::to_string(ref) + " : professeur " + std::to_string(prof) + " indisponible");
  }
  for (const auto& [id, c] : FCours)
    if (c.Places == 0)
      Signaler("placement", "cours " + std::to_string(id) + " non placé");

  // Week by week; weeks holding the same courses give the same answer.
  std::set<std::vector<Cardinal>> vues;
  for (Cardinal semaine = 1; semaine <= 52; ++semaine)
  {
    std::vector<Cardinal> actifs;
    for (const auto& [id, c] : FCours)
      if (c.Places == 1 && c.SemainesPlacees[semaine])
        actifs.push_back(id);
    if (vues.insert(actifs).second)
      VerifierSemaine(semaine, actifs);
  }
  return FErreurs;
}

void TVerificateurGenEcole::VerifierSemaine(Cardinal ASemaine, const std::vector<Cardinal>& ACours)
{
  const std::string quand = "semaine " + std::to_string(ASemaine);
  // Who occupies each place: pupils' atoms and teachers (with the course,
  // for the travel), rooms; room groups by count.
  std::map<std::pair<std::string, Cardinal>, std::vector<Integer>> occupation;
  std::map<Cardinal, std::vector<Cardinal>> groupes;
  auto occuper = [&](const std::string& AGenre, Cardinal ANumero, const TypeCoursGenEcole& AC, Cardinal ACours) {
    std::vector<Integer>& grille = occupation[{AGenre, ANumero}];
    grille.resize(static_cast<size_t>(FJours) * FPlacesJour, -1);
    for (Cardinal p = AC.Place; p < AC.Place + AC.Duree && AC.Jour < FJours && p < FPlacesJour; ++p)
    {
      Integer& o = grille[AC.Jour * FPlacesJour + p];
      if (o >= 0)
        Signaler("double emploi", quand + ", jour " + std::to_string(AC.Jour) + ", place " + std::to_string(p) + " : " +
                                    AGenre + " " + std::to_string(ANumero) + " aux cours " + std::to_string(o) +
                                    " et " + std::to_string(ACours));
      o = static_cast<Integer>(ACours);
    }
  };
  for (Cardinal id : ACours)
  {
    const TypeCoursGenEcole& c = FCours[id];
    for (Cardinal a : c.Atomes)
      occuper("élèves", a, c, id);
    for (Cardinal p : c.Profs)
      occuper("professeur", p, c, id);
    for (Cardinal s : c.Salles)
      occuper("salle", s, c, id);
    for (Cardinal g : c.GroupesSalles)
    {
      std::vector<Cardinal>& grille = groupes[g];
      grille.resize(static_cast<size_t>(FJours) * FPlacesJour, 0);
      for (Cardinal p = c.Place; p < c.Place + c.Duree && c.Jour < FJours && p < FPlacesJour; ++p)
        if (++grille[c.Jour * FPlacesJour + p] > FCapaciteGroupeSalle[g])
          Signaler("double emploi", quand + " : groupe de salles " + std::to_string(g) + " au-delà de ses salles");
    }
  }

  // Between courses on different sites, the travel time.
  for (const auto& [ressource, grille] : occupation)
  {
    if (ressource.first == "salle")
      continue;
    for (Cardinal jour = 0; jour < FJours; ++jour)
    {
      Integer precedent = -1;
      Cardinal fin = 0;
      for (Cardinal p = 0; p < FPlacesJour; ++p)
      {
        const Integer o = grille[jour * FPlacesJour + p];
        if (o < 0 || o == precedent)
          continue;
        if (precedent >= 0)
        {
          const Cardinal de = FCours[static_cast<Cardinal>(precedent)].Site;
          const Cardinal vers = FCours[static_cast<Cardinal>(o)].Site;
          if (de != vers && (p - fin) * FMinutesPlace < FTrajets[{de, vers}])
            Signaler("trajet", quand + " : " + ressource.first + " " + std::to_string(ressource.second) +
                                 " sans le temps d'aller du cours " + std::to_string(precedent) + " au cours " +
                                 std::to_string(o));
        }
        precedent = o;
        fin = p + FCours[static_cast<Cardinal>(o)].Duree - (p - FCours[static_cast<Cardinal>(o)].Place);
      }
    }
  }

  // The subject constraints, for each class they name.
  for (const TNoeudXML& e : FDocument.Racine().Enfants())
  {
    const Boolean maxJour = e.Nom() == u"MaxHJournee";
    const Boolean demiJournee = e.Nom() == u"MemeDemiJournee";
    if (!maxJour && !demiJournee)
      continue;
    const std::vector<Cardinal> matieres = EnsembleGenEcole(e.Attribut(maxJour ? u"listematieres" : u"cliquematieres"));
    for (Cardinal classe : EnsembleGenEcole(e.Attribut(u"classes")))
    {
      // (subject, day) -> places; (day, half) -> subjects.
      std::map<std::pair<Cardinal, Cardinal>, Cardinal> places;
      std::map<std::pair<Cardinal, Boolean>, std::set<Cardinal>> demis;
      for (Cardinal id : ACours)
      {
        const TypeCoursGenEcole& c = FCours[id];
        if (std::find(matieres.begin(), matieres.end(), c.Matiere) == matieres.end() ||
            std::find(c.Classes.begin(), c.Classes.end(), classe) == c.Classes.end())
          continue;
        places[{c.Matiere, c.Jour}] += c.Duree;
        demis[{c.Jour, c.Place < FDebutDejeuner}].insert(c.Matiere);
      }
      if (maxJour)
      {
        for (const auto& [cle, n] : places)
          if (n * FMinutesPlace > EntierGenEcole(e, u"maxheures") * 60)
            Signaler("contrainte", quand + " : matière " + std::to_string(cle.first) + " plus de " +
                                     ChaineVersUtf8(e.Attribut(u"maxheures")) + " h le jour " +
                                     std::to_string(cle.second) + " en classe " + std::to_string(classe));
      }
      else
        for (const auto& [cle, liste] : demis)
          if (liste.size() > 1)
            Signaler("contrainte", quand + " : matières incompatibles la même demi-journée du jour " +
                                     std::to_string(cle.first) + " en classe " + std::to_string(classe));
    }
  }
}

std::string ErreursGenEcole(const std::vector<std::string>& AErreurs)
{
  std::string texte;
  for (const std::string& e : AErreurs)
    texte += e + "\n";
  return texte;
}

// What the Design asks of the demo school, counted from its document.
struct TypeContenuGenEcole
{
  Cardinal Classes = 0, Professeurs = 0, Indisponibles = 0, Salles = 0, SallesSite2 = 0, GroupesSalles = 0;
  Cardinal Groupes = 0, Partitions = 0, Cours = 0, Quinzaine = 0, Trimestre = 0, Placements = 0, Contraintes = 0;
};

TypeContenuGenEcole ContenuGenEcole(const std::string& ATexte)
{
  TDocumentXML document;
  document.ChargerTexte(ATexte);
  TypeContenuGenEcole n;
  for (const TNoeudXML& e : document.Racine().Enfants())
  {
    const String nom = e.Nom();
    n.Classes += nom == u"Classe";
    n.Professeurs += nom == u"Professeur";
    n.Indisponibles += nom == u"Professeur" && e.Enfant(u"Indispo");
    n.Salles += nom == u"Salle";
    n.SallesSite2 += nom == u"Salle" && e.Attribut(u"site") == u"2";
    n.GroupesSalles += nom == u"GroupeSalle";
    n.Groupes += nom == u"Groupe";
    n.Partitions += nom == u"Partition";
    n.Cours += nom == u"Cours";
    n.Quinzaine += nom == u"Cours" && e.Attribut(u"semaines") == u"Q";
    n.Trimestre += nom == u"Cours" && e.AAttribut(u"domaine");
    n.Placements += nom == u"PlaceCours";
    n.Contraintes += nom == u"MaxHJournee" || nom == u"MemeDemiJournee";
  }
  return n;
}

} // namespace

TEST(GenerateurEcoleDemo, StoredDemoSchoolIsWhatItsSeedGives)
{
  const std::string stockee = LireFichierGenEcole("EcoleDemo.xml");
  ASSERT_FALSE(stockee.empty());
  TypeBilanEcoleDemo bilan;
  EXPECT_EQ(stockee, GenererEcoleDemoXML(TypeOptionsEcoleDemo{}, &bilan));
  EXPECT_EQ(bilan.Cours, ContenuGenEcole(stockee).Cours);
}

TEST(GenerateurEcoleDemo, DrawnSchoolsHaveTheirContentAndAFeasibleTimetable)
{
  struct TypeCasGenEcole
  {
    Cardinal Graine;
    Cardinal Facteur;
  };
  const TypeCasGenEcole cas[] = {{2026, 1}, {1, 1}, {77, 1}, {5, 2}};
  for (const TypeCasGenEcole& c : cas)
  {
    SCOPED_TRACE("graine " + std::to_string(c.Graine) + ", facteur " + std::to_string(c.Facteur));
    const std::string texte = GenererEcoleDemoXML({c.Graine, c.Facteur});
    const TypeContenuGenEcole n = ContenuGenEcole(texte);
    const Cardinal f = c.Facteur;
    EXPECT_EQ(n.Classes, 30 * f);
    EXPECT_EQ(n.Professeurs, 60 * f);
    EXPECT_EQ(n.Indisponibles, 20 * f);
    EXPECT_EQ(n.Salles, 47 * f);
    EXPECT_EQ(n.SallesSite2, 5 * f);
    EXPECT_EQ(n.GroupesSalles, f);
    // Half groups everywhere, languages from the second level, in groups
    // of two classes.
    EXPECT_EQ(n.Partitions, 30 * f + 22 * f);
    EXPECT_EQ(n.Groupes, 22 * f);
    EXPECT_GE(n.Cours, 950 * f);
    EXPECT_LE(n.Cours, 1050 * f);
    EXPECT_GT(n.Quinzaine, 0u);
    EXPECT_GT(n.Trimestre, 0u);
    EXPECT_EQ(n.Placements, n.Cours);
    EXPECT_EQ(n.Contraintes, 2u);
    const std::vector<std::string> erreurs = TVerificateurGenEcole(texte).Verifier();
    EXPECT_TRUE(erreurs.empty()) << ErreursGenEcole(erreurs);
  }
}

TEST(GenerateurEcoleDemo, SameSeedSameSchoolAnotherSeedAnother)
{
  EXPECT_EQ(GenererEcoleDemoXML({9, 1}), GenererEcoleDemoXML({9, 1}));
  EXPECT_NE(GenererEcoleDemoXML({9, 1}), GenererEcoleDemoXML({10, 1}));
}

// A two-class school whose placements each break one rule.
constexpr const char* cEcoleGenEcole = R"(<?xml version="1.0" encoding="UTF-8"?>
<InfoORVO>
  <InfoBase joursouvres="0..4" premierjoursemaine="2" placesparsequence="2" sequencesparjour="9" dureesequence="1h00" joursparsemaine="5" nombresemaines="52" premieredate="01/09/2025" dernieredate="03/07/2026" semainesa="[1,3]" semainesb="[2,4]">
    <DemiPension debut="8" fin="10"/>
    <InfoSite nombres="2" genreactivation="Aucune">
      <Site nom="Collège" id="1"/>
      <Site nom="Stade" id="2"/>
      <Trajet site1="1" site2="2" duree="0h15"/>
      <Trajet site1="2" site2="1" duree="0h15"/>
    </InfoSite>
    <ApresMidiLibre jour="2"/>
  </InfoBase>
  <Matiere id="1" nom="MATH"/>
  <Matiere id="2" nom="EPS"/>
  <Matiere id="3" nom="AP"/>
  <Matiere id="4" nom="MUS"/>
  <Classe id="1" nom="5A"/>
  <Classe id="2" nom="5B"/>
  <PartieDivision id="1" nom="5A G1" classe="1" partition="1"/>
  <PartieDivision id="2" nom="5A G2" classe="1" partition="1"/>
  <PartieDivision id="3" nom="5B G1" classe="2" partition="2"/>
  <Partition id="1" nom="Demi-groupes 5A" classe="1"/>
  <Groupe id="1" nom="5AB">
    <PartieDivision ref="1"/>
    <PartieDivision ref="3"/>
  </Groupe>
  <Professeur id="1" nom="Martin">
    <Indispo jour="4" places="0..7"/>
  </Professeur>
  <Professeur id="2" nom="Durand"/>
  <GroupeSalle id="1" nom="Labos"/>
  <Salle id="1" nom="S101"/>
  <Salle id="2" nom="Labo" gref="1"/>
  <Salle id="3" nom="Gymnase" site="2"/>
  <Cours id="1" matiere="1" duree="4"><Classe ref="1"/><Professeur ref="1"/><Salle ref="1"/></Cours>
  <Cours id="2" matiere="1" duree="2"><PartieDivision ref="2"/><Professeur ref="2"/><GroupeSalle ref="1"/></Cours>
  <Cours id="3" matiere="2" duree="4"><Groupe ref="1"/><Professeur ref="2"/><Salle ref="3"/></Cours>
  <Cours id="4" matiere="1" duree="2" semaines="Q"><Classe ref="2"/><Professeur ref="1"/><GroupeSalle ref="1"/></Cours>
  <Cours id="5" matiere="3" duree="2"><Classe ref="1"/><Professeur ref="2"/><Salle ref="1"/></Cours>
  <Cours id="6" matiere="4" duree="2" domaine="[3..52]"><Classe ref="1"/><Professeur ref="1"/><Salle ref="1"/></Cours>
  %PLACEMENTS%
  <MaxHJournee listematieres="1" classes="1..2" maxheures="2"/>
  <MemeDemiJournee cliquematieres="3,4" classes="1"/>
</InfoORVO>
)";

// Each course's placement: day, place, period; course 6 only from week 3.
struct TypePlacementsGenEcole
{
  const char* Cas;
  std::array<std::array<Cardinal, 2>, 6> JourPlace;
  std::array<const char*, 6> Periode;
  // Empty: nothing broken.
  const char* Attendu;
};

std::string PlacementsGenEcole(const TypePlacementsGenEcole& ACas)
{
  std::string texte;
  for (Cardinal i = 0; i < 6; ++i)
    if (ACas.JourPlace[i][0] != 9)
      texte += "<PlaceCours ref=\"" + std::to_string(i + 1) + "\" jour=\"" + std::to_string(ACas.JourPlace[i][0]) +
               "\" place=\"" + std::to_string(ACas.JourPlace[i][1]) + "\" periode=\"" + ACas.Periode[i] +
               "\" domaine=\"[1..52]\"/>";
  std::string document = cEcoleGenEcole;
  document.replace(document.find("%PLACEMENTS%"), 12, texte);
  return document;
}

TEST(GenerateurEcoleDemo, CheckerFindsEveryBrokenRule)
{
  constexpr std::array<const char*, 6> ab{"AB", "AB", "AB", "A", "AB", "AB"};
  // Day 9 leaves a course unplaced.
  const TypePlacementsGenEcole cas[] = {
    {"valide", {{{0, 0}, {1, 0}, {0, 14}, {1, 2}, {0, 4}, {0, 10}}}, ab, ""},
    {"classe deux fois", {{{0, 0}, {1, 0}, {0, 14}, {1, 2}, {0, 0}, {0, 10}}}, ab, "double emploi"},
    {"partie et classe", {{{0, 0}, {0, 0}, {0, 14}, {1, 2}, {0, 4}, {0, 10}}}, ab, "élèves 1 aux cours 1 et 2"},
    {"groupe et autre classe", {{{0, 0}, {3, 0}, {1, 0}, {1, 2}, {0, 4}, {0, 10}}}, ab, "élèves 2 aux cours 3 et 4"},
    {"salle du groupe",
     {{{0, 0}, {1, 0}, {0, 14}, {1, 0}, {0, 4}, {0, 10}}},
     {"AB", "AB", "AB", "B", "AB", "AB"},
     "groupe de salles"},
    {"indisponible", {{{4, 0}, {1, 0}, {0, 14}, {1, 2}, {0, 4}, {0, 10}}}, ab, "indisponibilité"},
    {"mercredi après-midi", {{{2, 10}, {1, 0}, {0, 14}, {1, 2}, {0, 4}, {0, 10}}}, ab, "demi-journée libre"},
    {"sans trajet", {{{0, 0}, {1, 0}, {0, 4}, {1, 2}, {3, 4}, {0, 10}}}, ab, "trajet"},
    {"trois heures de maths", {{{0, 0}, {0, 4}, {0, 14}, {1, 2}, {3, 4}, {0, 10}}}, ab, "plus de 2 h"},
    {"arts et musique le matin", {{{0, 0}, {1, 0}, {0, 14}, {1, 2}, {0, 4}, {0, 6}}}, ab, "incompatibles"},
    {"non placé", {{{0, 0}, {9, 0}, {0, 14}, {1, 2}, {0, 4}, {0, 10}}}, ab, "non placé"},
    {"quinzaine chaque semaine",
     {{{0, 0}, {1, 0}, {0, 14}, {1, 2}, {0, 4}, {0, 10}}},
     {"AB", "AB", "AB", "AB", "AB", "AB"},
     "période"},
  };
  for (const TypePlacementsGenEcole& c : cas)
  {
    SCOPED_TRACE(c.Cas);
    const std::vector<std::string> erreurs = TVerificateurGenEcole(PlacementsGenEcole(c)).Verifier();
    if (std::string(c.Attendu).empty())
      EXPECT_TRUE(erreurs.empty()) << ErreursGenEcole(erreurs);
    else
      EXPECT_NE(ErreursGenEcole(erreurs).find(c.Attendu), std::string::npos) << ErreursGenEcole(erreurs);
  }
}
