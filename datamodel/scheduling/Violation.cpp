#include "datamodel/scheduling/Violation.h"

namespace {
Integer ComparerViolationsParIdentite(const void* A, const void* B)
{
  return ComparerIdentitesViolations(static_cast<const TypeViolation*>(A)->FIdentite,
                                     static_cast<const TypeViolation*>(B)->FIdentite);
}

Integer Genre(TypeGenreRessource AGenre)
{
  return static_cast<Integer>(AGenre);
}
} // namespace

const TDescriptionRecord& DecrireRecord(const TypeViolation*)
{
  using V = TypeViolation;
  static const TDescriptionRecord d{
    "TypeViolation",
    {Champ(u"Ident", &V::Ident), Champ(u"FIdentite", &V::FIdentite), Champ(u"FDomaineViole", &V::FDomaineViole),
     Champ(u"FQuantiteHebdo", &V::FQuantiteHebdo), Champ(u"FNbComplicesHebdo", &V::FNbComplicesHebdo),
     Champ(u"FDebutDP", &V::FDebutDP), Champ(u"FDureeDP", &V::FDureeDP)}};
  return d;
}

TXiViolation::TXiViolation(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatieres,
                           TXiPartieDeClasse* AParties, TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
  : FClasses(AClasses), FContraintesMatieres(AContraintesMatieres), FParties(AParties), FProfesseurs(AProfesseurs),
    FSalles(ASalles)
{
  DeclarerTableDeMemeType<TXiViolation>(AClasses, AContraintesMatieres, AParties, AProfesseurs, ASalles);
  IndexIdentite = DeclarerIndexFonction(true, u"FIdentite", &ComparerViolationsParIdentite);
  IndexRessourceDiagnostic = DeclarerIndex(
    false, {u"FIdentite.FGenreRessource", u"FIdentite.FNumeroRessource", u"FIdentite.FDiagnostic"});
  IndexDiagnostic = DeclarerIndex(false, {u"FIdentite.FDiagnostic"});
  IndexContrainteMatiere = DeclarerIndex(false, {u"FIdentite.FNumeroContrainteMatiere"});
  Reference(u"FIdentite.FNumeroContrainteMatiere", AContraintesMatieres, true);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info,
                    u"FIdentite.FGenreRessource", u"FIdentite.FNumeroRessource", false);
  ValeurInterdite(
    u"FIdentite.FNumeroRessource", [this] { return FClasses->ClasseVide(); }, Genre(TypeGenreRessource::Classe));
  ValeurInterdite(
    u"FIdentite.FNumeroRessource", [this] { return FParties->PartieVide(); },
    Genre(TypeGenreRessource::PartieDivision));
  ValeurInterdite(
    u"FIdentite.FNumeroRessource", [this] { return FProfesseurs->ProfesseurVide(); },
    Genre(TypeGenreRessource::Professeur));
  ValeurInterdite(
    u"FIdentite.FNumeroRessource", [this] { return FSalles->SalleVide(); }, Genre(TypeGenreRessource::Salle));
}

Cardinal TXiViolation::ViolationDIdentite(const TypeIdentiteViolation& AIdentite)
{
  TypeViolation cle{};
  cle.FIdentite = AIdentite;
  return ChercherNumero(IndexIdentite, cle, 0);
}

TCardinalDynArray TXiViolation::ViolationsDeRessource(Cardinal ARessource, TypeGenreRessource AGenre)
{
  TypeViolation cle{};
  cle.FIdentite.FGenreRessource = AGenre;
  cle.FIdentite.FNumeroRessource = ARessource;
  return ChercherNumeros(IndexRessourceDiagnostic, cle, 2);
}

TCardinalDynArray TXiViolation::ViolationsDeContrainteMatiere(Cardinal AContrainte)
{
  TypeViolation cle{};
  cle.FIdentite.FNumeroContrainteMatiere = AContrainte;
  return ChercherNumeros(IndexContrainteMatiere, cle, 1);
}
