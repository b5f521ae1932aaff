#include "selftest/ecoles/GenerateurEcole.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "platform/xml/DocumentXML.h"
#include "selftest/correspondence/CorrespondanceORVO.h"
#include "selftest/correspondence/GenerateurCorrespondanceORVO.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

namespace {

// The test generator's draws: seed := seed x 134775813 + 1, a draw in
// [0, n) the high half of seed x n.
class TTirageEcole
{
public:
  explicit TTirageEcole(Cardinal AGraine) : FGraine(AGraine) {}
  Cardinal Tirer(Cardinal N)
  {
    FGraine = FGraine * 134775813u + 1u;
    return static_cast<Cardinal>((static_cast<UInt64>(FGraine) * N) >> 32);
  }
  template <class T>
  void Melanger(std::vector<T>& AListe)
  {
    for (size_t i = AListe.size(); i > 1; --i)
      std::swap(AListe[i - 1], AListe[Tirer(static_cast<Cardinal>(i))]);
  }

private:
  Cardinal FGraine;
};

constexpr Cardinal cJoursEcole = 5;
constexpr Cardinal cSequencesEcole = 9;
constexpr Cardinal cPlacesParSequenceEcole = 2;
constexpr Cardinal cMercrediEcole = 2;
// 12:00-13:00, kept free for lunch.
constexpr Cardinal cSequenceDejeunerEcole = 4;
constexpr Cardinal cCreneauxEcole = cJoursEcole * cSequencesEcole;

void AttrEcole(TNoeudXML ANoeud, StringView ANom, const std::string& AValeur)
{
  ANoeud.EcrireAttribut(ANom, Utf8VersChaine(AValeur));
}

void AttrEcole(TNoeudXML ANoeud, StringView ANom, Cardinal AValeur)
{
  ANoeud.EcrireAttribut(ANom, IntToStr(static_cast<Int64>(AValeur)));
}

std::string IntervalleEcole(Cardinal ADebut, Cardinal AFin)
{
  return ADebut == AFin ? std::to_string(ADebut) : std::to_string(ADebut) + ".." + std::to_string(AFin);
}

// The base description both schools share but for their calendars.
TNoeudXML InfoBaseEcole(TNoeudXML ARacine)
{
  TNoeudXML info = ARacine.AjouterEnfant(u"InfoBase");
  AttrEcole(info, u"joursouvres", std::string("0..4"));
  AttrEcole(info, u"premierjoursemaine", 2);
  AttrEcole(info, u"placesparsequence", cPlacesParSequenceEcole);
  AttrEcole(info, u"sequencesparjour", cSequencesEcole);
  AttrEcole(info, u"dureesequence", std::string("1h00"));
  AttrEcole(info, u"joursparsemaine", cJoursEcole);
  AttrEcole(info, u"nombresemaines", 52);
  AttrEcole(info, u"premieredate", std::string("01/09/2025"));
  AttrEcole(info, u"dernieredate", std::string("03/07/2026"));
  return info;
}

// --- The demo school ---

enum TypeDisciplineEcole : Cardinal
{
  dLettres,
  dMaths,
  dHistoire,
  dAnglais,
  dEspagnol,
  dAllemand,
  dSVT,
  dPhysique,
  dTechno,
  dArts,
  dMusique,
  dEPS,
  dNombre
};

struct TypeDisciplineDemo
{
  const char* Nom;
  const char* Libelle;
};
constexpr std::array<TypeDisciplineDemo, dNombre> cDisciplinesDemo{{{"LET", "Lettres"},
                                                                    {"MAT", "Mathématiques"},
                                                                    {"HG", "Histoire-géographie"},
                                                                    {"ANG", "Anglais"},
                                                                    {"ESP", "Espagnol"},
                                                                    {"ALL", "Allemand"},
                                                                    {"SVT", "Sciences de la vie et de la Terre"},
                                                                    {"PC", "Physique-chimie"},
                                                                    {"TEC", "Technologie"},
                                                                    {"AP", "Arts plastiques"},
                                                                    {"MU", "Éducation musicale"},
                                                                    {"EPS", "Éducation physique et sportive"}}};

struct TypeMatiereDemo
{
  const char* Code;
  const char* Libelle;
  TypeDisciplineEcole Discipline;
  Cardinal Couleur;
};
enum TypeMatiereEcole : Cardinal
{
  mFrancais,
  mMaths,
  mHistoire,
  mAnglais,
  mEspagnol,
  mAllemand,
  mSVT,
  mPhysique,
  mTechno,
  mArts,
  mMusique,
  mEPS,
  mVieDeClasse,
  mSoutien,
  mOral,
  mNombre
};
constexpr std::array<TypeMatiereDemo, mNombre> cMatieresDemo{{{"FRA", "Français", dLettres, 16711680},
                                                              {"MATH", "Mathématiques", dMaths, 255},
                                                              {"HG", "Histoire-géographie", dHistoire, 32768},
                                                              {"ANG", "Anglais", dAnglais, 8388736},
                                                              {"ESP", "Espagnol", dEspagnol, 33023},
                                                              {"ALL", "Allemand", dAllemand, 8421376},
                                                              {"SVT", "SVT", dSVT, 65280},
                                                              {"PC", "Physique-chimie", dPhysique, 16776960},
                                                              {"TECH", "Technologie", dTechno, 8421504},
                                                              {"AP", "Arts plastiques", dArts, 16711935},
                                                              {"MUS", "Éducation musicale", dMusique, 65535},
                                                              {"EPS", "EPS", dEPS, 4210752},
                                                              {"VDC", "Vie de classe", dLettres, 12632256},
                                                              {"SOUT", "Soutien", dMaths, 10526880},
                                                              {"ORAL", "Préparation de l'oral", dLettres, 6316128}}};

// The main subjects: at most two hours a day in a class.
constexpr std::array<TypeMatiereEcole, 4> cMatieresMaxJourDemo{mFrancais, mMaths, mHistoire, mAnglais};
constexpr Cardinal cMaxHeuresJourDemo = 2;
// Never in the same half-day of a class.
constexpr std::array<TypeMatiereEcole, 2> cMatieresDemiJourneeDemo{mArts, mMusique};

constexpr std::array<const char*, 40> cNomsDemo{
  "Arnaud", "Bertin",  "Carlier", "Delorme", "Estève",  "Fabre",  "Garnier", "Hamon",   "Imbert",  "Joubert",
  "Kerval", "Lemaire", "Marchal", "Nicolas", "Olivier", "Perrin", "Quentin", "Roussel", "Sauvage", "Tessier",
  "Urbain", "Vidal",   "Wagner",  "Zimmer",  "Aubry",   "Blanc",  "Chevin",  "Dupré",   "Ferrand", "Gautier",
  "Hervé",  "Jacquet", "Lacroix", "Mallet",  "Noël",    "Pagès",  "Rivière", "Simon",   "Thibaut", "Vasseur"};
constexpr std::array<const char*, 16> cPrenomsDemo{"Alice",  "Bruno",  "Camille", "David",  "Élise",  "François",
                                                   "Gaëlle", "Hugo",   "Inès",    "Julien", "Karine", "Louis",
                                                   "Marion", "Nathan", "Odile",   "Pierre"};

// The kinds of room a course takes: the class's own, or any free one of a pool.
enum TypeSallesEcole : Cardinal
{
  sClasse,
  sLabos,
  sTechno,
  sArts,
  sMusique,
  sSport,
  sNombre
};

// A class's pupils by half group and language: bit (half) + 2 x (language,
// Spanish 0, German 1). A class without languages keeps four atoms.
constexpr Cardinal cAtomesClasseDemo = 4;
constexpr Cardinal cTousDemo = 0xF, cDemi1Demo = 0x5, cDemi2Demo = 0xA, cEspagnolDemo = 0x3, cAllemandDemo = 0xC;
// Weeks as bits: A 1, B 2.
constexpr Cardinal cSemainesABDemo = 3;

struct TypeCoursDemo
{
  TypeMatiereEcole Matiere = mFrancais;
  // In sequences.
  Cardinal Duree = 1;
  // One week in two: placed on week A or week B.
  Boolean Quinzaine = false;
  // 0 for the whole year, else the term 1 to 3.
  Cardinal Trimestre = 0;
  // "Classe", "PartieDivision" or "Groupe", by index.
  String GenreRessource = u"Classe";
  Cardinal Ressource = 0;
  // Its pupils: (class index, atoms).
  std::vector<std::pair<Cardinal, Cardinal>> Eleves;
  TypeDisciplineEcole Discipline = dLettres;
  // Who keeps one teacher per discipline: the class, or the group.
  Cardinal Cle = 0;
  Cardinal Professeur = 0;
  TypeSallesEcole Salles = sClasse;
  // The class's own room, for sClasse.
  Cardinal SalleAttitree = 0;
  // Where it was placed.
  Cardinal Jour = 0;
  Cardinal Sequence = 0;
  Cardinal Semaines = cSemainesABDemo;
  Cardinal Salle = 0;
};

// Courses placed together at one time: a course alone, two halves of a
// class on weeks A and B, or the two language groups of two classes.
struct TypeUniteDemo
{
  std::vector<Cardinal> Cours;
  // Per course: 0 every week, 1 or 2 the first or second week of the pair.
  std::vector<Cardinal> Alternance;
  Cardinal Duree = 1;
  // Placed first when lower.
  Cardinal Rang = 0;
  Boolean AvecQuinzaine = false;
  Cardinal Site = 1;
  // The starts (day x sequences + sequence) its teachers can all take.
  std::vector<Cardinal> Debuts;
  Integer Debut = -1;
  Cardinal Bascule = 0;
  Cardinal Ejections = 0;
};

struct TypeClasseDemo
{
  std::string Nom;
  Cardinal Niveau = 0;
  Cardinal SalleAttitree = 0;
  Cardinal Effectif = 0;
  // Part indexes: halves, then Spanish and German (languages from the
  // second level only).
  std::array<Cardinal, 4> Parties{};
  std::array<Cardinal, 2> Partitions{};
};

struct TypeSalleDemo
{
  std::string Nom;
  TypeSallesEcole Genre = sClasse;
  // Room group index + 1, 0 for none.
  Cardinal Groupe = 0;
  Cardinal Site = 1;
};

struct TypeProfDemo
{
  std::string Nom;
  std::string Prenom;
  TypeDisciplineEcole Discipline = dLettres;
  // Half-hours a week.
  Cardinal Charge = 0;
  std::array<Boolean, cCreneauxEcole> Indispo{};
  Boolean AvecIndispo = false;
  Cardinal IndispoJour = 0;
  Cardinal IndispoDebut = 0;
  Cardinal IndispoFin = 0;
};

struct TypePartieDemo
{
  std::string Nom;
  Cardinal Classe = 0;
  Cardinal Partition = 0;
  Cardinal Effectif = 0;
};

// Days since 1 March of year 0, for the calendar's weeks.
Integer JourCivilEcole(Integer AAn, Integer AMois, Integer AJour)
{
  AAn -= AMois <= 2 ? 1 : 0;
  const Integer ere = AAn / 400;
  const Integer annee = AAn - ere * 400;
  const Integer jourAnnee = (153 * (AMois + (AMois > 2 ? -3 : 9)) + 2) / 5 + AJour - 1;
  return ere * 146097 + annee * 365 + annee / 4 - annee / 100 + jourAnnee;
}

struct TypeVacancesDemo
{
  std::array<Integer, 3> Debut;
  std::array<Integer, 3> Fin;
};
// All Saints', Christmas, winter and spring holidays, and the bank holidays.
constexpr std::array<TypeVacancesDemo, 10> cVacancesDemo{{{{18, 10, 2025}, {2, 11, 2025}},
                                                          {{11, 11, 2025}, {11, 11, 2025}},
                                                          {{20, 12, 2025}, {4, 1, 2026}},
                                                          {{14, 2, 2026}, {1, 3, 2026}},
                                                          {{6, 4, 2026}, {6, 4, 2026}},
                                                          {{11, 4, 2026}, {26, 4, 2026}},
                                                          {{1, 5, 2026}, {1, 5, 2026}},
                                                          {{8, 5, 2026}, {8, 5, 2026}},
                                                          {{14, 5, 2026}, {15, 5, 2026}},
                                                          {{25, 5, 2026}, {25, 5, 2026}}}};
// The year runs from Monday 1 September 2025 to 3 July 2026.
constexpr std::array<Integer, 3> cRentreeDemo{1, 9, 2025};
constexpr std::array<Integer, 3> cFinAnneeDemo{3, 7, 2026};
constexpr std::array<const char*, 3> cTrimestresDemo{"[1..16]", "[17..28]", "[29..52]"};

std::string DateEcole(const std::array<Integer, 3>& ADate)
{
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", ADate[0], ADate[1], ADate[2]);
  return texte;
}

Integer JourDemo(const std::array<Integer, 3>& ADate)
{
  return JourCivilEcole(ADate[2], ADate[1], ADate[0]);
}

// Weeks as a domain's text: "[1..3,5]".
std::string DomaineEcole(const std::vector<Cardinal>& ASemaines)
{
  std::string texte;
  for (size_t i = 0; i < ASemaines.size();)
  {
    size_t j = i;
    while (j + 1 < ASemaines.size() && ASemaines[j + 1] == ASemaines[j] + 1)
      ++j;
    texte += (texte.empty() ? "" : ",") + IntervalleEcole(ASemaines[i], ASemaines[j]);
    i = j + 1;
  }
  return "[" + texte + "]";
}

// Weeks A and B alternate over the weeks of school, holidays left out.
std::pair<std::string, std::string> SemainesABDemo()
{
  const Integer rentree = JourDemo(cRentreeDemo);
  const Integer fin = JourDemo(cFinAnneeDemo);
  std::vector<Cardinal> a, b;
  Cardinal ecole = 0;
  for (Cardinal semaine = 1; rentree + 7 * static_cast<Integer>(semaine - 1) <= fin; ++semaine)
  {
    Boolean vacances = true;
    for (Integer jour = 0; jour < 5 && vacances; ++jour)
    {
      const Integer date = rentree + 7 * static_cast<Integer>(semaine - 1) + jour;
      vacances = std::any_of(cVacancesDemo.begin(), cVacancesDemo.end(), [&](const TypeVacancesDemo& v) {
        return JourDemo(v.Debut) <= date && date <= JourDemo(v.Fin);
      });
    }
    if (!vacances)
      (ecole++ % 2 == 0 ? a : b).push_back(semaine);
  }
  return {DomaineEcole(a), DomaineEcole(b)};
}

class TEcoleDemo
{
public:
  explicit TEcoleDemo(const TypeOptionsEcoleDemo& AOptions)
    : FOptions(AOptions), FFacteur(std::max<Cardinal>(AOptions.Facteur, 1)), FTirage(AOptions.Graine)
  {
  }

  std::string Generer(TypeBilanEcoleDemo* ABilan);

private:
  void CreerStructure();
  void CreerCours();
  void CreerUnites();
  void CreerProfesseurs();
  void CalculerDebuts();
  Boolean Placer(Cardinal AIterationsMax);
  std::string Ecrire();

  // Resources of the occupation grid: pupils' atoms, teachers, rooms.
  size_t RessourceAtome(Cardinal AClasse, Cardinal AAtome) const { return AClasse * cAtomesClasseDemo + AAtome; }
  size_t RessourceProf(Cardinal AProf) const { return FClasses.size() * cAtomesClasseDemo + AProf; }
  size_t RessourceSalle(Cardinal ASalle) const { return RessourceProf(0) + FProfs.size() + ASalle; }
  Integer& Occupant(size_t ARessource, Cardinal ASemaine, Cardinal ACreneau)
  {
    return FOccupants[(ARessource * 2 + ASemaine) * cCreneauxEcole + ACreneau];
  }
  Cardinal SemainesCours(const TypeUniteDemo& AUnite, size_t AIndice, Cardinal ABascule) const
  {
    const Cardinal alternance = AUnite.Alternance[AIndice];
    return alternance == 0 ? cSemainesABDemo : 1u << ((alternance - 1 + ABascule) % 2);
  }
  // The units in the way of AUnite at ADebut (with ABascule), added to
  // AConflits; with AArret, stops at the first. The rooms chosen go to
  // ASalles, one per course.
  void Conflits(Cardinal AUnite, Cardinal ADebut, Cardinal ABascule, Boolean AArret, std::vector<Cardinal>& AConflits,
                std::vector<Cardinal>& ASalles);
  void Poser(Cardinal AUnite, Cardinal ADebut, Cardinal ABascule, const std::vector<Cardinal>& ASalles);
  void Retirer(Cardinal AUnite);
  // The unit's course taking class AClasse's atoms AAtomes in week ASemaine, or nullptr.
  const TypeCoursDemo* CoursDeClasse(Cardinal AUnite, Cardinal AClasse, Cardinal ASemaine) const;

  TypeOptionsEcoleDemo FOptions;
  Cardinal FFacteur;
  TTirageEcole FTirage;
  std::vector<TypeClasseDemo> FClasses;
  std::vector<TypePartieDemo> FParties;
  std::vector<std::pair<std::string, Cardinal>> FPartitions;
  // Language groups across two classes: name, parts.
  std::vector<std::pair<std::string, std::array<Cardinal, 2>>> FGroupes;
  std::vector<TypeSalleDemo> FSalles;
  std::array<std::vector<Cardinal>, sNombre> FPools;
  std::vector<TypeProfDemo> FProfs;
  std::vector<TypeCoursDemo> FCours;
  std::vector<TypeUniteDemo> FUnites;
  std::vector<Integer> FOccupants;
  Cardinal FTentatives = 0;
};

void TEcoleDemo::CreerStructure()
{
  const Cardinal f = FFacteur;
  // Rooms: one of its own per class, then the shared ones; the labs form
  // groups of five; the sports rooms are on the second site.
  const std::array<Cardinal, 4> parNiveau{8 * f, 8 * f, 8 * f, 6 * f};
  Cardinal nombreClasses = 0;
  for (Cardinal n : parNiveau)
    nombreClasses += n;
  auto salle = [&](std::string ANom, TypeSallesEcole AGenre, Cardinal AGroupe, Cardinal ASite) {
    FPools[AGenre].push_back(static_cast<Cardinal>(FSalles.size()));
    FSalles.push_back({std::move(ANom), AGenre, AGroupe, ASite});
  };
  for (Cardinal i = 0; i < nombreClasses; ++i)
    salle("S" + std::to_string(101 + (i / 10) * 100 + i % 10), sClasse, 0, 1);
  for (Cardinal i = 0; i < 5 * f; ++i)
    salle("Labo " + std::to_string(i + 1), sLabos, 1 + i / 5, 1);
  for (Cardinal i = 0; i < 3 * f; ++i)
    salle("Techno " + std::to_string(i + 1), sTechno, 0, 1);
  for (Cardinal i = 0; i < 2 * f; ++i)
    salle("Arts " + std::to_string(i + 1), sArts, 0, 1);
  for (Cardinal i = 0; i < 2 * f; ++i)
    salle("Musique " + std::to_string(i + 1), sMusique, 0, 1);
  for (Cardinal i = 0; i < 5 * f; ++i)
    salle((i % 5 == 4 ? "Stade " : "Gymnase ") + std::to_string(i + 1), sSport, 0, 2);

  const char* niveaux[] = {"6", "5", "4", "3"};
  for (Cardinal niveau = 0; niveau < 4; ++niveau)
    for (Cardinal i = 0; i < parNiveau[niveau]; ++i)
    {
      TypeClasseDemo c;
      c.Nom = std::string(niveaux[niveau]) + static_cast<char>('A' + i % 26) + (i >= 26 ? std::to_string(i / 26) : "");
      c.Niveau = niveau;
      c.SalleAttitree = static_cast<Cardinal>(FClasses.size());
      c.Effectif = 24 + FTirage.Tirer(7);
      const Cardinal classe = static_cast<Cardinal>(FClasses.size());
      auto partie = [&](std::string ANom, Cardinal APartition, Cardinal AEffectif) {
        FParties.push_back({std::move(ANom), classe, APartition, AEffectif});
        return static_cast<Cardinal>(FParties.size() - 1);
      };
      c.Partitions[0] = static_cast<Cardinal>(FPartitions.size());
      FPartitions.push_back({"Demi-groupes " + c.Nom, classe});
      c.Parties[0] = partie(c.Nom + " G1", c.Partitions[0], (c.Effectif + 1) / 2);
      c.Parties[1] = partie(c.Nom + " G2", c.Partitions[0], c.Effectif / 2);
      if (niveau > 0)
      {
        c.Partitions[1] = static_cast<Cardinal>(FPartitions.size());
        FPartitions.push_back({"Langues " + c.Nom, classe});
        const Cardinal espagnol = c.Effectif / 2 + FTirage.Tirer(4);
        c.Parties[2] = partie(c.Nom + " ESP", c.Partitions[1], espagnol);
        c.Parties[3] = partie(c.Nom + " ALL", c.Partitions[1], c.Effectif - espagnol);
      }
      FClasses.push_back(std::move(c));
    }
  // Second languages by groups across two classes of a level.
  for (Cardinal i = 0; i + 1 < FClasses.size(); i += 2)
  {
    const TypeClasseDemo& a = FClasses[i];
    const TypeClasseDemo& b = FClasses[i + 1];
    if (a.Niveau == 0 || a.Niveau != b.Niveau)
      continue;
    const std::string nom = a.Nom + b.Nom.substr(1);
    FGroupes.push_back({nom + " ESP", {a.Parties[2], b.Parties[2]}});
    FGroupes.push_back({nom + " ALL", {a.Parties[3], b.Parties[3]}});
  }
}

void TEcoleDemo::CreerCours()
{
  for (Cardinal ci = 0; ci < FClasses.size(); ++ci)
  {
    const TypeClasseDemo& c = FClasses[ci];
    auto cours = [&](TypeMatiereEcole AMatiere, TypeSallesEcole ASalles, Cardinal ADuree) {
      TypeCoursDemo k;
      k.Matiere = AMatiere;
      k.Duree = ADuree;
      k.Ressource = ci;
      k.Eleves = {{ci, cTousDemo}};
      k.Discipline = cMatieresDemo[AMatiere].Discipline;
      k.Cle = ci;
      k.Salles = ASalles;
      k.SalleAttitree = c.SalleAttitree;
      return k;
    };
    auto entiere = [&](TypeMatiereEcole AMatiere, Cardinal ANombre, TypeSallesEcole ASalles, Cardinal ADuree = 1) {
      for (Cardinal i = 0; i < ANombre; ++i)
        FCours.push_back(cours(AMatiere, ASalles, ADuree));
    };
    // Each half of the class one week in two.
    auto demis = [&](TypeMatiereEcole AMatiere, TypeSallesEcole ASalles) {
      for (Cardinal demi = 0; demi < 2; ++demi)
      {
        TypeCoursDemo k = cours(AMatiere, ASalles, 1);
        k.GenreRessource = u"PartieDivision";
        k.Ressource = c.Parties[demi];
        k.Eleves = {{ci, demi == 0 ? cDemi1Demo : cDemi2Demo}};
        k.Quinzaine = true;
        FCours.push_back(std::move(k));
      }
    };
    entiere(mFrancais, 4, sClasse);
    entiere(mMaths, 4, sClasse);
    entiere(mHistoire, 3, sClasse);
    entiere(mAnglais, c.Niveau == 0 ? 4 : 3, sClasse);
    entiere(mSVT, 1, sLabos);
    demis(mSVT, sLabos);
    if (c.Niveau > 0)
    {
      entiere(mPhysique, 1, sLabos);
      demis(mPhysique, sLabos);
    }
    entiere(mTechno, 1, sTechno);
    demis(mTechno, sTechno);
    entiere(mArts, 1, sArts);
    entiere(mMusique, 1, sMusique);
    entiere(mEPS, c.Niveau == 0 ? 2 : 1, sSport, 2);
    if (c.Niveau > 0)
      entiere(mEPS, 1, sSport);
    demis(mMaths, sClasse);
    if (c.Niveau < 2)
      demis(mFrancais, sClasse);
    // The class hour, one week in two.
    entiere(mVieDeClasse, 1, sClasse);
    FCours.back().Quinzaine = true;
    // For one term only.
    if (c.Niveau == 0)
    {
      entiere(mSoutien, 1, sClasse);
      FCours.back().Trimestre = 1;
    }
    if (c.Niveau == 3)
    {
      entiere(mOral, 1, sClasse);
      FCours.back().Trimestre = 3;
    }
  }
  // Second languages: two hours a week and one a fortnight, each group in
  // the own room of one of its classes.
  for (Cardinal g = 0; g < FGroupes.size(); ++g)
  {
    const Boolean espagnol = g % 2 == 0;
    const Cardinal classeA = FParties[FGroupes[g].second[0]].Classe;
    const Cardinal classeB = FParties[FGroupes[g].second[1]].Classe;
    const Cardinal atomes = espagnol ? cEspagnolDemo : cAllemandDemo;
    for (Cardinal i = 0; i < 3; ++i)
    {
      TypeCoursDemo k;
      k.Matiere = espagnol ? mEspagnol : mAllemand;
      k.GenreRessource = u"Groupe";
      k.Ressource = g;
      k.Eleves = {{classeA, atomes}, {classeB, atomes}};
      k.Quinzaine = i == 2;
      k.Discipline = espagnol ? dEspagnol : dAllemand;
      k.Cle = static_cast<Cardinal>(FClasses.size()) + g;
      k.SalleAttitree = FClasses[espagnol ? classeA : classeB].SalleAttitree;
      FCours.push_back(std::move(k));
    }
  }
}

void TEcoleDemo::CreerUnites()
{
  auto unite = [&](std::vector<Cardinal> ACours, std::vector<Cardinal> AAlternance, Cardinal ARang) {
    TypeUniteDemo u;
    u.Duree = FCours[ACours[0]].Duree;
    u.Site = FCours[ACours[0]].Salles == sSport ? 2 : 1;
    u.Rang = ARang;
    u.AvecQuinzaine = std::any_of(AAlternance.begin(), AAlternance.end(), [](Cardinal a) { return a != 0; });
    u.Cours = std::move(ACours);
    u.Alternance = std::move(AAlternance);
    FUnites.push_back(std::move(u));
  };
  // The hardest first: the language groups (two classes, two teachers),
  // sport (two hours on the other site), the half-class pairs, the shared
  // rooms, then the rest.
  const Cardinal nombre = static_cast<Cardinal>(FCours.size());
  std::vector<Boolean> pris(nombre, false);
  for (Cardinal i = 0; i < nombre; ++i)
  {
    if (pris[i])
      continue;
    const TypeCoursDemo& k = FCours[i];
    if (k.GenreRessource == u"Groupe")
    {
      // The Spanish group's courses are followed, three further on, by the German one's.
      unite({i, i + 3}, {k.Quinzaine ? 1u : 0u, k.Quinzaine ? 1u : 0u}, 0);
      pris[i] = pris[i + 3] = true;
    }
    else if (k.GenreRessource == u"PartieDivision")
    {
      unite({i, i + 1}, {1, 2}, 2);
      pris[i] = pris[i + 1] = true;
    }
    else
    {
      const Cardinal rang = k.Salles == sSport ? 1 : k.Salles != sClasse ? 3 : 4;
      unite({i}, {k.Quinzaine ? 1u : 0u}, rang);
      pris[i] = true;
    }
  }
}

void TEcoleDemo::CreerProfesseurs()
{
  // Each class keeps one teacher per discipline (a language group, one of
  // its own); a discipline's load sets its number of teachers.
  auto charge = [](const TypeCoursDemo& AC) { return AC.Duree * (AC.Quinzaine ? 1 : 2); };
  std::array<Cardinal, dNombre> parDiscipline{};
  Cardinal somme = 0;
  for (const TypeCoursDemo& k : FCours)
  {
    parDiscipline[k.Discipline] += charge(k);
    somme += charge(k);
  }
  const Cardinal total = 60 * FFacteur;
  std::array<Cardinal, dNombre> nombre{};
  Cardinal places = 0;
  for (Cardinal d = 0; d < dNombre; ++d)
  {
    nombre[d] = std::max<Cardinal>(2 * FFacteur, parDiscipline[d] * total / somme);
    places += nombre[d];
  }
  while (places < total)
  {
    Cardinal pire = 0;
    for (Cardinal d = 1; d < dNombre; ++d)
      if (parDiscipline[d] * nombre[pire] > parDiscipline[pire] * nombre[d])
        pire = d;
    ++nombre[pire];
    ++places;
  }
  std::array<std::vector<Cardinal>, dNombre> equipes;
  for (Cardinal d = 0; d < dNombre; ++d)
    for (Cardinal i = 0; i < nombre[d]; ++i)
    {
      TypeProfDemo p;
      const Cardinal n = static_cast<Cardinal>(FProfs.size());
      const Cardinal s = static_cast<Cardinal>(cNomsDemo.size());
      p.Nom = cNomsDemo[n % s];
      // Past the list, double names: the pair (n mod s, n mod s + 1 + n / s) is new.
      if (n >= s)
        p.Nom += "-" + std::string(cNomsDemo[(n % s + n / s) % s]);
      p.Prenom = cPrenomsDemo[(n * 7 + 3) % cPrenomsDemo.size()];
      p.Discipline = static_cast<TypeDisciplineEcole>(d);
      equipes[d].push_back(n);
      FProfs.push_back(std::move(p));
    }
  // A third of the teachers are away a morning, an afternoon or a day.
  for (Cardinal i = 1; i < FProfs.size(); i += 3)
  {
    TypeProfDemo& p = FProfs[i];
    p.AvecIndispo = true;
    p.IndispoJour = FTirage.Tirer(cJoursEcole);
    Cardinal forme = FTirage.Tirer(3);
    // Wednesday afternoon is free already.
    if (p.IndispoJour == cMercrediEcole && forme == 1)
      forme = 0;
    p.IndispoDebut = forme == 1 ? cSequenceDejeunerEcole + 1 : 0;
    p.IndispoFin = forme == 0 ? cSequenceDejeunerEcole - 1 : cSequencesEcole - 1;
    for (Cardinal s = p.IndispoDebut; s <= p.IndispoFin; ++s)
      p.Indispo[p.IndispoJour * cSequencesEcole + s] = true;
  }
  // What each (class or group, discipline) asks, the largest first, to the
  // teacher of the discipline then least loaded for the time they have.
  std::map<std::pair<Cardinal, Cardinal>, Cardinal> demandes;
  for (const TypeCoursDemo& k : FCours)
    demandes[{k.Cle, k.Discipline}] += charge(k);
  std::vector<std::pair<std::pair<Cardinal, Cardinal>, Cardinal>> ordre(demandes.begin(), demandes.end());
  std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  auto disponible = [&](Cardinal AProf) {
    Cardinal n = 0;
    for (Cardinal jour = 0; jour < cJoursEcole; ++jour)
      for (Cardinal s = 0; s < cSequencesEcole; ++s)
        if (s != cSequenceDejeunerEcole && !(jour == cMercrediEcole && s > cSequenceDejeunerEcole) &&
            !FProfs[AProf].Indispo[jour * cSequencesEcole + s])
          ++n;
    return 2 * n;
  };
  std::map<std::pair<Cardinal, Cardinal>, Cardinal> choisi;
  for (const auto& [cle, demande] : ordre)
  {
    const std::vector<Cardinal>& equipe = equipes[cle.second];
    Cardinal meilleur = equipe[0];
    for (Cardinal p : equipe)
      if (static_cast<UInt64>(FProfs[p].Charge + demande) * disponible(meilleur) <
          static_cast<UInt64>(FProfs[meilleur].Charge + demande) * disponible(p))
        meilleur = p;
    FProfs[meilleur].Charge += demande;
    choisi[cle] = meilleur;
  }
  for (TypeCoursDemo& k : FCours)
    k.Professeur = choisi[{k.Cle, k.Discipline}];
}

void TEcoleDemo::CalculerDebuts()
{
  for (TypeUniteDemo& u : FUnites)
  {
    u.Debuts.clear();
    for (Cardinal jour = 0; jour < cJoursEcole; ++jour)
      for (Cardinal s = 0; s + u.Duree <= cSequencesEcole; ++s)
      {
        // Neither across lunch nor on Wednesday afternoon.
        if (s <= cSequenceDejeunerEcole && s + u.Duree > cSequenceDejeunerEcole)
          continue;
        if (jour == cMercrediEcole && s > cSequenceDejeunerEcole)
          continue;
        const Cardinal debut = jour * cSequencesEcole + s;
        Boolean libre = true;
        for (Cardinal k : u.Cours)
          for (Cardinal t = debut; t < debut + u.Duree; ++t)
            libre = libre && !FProfs[FCours[k].Professeur].Indispo[t];
        if (libre)
          u.Debuts.push_back(debut);
      }
  }
}

const TypeCoursDemo* TEcoleDemo::CoursDeClasse(Cardinal AUnite, Cardinal AClasse, Cardinal ASemaine) const
{
  const TypeUniteDemo& u = FUnites[AUnite];
  for (size_t i = 0; i < u.Cours.size(); ++i)
  {
    const TypeCoursDemo& k = FCours[u.Cours[i]];
    if (!(SemainesCours(u, i, u.Bascule) >> ASemaine & 1))
      continue;
    for (const auto& [classe, atomes] : k.Eleves)
      if (classe == AClasse)
        return &k;
  }
  return nullptr;
}

void TEcoleDemo::Conflits(Cardinal AUnite, Cardinal ADebut, Cardinal ABascule, Boolean AArret,
                          std::vector<Cardinal>& AConflits, std::vector<Cardinal>& ASalles)
{
  const TypeUniteDemo& u = FUnites[AUnite];
  const Cardinal jour = ADebut / cSequencesEcole;
  const Cardinal premiere = ADebut % cSequencesEcole;
  const size_t avant = AConflits.size();
  auto ajouter = [&](Integer AOccupant) {
    if (AOccupant >= 0 && static_cast<Cardinal>(AOccupant) != AUnite &&
        std::find(AConflits.begin() + static_cast<std::ptrdiff_t>(avant), AConflits.end(),
                  static_cast<Cardinal>(AOccupant)) == AConflits.end())
      AConflits.push_back(static_cast<Cardinal>(AOccupant));
  };
  auto arret = [&] { return AArret && AConflits.size() > avant; };
  ASalles.assign(u.Cours.size(), 0);
  for (size_t i = 0; i < u.Cours.size() && !arret(); ++i)
  {
    const TypeCoursDemo& k = FCours[u.Cours[i]];
    const Cardinal semaines = SemainesCours(u, i, ABascule);
    auto chaqueCreneau = [&](size_t ARessource, auto AFaire) {
      for (Cardinal semaine = 0; semaine < 2; ++semaine)
        if (semaines >> semaine & 1)
          for (Cardinal t = ADebut; t < ADebut + u.Duree; ++t)
            AFaire(Occupant(ARessource, semaine, t));
    };
    // Pupils, teacher.
    for (const auto& [classe, atomes] : k.Eleves)
      for (Cardinal a = 0; a < cAtomesClasseDemo; ++a)
        if (atomes >> a & 1)
          chaqueCreneau(RessourceAtome(classe, a), ajouter);
    chaqueCreneau(RessourceProf(k.Professeur), ajouter);
    // The room: the class's own, or the first of the pool free (or, when
    // none is, the one in the way of the fewest units).
    if (k.Salles == sClasse)
    {
      ASalles[i] = k.SalleAttitree;
      chaqueCreneau(RessourceSalle(k.SalleAttitree), ajouter);
    }
    else
    {
      const std::vector<Cardinal>& pool = FPools[k.Salles];
      size_t meilleurs = SIZE_MAX;
      for (size_t n = 0; n < pool.size() && meilleurs != 0; ++n)
      {
        const Cardinal r = pool[(n + AUnite) % pool.size()];
        // Not the room another course of the unit takes in the same week.
        Boolean prise = false;
        for (size_t j = 0; j < i; ++j)
          prise = prise || (ASalles[j] == r && (SemainesCours(u, j, ABascule) & semaines) != 0);
        if (prise)
          continue;
        std::vector<Cardinal> occupants;
        chaqueCreneau(RessourceSalle(r), [&](Integer AOccupant) {
          if (AOccupant >= 0 && std::find(occupants.begin(), occupants.end(), AOccupant) == occupants.end())
            occupants.push_back(static_cast<Cardinal>(AOccupant));
        });
        if (occupants.size() < meilleurs)
        {
          meilleurs = occupants.size();
          ASalles[i] = r;
        }
      }
      chaqueCreneau(RessourceSalle(ASalles[i]), ajouter);
    }
    for (const auto& [classe, atomes] : k.Eleves)
      for (Cardinal semaine = 0; semaine < 2 && !arret(); ++semaine)
      {
        if (!(semaines >> semaine & 1))
          continue;
        // The class's other courses that day, for the subject constraints.
        std::vector<Cardinal> jourClasse;
        for (Cardinal a = 0; a < cAtomesClasseDemo; ++a)
          for (Cardinal s = 0; s < cSequencesEcole; ++s)
          {
            const Integer o = Occupant(RessourceAtome(classe, a), semaine, jour * cSequencesEcole + s);
            if (o >= 0 && static_cast<Cardinal>(o) != AUnite &&
                std::find(jourClasse.begin(), jourClasse.end(), static_cast<Cardinal>(o)) == jourClasse.end())
              jourClasse.push_back(static_cast<Cardinal>(o));
          }
        const Boolean principale = std::find(cMatieresMaxJourDemo.begin(), cMatieresMaxJourDemo.end(), k.Matiere) !=
                                   cMatieresMaxJourDemo.end();
        const Boolean demiJournee = std::find(cMatieresDemiJourneeDemo.begin(), cMatieresDemiJourneeDemo.end(),
                                              k.Matiere) != cMatieresDemiJourneeDemo.end();
        Cardinal heures = k.Duree;
        std::vector<Cardinal> memeMatiere;
        for (Cardinal o : jourClasse)
        {
          const TypeCoursDemo* autre = CoursDeClasse(o, classe, semaine);
          if (!autre)
            continue;
          if (principale && autre->Matiere == k.Matiere)
          {
            heures += autre->Duree;
            memeMatiere.push_back(o);
          }
          const Boolean matin = premiere < cSequenceDejeunerEcole;
          if (demiJournee && autre->Matiere != k.Matiere &&
              std::find(cMatieresDemiJourneeDemo.begin(), cMatieresDemiJourneeDemo.end(), autre->Matiere) !=
                cMatieresDemiJourneeDemo.end() &&
              (FUnites[o].Debut % static_cast<Integer>(cSequencesEcole) <
               static_cast<Integer>(cSequenceDejeunerEcole)) == matin)
            ajouter(static_cast<Integer>(o));
        }
        if (heures > cMaxHeuresJourDemo)
          for (Cardinal o : memeMatiere)
            ajouter(static_cast<Integer>(o));
        // The other site is a quarter of an hour away: a sequence free
        // between courses on different sites.
        for (Cardinal a = 0; a < cAtomesClasseDemo; ++a)
        {
          if (!(atomes >> a & 1))
            continue;
          for (Integer s : {static_cast<Integer>(premiere) - 1, static_cast<Integer>(premiere + u.Duree)})
          {
            if (s < 0 || s >= static_cast<Integer>(cSequencesEcole))
              continue;
            const Integer o = Occupant(RessourceAtome(classe, a), semaine,
                                       jour * cSequencesEcole + static_cast<Cardinal>(s));
            if (o >= 0 && FUnites[static_cast<size_t>(o)].Site != u.Site)
              ajouter(o);
          }
        }
      }
  }
}

void TEcoleDemo::Poser(Cardinal AUnite, Cardinal ADebut, Cardinal ABascule, const std::vector<Cardinal>& ASalles)
{
  TypeUniteDemo& u = FUnites[AUnite];
  u.Debut = static_cast<Integer>(ADebut);
  u.Bascule = ABascule;
  for (size_t i = 0; i < u.Cours.size(); ++i)
  {
    TypeCoursDemo& k = FCours[u.Cours[i]];
    k.Jour = ADebut / cSequencesEcole;
    k.Sequence = ADebut % cSequencesEcole;
    k.Semaines = SemainesCours(u, i, ABascule);
    k.Salle = ASalles[i];
    for (Cardinal semaine = 0; semaine < 2; ++semaine)
      if (k.Semaines >> semaine & 1)
        for (Cardinal t = ADebut; t < ADebut + u.Duree; ++t)
        {
          for (const auto& [classe, atomes] : k.Eleves)
            for (Cardinal a = 0; a < cAtomesClasseDemo; ++a)
              if (atomes >> a & 1)
                Occupant(RessourceAtome(classe, a), semaine, t) = static_cast<Integer>(AUnite);
          Occupant(RessourceProf(k.Professeur), semaine, t) = static_cast<Integer>(AUnite);
          Occupant(RessourceSalle(k.Salle), semaine, t) = static_cast<Integer>(AUnite);
        }
  }
}

void TEcoleDemo::Retirer(Cardinal AUnite)
{
  TypeUniteDemo& u = FUnites[AUnite];
  const Cardinal debut = static_cast<Cardinal>(u.Debut);
  for (Cardinal k : u.Cours)
  {
    const TypeCoursDemo& c = FCours[k];
    for (Cardinal semaine = 0; semaine < 2; ++semaine)
      if (c.Semaines >> semaine & 1)
        for (Cardinal t = debut; t < debut + u.Duree; ++t)
        {
          for (const auto& [classe, atomes] : c.Eleves)
            for (Cardinal a = 0; a < cAtomesClasseDemo; ++a)
              if (atomes >> a & 1)
                Occupant(RessourceAtome(classe, a), semaine, t) = -1;
          Occupant(RessourceProf(c.Professeur), semaine, t) = -1;
          Occupant(RessourceSalle(c.Salle), semaine, t) = -1;
        }
  }
  u.Debut = -1;
}

Boolean TEcoleDemo::Placer(Cardinal AIterationsMax)
{
  FOccupants.assign((RessourceSalle(0) + FSalles.size()) * 2 * cCreneauxEcole, -1);
  for (TypeUniteDemo& u : FUnites)
  {
    u.Debut = -1;
    u.Ejections = 0;
  }
  // By rank, in a drawn order within a rank.
  std::vector<Cardinal> ordre(FUnites.size());
  for (Cardinal i = 0; i < ordre.size(); ++i)
    ordre[i] = i;
  FTirage.Melanger(ordre);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](Cardinal a, Cardinal b) { return FUnites[a].Rang < FUnites[b].Rang; });
  std::deque<Cardinal> file(ordre.begin(), ordre.end());
  std::vector<std::pair<Cardinal, Cardinal>> valeurs;
  std::vector<Cardinal> conflits, salles, meilleursConflits, meilleuresSalles;
  for (Cardinal iteration = 0; !file.empty(); ++iteration)
  {
    if (iteration >= AIterationsMax)
      return false;
    const Cardinal n = file.front();
    file.pop_front();
    TypeUniteDemo& u = FUnites[n];
    valeurs.clear();
    for (Cardinal debut : u.Debuts)
      for (Cardinal bascule = 0; bascule < (u.AvecQuinzaine ? 2u : 1u); ++bascule)
        valeurs.emplace_back(debut, bascule);
    FTirage.Melanger(valeurs);
    // A free place if there is one; otherwise the place whose units in the
    // way weigh least (the more often ejected, the heavier), which go back
    // to the queue.
    Boolean pose = false;
    UInt64 meilleurPoids = UINT64_MAX;
    std::pair<Cardinal, Cardinal> meilleure{0, 0};
    for (const auto& [debut, bascule] : valeurs)
    {
      conflits.clear();
      Conflits(n, debut, bascule, true, conflits, salles);
      if (conflits.empty())
      {
        Poser(n, debut, bascule, salles);
        pose = true;
        break;
      }
    }
    if (pose)
      continue;
    for (const auto& [debut, bascule] : valeurs)
    {
      conflits.clear();
      Conflits(n, debut, bascule, false, conflits, salles);
      UInt64 poids = 0;
      for (Cardinal c : conflits)
        poids += 1 + static_cast<UInt64>(FUnites[c].Ejections) * FUnites[c].Ejections;
      if (poids < meilleurPoids)
      {
        meilleurPoids = poids;
        meilleure = {debut, bascule};
        meilleursConflits = conflits;
        meilleuresSalles = salles;
      }
    }
    if (meilleurPoids == UINT64_MAX)
      return false;
    for (Cardinal c : meilleursConflits)
    {
      Retirer(c);
      ++FUnites[c].Ejections;
      file.push_back(c);
    }
    Poser(n, meilleure.first, meilleure.second, meilleuresSalles);
  }
  return true;
}

std::string TEcoleDemo::Ecrire()
{
  TDocumentXML document;
  TNoeudXML racine = document.CreerRacine(u"InfoORVO");
  TNoeudXML info = InfoBaseEcole(racine);
  for (const TypeVacancesDemo& v : cVacancesDemo)
  {
    TNoeudXML e = info.AjouterEnfant(u"JourFerie");
    AttrEcole(e, u"debut", DateEcole(v.Debut));
    AttrEcole(e, u"fin", DateEcole(v.Fin));
  }
  const auto [semainesA, semainesB] = SemainesABDemo();
  AttrEcole(info, u"semainesa", semainesA);
  AttrEcole(info, u"semainesb", semainesB);
  // Lunch: the fifth sequence, places 8 and 9.
  TNoeudXML dp = info.AjouterEnfant(u"DemiPension");
  AttrEcole(dp, u"debut", cSequenceDejeunerEcole * cPlacesParSequenceEcole);
  AttrEcole(dp, u"fin", (cSequenceDejeunerEcole + 1) * cPlacesParSequenceEcole);
  TNoeudXML calendrier = info.AjouterEnfant(u"Calendrier");
  AttrEcole(calendrier, u"libelle", std::string("Trimestres"));
  AttrEcole(calendrier, u"modele", std::string("Trimestriel"));
  AttrEcole(calendrier, u"rang", 1);
  for (Cardinal t = 0; t < 3; ++t)
  {
    TNoeudXML p = calendrier.AjouterEnfant(u"Periode");
    AttrEcole(p, u"libelle", "Trimestre " + std::to_string(t + 1));
    AttrEcole(p, u"domaine", std::string(cTrimestresDemo[t]));
  }
  TNoeudXML sites = info.AjouterEnfant(u"InfoSite");
  AttrEcole(sites, u"nombres", 2);
  AttrEcole(sites, u"genreactivation", std::string("Aucune"));
  const std::pair<const char*, Cardinal> nomsSites[] = {{"Collège", 255}, {"Complexe sportif", 65280}};
  for (Cardinal i = 0; i < 2; ++i)
  {
    TNoeudXML s = sites.AjouterEnfant(u"Site");
    AttrEcole(s, u"nom", std::string(nomsSites[i].first));
    AttrEcole(s, u"couleur", nomsSites[i].second);
    AttrEcole(s, u"id", i + 1);
  }
  for (Cardinal i = 1; i <= 2; ++i)
  {
    TNoeudXML t = sites.AjouterEnfant(u"Trajet");
    AttrEcole(t, u"site1", i);
    AttrEcole(t, u"site2", 3 - i);
    AttrEcole(t, u"duree", std::string("0h15"));
  }
  AttrEcole(info.AjouterEnfant(u"ApresMidiLibre"), u"jour", cMercrediEcole);

  for (Cardinal d = 0; d < dNombre; ++d)
  {
    TNoeudXML e = racine.AjouterEnfant(u"Discipline");
    AttrEcole(e, u"id", d + 1);
    AttrEcole(e, u"nom", std::string(cDisciplinesDemo[d].Nom));
    AttrEcole(e, u"libelle", std::string(cDisciplinesDemo[d].Libelle));
  }
  for (Cardinal m = 0; m < mNombre; ++m)
  {
    TNoeudXML e = racine.AjouterEnfant(u"Matiere");
    AttrEcole(e, u"id", m + 1);
    AttrEcole(e, u"nom", std::string(cMatieresDemo[m].Code));
    AttrEcole(e, u"libelle", std::string(cMatieresDemo[m].Libelle));
    AttrEcole(e, u"couleur", cMatieresDemo[m].Couleur);
    AttrEcole(e, u"discipline", static_cast<Cardinal>(cMatieresDemo[m].Discipline) + 1);
  }
  for (Cardinal i = 0; i < FClasses.size(); ++i)
  {
    TNoeudXML e = racine.AjouterEnfant(u"Classe");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"nom", FClasses[i].Nom);
    AttrEcole(e, u"calendrier", 1);
    AttrEcole(e, u"effectif", FClasses[i].Effectif);
  }
  for (Cardinal i = 0; i < FParties.size(); ++i)
  {
    TNoeudXML e = racine.AjouterEnfant(u"PartieDivision");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"nom", FParties[i].Nom);
    AttrEcole(e, u"classe", FParties[i].Classe + 1);
    AttrEcole(e, u"partition", FParties[i].Partition + 1);
    AttrEcole(e, u"effectif", FParties[i].Effectif);
  }
  for (Cardinal i = 0; i < FPartitions.size(); ++i)
  {
    TNoeudXML e = racine.AjouterEnfant(u"Partition");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"nom", FPartitions[i].first);
    AttrEcole(e, u"classe", FPartitions[i].second + 1);
  }
  for (Cardinal i = 0; i < FGroupes.size(); ++i)
  {
    TNoeudXML e = racine.AjouterEnfant(u"Groupe");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"nom", FGroupes[i].first);
    for (Cardinal partie : FGroupes[i].second)
      AttrEcole(e.AjouterEnfant(u"PartieDivision"), u"ref", partie + 1);
  }
  for (Cardinal i = 0; i < FProfs.size(); ++i)
  {
    const TypeProfDemo& p = FProfs[i];
    TNoeudXML e = racine.AjouterEnfant(u"Professeur");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"nom", p.Nom);
    AttrEcole(e, u"prenom", p.Prenom);
    AttrEcole(e, u"discipline", static_cast<Cardinal>(p.Discipline) + 1);
    if (p.AvecIndispo)
    {
      TNoeudXML indispo = e.AjouterEnfant(u"Indispo");
      AttrEcole(indispo, u"jour", p.IndispoJour);
      // A whole day carries no places.
      if (p.IndispoDebut != 0 || p.IndispoFin != cSequencesEcole - 1)
        AttrEcole(
          indispo, u"places",
          IntervalleEcole(p.IndispoDebut * cPlacesParSequenceEcole, (p.IndispoFin + 1) * cPlacesParSequenceEcole - 1));
    }
  }
  Cardinal groupesSalles = 0;
  for (const TypeSalleDemo& s : FSalles)
    groupesSalles = std::max(groupesSalles, s.Groupe);
  for (Cardinal g = 1; g <= groupesSalles; ++g)
  {
    TNoeudXML e = racine.AjouterEnfant(u"GroupeSalle");
    AttrEcole(e, u"id", g);
    AttrEcole(e, u"nom", "Laboratoires " + std::to_string(g));
    // Its labs: a course of the group takes any one of them.
    AttrEcole(e, u"nbocc",
              static_cast<Cardinal>(
                std::count_if(FSalles.begin(), FSalles.end(), [&](const TypeSalleDemo& s) { return s.Groupe == g; })));
  }
  // Numbered as a base exports them: the rooms of a group first, so that
  // the document read back from a base is the document again.
  std::vector<Cardinal> ordreSalles(FSalles.size());
  for (Cardinal i = 0; i < FSalles.size(); ++i)
    ordreSalles[i] = i;
  std::stable_partition(ordreSalles.begin(), ordreSalles.end(),
                        [&](Cardinal ASalle) { return FSalles[ASalle].Groupe != 0; });
  std::vector<Cardinal> idSalle(FSalles.size());
  for (Cardinal k = 0; k < ordreSalles.size(); ++k)
    idSalle[ordreSalles[k]] = k + 1;
  for (Cardinal i : ordreSalles)
  {
    TNoeudXML e = racine.AjouterEnfant(u"Salle");
    AttrEcole(e, u"id", idSalle[i]);
    AttrEcole(e, u"nom", FSalles[i].Nom);
    if (FSalles[i].Groupe != 0)
      AttrEcole(e, u"gref", FSalles[i].Groupe);
    if (FSalles[i].Site != 1)
      AttrEcole(e, u"site", FSalles[i].Site);
  }
  auto domaine = [](const TypeCoursDemo& AC) {
    return AC.Trimestre != 0 ? std::string(cTrimestresDemo[AC.Trimestre - 1]) : std::string("[1..52]");
  };
  for (Cardinal i = 0; i < FCours.size(); ++i)
  {
    const TypeCoursDemo& c = FCours[i];
    TNoeudXML e = racine.AjouterEnfant(u"Cours");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"matiere", static_cast<Cardinal>(c.Matiere) + 1);
    AttrEcole(e, u"duree", c.Duree * cPlacesParSequenceEcole);
    if (c.Trimestre != 0)
      AttrEcole(e, u"domaine", domaine(c));
    // One week in two: the placement says which.
    if (c.Quinzaine)
      AttrEcole(e, u"semaines", std::string("Q"));
    // In a base's export order: groups, teachers, classes and parts, rooms.
    const Boolean groupe = c.GenreRessource == u"Groupe";
    if (groupe)
      AttrEcole(e.AjouterEnfant(c.GenreRessource), u"ref", c.Ressource + 1);
    AttrEcole(e.AjouterEnfant(u"Professeur"), u"ref", c.Professeur + 1);
    if (!groupe)
      AttrEcole(e.AjouterEnfant(c.GenreRessource), u"ref", c.Ressource + 1);
    // A lab is booked as its group.
    if (FSalles[c.Salle].Groupe != 0)
      AttrEcole(e.AjouterEnfant(u"GroupeSalle"), u"ref", FSalles[c.Salle].Groupe);
    else
      AttrEcole(e.AjouterEnfant(u"Salle"), u"ref", idSalle[c.Salle]);
  }
  for (Cardinal i = 0; i < FCours.size(); ++i)
  {
    const TypeCoursDemo& c = FCours[i];
    TNoeudXML e = racine.AjouterEnfant(u"PlaceCours");
    AttrEcole(e, u"ref", i + 1);
    AttrEcole(e, u"jour", c.Jour);
    AttrEcole(e, u"place", c.Sequence * cPlacesParSequenceEcole);
    AttrEcole(e, u"periode", std::string(c.Semaines == cSemainesABDemo ? "AB" : c.Semaines == 1 ? "A" : "B"));
    AttrEcole(e, u"domaine", domaine(c));
  }
  const std::string classes = IntervalleEcole(1, static_cast<Cardinal>(FClasses.size()));
  auto matieres = [](const auto& AListe) {
    std::string texte;
    for (TypeMatiereEcole m : AListe)
      texte += (texte.empty() ? "" : ",") + std::to_string(static_cast<Cardinal>(m) + 1);
    return texte;
  };
  TNoeudXML maxJour = racine.AjouterEnfant(u"MaxHJournee");
  AttrEcole(maxJour, u"listematieres", matieres(cMatieresMaxJourDemo));
  AttrEcole(maxJour, u"classes", classes);
  AttrEcole(maxJour, u"maxheures", cMaxHeuresJourDemo);
  TNoeudXML demiJournee = racine.AjouterEnfant(u"MemeDemiJournee");
  AttrEcole(demiJournee, u"cliquematieres", matieres(cMatieresDemiJourneeDemo));
  AttrEcole(demiJournee, u"classes", classes);
  return document.TexteUtf8();
}

std::string TEcoleDemo::Generer(TypeBilanEcoleDemo* ABilan)
{
  CreerStructure();
  CreerCours();
  CreerUnites();
  CreerProfesseurs();
  CalculerDebuts();
  // The search repairs by ejecting what is in the way; should it not settle
  // within its bound, it starts again from the next draw.
  constexpr Cardinal cTentativesMax = 50;
  const Cardinal iterationsMax = 50 * static_cast<Cardinal>(FUnites.size());
  Boolean pose = false;
  while (!pose && FTentatives < cTentativesMax)
  {
    ++FTentatives;
    pose = Placer(iterationsMax);
  }
  if (!pose)
    throw ERangeError(u"Aucun emploi du temps trouvé pour l'école de démonstration");
  if (ABilan)
  {
    ABilan->Classes = static_cast<Cardinal>(FClasses.size());
    ABilan->Professeurs = static_cast<Cardinal>(FProfs.size());
    ABilan->Salles = static_cast<Cardinal>(FSalles.size());
    ABilan->Cours = static_cast<Cardinal>(FCours.size());
    ABilan->Tentatives = FTentatives;
  }
  return Ecrire();
}

} // namespace

std::string GenererEcoleDemoXML(const TypeOptionsEcoleDemo& AOptions, TypeBilanEcoleDemo* ABilan)
{
  TEcoleDemo ecole(AOptions);
  return CanoniserEcoleXML(ecole.Generer(ABilan));
}

std::string GenererEcoleTestXML()
{
  TDocumentXML document;
  TNoeudXML racine = document.CreerRacine(u"InfoORVO");
  TNoeudXML info = InfoBaseEcole(racine);
  TNoeudXML dp = info.AjouterEnfant(u"DemiPension");
  AttrEcole(dp, u"debut", 0);
  AttrEcole(dp, u"fin", 0);
  // The pathological calendar's six periods in week order N1, M1, M2, P1,
  // P2, N2; the quarterly one's three terms.
  struct TypePeriodeTest
  {
    const char* Libelle;
    const char* Domaine;
  };
  const TypePeriodeTest patho[] = {{"N1", "[1..7]"},   {"M1", "[8..15]"},  {"M2", "[16..22]"},
                                   {"P1", "[23..30]"}, {"P2", "[31..37]"}, {"N2", "[38..52]"}};
  const TypePeriodeTest trimestres[] = {{"T1", "[1..13]"}, {"T2", "[14..26]"}, {"T3", "[27..52]"}};
  auto calendrier = [&](const char* ALibelle, const char* AModele, Cardinal ARang, auto& APeriodes) {
    TNoeudXML c = info.AjouterEnfant(u"Calendrier");
    AttrEcole(c, u"libelle", std::string(ALibelle));
    AttrEcole(c, u"modele", std::string(AModele));
    AttrEcole(c, u"rang", ARang);
    for (const TypePeriodeTest& p : APeriodes)
    {
      TNoeudXML e = c.AjouterEnfant(u"Periode");
      AttrEcole(e, u"libelle", std::string(p.Libelle));
      AttrEcole(e, u"domaine", std::string(p.Domaine));
    }
  };
  calendrier("Pathologique", "PourTestAuto", 1, patho);
  calendrier("Trimestriel", "Trimestriel", 2, trimestres);

  auto element = [&](StringView ANom, Cardinal AId, const std::string& ANomArticle) {
    TNoeudXML e = racine.AjouterEnfant(ANom);
    AttrEcole(e, u"id", AId);
    AttrEcole(e, u"nom", ANomArticle);
    return e;
  };
  const char* matieres[] = {"_Math", "_Science", "_Physique", "_Musique"};
  for (Cardinal i = 0; i < 4; ++i)
  {
    TNoeudXML e = element(u"Matiere", i + 1, matieres[i]);
    AttrEcole(e, u"libelle", std::string(matieres[i]));
    AttrEcole(e, u"couleur", 0);
  }
  const char* classes[] = {"_Classe1", "_Classe2", "_Classe3", "_ClasseAutre"};
  for (Cardinal i = 0; i < 4; ++i)
    AttrEcole(element(u"Classe", i + 1, classes[i]), u"calendrier", i < 3 ? 1 : 2);
  const struct
  {
    const char* Nom;
    Cardinal Classe;
    Cardinal Partition;
  } parties[] = {{"_Matheux1", 1, 1}, {"_Physiqueux1", 1, 1}, {"_Grands1", 1, 2},
                 {"_Petits1", 1, 2},  {"_Grands2", 2, 3},     {"_Petits2", 2, 3}};
  for (Cardinal i = 0; i < 6; ++i)
  {
    TNoeudXML e = element(u"PartieDivision", i + 1, parties[i].Nom);
    AttrEcole(e, u"classe", parties[i].Classe);
    AttrEcole(e, u"partition", parties[i].Partition);
  }
  const char* partitions[] = {"_SCI1", "_TAILLE1", "_TAILLE2"};
  for (Cardinal i = 0; i < 3; ++i)
    AttrEcole(element(u"Partition", i + 1, partitions[i]), u"classe", i < 2 ? 1 : 2);
  TNoeudXML groupe = element(u"Groupe", 1, "_1Math_2");
  AttrEcole(groupe.AjouterEnfant(u"Classe"), u"ref", 2);
  AttrEcole(groupe.AjouterEnfant(u"PartieDivision"), u"ref", 1);
  for (Cardinal i = 0; i < 3; ++i)
  {
    TNoeudXML e = element(u"Professeur", i + 1, "_Prof" + std::to_string(i + 1));
    AttrEcole(e, u"prenom", std::string());
  }
  for (Cardinal i = 0; i < 2; ++i)
    element(u"Salle", i + 1, "_Salle" + std::to_string(i + 1));
  return CanoniserEcoleXML(document.TexteUtf8());
}

std::string CanoniserEcoleXML(const std::string& ATexte)
{
  TDocumentXML entree;
  entree.ChargerTexte(ATexte);
  TInfoBaseXMLORVO info;
  info.LireXML(entree.Racine().Enfant(u"InfoBase"));
  TCorrespondanceBaseXMLORVO correspondance(TGenerateurCorrespondanceORVO::ParametresLectureNormale());
  correspondance.SetInfoBase(&info);
  correspondance.LireXML(entree.Racine());
  TDocumentXML sortie;
  TNoeudXML racine = sortie.CreerRacine(u"InfoORVO");
  info.EcrireXML(racine.AjouterEnfant(u"InfoBase"));
  correspondance.EcrireXML(racine);
  return sortie.TexteUtf8();
}
