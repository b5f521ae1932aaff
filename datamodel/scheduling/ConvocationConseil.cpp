#include "datamodel/scheduling/ConvocationConseil.h"

namespace {
using C = TypeConvocationConseil;
}

const TDescriptionRecord& DecrireRecord(const TypeConvocationConseil*)
{
  static const TDescriptionRecord d{
    "TypeConvocationConseil",
    {Champ(u"Ident", &C::Ident), Champ(u"NumeroConseil", &C::NumeroConseil), Champ(u"GenreConvoque", &C::GenreConvoque),
     Champ(u"NumeroConvoque", &C::NumeroConvoque), Champ(u"EstObligatoire", &C::EstObligatoire)}};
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
  C cle{};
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
  C cle{};
  cle.NumeroConseil = AConseil;
  return ChercherNumeros(IndexConseilGenre, cle, 1);
}

TCardinalDynArray TXiConvocationConseil::ConvocationsDuConseilDuGenre(Cardinal AConseil,
                                                                      TypeGenreConvocationConseil AGenre)
{
  C cle{};
  cle.NumeroConseil = AConseil;
  cle.GenreConvoque = AGenre;
  return ChercherNumeros(IndexConseilGenre, cle, 2);
}

TCardinalDynArray TXiConvocationConseil::ConvocationsDuConvoque(Cardinal AConvoque, TypeGenreConvocationConseil AGenre)
{
  C cle{};
  cle.GenreConvoque = AGenre;
  cle.NumeroConvoque = AConvoque;
  return ChercherNumeros(IndexConvoqueConseil, cle, 2);
}

Integer TXiConvocationConseil::NombreConvocationsDuConvoque(Cardinal AConvoque, TypeGenreConvocationConseil AGenre)
{
  C cle{};
  cle.GenreConvoque = AGenre;
  cle.NumeroConvoque = AConvoque;
  return NombreEgaux(IndexConvoqueConseil, cle, 2);
}

TCardinalDynArray TXiConvocationConseil::ConvocationsDuConvoqueDansLaSession(Cardinal ASession, Cardinal AConvoque,
                                                                             TypeGenreConvocationConseil AGenre)
{
  TCardinalDynArray resultat;
  for (Cardinal c : ConvocationsDuConvoque(AConvoque, AGenre))
    if (FConseils->SessionDuConseil(ValeurChamp(c, &C::NumeroConseil)) == ASession)
      resultat.push_back(c);
  return resultat;
}
