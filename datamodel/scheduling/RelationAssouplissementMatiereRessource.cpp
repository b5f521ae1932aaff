#include "datamodel/scheduling/RelationAssouplissementMatiereRessource.h"

namespace {
}

const TDescriptionRecord& DecrireRecord(const TypeRelationAssouplissementMatiereRessource*)
{
  static const TDescriptionRecord d{
    "TypeRelationAssouplissementMatiereRessource",
    {Champ(u"Ident", &TypeRelationAssouplissementMatiereRessource::Ident),
     Champ(u"OrigineCreation", &TypeRelationAssouplissementMatiereRessource::OrigineCreation),
     Champ(u"Diagnostic", &TypeRelationAssouplissementMatiereRessource::Diagnostic),
     Champ(u"GenreRessource", &TypeRelationAssouplissementMatiereRessource::GenreRessource),
     Champ(u"NumeroRessource", &TypeRelationAssouplissementMatiereRessource::NumeroRessource),
     Champ(u"NumeroMatiere", &TypeRelationAssouplissementMatiereRessource::NumeroMatiere)}};
  return d;
}

TXiRelationAssouplissementMatiereRessource::TXiRelationAssouplissementMatiereRessource(TXiClasse* AClasses,
                                                                                       TXiMatiere* AMatieres)
  : TXiFen<TypeRelationAssouplissementMatiereRessource>(1), FClasses(AClasses), FMatieres(AMatieres)
{
  DeclarerTableDeMemeType<TXiRelationAssouplissementMatiereRessource>(AClasses, AMatieres);
  IndexDiagnosticRessourceMatiere = DeclarerIndex(
    true, {u"Diagnostic", u"GenreRessource", u"NumeroRessource", u"NumeroMatiere"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, &FiltreIndex);
  IndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  Reference(u"NumeroMatiere", AMatieres, false);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info, u"GenreRessource",
                    u"NumeroRessource", false);
}

Cardinal TXiRelationAssouplissementMatiereRessource::RelationAssouplissement(TypeDiagnostic ADiagnostic,
                                                                             TypeGenreRessource AGenre,
                                                                             Cardinal ARessource, Cardinal AMatiere)
{
  TypeRelationAssouplissementMatiereRessource cle{};
  cle.Diagnostic = ADiagnostic;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  cle.NumeroMatiere = AMatiere;
  return ChercherNumero(IndexDiagnosticRessourceMatiere, cle, 0);
}

Cardinal TXiRelationAssouplissementMatiereRessource::ArticleDOrigine(
  TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine)
{
  TypeRelationAssouplissementMatiereRessource cle{};
  cle.OrigineCreation = AOrigine;
  if (FiltreIndex(cle) != modeUnique)
    return 0;
  return ChercherNumero(IndexOrigine, cle, 1);
}

TCardinalDynArray TXiRelationAssouplissementMatiereRessource::AssouplissementsDeClasse(Cardinal AClasse)
{
  TypeRelationAssouplissementMatiereRessource cle{};
  cle.GenreRessource = TypeGenreRessource::Classe;
  cle.NumeroRessource = AClasse;
  return ChercherNumeros(IndexRessource, cle, 2);
}

TCardinalDynArray TXiRelationAssouplissementMatiereRessource::AssouplissementsDeMatiere(Cardinal AMatiere)
{
  TypeRelationAssouplissementMatiereRessource cle{};
  cle.NumeroMatiere = AMatiere;
  return ChercherNumeros(IndexMatiere, cle, 1);
}

Boolean TXiRelationAssouplissementMatiereRessource::DiagnosticAssoupli(TypeDiagnostic ADiagnostic)
{
  TypeRelationAssouplissementMatiereRessource cle{};
  cle.Diagnostic = ADiagnostic;
  return NombreEgaux(IndexDiagnosticRessourceMatiere, cle, 1) > 0;
}

Boolean TXiRelationAssouplissementMatiereRessource::EstRelationVide(
  const TypeRelationAssouplissementMatiereRessource& AContenu) const
{
  return AContenu.Diagnostic == DiagAucun && AContenu.GenreRessource == TypeGenreRessource::Classe &&
         AContenu.NumeroRessource == FClasses->ClasseVide() && AContenu.NumeroMatiere == FMatieres->MatiereVide();
}
