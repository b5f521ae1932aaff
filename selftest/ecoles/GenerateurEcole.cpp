#include "selftest/ecoles/GenerateurEcole.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "platform/xml/DocumentXML.h"
#include "selftest/correspondence/CorrespondanceORVO.h"
#include "selftest/correspondence/GenerateurCorrespondanceORVO.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"

#include <algorithm>
#include <array>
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

constexpr std::array<const char*, 24> cNomsDemo{"Arnaud",  "Bertin",  "Carlier", "Delorme", "Estève",  "Fabre",
                                                "Garnier", "Hamon",   "Imbert",  "Joubert", "Kerval",  "Lemaire",
                                                "Marchal", "Nicolas", "Olivier", "Perrin",  "Quentin", "Roussel",
                                                "Sauvage", "Tessier", "Urbain",  "Vidal",   "Wagner",  "Zimmer"};
constexpr std::array<const char*, 16> cPrenomsDemo{"Alice",  "Bruno",  "Camille", "David",  "Élise",  "François",
                                                   "Gaëlle", "Hugo",   "Inès",    "Julien", "Karine", "Louis",
                                                   "Marion", "Nathan", "Odile",   "Pierre"};

// Rooms whose course takes any free one: the kinds of pool.
enum TypeSallesEcole : Cardinal
{
  sClasse,
  sLabos,
  sTechno,
  sArts,
  sMusique,
  sLangues,
  sSport,
  sNombre
};

enum TypeSemainesEcole : Cardinal
{
  // Every week.
  qAB,
  // Weeks A, then B: a fortnightly course, placed on one of them.
  qA,
  qB
};

struct TypeCoursDemo
{
  TypeMatiereEcole Matiere = mFrancais;
  Cardinal Duree = 1; // in sequences
  TypeSemainesEcole Semaines = qAB;
  // 0 for the whole year, else the term 1 to 3.
  Cardinal Trimestre = 0;
  Cardinal Classe = 0;
  // Which of the class's pupils: a bit per (half, language) pair.
  Cardinal Atomes = 0xF;
  // The resource the course is for: "Classe", "PartieDivision" or "Groupe", by id.
  String GenreRessource = u"Classe";
  Cardinal Ressource = 0;
  // Further classes (groups across two classes), with their pupils.
  std::vector<std::pair<Cardinal, Cardinal>> AutresClasses;
  TypeDisciplineEcole Discipline = dLettres;
  Cardinal Professeur = 0;
  TypeSallesEcole Salles = sClasse;
  Cardinal Salle = 0;
  Boolean SurGroupeSalles = false;
  Cardinal Jour = 0;
  Cardinal Sequence = 0;
  Boolean Pose = false;
};

struct TypeClasseDemo
{
  std::string Nom;
  Cardinal Niveau = 0;
  Cardinal SalleAttitree = 0;
  Cardinal Effectif = 0;
  // Part ids: halves 1 and 2, then Spanish and German (0 without).
  std::array<Cardinal, 4> Parties{};
  std::array<Cardinal, 2> Partitions{};
};

struct TypeSalleDemo
{
  std::string Nom;
  TypeSallesEcole Genre = sClasse;
  Cardinal Groupe = 0;
  Boolean Annexe = false;
};

struct TypeProfDemo
{
  std::string Nom;
  std::string Prenom;
  TypeDisciplineEcole Discipline = dLettres;
  Cardinal Charge = 0; // half-hours a fortnight
  // Unavailable sequences (a whole half-day or day).
  std::array<Boolean, cCreneauxEcole> Indispo{};
  Cardinal IndispoJour = 0;
  Cardinal IndispoDebut = 0;
  Cardinal IndispoFin = 0;
  Boolean AvecIndispo = false;
};

// Who is busy when: per resource, week A and week B, a flag per sequence of
// the week.
class TOccupationEcole
{
public:
  explicit TOccupationEcole(size_t ANombre) : FOccupe(ANombre) {}
  Boolean Libre(size_t ARessource, TypeSemainesEcole ASemaines, Cardinal ACreneau) const
  {
    const auto& o = FOccupe[ARessource];
    return (ASemaines == qB || !o[0][ACreneau]) && (ASemaines == qA || !o[1][ACreneau]);
  }
  void Occuper(size_t ARessource, TypeSemainesEcole ASemaines, Cardinal ACreneau)
  {
    auto& o = FOccupe[ARessource];
    if (ASemaines != qB)
      o[0][ACreneau] = true;
    if (ASemaines != qA)
      o[1][ACreneau] = true;
  }

private:
  std::vector<std::array<std::array<Boolean, cCreneauxEcole>, 2>> FOccupe;
};

class TEcoleDemo
{
public:
  explicit TEcoleDemo(const TypeOptionsEcoleDemo& AOptions) : FOptions(AOptions), FTirage(AOptions.Graine) {}

  std::string Generer(TypeBilanEcoleDemo* ABilan);

private:
  void CreerStructure();
  void CreerCours();
  void CreerProfesseurs();
  Boolean Placer();
  Boolean PlacerCours(TypeCoursDemo& ACours, TOccupationEcole& AProfs, TOccupationEcole& ASalles,
                      TOccupationEcole& APupitres, TOccupationEcole& ASport,
                      std::map<std::tuple<Cardinal, Cardinal, Cardinal>, Boolean>& AMatiereJour);
  std::string Ecrire();

  void AjouterCours(TypeCoursDemo ACours) { FCours.push_back(std::move(ACours)); }

  TypeOptionsEcoleDemo FOptions;
  TTirageEcole FTirage;
  std::vector<TypeClasseDemo> FClasses;
  std::vector<TypeSalleDemo> FSalles;
  std::vector<TypeProfDemo> FProfs;
  std::vector<TypeCoursDemo> FCours;
  // Groups across two classes: name, parts.
  std::vector<std::pair<std::string, std::vector<Cardinal>>> FGroupes;
  // Part names by id, with their class and partition.
  struct TypePartieDemo
  {
    std::string Nom;
    Cardinal Classe;
    Cardinal Partition;
    Cardinal Effectif;
  };
  std::vector<TypePartieDemo> FParties;
  std::vector<std::pair<std::string, Cardinal>> FPartitions;
  Cardinal FTentatives = 0;
};

void TEcoleDemo::CreerStructure()
{
  const Cardinal f = std::max<Cardinal>(FOptions.Facteur, 1);
  // Rooms: a home room per class, then the shared ones; the labs form a
  // group; the sports rooms are on the second site.
  const std::array<Cardinal, 4> parNiveau{8 * f, 8 * f, 8 * f, 6 * f};
  Cardinal nombreClasses = 0;
  for (Cardinal n : parNiveau)
    nombreClasses += n;
  for (Cardinal i = 0; i < nombreClasses; ++i)
    FSalles.push_back({"S" + std::to_string(101 + (i / 10) * 100 + i % 10), sClasse, 0, false});
  for (Cardinal i = 0; i < 5 * f; ++i)
    FSalles.push_back({"Labo " + std::to_string(i + 1), sLabos, 1 + i / 5, false});
  for (Cardinal i = 0; i < 3 * f; ++i)
    FSalles.push_back({"Techno " + std::to_string(i + 1), sTechno, 0, false});
  for (Cardinal i = 0; i < 2 * f; ++i)
    FSalles.push_back({"Arts " + std::to_string(i + 1), sArts, 0, false});
  for (Cardinal i = 0; i < 2 * f; ++i)
    FSalles.push_back({"Musique " + std::to_string(i + 1), sMusique, 0, false});
  for (Cardinal i = 0; i < 2 * f; ++i)
    FSalles.push_back({"Langues " + std::to_string(i + 1), sLangues, 0, false});
  for (Cardinal i = 0; i < 4 * f; ++i)
    FSalles.push_back({(i % 4 == 3 ? "Stade " : "Gymnase ") + std::to_string(i + 1), sSport, 0, true});

  const char* niveaux[] = {"6", "5", "4", "3"};
  Cardinal salle = 0;
  for (Cardinal niveau = 0; niveau < 4; ++niveau)
    for (Cardinal i = 0; i < parNiveau[niveau]; ++i)
    {
      TypeClasseDemo c;
      c.Nom = std::string(niveaux[niveau]) + static_cast<char>('A' + i % 26) + (i >= 26 ? std::to_string(i / 26) : "");
      c.Niveau = niveau;
      c.SalleAttitree = ++salle;
      c.Effectif = 24 + FTirage.Tirer(7);
      const Cardinal classe = static_cast<Cardinal>(FClasses.size()) + 1;
      FPartitions.push_back({"Demi-groupes " + c.Nom, classe});
      c.Partitions[0] = static_cast<Cardinal>(FPartitions.size());
      FParties.push_back({c.Nom + " G1", classe, c.Partitions[0], (c.Effectif + 1) / 2});
      c.Parties[0] = static_cast<Cardinal>(FParties.size());
      FParties.push_back({c.Nom + " G2", classe, c.Partitions[0], c.Effectif / 2});
      c.Parties[1] = static_cast<Cardinal>(FParties.size());
      if (niveau > 0)
      {
        FPartitions.push_back({"Langues " + c.Nom, classe});
        c.Partitions[1] = static_cast<Cardinal>(FPartitions.size());
        const Cardinal espagnol = c.Effectif / 2 + FTirage.Tirer(4);
        FParties.push_back({c.Nom + " ESP", classe, c.Partitions[1], espagnol});
        c.Parties[2] = static_cast<Cardinal>(FParties.size());
        FParties.push_back({c.Nom + " ALL", classe, c.Partitions[1], c.Effectif - espagnol});
        c.Parties[3] = static_cast<Cardinal>(FParties.size());
      }
      FClasses.push_back(std::move(c));
    }
  // Language groups across two classes of a level.
  for (Cardinal i = 0; i + 1 < FClasses.size(); i += 2)
  {
    const TypeClasseDemo& a = FClasses[i];
    const TypeClasseDemo& b = FClasses[i + 1];
    if (a.Niveau == 0 || a.Niveau != b.Niveau)
      continue;
    FGroupes.push_back({a.Nom + b.Nom.substr(1) + " ESP", {a.Parties[2], b.Parties[2]}});
    FGroupes.push_back({a.Nom + b.Nom.substr(1) + " ALL", {a.Parties[3], b.Parties[3]}});
  }
}

void TEcoleDemo::CreerCours()
{
  // Pupils as atoms: bit (half - 1) + 2 x language, languages ESP 0, ALL 1.
  constexpr Cardinal tous = 0xF, demi1 = 0x5, demi2 = 0xA, espagnol = 0x3, allemand = 0xC;
  for (Cardinal ci = 0; ci < FClasses.size(); ++ci)
  {
    const TypeClasseDemo& c = FClasses[ci];
    const Cardinal classe = ci + 1;
    auto entiere = [&](TypeMatiereEcole AMatiere, Cardinal ANombre, TypeSallesEcole ASalles, Cardinal ADuree = 1) {
      for (Cardinal i = 0; i < ANombre; ++i)
      {
        TypeCoursDemo cours;
        cours.Matiere = AMatiere;
        cours.Duree = ADuree;
        cours.Classe = classe;
        cours.Atomes = tous;
        cours.Ressource = classe;
        cours.Discipline = cMatieresDemo[AMatiere].Discipline;
        cours.Salles = ASalles;
        AjouterCours(std::move(cours));
      }
    };
    auto demis = [&](TypeMatiereEcole AMatiere, Boolean AQuinzaine, TypeSallesEcole ASalles) {
      for (Cardinal demi = 0; demi < 2; ++demi)
      {
        TypeCoursDemo cours;
        cours.Matiere = AMatiere;
        cours.Classe = classe;
        cours.Atomes = demi == 0 ? demi1 : demi2;
        cours.GenreRessource = u"PartieDivision";
        cours.Ressource = c.Parties[demi];
        cours.Semaines = AQuinzaine ? (demi == 0 ? qA : qB) : qAB;
        cours.Discipline = cMatieresDemo[AMatiere].Discipline;
        cours.Salles = ASalles;
        AjouterCours(std::move(cours));
      }
    };
    entiere(mFrancais, 4, sClasse);
    entiere(mMaths, 4, sClasse);
    entiere(mHistoire, 3, sClasse);
    entiere(mAnglais, c.Niveau == 0 ? 4 : 3, sClasse);
    entiere(mSVT, 1, sLabos);
    demis(mSVT, true, sLabos);
    if (c.Niveau > 0)
    {
      entiere(mPhysique, 1, sLabos);
      demis(mPhysique, true, sLabos);
    }
    entiere(mTechno, 1, sTechno);
    demis(mTechno, true, sTechno);
    entiere(mArts, 1, sArts);
    entiere(mMusique, 1, sMusique);
    entiere(mEPS, c.Niveau == 0 ? 2 : 1, sSport, 2);
    if (c.Niveau > 0)
      entiere(mEPS, 1, sSport);
    demis(mMaths, true, sClasse);
    if (c.Niveau < 2)
      demis(mFrancais, true, sClasse);
    // Class hour, one week in two.
    entiere(mVieDeClasse, 1, sClasse);
    FCours.back().Semaines = qA;
    // One term only.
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
  // Second languages, by group across two classes: two hours a week and
  // one a fortnight.
  for (Cardinal g = 0; g < FGroupes.size(); ++g)
  {
    const Boolean esp = g % 2 == 0;
    const Cardinal partie = FGroupes[g].second[0];
    const Cardinal classeA = FParties[partie - 1].Classe;
    const Cardinal classeB = FParties[FGroupes[g].second[1] - 1].Classe;
    for (Cardinal i = 0; i < 3; ++i)
    {
      TypeCoursDemo cours;
      cours.Matiere = esp ? mEspagnol : mAllemand;
      cours.Classe = classeA;
      cours.Atomes = esp ? espagnol : allemand;
      cours.AutresClasses.push_back({classeB, cours.Atomes});
      cours.GenreRessource = u"Groupe";
      cours.Ressource = g + 1;
      cours.Semaines = i == 2 ? qB : qAB;
      cours.Discipline = esp ? dEspagnol : dAllemand;
      cours.Salles = sLangues;
      AjouterCours(std::move(cours));
    }
  }
}

void TEcoleDemo::CreerProfesseurs()
{
  // Each class keeps one teacher per discipline (a group, the teacher of
  // its language); the load of a discipline sets its number of teachers.
  std::array<Cardinal, dNombre> charge{};
  for (const TypeCoursDemo& c : FCours)
    charge[c.Discipline] += c.Duree * (c.Semaines == qAB ? 2 : 1);
  const Cardinal f = std::max<Cardinal>(FOptions.Facteur, 1);
  const Cardinal total = 60 * f;
  Cardinal somme = 0;
  for (Cardinal d = 0; d < dNombre; ++d)
    somme += charge[d];
  std::array<Cardinal, dNombre> nombre{};
  Cardinal places = 0;
  for (Cardinal d = 0; d < dNombre; ++d)
  {
    nombre[d] = std::max<Cardinal>(2 * f, charge[d] * total / somme);
    places += nombre[d];
  }
  // The rest to the most loaded per teacher.
  while (places < total)
  {
    Cardinal pire = 0;
    for (Cardinal d = 1; d < dNombre; ++d)
      if (charge[d] * nombre[pire] > charge[pire] * nombre[d])
        pire = d;
    ++nombre[pire];
    ++places;
  }
  std::array<std::vector<Cardinal>, dNombre> parDiscipline;
  for (Cardinal d = 0; d < dNombre; ++d)
    for (Cardinal i = 0; i < nombre[d]; ++i)
    {
      TypeProfDemo p;
      const Cardinal n = static_cast<Cardinal>(FProfs.size());
      p.Nom = cNomsDemo[n % cNomsDemo.size()];
      if (n >= cNomsDemo.size())
        p.Nom += "-" + std::string(cNomsDemo[(n / cNomsDemo.size() + n) % cNomsDemo.size()]);
      p.Prenom = cPrenomsDemo[(n * 7 + 3) % cPrenomsDemo.size()];
      p.Discipline = static_cast<TypeDisciplineEcole>(d);
      FProfs.push_back(std::move(p));
      parDiscipline[d].push_back(n + 1);
    }
  // A third of the teachers are away one half-day or one whole day.
  for (Cardinal i = 0; i < FProfs.size(); ++i)
  {
    if (i % 3 != 1)
      continue;
    TypeProfDemo& p = FProfs[i];
    p.AvecIndispo = true;
    p.IndispoJour = FTirage.Tirer(cJoursEcole);
    const Cardinal forme = FTirage.Tirer(3);
    p.IndispoDebut = forme == 1 ? cSequenceDejeunerEcole + 1 : 0;
    p.IndispoFin = forme == 0 ? cSequenceDejeunerEcole - 1 : cSequencesEcole - 1;
    for (Cardinal s = p.IndispoDebut; s <= p.IndispoFin; ++s)
      p.Indispo[p.IndispoJour * cSequencesEcole + s] = true;
  }
  // Teachers by class and discipline, the least loaded first.
  std::map<std::pair<Cardinal, Cardinal>, Cardinal> choisi;
  for (TypeCoursDemo& c : FCours)
  {
    const Cardinal cle = c.GenreRessource == u"Groupe" ? 100000 + c.Ressource : c.Classe;
    auto deja = choisi.find({cle, c.Discipline});
    if (deja == choisi.end())
    {
      Cardinal charge = 0;
      for (const TypeCoursDemo& autre : FCours)
        if ((autre.GenreRessource == u"Groupe" ? 100000 + autre.Ressource : autre.Classe) == cle &&
            autre.Discipline == c.Discipline)
          charge += autre.Duree * (autre.Semaines == qAB ? 2 : 1);
      const std::vector<Cardinal>& candidats = parDiscipline[c.Discipline];
      Cardinal meilleur = candidats[0];
      for (Cardinal p : candidats)
        if (FProfs[p - 1].Charge < FProfs[meilleur - 1].Charge)
          meilleur = p;
      FProfs[meilleur - 1].Charge += charge;
      deja = choisi.emplace(std::make_pair(cle, static_cast<Cardinal>(c.Discipline)), meilleur).first;
    }
    c.Professeur = deja->second;
  }
}

Boolean TEcoleDemo::PlacerCours(TypeCoursDemo& ACours, TOccupationEcole& AProfs, TOccupationEcole& ASalles,
                                TOccupationEcole& APupitres, TOccupationEcole& ASport,
                                std::map<std::tuple<Cardinal, Cardinal, Cardinal>, Boolean>& AMatiereJour)
{
  std::vector<Cardinal> creneaux;
  for (Cardinal jour = 0; jour < cJoursEcole; ++jour)
    for (Cardinal s = 0; s + ACours.Duree <= cSequencesEcole; ++s)
    {
      // No course across lunch, none on Wednesday afternoon.
      if (s <= cSequenceDejeunerEcole && s + ACours.Duree > cSequenceDejeunerEcole)
        continue;
      if (jour == cMercrediEcole && s + ACours.Duree > cSequenceDejeunerEcole)
        continue;
      creneaux.push_back(jour * cSequencesEcole + s);
    }
  FTirage.Melanger(creneaux);
  std::vector<std::pair<Cardinal, Cardinal>> classes{{ACours.Classe, ACours.Atomes}};
  classes.insert(classes.end(), ACours.AutresClasses.begin(), ACours.AutresClasses.end());
  const Boolean sport = ACours.Salles == sSport;
  for (Cardinal debut : creneaux)
  {
    const Cardinal jour = debut / cSequencesEcole;
    const Cardinal premiere = debut % cSequencesEcole;
    Boolean libre = true;
    // One course of a subject a day for a class, in each week of the
    // fortnight.
    for (const auto& [classe, atomes] : classes)
      for (Cardinal semaine = 0; semaine < 2; ++semaine)
        if (ACours.Semaines != (semaine == 0 ? qB : qA) &&
            AMatiereJour.count({classe, ACours.Matiere, jour * 2 + semaine}))
          libre = false;
    for (Cardinal s = debut; libre && s < debut + ACours.Duree; ++s)
    {
      if (FProfs[ACours.Professeur - 1].Indispo[s] || !AProfs.Libre(ACours.Professeur - 1, ACours.Semaines, s))
        libre = false;
      for (const auto& [classe, atomes] : classes)
        for (Cardinal a = 0; a < 4; ++a)
          if ((atomes >> a & 1) && !APupitres.Libre((classe - 1) * 4 + a, ACours.Semaines, s))
            libre = false;
    }
    // The second site is a quarter of an hour away: a class goes there or
    // comes back with a free sequence between.
    for (const auto& [classe, atomes] : classes)
      for (Integer s : {static_cast<Integer>(premiere) - 1, static_cast<Integer>(premiere + ACours.Duree)})
      {
        if (!libre || s < 0 || s >= static_cast<Integer>(cSequencesEcole))
          continue;
        const Cardinal creneau = jour * cSequencesEcole + static_cast<Cardinal>(s);
        for (Cardinal a = 0; a < 4; ++a)
        {
          if (!(atomes >> a & 1))
            continue;
          const size_t pupitre = (classe - 1) * 4 + a;
          // Busy then on the other site.
          const Boolean ailleurs = sport ? !APupitres.Libre(pupitre, ACours.Semaines, creneau) &&
                                             ASport.Libre(pupitre, ACours.Semaines, creneau)
                                         : !ASport.Libre(pupitre, ACours.Semaines, creneau);
          if (ailleurs)
            libre = false;
        }
      }
    if (!libre)
      continue;
    // A room: the class's own, or a free one of the pool.
    Cardinal salle = 0;
    for (Cardinal r = 0; r < FSalles.size() && salle == 0; ++r)
    {
      const Boolean candidate = ACours.Salles == sClasse ? r + 1 == FClasses[ACours.Classe - 1].SalleAttitree
                                                         : FSalles[r].Genre == ACours.Salles;
      if (!candidate)
        continue;
      Boolean salleLibre = true;
      for (Cardinal s = debut; s < debut + ACours.Duree; ++s)
        salleLibre = salleLibre && ASalles.Libre(r, ACours.Semaines, s);
      if (salleLibre)
        salle = r + 1;
    }
    if (salle == 0)
      continue;
    for (Cardinal s = debut; s < debut + ACours.Duree; ++s)
    {
      AProfs.Occuper(ACours.Professeur - 1, ACours.Semaines, s);
      ASalles.Occuper(salle - 1, ACours.Semaines, s);
      for (const auto& [classe, atomes] : classes)
        for (Cardinal a = 0; a < 4; ++a)
          if (atomes >> a & 1)
          {
            APupitres.Occuper((classe - 1) * 4 + a, ACours.Semaines, s);
            if (sport)
              ASport.Occuper((classe - 1) * 4 + a, ACours.Semaines, s);
          }
    }
    for (const auto& [classe, atomes] : classes)
      for (Cardinal semaine = 0; semaine < 2; ++semaine)
        if (ACours.Semaines != (semaine == 0 ? qB : qA))
          AMatiereJour[{classe, ACours.Matiere, jour * 2 + semaine}] = true;
    ACours.Salle = salle;
    // The labs are booked as their group, any lab of it.
    ACours.SurGroupeSalles = ACours.Salles == sLabos;
    ACours.Jour = jour;
    ACours.Sequence = premiere;
    ACours.Pose = true;
    return true;
  }
  return false;
}

Boolean TEcoleDemo::Placer()
{
  TOccupationEcole profs(FProfs.size());
  TOccupationEcole salles(FSalles.size());
  TOccupationEcole pupitres(FClasses.size() * 4);
  TOccupationEcole sport(FClasses.size() * 4);
  std::map<std::tuple<Cardinal, Cardinal, Cardinal>, Boolean> matiereJour;
  // The hardest first: long, shared and scarce-room courses.
  std::vector<size_t> ordre(FCours.size());
  for (size_t i = 0; i < ordre.size(); ++i)
    ordre[i] = i;
  FTirage.Melanger(ordre);
  auto difficulte = [&](size_t i) {
    const TypeCoursDemo& c = FCours[i];
    return (c.Duree > 1 ? 8 : 0) + (c.AutresClasses.empty() ? 0 : 4) + (c.Salles != sClasse ? 2 : 0) +
           (c.Semaines != qAB ? 1 : 0);
  };
  std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return difficulte(a) > difficulte(b); });
  for (size_t i : ordre)
  {
    FCours[i].Pose = false;
    if (!PlacerCours(FCours[i], profs, salles, pupitres, sport, matiereJour))
      return false;
  }
  return true;
}

std::string TEcoleDemo::Ecrire()
{
  TDocumentXML document;
  TNoeudXML racine = document.CreerRacine(u"InfoORVO");
  TNoeudXML info = InfoBaseEcole(racine);
  // All Saints', Christmas, winter and spring holidays, and the bank holidays.
  const std::pair<const char*, const char*> feries[] = {{"18/10/2025", "02/11/2025"}, {"11/11/2025", "11/11/2025"},
                                                        {"20/12/2025", "04/01/2026"}, {"14/02/2026", "01/03/2026"},
                                                        {"06/04/2026", "06/04/2026"}, {"11/04/2026", "26/04/2026"},
                                                        {"01/05/2026", "01/05/2026"}, {"08/05/2026", "08/05/2026"},
                                                        {"14/05/2026", "15/05/2026"}, {"25/05/2026", "25/05/2026"}};
  for (const auto& [debut, fin] : feries)
  {
    TNoeudXML e = info.AjouterEnfant(u"JourFerie");
    AttrEcole(e, u"debut", std::string(debut));
    AttrEcole(e, u"fin", std::string(fin));
  }
  // Weeks A and B alternate over the year.
  std::string a, b;
  for (Cardinal s = 1; s <= 52; ++s)
    (s % 2 ? a : b) += (s % 2 ? a : b).empty() ? std::to_string(s) : "," + std::to_string(s);
  AttrEcole(info, u"semainesa", "[" + a + "]");
  AttrEcole(info, u"semainesb", "[" + b + "]");
  TNoeudXML dp = info.AjouterEnfant(u"DemiPension");
  AttrEcole(dp, u"debut", 0);
  AttrEcole(dp, u"fin", 0);
  TNoeudXML calendrier = info.AjouterEnfant(u"Calendrier");
  AttrEcole(calendrier, u"libelle", std::string("Trimestres"));
  AttrEcole(calendrier, u"modele", std::string("Trimestriel"));
  AttrEcole(calendrier, u"rang", 1);
  const char* trimestres[] = {"[1..14]", "[15..28]", "[29..52]"};
  for (Cardinal t = 0; t < 3; ++t)
  {
    TNoeudXML p = calendrier.AjouterEnfant(u"Periode");
    AttrEcole(p, u"libelle", "Trimestre " + std::to_string(t + 1));
    AttrEcole(p, u"domaine", std::string(trimestres[t]));
  }
  TNoeudXML sites = info.AjouterEnfant(u"InfoSite");
  AttrEcole(sites, u"nombres", 2);
  AttrEcole(sites, u"genreactivation", std::string("Aucune"));
  TNoeudXML s1 = sites.AjouterEnfant(u"Site");
  AttrEcole(s1, u"nom", std::string("Collège"));
  AttrEcole(s1, u"couleur", 255);
  AttrEcole(s1, u"id", 1);
  TNoeudXML s2 = sites.AjouterEnfant(u"Site");
  AttrEcole(s2, u"nom", std::string("Complexe sportif"));
  AttrEcole(s2, u"couleur", 65280);
  AttrEcole(s2, u"id", 2);
  for (Cardinal i = 1; i <= 2; ++i)
  {
    TNoeudXML t = sites.AjouterEnfant(u"Trajet");
    AttrEcole(t, u"site1", i);
    AttrEcole(t, u"site2", 3 - i);
    AttrEcole(t, u"duree", std::string("0h15"));
  }
  TNoeudXML mercredi = info.AjouterEnfant(u"ApresMidiLibre");
  AttrEcole(mercredi, u"jour", cMercrediEcole);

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
    AttrEcole(e, u"classe", FParties[i].Classe);
    AttrEcole(e, u"partition", FParties[i].Partition);
    AttrEcole(e, u"effectif", FParties[i].Effectif);
  }
  for (Cardinal i = 0; i < FPartitions.size(); ++i)
  {
    TNoeudXML e = racine.AjouterEnfant(u"Partition");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"nom", FPartitions[i].first);
    AttrEcole(e, u"classe", FPartitions[i].second);
  }
  for (Cardinal i = 0; i < FGroupes.size(); ++i)
  {
    TNoeudXML e = racine.AjouterEnfant(u"Groupe");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"nom", FGroupes[i].first);
    for (Cardinal partie : FGroupes[i].second)
      AttrEcole(e.AjouterEnfant(u"PartieDivision"), u"ref", partie);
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
    AttrEcole(e, u"nbocc", 5);
  }
  for (Cardinal i = 0; i < FSalles.size(); ++i)
  {
    TNoeudXML e = racine.AjouterEnfant(u"Salle");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"nom", FSalles[i].Nom);
    if (FSalles[i].Groupe != 0)
      AttrEcole(e, u"gref", FSalles[i].Groupe);
    if (FSalles[i].Annexe)
      AttrEcole(e, u"site", 2);
  }
  const char* periodes[] = {"AB", "A", "B"};
  for (Cardinal i = 0; i < FCours.size(); ++i)
  {
    const TypeCoursDemo& c = FCours[i];
    TNoeudXML e = racine.AjouterEnfant(u"Cours");
    AttrEcole(e, u"id", i + 1);
    AttrEcole(e, u"matiere", static_cast<Cardinal>(c.Matiere) + 1);
    AttrEcole(e, u"duree", c.Duree * cPlacesParSequenceEcole);
    if (c.Trimestre != 0)
      AttrEcole(e, u"domaine", std::string(trimestres[c.Trimestre - 1]));
    // A fortnightly course is one of a fortnight: placed on A or B.
    if (c.Semaines != qAB)
      AttrEcole(e, u"semaines", std::string("Q"));
    TNoeudXML r = e.AjouterEnfant(c.GenreRessource);
    AttrEcole(r, u"ref", c.Ressource);
    AttrEcole(e.AjouterEnfant(u"Professeur"), u"ref", c.Professeur);
    if (c.SurGroupeSalles)
      AttrEcole(e.AjouterEnfant(u"GroupeSalle"), u"ref", FSalles[c.Salle - 1].Groupe);
    else
      AttrEcole(e.AjouterEnfant(u"Salle"), u"ref", c.Salle);
  }
  for (Cardinal i = 0; i < FCours.size(); ++i)
  {
    const TypeCoursDemo& c = FCours[i];
    TNoeudXML e = racine.AjouterEnfant(u"PlaceCours");
    AttrEcole(e, u"ref", i + 1);
    AttrEcole(e, u"jour", c.Jour);
    AttrEcole(e, u"place", c.Sequence * cPlacesParSequenceEcole);
    AttrEcole(e, u"periode", std::string(periodes[c.Semaines]));
    AttrEcole(e, u"domaine", c.Trimestre != 0 ? std::string(trimestres[c.Trimestre - 1]) : std::string("[1..52]"));
  }
  // The main subjects at most once a day in every class.
  std::string matieres;
  for (TypeMatiereEcole m : {mFrancais, mMaths, mHistoire, mAnglais})
    matieres += (matieres.empty() ? "" : ",") + std::to_string(static_cast<Cardinal>(m) + 1);
  TNoeudXML contrainte = racine.AjouterEnfant(u"MaxHJournee");
  AttrEcole(contrainte, u"listematieres", matieres);
  AttrEcole(contrainte, u"classes", IntervalleEcole(1, static_cast<Cardinal>(FClasses.size())));
  AttrEcole(contrainte, u"maxheures", 2);
  return document.TexteUtf8();
}

std::string TEcoleDemo::Generer(TypeBilanEcoleDemo* ABilan)
{
  CreerStructure();
  CreerCours();
  CreerProfesseurs();
  // A greedy fill in random order, again from a new draw until it fits.
  constexpr Cardinal cTentativesMax = 200;
  Boolean pose = false;
  while (!pose && FTentatives < cTentativesMax)
  {
    ++FTentatives;
    pose = Placer();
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
