#include "datamodel/resources/Classe.h"

#include "foundation/runtime/Chaine.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/TexteLocal.h"
#include "foundation/serialisation/InfoType.h"

#include <utility>

const TDescriptionRecord& DecrireRecord(const TypeClasse*)
{
  using C = TypeClasse;
  static const TTypeInfo infoNotation = InfoTypeEnumeration<TypeGenreNotation>("TypeGenreNotation", 0, Multiple);
  static const TDescriptionRecord d{
    "TypeClasse",
    {Champ(u"Ident", &C::Ident),
     Champ(u"OrigineCreation", &C::OrigineCreation),
     Champ(u"Nom", &C::Nom),
     Champ(u"NumeroCalendrierPreferentiel", &C::NumeroCalendrierPreferentiel),
     Champ(u"GenreNotation", &C::GenreNotation, &infoNotation),
     Champ(u"NumeroNiveau", &C::NumeroNiveau),
     Champ(u"NumeroProfPrincipal", &C::NumeroProfPrincipal),
     Champ(u"NumeroProfPrincipal2", &C::NumeroProfPrincipal2),
     Champ(u"BulletinPersonnalise", &C::BulletinPersonnalise),
     Champ(u"RelevePersonnalise", &C::RelevePersonnalise),
     Champ(u"NumeroExamenScolaire", &C::NumeroExamenScolaire),
     Champ(u"NumeroFiliere", &C::NumeroFiliere),
     Champ(u"Infos", &C::Infos),
     Champ(u"Effectif", &C::Effectif),
     Champ(u"NumeroDivisionGEP", &C::NumeroDivisionGEP),
     Champ(u"NomDivisionGEP", &C::NomDivisionGEP),
     Champ(u"NumeroEtablissementBase", &C::NumeroEtablissementBase),
     Champ(u"NumeroContraintes", &C::NumeroContraintes),
     Champ(u"Couleur", &C::Couleur),
     ChampTableau<TypeDateSaisieOrientation>(u"DatesSaisieOrientations", &C::DatesSaisieOrientations),
     ChampTableau<TypePublierSaisieOrientation>(u"PublierSaisieOrientations", &C::PublierSaisieOrientations),
     Champ(u"PublierBrevet", &C::PublierBrevet),
     Champ(u"DatePublierBrevet", &C::DatePublierBrevet, &InfoTypeTDateTime),
     Champ(u"PublierCompetence", &C::PublierCompetence),
     Champ(u"DatePublierCompetence", &C::DatePublierCompetence, &InfoTypeTDateTime),
     Champ(u"NumeroMaquetteReleve", &C::NumeroMaquetteReleve),
     Champ(u"SuffixePourGroupe", &C::SuffixePourGroupe),
     Champ(u"EstExtrait", &C::EstExtrait),
     Champ(u"EstExtraitPostBac", &C::EstExtraitPostBac),
     Champ(u"Visible", &C::Visible)}};
  return d;
}

TXiClasse_Base::TXiClasse_Base(TypeParametresClasse AParametres, const TypeTablesClasse& ATables)
  : TXiFen<TypeClasse>(1), FParametres(std::move(AParametres)), FTables(ATables)
{
  DeclarerTableDeMemeType<TXiClasse>(FParametres, FTables);
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexVisibleExtraitNom = DeclarerIndex(false, {u"!Visible", u"!EstExtrait", u"Nom"});
  IndexProfPrincipal = DeclarerIndex(false, {u"NumeroProfPrincipal"});
  IndexProfPrincipal2 = DeclarerIndex(false, {u"NumeroProfPrincipal2"});
  IndexDivisionGEP = DeclarerIndex(false, {u"NumeroDivisionGEP"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypeClasse& AContenu) {
    return AContenu.OrigineCreation == OCCL_Vide ? modeUnique : modeNonIndexe;
  });
  IndexCalendrierPreferentiel = DeclarerIndex(false, {u"NumeroCalendrierPreferentiel"});
  IndexContraintes = DeclarerIndex(false, {u"NumeroContraintes"});
  IndexEtablissementBase = DeclarerIndex(false, {u"NumeroEtablissementBase"});
  IndexExamenScolaire = DeclarerIndex(false, {u"NumeroExamenScolaire"});
  IndexFiliere = DeclarerIndex(false, {u"NumeroFiliere"});
  IndexMaquetteReleve = DeclarerIndex(false, {u"NumeroMaquetteReleve"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
  Reference(u"NumeroCalendrierPreferentiel", FTables.Calendriers, true);
  Reference(u"NumeroContraintes", FTables.Contraintes, false);
  Reference(u"NumeroDivisionGEP", FTables.DivisionsGEP, true);
  Reference(u"NumeroEtablissementBase", FTables.Etablissements, false);
  Reference(u"NumeroExamenScolaire", FTables.Examens, true);
  Reference(u"NumeroFiliere", FTables.Filieres, true);
  Reference(u"NumeroMaquetteReleve", FTables.MaquettesReleve, false);
  Reference(u"NumeroNiveau", FTables.Niveaux, true);
  Reference(u"NumeroProfPrincipal", FTables.Professeurs, true);
  Reference(u"NumeroProfPrincipal2", FTables.Professeurs, true);
  if (TXiProfesseur* profs = FTables.Professeurs)
  {
    ValeurInterdite(u"NumeroProfPrincipal", [profs] { return profs->ProfesseurVide(); });
    ValeurInterdite(u"NumeroProfPrincipal2", [profs] { return profs->ProfesseurVide(); });
  }
  ProtegerReserves(true, true);
}

void TXiClasse::DefautContenu(TypeClasse& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCCL_Utilisateur;
  AContenu.EstExtrait = false;
  AContenu.EstExtraitPostBac = false;
  AContenu.Visible = true;
  AContenu.GenreNotation = FParametres.NotationParDefaut ? FParametres.NotationParDefaut() : Trimestrielle;
  AContenu.NumeroMaquetteReleve = FTables.MaquettesReleve ? FTables.MaquettesReleve->MaquetteStandard() : 0;
  AContenu.NumeroEtablissementBase = FTables.Etablissements ? FTables.Etablissements->EtablissementDeRang(Et_Principal)
                                                            : 0;
  AContenu.PublierBrevet = true;
  AContenu.PublierCompetence = true;
  AContenu.Couleur = cCouleurClasseParDefaut;
}

Cardinal TXiClasse::ClasseDOrigineVide()
{
  TypeClasse cle{};
  cle.OrigineCreation = OCCL_Vide;
  return ChercherNumero(IndexOrigine, cle, 1);
}

Cardinal TXiClasse::ClasseDeNom(const String& ANom)
{
  TypeClasse cle{};
  cle.Nom = ANom;
  const Cardinal numero = ChercherNumero(IndexNom, cle, 0);
  return numero != 0 && NomDeLaClasse(numero) == ANom ? numero : 0;
}

Cardinal TXiClasse::ChercherClasseDeNom(const String& ANom, Boolean ATolerant)
{
  if (!ATolerant)
    return ClasseDeNom(ANom);
  TypeClasse cle{};
  cle.Nom = FiltrerParEncodage(ANom, TEncoding::Default());
  TIterateur it;
  // Positioned at the first name not below the key, found or not.
  OuvrirParcoursCle(IndexNom, cle, 1, it);
  if (!ParcoursSuivant(it))
    return 0;
  return ComparerSansAccentNiCasse(it.Article()->Contenu.Nom, ANom) == 0 ? it.FNumero : 0;
}

TCardinalDynArray TXiClasse::ClassesParNumeroCalendrierPreferentiel(Cardinal AValeur)
{
  return NumerosParChamp(IndexCalendrierPreferentiel, &TypeClasse::NumeroCalendrierPreferentiel, AValeur);
}

TCardinalDynArray TXiClasse::ClassesParNumeroDivisionGEP(Cardinal AValeur)
{
  return NumerosParChamp(IndexDivisionGEP, &TypeClasse::NumeroDivisionGEP, AValeur);
}

TCardinalDynArray TXiClasse::ClassesParNumeroEtablissementBase(Cardinal AValeur)
{
  return NumerosParChamp(IndexEtablissementBase, &TypeClasse::NumeroEtablissementBase, AValeur);
}

TCardinalDynArray TXiClasse::ClassesParNumeroExamenScolaire(Cardinal AValeur)
{
  return NumerosParChamp(IndexExamenScolaire, &TypeClasse::NumeroExamenScolaire, AValeur);
}

TCardinalDynArray TXiClasse::ClassesParNumeroFiliere(Cardinal AValeur)
{
  return NumerosParChamp(IndexFiliere, &TypeClasse::NumeroFiliere, AValeur);
}

TCardinalDynArray TXiClasse::ClassesParNumeroMaquetteReleve(Cardinal AValeur)
{
  return NumerosParChamp(IndexMaquetteReleve, &TypeClasse::NumeroMaquetteReleve, AValeur);
}

TCardinalDynArray TXiClasse::ClassesParNumeroNiveau(Cardinal AValeur)
{
  return NumerosParChamp(IndexNiveau, &TypeClasse::NumeroNiveau, AValeur);
}

TCardinalDynArray TXiClasse::ClassesParNumeroProfPrincipal(Cardinal AValeur)
{
  return NumerosParChamp(IndexProfPrincipal, &TypeClasse::NumeroProfPrincipal, AValeur);
}

TCardinalDynArray TXiClasse::ClassesParNumeroProfPrincipal2(Cardinal AValeur)
{
  return NumerosParChamp(IndexProfPrincipal2, &TypeClasse::NumeroProfPrincipal2, AValeur);
}

TypeEnsembleCardinal TXiClasse::ClassesDuProfPrincipal(Cardinal AProfesseur)
{
  TypeEnsembleCardinal classes;
  if (AProfesseur == 0)
    return classes;
  TIterateur it;
  OuvrirParcours(it);
  while (ParcoursSuivant(it))
  {
    const TypeClasse& c = it.Article()->Contenu;
    if (c.NumeroProfPrincipal == AProfesseur || c.NumeroProfPrincipal2 == AProfesseur)
      classes.Add(it.FNumero);
  }
  return classes;
}

Boolean TXiClasse::EstProfPrincipal(Cardinal AClasse, Cardinal AProfesseur, Integer AQuel)
{
  const TypeClasse* c = Contenu(AClasse);
  if (!c || !FTables.Professeurs || !FTables.Professeurs->ArticleExiste(AProfesseur))
    return false;
  const Boolean premier = c->NumeroProfPrincipal == AProfesseur;
  const Boolean second = c->NumeroProfPrincipal2 == AProfesseur;
  switch (AQuel)
  {
  case 0:
    return premier || second;
  case 1:
    return premier;
  case 2:
    return second;
  default:
    return false;
  }
}

TCardinalDynArray TXiClasse::ProfsPrincipaux(Cardinal AClasse) const
{
  TCardinalDynArray profs;
  if (const TypeClasse* c = Contenu(AClasse))
    for (Cardinal p : {c->NumeroProfPrincipal, c->NumeroProfPrincipal2})
      if (p != 0)
        profs.push_back(p);
  return profs;
}

Boolean TXiClasse::EstDuNiveauPredefini(Cardinal AClasse, TypeOrigineCreationNiveau AOrigine)
{
  const Cardinal niveau = NiveauDeLaClasse(AClasse);
  return niveau != 0 && FTables.Niveaux && FTables.Niveaux->NiveauDOrigine(AOrigine) == niveau;
}

TDateTime TXiClasse::DateDebutDernierePeriodeNotation(const TypeClasse& AClasse) const
{
  auto lendemain = [](const std::function<TDateTime()>& AFin) -> TDateTime { return AFin ? AFin() + 1 : 0; };
  switch (AClasse.GenreNotation)
  {
  case Trimestrielle:
    return lendemain(FParametres.FinSecondTrimestre);
  case Semestrielle:
    return lendemain(FParametres.FinPremierSemestre);
  case Annuelle:
    return FParametres.PremiereDate ? FParametres.PremiereDate() : 0;
  default:
    return 0;
  }
}

Cardinal TXiClasse::ClasseDeNomDivisionGEP(const String& ANom)
{
  TIterateur it;
  OuvrirParcours(it);
  while (ParcoursSuivant(it))
    if (it.Article()->Contenu.NomDivisionGEP == ANom)
      return it.FNumero;
  return 0;
}

TCardinalDynArray TXiClasse::ClassesVisiblesExtraites()
{
  TypeClasse cle{};
  cle.Visible = true;
  cle.EstExtrait = true;
  TCardinalDynArray classes = ChercherNumeros(IndexVisibleExtraitNom, cle, 2);
  std::erase(classes, ClasseVide());
  return classes;
}

TCardinalDynArray TXiClasse::ClassesVisibles()
{
  TCardinalDynArray classes;
  TIterateur it;
  OuvrirParcoursIndex(IndexNom, it);
  while (ParcoursSuivant(it))
    if (it.Article()->Contenu.Visible && it.FNumero != ClasseVide())
      classes.push_back(it.FNumero);
  return classes;
}

TColor TXiClasse::CouleurDeLaClasse(Cardinal AClasse) const
{
  const TypeClasse* c = Contenu(AClasse);
  return c ? c->Couleur : cCouleurClasseParDefaut;
}

TColor TXiClasse::CouleurCommune(TTableauOuvert<Cardinal> AClasses) const
{
  if (AClasses.empty())
    return cCouleurClasseParDefaut;
  const TColor couleur = CouleurDeLaClasse(AClasses[0]);
  for (Cardinal classe : AClasses)
    if (CouleurDeLaClasse(classe) != couleur)
      return cCouleurClasseParDefaut;
  return couleur;
}

Cardinal TXiClasse::NumeroEtablissementDeLaClasse(Cardinal AClasse) const
{
  const Cardinal etablissement = EtablissementDeLaClasse(AClasse);
  return etablissement != 0 && FTables.Etablissements ? FTables.Etablissements->NumeroEtablissementDe(etablissement)
                                                      : 0;
}

Boolean TXiClasse::ModifierEstExtrait(Cardinal AClasse, Boolean AValeur)
{
  TypeClasse c{};
  if (AClasse == ClasseVide() || !ChercherArticle(AClasse, c) || c.EstExtrait == AValeur)
    return false;
  c.EstExtrait = AValeur;
  return ModifierArticle(AClasse, c);
}

Boolean TXiClasse::ModifierEstExtraitDeToutes(Boolean AValeur)
{
  Boolean ecrit = false;
  // The visible classes first, then the others.
  for (Boolean visible : {true, false})
  {
    TypeClasse cle{};
    cle.Visible = visible;
    cle.EstExtrait = !AValeur;
    for (Cardinal classe : ChercherNumeros(IndexVisibleExtraitNom, cle, 2))
      if (ModifierEstExtrait(classe, AValeur))
        ecrit = true;
  }
  return ecrit;
}
