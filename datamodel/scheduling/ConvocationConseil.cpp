#include "datamodel/scheduling/ConvocationConseil.h"

namespace {
}

const TDescriptionRecord& DecrireRecord(const TypeConvocationConseil*)
{
  static const TDescriptionRecord d{"TypeConvocationConseil",
                                    {Champ(u"Ident", &TypeConvocationConseil::Ident),
                                     Champ(u"NumeroConseil", &TypeConvocationConseil::NumeroConseil),
                                     Champ(u"GenreConvoque", &TypeConvocationConseil::GenreConvoque),
                                     Champ(u"NumeroConvoque", &TypeConvocationConseil::NumeroConvoque),
                                     Champ(u"EstObligatoire", &TypeConvocationConseil::EstObligatoire)}};
  return d;
}

TXiConvocationConseil::TXiConvocationConseil(TXiConseilDeClasse* AConseils, TXiClientServeur_* AEleves,
                                             TXiPersonnel* APersonnels, TXiClientServeur_* AResponsables)
  : FConseils(AConseils), FEleves(AEleves), FPersonnels(APersonnels), FResponsables(AResponsables)
{
  DeclarerTableDeMemeType<TXiConvocationConseil>(AConseils, AEleves, APersonnels, AResponsables);
  IndexConvoqueConseil = DeclarerIndex(true, {u"GenreConvoque", u"NumeroConvoque", u"NumeroConseil"});
  IndexConseilGenre = DeclarerIndexAvecFiltre({u"NumeroConseil", u"GenreConvoque"}, &FiltreConvocationPresident);
  Reference(u"NumeroConseil", AConseils, false);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreConvocationConseil*>(nullptr)).Info, u"GenreConvoque",
                    u"NumeroConvoque", false);
}

Cardinal TXiConvocationConseil::ConvocationDuConvoque(TypeGenreConvocationConseil AGenre, Cardinal AConvoque,
                                                      Cardinal AConseil)
{
  TypeConvocationConseil cle{};
  cle.GenreConvoque = AGenre;
  cle.NumeroConvoque = AConvoque;
  cle.NumeroConseil = AConseil;
  return ChercherNumero(IndexConvoqueConseil, cle, 0);
}

Boolean TXiConvocationConseil::TrouverConvocation(TypeGenreConvocationConseil AGenre, Cardinal AConvoque,
                                                  Cardinal AConseil, Cardinal& AConvocation)
{
  AConvocation = ConvocationDuConvoque(AGenre, AConvoque, AConseil);
  return AConvocation != 0;
}

TCardinalDynArray TXiConvocationConseil::ConvocationsDuConseil(Cardinal AConseil)
{
  TypeConvocationConseil cle{};
  cle.NumeroConseil = AConseil;
  return ChercherNumeros(IndexConseilGenre, cle, 1);
}

TCardinalDynArray TXiConvocationConseil::ConvocationsDuConseilDuGenre(Cardinal AConseil,
                                                                      TypeGenreConvocationConseil AGenre)
{
  TypeConvocationConseil cle{};
  cle.NumeroConseil = AConseil;
  cle.GenreConvoque = AGenre;
  return ChercherNumeros(IndexConseilGenre, cle, 2);
}

TCardinalDynArray TXiConvocationConseil::ConvocationsDuConvoque(Cardinal AConvoque, TypeGenreConvocationConseil AGenre)
{
  TypeConvocationConseil cle{};
  cle.GenreConvoque = AGenre;
  cle.NumeroConvoque = AConvoque;
  return ChercherNumeros(IndexConvoqueConseil, cle, 2);
}

Integer TXiConvocationConseil::NombreConvocationsDuConvoque(Cardinal AConvoque, TypeGenreConvocationConseil AGenre)
{
  TypeConvocationConseil cle{};
  cle.GenreConvoque = AGenre;
  cle.NumeroConvoque = AConvoque;
  return NombreEgaux(IndexConvoqueConseil, cle, 2);
}

TCardinalDynArray TXiConvocationConseil::ConvocationsDuConvoqueDansLaSession(Cardinal ASession, Cardinal AConvoque,
                                                                             TypeGenreConvocationConseil AGenre)
{
  TCardinalDynArray resultat;
  for (Cardinal c : ConvocationsDuConvoque(AConvoque, AGenre))
    if (FConseils->SessionDuConseil(ValeurChamp(c, &TypeConvocationConseil::NumeroConseil)) == ASession)
      resultat.push_back(c);
  return resultat;
}
