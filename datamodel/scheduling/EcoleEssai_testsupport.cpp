#include "datamodel/scheduling/EcoleEssai_test.h"

const TDescriptionRecord& DecrireRecord(const TypePeriodeNotationEssai*)
{
  static const TDescriptionRecord d{
    "TypePeriodeNotationEssai",
    {Champ(u"Ident", &TypePeriodeNotationEssai::Ident), Champ(u"Libelle", &TypePeriodeNotationEssai::Libelle)}};
  return d;
}

TXiPeriodeNotationEssai::TXiPeriodeNotationEssai()
{
  DeclarerTableDeMemeType<TXiPeriodeNotationEssai>();
}

Cardinal TBaseEcoleEssai::Lier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                               const TypeDomaine& ADomaine)
{
  TypeRelationCoursRessource r = RelationsCoursRessources->ContenuParDefaut();
  r.NumeroCours = ACours;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.DomaineRelation = ADomaine;
  return RelationsCoursRessources->Creer(r);
}

Cardinal TBaseEcoleEssai::CreerGroupeDe(const String& ANom,
                                        std::initializer_list<TypeGenreRessourceEtNumero> AComposantes)
{
  const Cardinal groupe = CreerGroupe(ANom);
  for (const TypeGenreRessourceEtNumero& c : AComposantes)
    CreerComposante(groupe, c.Genre, c.Numero);
  return groupe;
}

Cardinal TBaseEcoleEssai::CreerSalle(const String& ANom, Integer AOccurrences)
{
  TypeSalle s = Salles->ContenuParDefaut();
  s.Nom = ANom;
  s.NombreDOccurences = AOccurrences;
  return Salles->Creer(s);
}

Cardinal TBaseEcoleEssai::CreerPersonnel(const String& ANom)
{
  TypePersonnel p = Personnels->ContenuParDefaut();
  p.Nom = ANom;
  TypeAuthentifiant a{};
  p.NumeroAuthentifiant = Authentifiants->Creer(a);
  p.NumeroAuthentifiantENT = p.NumeroAuthentifiant;
  return Personnels->Creer(p);
}

TypeDomaine TBaseEcoleEssai::Semaines(Cardinal APremiere, Cardinal ADerniere)
{
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

void TBaseEcoleEssai::AfterConstruction()
{
  inherited::AfterConstruction();
  // Once the empty class and the blank subject exist.
  DeclarerGestionnaireArticlesInitiaux(
    Motifs->ClassType(),
    Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxMotifAbsenceRessource>(Motifs)));
  DeclarerGestionnaireArticlesInitiaux(
    Assouplissements->ClassType(),
    Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource>(
      Assouplissements, Classes, Matieres)));
  CreerArticlesInitiaux(nullptr, false);
}

void TBaseEcoleEssai::DeclarerTablesParGenre()
{
  inherited::DeclarerTablesParGenre();
  const TTypeInfo* cause = DecrireEnumeration(static_cast<const TypeCauseAnnulationCours*>(nullptr)).Info;
  AssocParGenre()->Declarer(cause, cacAbsence, Absences);
  const TTypeInfo* convoque = DecrireEnumeration(static_cast<const TypeGenreConvocationConseil*>(nullptr)).Info;
  AssocParGenre()->Declarer(convoque, GCC_President, Personnels);
  AssocParGenre()->Declarer(convoque, GCC_Eleve, Eleves);
  AssocParGenre()->Declarer(convoque, GCC_AutrePersonnel, Personnels);
}

void TBaseEcoleEssai::CreerTables()
{
  inherited::CreerTables();
  PeriodesNotation = Ajouter<TXiPeriodeNotationEssai>();
  RelationsCoursRessources = Ajouter<TXiRelationCoursRessource>(Alternances, Classes, Cours, Groupes, Matieres, Parties,
                                                                Ponderations, Professeurs, Salles);
  Motifs = Ajouter<TXiMotifAbsenceRessource>();
  Absences = Ajouter<TXiAbsenceRessource>(Classes, Motifs, Parties, Professeurs);
  AccompagnateursAbsences = Ajouter<TXiRelationAbsenceRessourceProf>(Absences, Professeurs);
  Annulations = Ajouter<TXiAnnulationCours>(Absences, Cours);
  Substituts = Ajouter<TXiRelationCoursSubstitut>(Cours);
  TypeCadreSessionsConseil cadre;
  cadre.PremiereDate = [] { return cPremiereDateEssai; };
  cadre.DerniereDate = [] { return cDerniereDateEssai; };
  cadre.PlacesParJour = [] { return Cardinal(10); };
  cadre.PlacesParSequence = [] { return Cardinal(2); };
  cadre.PeriodeNotationAnnuelle = [this] { return PeriodeAnnuelle; };
  cadre.Maintenant = [this] { return Maintenant; };
  Sessions = Ajouter<TXiSessionConseil>(cadre, PeriodesNotation);
  Conseils = Ajouter<TXiConseilDeClasse>(Cours, Sessions);
  Convocations = Ajouter<TXiConvocationConseil>(Conseils, Eleves, Personnels, nullptr);
  CoursGenants = Ajouter<TXiCoursGenantSession>(Cours, Sessions);
  Horaires = Ajouter<TXiHoraireSession>(Sessions);
  Violations = Ajouter<TXiViolation>(Classes, ContraintesMatieres, Parties, Professeurs, Salles);
  ViolationsCours = Ajouter<TXiRelationViolationCours>(Cours, Violations);
  PrefsOptim = Ajouter<TXiPrefsOptim>(Classes, Professeurs);
  Preselections = Ajouter<TXiPreselectionSemaine>();
  PrioritesGroupesDeSalles = Ajouter<TXiPrioriteRessourceGroupeDeSalles>(Classes, Groupes, Parties, Professeurs,
                                                                         Salles);
  PoidsMatieres = Ajouter<TXiRelationClasseMatiere>(Classes, Matieres);
  Assouplissements = Ajouter<TXiRelationAssouplissementMatiereRessource>(Classes, Matieres);
}
