#include "datamodel/scheduling/PrioriteRessourceGroupeDeSalles.h"

namespace {
}

const TDescriptionRecord& DecrireRecord(const TypePrioriteRessourceGroupeDeSalles*)
{
  static const TDescriptionRecord d{
    "TypePrioriteRessourceGroupeDeSalles",
    {Champ(u"Ident", &TypePrioriteRessourceGroupeDeSalles::Ident),
     Champ(u"NumeroGroupeDeSalles", &TypePrioriteRessourceGroupeDeSalles::NumeroGroupeDeSalles),
     Champ(u"NumeroRessource", &TypePrioriteRessourceGroupeDeSalles::NumeroRessource),
     Champ(u"GenreRessource", &TypePrioriteRessourceGroupeDeSalles::GenreRessource),
     Champ(u"PrioriteRessource", &TypePrioriteRessourceGroupeDeSalles::PrioriteRessource)}};
  return d;
}

TXiPrioriteRessourceGroupeDeSalles::TXiPrioriteRessourceGroupeDeSalles(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                       TXiPartieDeClasse* AParties,
                                                                       TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
  : FClasses(AClasses), FGroupes(AGroupes), FParties(AParties), FProfesseurs(AProfesseurs), FSalles(ASalles)
{
  DeclarerTableDeMemeType<TXiPrioriteRessourceGroupeDeSalles>(AClasses, AGroupes, AParties, AProfesseurs, ASalles);
  IndexGroupeRessource = DeclarerIndex(true, {u"NumeroGroupeDeSalles", u"GenreRessource", u"NumeroRessource"});
  IndexGroupeGenrePriorite = DeclarerIndex(false, {u"NumeroGroupeDeSalles", u"GenreRessource", u"PrioriteRessource"});
  IndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
  Reference(u"NumeroGroupeDeSalles", ASalles, false);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info, u"GenreRessource",
                    u"NumeroRessource", false);
  ValeurInterdite(u"NumeroGroupeDeSalles", [this] { return FSalles->SalleVide(); });
}

void TXiPrioriteRessourceGroupeDeSalles::DefautContenu(TypePrioriteRessourceGroupeDeSalles& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.GenreRessource = TypeGenreRessource::Classe;
}

TCardinalDynArray TXiPrioriteRessourceGroupeDeSalles::PrioritesDeRessource(Cardinal ARessource,
                                                                           TypeGenreRessource AGenre)
{
  TypePrioriteRessourceGroupeDeSalles cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return ChercherNumeros(IndexRessource, cle, 2);
}

TCardinalDynArray TXiPrioriteRessourceGroupeDeSalles::PrioritesDuGroupeDeSalles(Cardinal AGroupeDeSalles)
{
  TypePrioriteRessourceGroupeDeSalles cle{};
  cle.NumeroGroupeDeSalles = AGroupeDeSalles;
  return ChercherNumeros(IndexGroupeGenrePriorite, cle, 1);
}
