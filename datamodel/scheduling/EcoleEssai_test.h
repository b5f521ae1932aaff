// The school model's test base and a small school built in it, for every
// test of the school model.
//
// TBaseEcoleEssai holds the school tables, the teachers' tables, the class
// structure and the scheduling tables, with their protected rows made and
// their refused values declared, and builds rows in one call each.
// TEcoleEssai fills one with a small school:
//
//   teachers   Martin, Durand, Leroy
//   classes    6A, 6B; each split in halves 6A1/6A2, 6B1/6B2
//   groups     Latin (parts 6A1 and 6B1), Chorale (class 6B)
//   rooms      S101, S102; the room group Labos (2 rooms)
//   courses    MathsA    Martin, 6A, S101    weeks 1-52  place 0, 2 places
//              FrancaisA1 Durand, 6A1, S102  weeks 1-26  place 4, 2 places
//              Latin     Leroy, Latin, S101  weeks 27-52 place 8, 2 places
//              MathsB    Martin, 6B          weeks 1-26  place 2, 2 places
//              Chorale   Durand, Chorale     weeks 1-52  place 10, 1 place
#pragma once

#include "datamodel/resources/BaseProfesseurs_test.h"
#include "datamodel/scheduling/AbsenceRessource.h"
#include "datamodel/scheduling/AnnulationCours.h"
#include "datamodel/scheduling/ArticlesInitiauxPlacement.h"
#include "datamodel/scheduling/ConseilDeClasse.h"
#include "datamodel/scheduling/ConvocationConseil.h"
#include "datamodel/scheduling/CoursGenantSession.h"
#include "datamodel/scheduling/HoraireSession.h"
#include "datamodel/scheduling/MotifAbsenceRessource.h"
#include "datamodel/scheduling/PrefsOptim.h"
#include "datamodel/scheduling/PreselectionSemaine.h"
#include "datamodel/scheduling/PrioriteRessourceGroupeDeSalles.h"
#include "datamodel/scheduling/RelationAbsenceRessourceProf.h"
#include "datamodel/scheduling/RelationAssouplissementMatiereRessource.h"
#include "datamodel/scheduling/RelationClasseMatiere.h"
#include "datamodel/scheduling/RelationCoursRessource.h"
#include "datamodel/scheduling/RelationCoursSubstitut.h"
#include "datamodel/scheduling/RelationViolationCours.h"
#include "datamodel/scheduling/SessionConseil.h"
#include "datamodel/scheduling/Violation.h"

#include <initializer_list>

// The grading periods, as far as the council sessions refer to them.
struct TypePeriodeNotationEssai
{
  Cardinal Ident = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypePeriodeNotationEssai*);

class TXiPeriodeNotationEssai : public TXiFen<TypePeriodeNotationEssai>
{
  XI_DECLARER_CLASSE(TXiPeriodeNotationEssai, TXiFen<TypePeriodeNotationEssai>)

  TXiPeriodeNotationEssai();
};

// A school year from 1 September 2025 (day 45901) to 3 July 2026 (day
// 46206), a grid of 10 places a day in sequences of 2.
inline constexpr TDateTime cPremiereDateEssai = 45901;
inline constexpr TDateTime cDerniereDateEssai = 46206;

class TBaseEcoleEssai : public TBaseProfesseursEssai
{
  XI_DECLARER_CLASSE(TBaseEcoleEssai, TBaseProfesseursEssai)

  TBaseEcoleEssai() = default;

  TXiPeriodeNotationEssai* PeriodesNotation = nullptr;
  TXiRelationCoursRessource* RelationsCoursRessources = nullptr;
  TXiMotifAbsenceRessource* Motifs = nullptr;
  TXiAbsenceRessource* Absences = nullptr;
  TXiRelationAbsenceRessourceProf* AccompagnateursAbsences = nullptr;
  TXiAnnulationCours* Annulations = nullptr;
  TXiRelationCoursSubstitut* Substituts = nullptr;
  TXiSessionConseil* Sessions = nullptr;
  TXiConseilDeClasse* Conseils = nullptr;
  TXiConvocationConseil* Convocations = nullptr;
  TXiCoursGenantSession* CoursGenants = nullptr;
  TXiHoraireSession* Horaires = nullptr;
  TXiViolation* Violations = nullptr;
  TXiRelationViolationCours* ViolationsCours = nullptr;
  TXiPrefsOptim* PrefsOptim = nullptr;
  TXiPreselectionSemaine* Preselections = nullptr;
  TXiPrioriteRessourceGroupeDeSalles* PrioritesGroupesDeSalles = nullptr;
  TXiRelationClasseMatiere* PoidsMatieres = nullptr;
  TXiRelationAssouplissementMatiereRessource* Assouplissements = nullptr;

  // What a new council session reads; tests change it.
  TDateTime Maintenant = cPremiereDateEssai + 10.5;
  Cardinal PeriodeAnnuelle = 0;

  // --- Rows in one call ---

  // A placed course.
  Cardinal CreerCours(Cardinal AMatiere, Cardinal APlace, Cardinal ADuree, const TypeDomaine& ADomaine,
                      TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal)
  {
    TypeCours c = Cours->ContenuParDefaut();
    c.NumeroMatiere = AMatiere;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = ADomaine;
    c.StatutCours = AStatut;
    c.Etat = TypeEtatCours::Pose;
    return Cours->Creer(c);
  }
  // The resource takes part in the course on the weeks.
  Cardinal Lier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource, const TypeDomaine& ADomaine);
  // A group made of those components.
  Cardinal CreerGroupeDe(const String& ANom, std::initializer_list<TypeGenreRessourceEtNumero> AComposantes);
  // A room, or a room group of that many rooms.
  Cardinal CreerSalle(const String& ANom, Integer AOccurrences = 1);
  Cardinal CreerPersonnel(const String& ANom);

  static TypeDomaine Semaines(Cardinal APremiere, Cardinal ADerniere);

  void AfterConstruction() override;

protected:
  void DeclarerTablesParGenre() override;

  void CreerTables() override;
};

// The small school of the header's comment, in a base of its own.
struct TEcoleEssai
{
  Possede<TBaseEcoleEssai> Base = CreerPossede<TBaseEcoleEssai>();
  TBaseEcoleEssai* B = Base.get();

  Cardinal Martin = B->CreerProfesseur(u"Martin");
  Cardinal Durand = B->CreerProfesseur(u"Durand");
  Cardinal Leroy = B->CreerProfesseur(u"Leroy");
  Cardinal Classe6A = B->CreerClasse(u"6A");
  Cardinal Classe6B = B->CreerClasse(u"6B");
  Cardinal Demis6A = B->CreerPartition(Classe6A, u"Demi-groupes");
  Cardinal Partie6A1 = B->CreerPartie(Demis6A, u"6A1");
  Cardinal Partie6A2 = B->CreerPartie(Demis6A, u"6A2");
  Cardinal Demis6B = B->CreerPartition(Classe6B, u"Demi-groupes");
  Cardinal Partie6B1 = B->CreerPartie(Demis6B, u"6B1");
  Cardinal Partie6B2 = B->CreerPartie(Demis6B, u"6B2");
  Cardinal GroupeLatin = B->CreerGroupeDe(
    u"Latin", {{TypeGenreRessource::PartieDivision, Partie6A1}, {TypeGenreRessource::PartieDivision, Partie6B1}});
  Cardinal GroupeChorale = B->CreerGroupeDe(u"Chorale", {{TypeGenreRessource::Classe, Classe6B}});
  Cardinal S101 = B->CreerSalle(u"S101");
  Cardinal S102 = B->CreerSalle(u"S102");
  Cardinal Labos = B->CreerSalle(u"Labos", 2);
  Cardinal Maths = B->CreerMatiere(u"Maths");
  Cardinal Francais = B->CreerMatiere(u"Français");
  Cardinal Latin = B->CreerMatiere(u"Latin");
  Cardinal Musique = B->CreerMatiere(u"Musique");

  TypeDomaine Annee = TBaseEcoleEssai::Semaines(1, 52);
  TypeDomaine Semestre1 = TBaseEcoleEssai::Semaines(1, 26);
  TypeDomaine Semestre2 = TBaseEcoleEssai::Semaines(27, 52);

  Cardinal MathsA = Cours(Maths, 0, 2, Annee,
                          {{TypeGenreRessource::Professeur, Martin},
                           {TypeGenreRessource::Classe, Classe6A},
                           {TypeGenreRessource::Salle, S101}});
  Cardinal FrancaisA1 = Cours(Francais, 4, 2, Semestre1,
                              {{TypeGenreRessource::Professeur, Durand},
                               {TypeGenreRessource::PartieDivision, Partie6A1},
                               {TypeGenreRessource::Salle, S102}});
  Cardinal LatinGroupe = Cours(Latin, 8, 2, Semestre2,
                               {{TypeGenreRessource::Professeur, Leroy},
                                {TypeGenreRessource::Groupe, GroupeLatin},
                                {TypeGenreRessource::Salle, S101}});
  Cardinal MathsB = Cours(Maths, 2, 2, Semestre1,
                          {{TypeGenreRessource::Professeur, Martin}, {TypeGenreRessource::Classe, Classe6B}});
  Cardinal Chorale = Cours(Musique, 10, 1, Annee,
                           {{TypeGenreRessource::Professeur, Durand}, {TypeGenreRessource::Groupe, GroupeChorale}});

private:
  // A course with its resources, each on the course's weeks.
  Cardinal Cours(Cardinal AMatiere, Cardinal APlace, Cardinal ADuree, const TypeDomaine& ADomaine,
                 std::initializer_list<TypeGenreRessourceEtNumero> ARessources)
  {
    const Cardinal cours = B->CreerCours(AMatiere, APlace, ADuree, ADomaine);
    for (const TypeGenreRessourceEtNumero& r : ARessources)
      B->Lier(cours, r.Genre, r.Numero, ADomaine);
    return cours;
  }
};
