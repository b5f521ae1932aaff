#include "invocation/basefile/SqueletteNetFichier.h"

#include "invocation/basefile/NetFormatter.h"

void TSqueletteNetFichier::GererEnteteFichier(TNetFormatter* AFormatter, const Byte* AEntete,
                                              Boolean AGestionEnteteNetBase, const Byte* AEnteteBase,
                                              Integer ATailleEnteteBase)
{
  std::copy(AEntete, AEntete + TypeEnteteNetFichier::Taille, FEnteteFichier.begin());
  FGestionEnteteNetBase = AGestionEnteteNetBase;
  FEnteteBase.clear();
  Int64 fin = TypeEnteteNetFichier::Taille;
  FElements.push_back({TypeGenreElementSquelette::GES_EnteteNetFichier,
                       {},
                       0,
                       fin,
                       TypeEnteteNetFichier::Taille,
                       TypeEnteteNetFichier::Taille});
  if (AGestionEnteteNetBase && AEnteteBase && ATailleEnteteBase > 0)
  {
    FEnteteBase.assign(AEnteteBase, AEnteteBase + ATailleEnteteBase);
    FElements.push_back({TypeGenreElementSquelette::GES_EnteteNetBase,
                         {},
                         fin,
                         fin + ATailleEnteteBase,
                         ATailleEnteteBase,
                         ATailleEnteteBase});
  }
  (void)AFormatter;
}

void TSqueletteNetFichier::Ajouter(TNetFormatter* AFormatter, TypeGenreElementSquelette AGenre, const String& ANom,
                                   Integer ATailleDeclaree, Int64 ATailleParcourue, Int64 ADebut)
{
  FElements.push_back({AGenre, ANom, ADebut, AFormatter->GetFlux()->GetPosition(), ATailleDeclaree, ATailleParcourue});
}

void TSqueletteNetFichier::GererParametresBase(TNetFormatter* AFormatter, Integer ATailleDeclaree,
                                               Int64 ATailleParcourue, Int64 ADebut)
{
  Ajouter(AFormatter, TypeGenreElementSquelette::GES_ParametresBase, {}, ATailleDeclaree, ATailleParcourue, ADebut);
}

void TSqueletteNetFichier::GererNetDonnee(TNetFormatter* AFormatter, const String& ANom, Integer ATailleDeclaree,
                                          Int64 ATailleParcourue, Int64 ADebut)
{
  Ajouter(AFormatter, TypeGenreElementSquelette::GES_NetDonnee, ANom, ATailleDeclaree, ATailleParcourue, ADebut);
}

void TSqueletteNetFichier::GererCommande(TNetFormatter* AFormatter, Integer ATailleDeclaree, Int64 ATailleParcourue,
                                         Int64 ADebut)
{
  Ajouter(AFormatter, TypeGenreElementSquelette::GES_Commandes, {}, ATailleDeclaree, ATailleParcourue, ADebut);
}

Integer TSqueletteNetFichier::NombreElements(TypeGenreElementSquelette AGenre) const
{
  Integer n = 0;
  for (const TypeElementSquelette& e : FElements)
    if (e.Genre == AGenre)
      ++n;
  return n;
}
