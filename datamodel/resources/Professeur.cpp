#include "datamodel/resources/Professeur.h"

#include "foundation/serialisation/InfoType.h"

const TDescriptionRecord& DecrireRecord(const TypeProfesseur*)
{
  using P = TypeProfesseur;
  static const TDescriptionRecord d{
    "TypeProfesseur",
    {Champ(u"Ident", &P::Ident),
     Champ(u"Nom", &P::Nom),
     Champ(u"Prenom", &P::Prenom),
     Champ(u"AbreviationNom", &P::AbreviationNom),
     Champ(u"Infos", &P::Infos),
     Champ(u"NombreDOccurences", &P::NombreDOccurences),
     Champ(u"NumeroCivilite", &P::NumeroCivilite),
     Champ(u"NumeroDiscipline", &P::NumeroDiscipline),
     Champ(u"NumeroIndividu", &P::NumeroIndividu),
     Champ(u"NumeroStatut", &P::NumeroStatut),
     Champ(u"NumeroSallePreferentielle", &P::NumeroSallePreferentielle),
     Champ(u"QuotiteAnnuelle", &P::QuotiteAnnuelle, TypeInfo<Double>()),
     Champ(u"QuotiteService", &P::QuotiteService, TypeInfo<Double>()),
     Champ(u"QuotiteServiceRendu", &P::QuotiteServiceRendu, TypeInfo<Double>()),
     Champ(u"MaxHeuresServices", &P::MaxHeuresServices, TypeInfo<Double>()),
     Champ(u"OccupationPonderee", &P::OccupationPonderee, TypeInfo<Double>()),
     Champ(u"AHE", &P::AHE, TypeInfo<Double>()),
     Champ(u"Decharge", &P::Decharge, TypeInfo<Double>()),
     Champ(u"DureeRestante", &P::DureeRestante, TypeInfo<Double>()),
     Champ(u"EstExtrait", &P::EstExtrait),
     Champ(u"RemplacantPotentiel", &P::RemplacantPotentiel),
     Champ(u"NombreHeuresP1", &P::NombreHeuresP1),
     Champ(u"DemiJourneesAbsence", &P::DemiJourneesAbsence),
     Champ(u"DateNaissance", &P::DateNaissance, &InfoTypeTDateTime),
     Champ(u"NumeroVilleNaissance", &P::NumeroVilleNaissance),
     Champ(u"Diplome", &P::Diplome),
     Champ(u"Commentaire", &P::Commentaire),
     Champ(u"NumeroInsee", &P::NumeroInsee),
     Champ(u"DateEntreeEchelon", &P::DateEntreeEchelon, &InfoTypeTDateTime),
     Champ(u"NoteInspection", &P::NoteInspection),
     Champ(u"NumeroInspecteur", &P::NumeroInspecteur),
     Champ(u"NumeroMatierePref", &P::NumeroMatierePref),
     Champ(u"NumeroAutorisation", &P::NumeroAutorisation),
     Champ(u"NumeroContraintes", &P::NumeroContraintes),
     Champ(u"NumeroCoordonnees", &P::NumeroCoordonnees),
     Champ(u"NumeroNubrel", &P::NumeroNubrel),
     Champ(u"NumeroAuthentifiant", &P::NumeroAuthentifiant),
     Champ(u"NumeroAuthentifiantENT", &P::NumeroAuthentifiantENT),
     Champ(u"NumeroAuthentifiantQuorvel", &P::NumeroAuthentifiantQuorvel),
     Champ(u"NumeroAuthentifiantCAS", &P::NumeroAuthentifiantCAS),
     Champ(u"NomJeuneFille", &P::NomJeuneFille),
     Champ(u"NumeroGrade", &P::NumeroGrade),
     Champ(u"EchelonGrade", &P::EchelonGrade),
     Champ(u"NumeroModaliteAffectation", &P::NumeroModaliteAffectation),
     Champ(u"NumeroModaliteService", &P::NumeroModaliteService),
     Champ(u"NumeroFonctionProf", &P::NumeroFonctionProf),
     Champ(u"NumeroNatureSupport", &P::NumeroNatureSupport),
     Champ(u"NumeroDisciplineRecrut", &P::NumeroDisciplineRecrut),
     Champ(u"Support", &P::Support),
     Champ(u"DateGrade", &P::DateGrade, &InfoTypeTDateTime),
     Champ(u"DateAffectation", &P::DateAffectation, &InfoTypeTDateTime),
     Champ(u"DateInspection", &P::DateInspection, &InfoTypeTDateTime),
     Champ(u"NumeroGeneration", &P::NumeroGeneration),
     Champ(u"NUMEN", &P::NUMEN),
     Champ(u"ParametresInternet", &P::ParametresInternet),
     Champ(u"ConsultationCDTAutorisee", &P::ConsultationCDTAutorisee),
     Champ(u"CodeProfesseur", &P::CodeProfesseur),
     Champ(u"DateDerniereTentativeAuthentification", &P::DateDerniereTentativeAuthentification, &InfoTypeTDateTime),
     Champ(u"TentativeConnexionCompteAvecEchec", &P::TentativeConnexionCompteAvecEchec),
     Champ(u"DestinataireInfosGenerales", &P::DestinataireInfosGenerales),
     Champ(u"DestinataireInfosParent", &P::DestinataireInfosParent),
     Champ(u"NumeroFichierExternePhoto", &P::NumeroFichierExternePhoto)}};
  return d;
}

TXiProfesseur_Base::TXiProfesseur_Base(TFonctionQuotiteParDefaut AQuotiteParDefaut, const TypeTablesProfesseur& ATables)
  : TXiFen<TypeProfesseur>(2), FQuotiteParDefaut(std::move(AQuotiteParDefaut)), FTables(ATables)
{
  DeclarerTableDeMemeType<TXiProfesseur>(FQuotiteParDefaut, FTables);
  IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  IndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  IndexDureeRestante = DeclarerIndex(false, {u"DureeRestante"});
  IndexNom = DeclarerIndex(false, {u"Nom"});
  IndexNUMEN = DeclarerIndex(false, {u"NUMEN"});
  // A photo belongs to one teacher.
  IndexPhoto = DeclarerIndexAvecFiltre({u"NumeroFichierExternePhoto"}, [](const TypeProfesseur& AContenu) {
    return AContenu.NumeroFichierExternePhoto != 0 ? modeUnique : modeNonIndexe;
  });
  IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  IndexAuthentifiantQuorvel = DeclarerIndex(false, {u"NumeroAuthentifiantQuorvel"});
  IndexAutorisation = DeclarerIndex(false, {u"NumeroAutorisation"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexContraintes = DeclarerIndex(false, {u"NumeroContraintes"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  IndexDisciplineRecrut = DeclarerIndex(false, {u"NumeroDisciplineRecrut"});
  IndexFonctionProf = DeclarerIndex(false, {u"NumeroFonctionProf"});
  IndexGrade = DeclarerIndex(false, {u"NumeroGrade"});
  IndexInspecteur = DeclarerIndex(false, {u"NumeroInspecteur"});
  IndexNubrel = DeclarerIndex(false, {u"NumeroNubrel"});
  IndexMatierePref = DeclarerIndex(false, {u"NumeroMatierePref"});
  IndexModaliteAffectation = DeclarerIndex(false, {u"NumeroModaliteAffectation"});
  IndexModaliteService = DeclarerIndex(false, {u"NumeroModaliteService"});
  IndexNatureSupport = DeclarerIndex(false, {u"NumeroNatureSupport"});
  IndexSallePreferentielle = DeclarerIndex(false, {u"NumeroSallePreferentielle"});
  IndexStatut = DeclarerIndex(false, {u"NumeroStatut"});
  IndexVilleNaissance = DeclarerIndex(false, {u"NumeroVilleNaissance"});
  Reference(u"NumeroAuthentifiant", FTables.Authentifiants, false);
  Reference(u"NumeroAuthentifiantCAS", FTables.Authentifiants, true);
  Reference(u"NumeroAuthentifiantENT", FTables.Authentifiants, false);
  Reference(u"NumeroAuthentifiantQuorvel", FTables.Authentifiants, false);
  Reference(u"NumeroAutorisation", FTables.Autorisations, false);
  Reference(u"NumeroCivilite", FTables.Civilites, true);
  Reference(u"NumeroContraintes", FTables.Contraintes, false);
  Reference(u"NumeroCoordonnees", FTables.Coordonnees, true);
  Reference(u"NumeroDiscipline", FTables.Disciplines, true);
  Reference(u"NumeroDisciplineRecrut", FTables.Disciplines, true);
  Reference(u"NumeroFichierExternePhoto", FTables.FichiersExternes, true);
  Reference(u"NumeroFonctionProf", FTables.Fonctions, true);
  Reference(u"NumeroGrade", FTables.Grades, true);
  Reference(u"NumeroInspecteur", FTables.Inspecteurs, true);
  Reference(u"NumeroNubrel", FTables.Nubrels, true);
  Reference(u"NumeroMatierePref", FTables.Matieres, false);
  Reference(u"NumeroModaliteAffectation", FTables.ModalitesAffectation, true);
  Reference(u"NumeroModaliteService", FTables.ModalitesService, true);
  Reference(u"NumeroNatureSupport", FTables.NaturesSupport, true);
  Reference(u"NumeroSallePreferentielle", FTables.Salles, true);
  Reference(u"NumeroStatut", FTables.Statuts, false);
  Reference(u"NumeroVilleNaissance", FTables.Villes, true);
  ProtegerReserves(true, true);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeAuthentifiant(Cardinal AValeur)
{
  return NumerosParChamp(IndexAuthentifiant, &TypeProfesseur::NumeroAuthentifiant, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeAuthentifiantCAS(Cardinal AValeur)
{
  return NumerosParChamp(IndexAuthentifiantCAS, &TypeProfesseur::NumeroAuthentifiantCAS, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeAuthentifiantENT(Cardinal AValeur)
{
  return NumerosParChamp(IndexAuthentifiantENT, &TypeProfesseur::NumeroAuthentifiantENT, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeAuthentifiantQuorvel(Cardinal AValeur)
{
  return NumerosParChamp(IndexAuthentifiantQuorvel, &TypeProfesseur::NumeroAuthentifiantQuorvel, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeAutorisation(Cardinal AValeur)
{
  return NumerosParChamp(IndexAutorisation, &TypeProfesseur::NumeroAutorisation, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeCivilite(Cardinal AValeur)
{
  return NumerosParChamp(IndexCivilite, &TypeProfesseur::NumeroCivilite, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeCoordonnees(Cardinal AValeur)
{
  return NumerosParChamp(IndexCoordonnees, &TypeProfesseur::NumeroCoordonnees, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeDiscipline(Cardinal AValeur)
{
  return NumerosParChamp(IndexDiscipline, &TypeProfesseur::NumeroDiscipline, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeDisciplineRecrut(Cardinal AValeur)
{
  return NumerosParChamp(IndexDisciplineRecrut, &TypeProfesseur::NumeroDisciplineRecrut, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeFonctionProf(Cardinal AValeur)
{
  return NumerosParChamp(IndexFonctionProf, &TypeProfesseur::NumeroFonctionProf, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeGrade(Cardinal AValeur)
{
  return NumerosParChamp(IndexGrade, &TypeProfesseur::NumeroGrade, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeInspecteur(Cardinal AValeur)
{
  return NumerosParChamp(IndexInspecteur, &TypeProfesseur::NumeroInspecteur, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeMatierePref(Cardinal AValeur)
{
  return NumerosParChamp(IndexMatierePref, &TypeProfesseur::NumeroMatierePref, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeModaliteAffectation(Cardinal AValeur)
{
  return NumerosParChamp(IndexModaliteAffectation, &TypeProfesseur::NumeroModaliteAffectation, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeModaliteService(Cardinal AValeur)
{
  return NumerosParChamp(IndexModaliteService, &TypeProfesseur::NumeroModaliteService, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeNatureSupport(Cardinal AValeur)
{
  return NumerosParChamp(IndexNatureSupport, &TypeProfesseur::NumeroNatureSupport, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeSallePreferentielle(Cardinal AValeur)
{
  return NumerosParChamp(IndexSallePreferentielle, &TypeProfesseur::NumeroSallePreferentielle, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeStatut(Cardinal AValeur)
{
  return NumerosParChamp(IndexStatut, &TypeProfesseur::NumeroStatut, AValeur);
}

TCardinalDynArray TXiProfesseur::ProfesseursDeVilleNaissance(Cardinal AValeur)
{
  return NumerosParChamp(IndexVilleNaissance, &TypeProfesseur::NumeroVilleNaissance, AValeur);
}
void TXiProfesseur::DefautContenu(TypeProfesseur& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.NombreDOccurences = 1;
  AContenu.QuotiteService = FQuotiteParDefaut ? FQuotiteParDefaut() : TypeDuree();
  AContenu.MaxHeuresServices = TypeDuree(1.0 / 24);
  AContenu.NumeroStatut = FTables.Statuts ? FTables.Statuts->StatutParDefaut() : 0;
  AContenu.NumeroMatierePref = FTables.Matieres ? FTables.Matieres->MatiereVide() : 0;
  AContenu.NumeroAutorisation = FTables.Autorisations ? FTables.Autorisations->ProfilPredefini1() : 0;
  AContenu.Support = TypeSupport::Principal;
  AContenu.DestinataireInfosGenerales = true;
}

Integer TXiProfesseur::NombreProfesseursReserves() const
{
  return (ProfesseurVide() != 0 ? 1 : 0) + (ProfesseurNonDesigne() != 0 ? 1 : 0);
}

Cardinal TXiProfesseur::ProfesseurDeNomPrenom(const String& ANom, const String& APrenom)
{
  TypeProfesseur cle{};
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  const Cardinal numero = ChercherNumero(IndexNomPrenom, cle, 0);
  const TypeProfesseur* p = Contenu(numero);
  return p && p->Nom == ANom && p->Prenom == APrenom ? numero : 0;
}

TCardinalDynArray TXiProfesseur::ProfesseursReelsParNom()
{
  TCardinalDynArray resultat;
  TIterateur it;
  OuvrirParcoursIndex(IndexNomPrenom, it);
  while (ParcoursSuivant(it))
    if (EstProfesseurReel(it.FNumero))
      resultat.push_back(it.FNumero);
  return resultat;
}

Boolean TXiProfesseur::SetEstExtrait(Cardinal ANumero, Boolean AValeur)
{
  TypeProfesseur p{};
  if (!EstProfesseurReel(ANumero) || !ChercherArticle(ANumero, p) || p.EstExtrait == AValeur)
    return false;
  p.EstExtrait = AValeur;
  return ModifierArticle(ANumero, p);
}

Boolean TXiProfesseur::SetEstExtraitTous(Boolean AValeur)
{
  Boolean ecrit = false;
  for (Cardinal numero : GetNumerosArticles())
    if (SetEstExtrait(numero, AValeur))
      ecrit = true;
  return ecrit;
}

TCardinalDynArray TXiProfesseur::ProfesseursExtraits()
{
  TCardinalDynArray resultat;
  for (Cardinal numero : GetNumerosArticles())
    if (EstProfesseurReel(numero) && ValeurChamp(numero, &TypeProfesseur::EstExtrait))
      resultat.push_back(numero);
  return resultat;
}

Cardinal TXiProfesseur::AutorisationDuProfesseur(Cardinal ANumero)
{
  if (const TypeProfesseur* p = Contenu(ANumero))
    return p->NumeroAutorisation;
  return FTables.Autorisations ? FTables.Autorisations->ProfilPredefini1() : 0;
}

TypeEtatNubrel TXiProfesseur::EtatNubrelDuProfesseur(Cardinal ANumero) const
{
  const Cardinal nubrel = ValeurChamp(ANumero, &TypeProfesseur::NumeroNubrel);
  return nubrel != 0 && FTables.Nubrels ? FTables.Nubrels->EtatDe(nubrel) : ENB_DemandeCreation;
}

TypeCoordonnees TXiProfesseur::LireCoordonnees(Cardinal ANumero)
{
  if (!FTables.Coordonnees)
    return {};
  return FTables.Coordonnees->LireCoordonnees(ValeurChamp(ANumero, &TypeProfesseur::NumeroCoordonnees));
}

TCardinalDynArray TXiProfesseur::ProfesseursDeLaVille(Cardinal AVille)
{
  TCardinalDynArray resultat;
  for (Cardinal numero : GetNumerosArticles())
    if (VilleDuProfesseur(numero) == AVille)
      resultat.push_back(numero);
  return resultat;
}

TCardinalDynArray TXiProfesseur::ProfesseursDuPays(Cardinal APays)
{
  TCardinalDynArray resultat;
  for (Cardinal numero : GetNumerosArticles())
    if (PaysDuProfesseur(numero) == APays)
      resultat.push_back(numero);
  return resultat;
}
